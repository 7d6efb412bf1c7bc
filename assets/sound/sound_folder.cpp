#include "assets/sound/sound_folder.h"

#include <cstdio>
#include <exception>
#include <iomanip>
#include <tuple>

#include "assets/sound/carols.h"
#include "assets/sound/effects.h"
#include "assets/sound/game_tracks.h"
#include "assets/sound/voice_lines.h"
#include "assets/sound/wav_io.h"

namespace k3::assets {
namespace {

std::string TrackFileName(const char* prefix, int number) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d.mid", prefix, number);
    return name;
}

}  // namespace

std::vector<std::string> SoundFolderFileNames() {
    std::vector<std::string> names;
    for (int number = 1; number <= 22; ++number) names.push_back(SoundFileName(number));
    for (const VoiceLine& line : VoiceLines())
        names.push_back(std::string(kEnglishVoiceFolder) + "/" + SoundFileName(line.fileNumber));
    for (int number = 1; number <= kGameTrackCount; ++number)
        names.push_back(TrackFileName("game", number));
    for (int number = 1; number <= kCarolCount; ++number)
        names.push_back(TrackFileName("xmas", number));
    return names;
}

bool GenerateSoundFolder(const std::filesystem::path& folder, const std::string& espeakProgram,
                         std::ostream& log, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::error_code ec;
    std::filesystem::create_directories(folder / kEnglishVoiceFolder, ec);
    if (ec) return fail("cannot create " + folder.string() + ": " + ec.message());

    auto write = [&](const std::string& name, const std::vector<uint8_t>& bytes, double seconds,
                     const std::string& what) {
        if (!WriteFileBytes(folder / name, bytes))
            return fail("cannot write " + (folder / name).string());
        log << name << "  " << std::fixed << std::setprecision(2) << seconds << " s  " << what
            << '\n';
        return true;
    };

    try {
        for (const EffectRecipe& recipe : EffectRecipes()) {
            const StereoBuffer sound = recipe.build();
            if (!write(SoundFileName(recipe.fileNumber), EncodeWav(sound),
                       FramesToSeconds(sound.Frames()), recipe.purpose))
                return false;
        }
        for (const VoiceLine& line : VoiceLines()) {
            const std::string english =
                std::string(kEnglishVoiceFolder) + "/" + SoundFileName(line.fileNumber);
            for (const auto& [voiceName, text, fileName] :
                 {std::tuple{"nl", line.text, SoundFileName(line.fileNumber)},
                  std::tuple{"en", line.englishText, english}}) {
                std::string why;
                const std::optional<StereoBuffer> voice =
                    Speak(espeakProgram, voiceName, text, &why);
                if (!voice) return fail("voice line " + fileName + ": " + why);
                if (!write(fileName, EncodeWav(*voice), FramesToSeconds(voice->Frames()),
                           std::string("\"") + text + "\""))
                    return false;
            }
        }
        for (int number = 1; number <= kGameTrackCount; ++number) {
            const Song song = BuildGameTrack(number);
            if (!write(TrackFileName("game", number), EncodeSong(song), SongSeconds(song),
                       song.title))
                return false;
        }
        for (int number = 1; number <= kCarolCount; ++number) {
            const Song song = BuildCarol(number);
            if (!write(TrackFileName("xmas", number), EncodeSong(song), SongSeconds(song),
                       song.title))
                return false;
        }
    } catch (const std::exception& problem) {
        return fail(problem.what());
    }
    return true;
}

}  // namespace k3::assets
