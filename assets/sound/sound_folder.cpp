/*
 * Lists the names of the sound folder's files and generates those files: effects, voice lines
 * spoken by the synthesiser, game tracks and carols. Each file is one job in a vector. RunJobs
 * runs the jobs on worker threads; each job fills its own slot of `made` and writes its own file.
 * Only after all jobs finish are the slots checked, in job order, to fill the log or report the
 * first failure.
 */
#include "assets/sound/sound_folder.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <iomanip>
#include <tuple>

#include "assets/common/parallel_jobs.h"
#include "assets/sound/carols.h"
#include "assets/sound/effects.h"
#include "assets/sound/game_tracks.h"
#include "assets/sound/voice_lines.h"
#include "assets/sound/wav_io.h"

namespace k3::assets {
namespace {

std::string TrackFileName(const char* prefix, int number) {
    char name[32];
    // ("game", 3) gives "game03.mid"; numbers above 99 get three digits.
    std::snprintf(name, sizeof name, "%s%02d.mid", prefix, number);
    return name;
}

}  // namespace

std::vector<std::string> SoundFolderFileNames() {
    std::vector<std::string> names;
    // File numbers 1 to 22, then the English copy of each voice line in its subfolder, then the
    // game tracks and the carols.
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
    // Creating the voice subfolder also creates `folder` itself when it is missing.
    std::filesystem::create_directories(folder / kEnglishVoiceFolder, ec);
    if (ec) return fail("cannot create " + folder.string() + ": " + ec.message());

    // Every file is made by its own job (the effects, each voice line in each language,
    // each track), spread over the generator's worker threads; the log lists them in
    // this fixed order whatever order they finish in.
    struct Made {
        std::string name;
        std::vector<uint8_t> bytes;
        double seconds = 0;
        std::string what;
        std::string error;  // not empty: the job failed
    };
    std::vector<std::function<Made()>> jobs;
    for (const EffectRecipe& recipe : EffectRecipes())
        jobs.push_back([&recipe] {
            const StereoBuffer sound = recipe.build();
            return Made{SoundFileName(recipe.fileNumber), EncodeWav(sound),
                        FramesToSeconds(sound.Frames()), recipe.purpose, ""};
        });
    for (const VoiceLine& line : VoiceLines()) {
        const std::string english =
            std::string(kEnglishVoiceFolder) + "/" + SoundFileName(line.fileNumber);
        // Each voice line gives two jobs under the same file number: the "nl" voice speaks `text`
        // into the main folder, and the "en" voice speaks `englishText` into the English
        // subfolder.
        for (const auto& [voiceName, text, fileName] :
             {std::tuple{"nl", line.text, SoundFileName(line.fileNumber)},
              std::tuple{"en", line.englishText, english}})
            jobs.push_back([&espeakProgram, voiceName = std::string(voiceName),
                            text = std::string(text), fileName = fileName] {
                Made made{fileName, {}, 0, "\"" + text + "\"", ""};
                std::string why;
                const std::optional<StereoBuffer> voice =
                    Speak(espeakProgram, voiceName, text, &why);
                if (!voice) {
                    made.error = "voice line " + fileName + ": " + why;
                    return made;
                }
                made.bytes = EncodeWav(*voice);
                made.seconds = FramesToSeconds(voice->Frames());
                return made;
            });
    }
    for (int number = 1; number <= kGameTrackCount; ++number)
        jobs.push_back([number] {
            const Song song = BuildGameTrack(number);
            return Made{TrackFileName("game", number), EncodeSong(song), SongSeconds(song),
                        song.title, ""};
        });
    for (int number = 1; number <= kCarolCount; ++number)
        jobs.push_back([number] {
            const Song song = BuildCarol(number);
            return Made{TrackFileName("xmas", number), EncodeSong(song), SongSeconds(song),
                        song.title, ""};
        });

    std::vector<Made> made(jobs.size());
    // Each job writes only its own slot of `made`, so the slots need no locking. The worker index
    // is not used.
    RunJobs(static_cast<int>(jobs.size()), GeneratorWorkerCount(), [&](int i, int) {
        Made& result = made[static_cast<std::size_t>(i)];
        try {
            result = jobs[static_cast<std::size_t>(i)]();
            // A job's file is written by its worker as soon as the job is done; a job that reports
            // an error writes nothing.
            if (result.error.empty() && !WriteFileBytes(folder / result.name, result.bytes))
                result.error = "cannot write " + (folder / result.name).string();
        } catch (const std::exception& problem) {
            // An exception thrown by a job becomes that job's error instead of leaving the worker.
            result.error = problem.what();
        }
    });
    for (const Made& m : made) {
        // Stops at the first failure in job order, after logging the entries before it; files from
        // other jobs may already be on disk.
        if (!m.error.empty()) return fail(m.error);
        log << m.name << "  " << std::fixed << std::setprecision(2) << m.seconds << " s  "
            << m.what << '\n';
    }
    return true;
}

}  // namespace k3::assets
