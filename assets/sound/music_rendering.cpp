#include "assets/sound/music_rendering.h"

#include <fluidsynth.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <mutex>

#include "assets/common/parallel_jobs.h"

namespace k3::assets {
namespace {

void QuietLog(int, const char*, void*) {}

// fluidsynth prints to the terminal by default; its failures are reported through the
// return values instead. Its first synthesiser also fills the library's shared tables
// (conversions, interpolation), which is not safe while another thread builds one:
// two workers starting together rendered a track with wrong levels. So one
// synthesiser is built and dropped here, before any worker starts.
void PrepareSynthesiser() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, QuietLog, nullptr);
        fluid_settings_t* settings = new_fluid_settings();
        if (!settings) return;
        if (fluid_synth_t* synth = new_fluid_synth(settings)) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    });
}

// The synthesiser's objects, released in every path.
struct Synthesiser {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    ~Synthesiser() {
        if (player) delete_fluid_player(player);
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

// A track longer than this is taken for a damaged file (the game's run about two minutes).
constexpr double kLongestTrackSeconds = 900;

std::vector<uint8_t> ReadAll(const std::filesystem::path& path, bool* ok) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    *ok = static_cast<bool>(in) || in.eof();
    return bytes;
}

}  // namespace

std::optional<StereoSamples> RenderMidi(const std::vector<uint8_t>& midi,
                                        const std::string& soundFont, const SynthSettings& settings,
                                        std::string* error) {
    auto fail = [error](const std::string& why) -> std::optional<StereoSamples> {
        if (error) *error = why;
        return std::nullopt;
    };
    // The player reads the file only once it plays and takes a damaged one for an
    // empty track.
    static const uint8_t kMagic[4] = {'M', 'T', 'h', 'd'};
    if (midi.size() < 14 || !std::equal(kMagic, kMagic + 4, midi.begin()))
        return fail("not a MIDI file");
    PrepareSynthesiser();
    Synthesiser s;
    if (!s.settings) return fail("cannot create synthesiser settings");
    fluid_settings_setnum(s.settings, "synth.sample-rate", settings.sampleRate);
    fluid_settings_setint(s.settings, "synth.polyphony", settings.polyphony);
    fluid_settings_setint(s.settings, "synth.reverb.active", settings.effects ? 1 : 0);
    fluid_settings_setint(s.settings, "synth.chorus.active", settings.effects ? 1 : 0);
    fluid_settings_setnum(s.settings, "synth.gain", settings.gain);
    // One thread and no locked memory: the rendering depends only on the inputs.
    fluid_settings_setint(s.settings, "synth.cpu-cores", 1);
    fluid_settings_setint(s.settings, "synth.lock-memory", 0);
    // The player advances with the rendered samples, as the live player does.
    fluid_settings_setstr(s.settings, "player.timing-source", "sample");
    s.synth = new_fluid_synth(s.settings);
    if (!s.synth) return fail("cannot create synthesiser");
    if (fluid_synth_sfload(s.synth, soundFont.c_str(), 1) == FLUID_FAILED)
        return fail(soundFont + ": cannot load sound font");
    s.player = new_fluid_player(s.synth);
    if (!s.player || fluid_player_add_mem(s.player, midi.data(), midi.size()) != FLUID_OK ||
        fluid_player_play(s.player) != FLUID_OK)
        return fail("not a playable MIDI file");

    StereoSamples audio;
    audio.sampleRate = settings.sampleRate;
    // Small blocks: the end is found within a few milliseconds of the last event.
    constexpr int kBlock = 64;
    float block[2 * kBlock];
    const auto longest = static_cast<std::size_t>(kLongestTrackSeconds * settings.sampleRate);
    for (;;) {
        // Float output: the 16-bit output adds random dither, which would make every
        // rendering differ.
        fluid_synth_write_float(s.synth, kBlock, block, 0, 2, block, 1, 2);
        audio.interleaved.insert(audio.interleaved.end(), block, block + 2 * kBlock);
        const int total = fluid_player_get_total_ticks(s.player);
        if (fluid_player_get_status(s.player) != FLUID_PLAYER_PLAYING ||
            (total > 0 && fluid_player_get_current_tick(s.player) >= total))
            break;
        if (audio.Frames() > longest) return fail("the track does not end");
    }
    if (fluid_player_get_total_ticks(s.player) <= 0) return fail("a MIDI file without events");
    return audio;
}

std::string RenderingFileName(const std::string& midiFileName) {
    const std::size_t dot = midiFileName.rfind('.');
    return (dot == std::string::npos ? midiFileName : midiFileName.substr(0, dot)) + ".ogg";
}

bool RenderMusicFolder(const std::filesystem::path& folder,
                       const std::vector<std::string>& midiFileNames, const std::string& soundFont,
                       std::ostream& log, std::string* error) {
    PrepareSynthesiser();
    struct Made {
        double seconds = 0;
        std::size_t bytes = 0;
        std::string error;
    };
    std::vector<Made> made(midiFileNames.size());
    RunJobs(static_cast<int>(midiFileNames.size()), GeneratorWorkerCount(), [&](int i, int) {
        const std::string& name = midiFileNames[static_cast<std::size_t>(i)];
        Made& result = made[static_cast<std::size_t>(i)];
        bool read = false;
        const std::vector<uint8_t> midi = ReadAll(folder / name, &read);
        if (!read || midi.empty()) {
            result.error = "cannot read " + (folder / name).string();
            return;
        }
        std::string why;
        const std::optional<StereoSamples> audio = RenderMidi(midi, soundFont, {}, &why);
        if (!audio) {
            result.error = name + ": " + why;
            return;
        }
        // The serial number only has to be fixed; the track's place is one.
        const std::optional<std::vector<uint8_t>> ogg =
            EncodeOggVorbis(*audio, kMusicQuality, i + 1, name, &why);
        if (!ogg) {
            result.error = name + ": " + why;
            return;
        }
        const std::filesystem::path out = folder / RenderingFileName(name);
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(ogg->data()),
                   static_cast<std::streamsize>(ogg->size()));
        if (!file) {
            result.error = "cannot write " + out.string();
            return;
        }
        result.seconds = audio->Seconds();
        result.bytes = ogg->size();
    });
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (!made[i].error.empty()) {
            if (error) *error = made[i].error;
            return false;
        }
        log << RenderingFileName(midiFileNames[i]) << "  " << std::fixed << std::setprecision(2)
            << made[i].seconds << " s  " << made[i].bytes / 1024 << " KiB  rendering of "
            << midiFileNames[i] << '\n';
    }
    return true;
}

}  // namespace k3::assets
