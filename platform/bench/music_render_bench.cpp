// What the music costs, by synthesiser settings: renders every track of a sound folder
// with libfluidsynth as the game's players do and reports, per setting, the CPU time
// per second of music (rounds alternate the settings, medians), the synthesiser's
// memory after loading the sound font, and how far each lighter rendering's spectrum
// lies from the reference rendering's (third-octave bands, loudness-weighted mean
// and largest difference in dB, bands above -60 dB of the loudest only). Where the
// folder holds the tracks' Ogg Vorbis renderings, their decoding (what the mixer's
// music channel costs) is timed the same way, with their size on disk.
//
//   music_render_bench SOUND_FOLDER [ROUNDS]   (tracks: game*.mid, xmas*.mid)
#include <fluidsynth.h>

#include "assets/sound/music_rendering.h"
#include "assets/sound/ogg_vorbis.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Every rendering, for every setting, loads this one sound font.
const char* const kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// One synthesiser configuration: rate is the output sample rate in Hz and polyphony is the voice
// limit handed to libfluidsynth.
struct Setting {
    const char* name;
    int rate;
    int polyphony;
    bool effects;  // reverb and chorus
};

// Index 0 must stay the reference, because main takes its spectrum as the baseline for the others
// and divides every CPU figure by its median.
const Setting kSettings[] = {
    {"44.1 kHz, 256 voices, reverb+chorus (reference)", 44100, 256, true},
    {"22.05 kHz, 256 voices, reverb+chorus", 22050, 256, true},
    {"22.05 kHz, 64 voices, no reverb/chorus", 22050, 64, false},
    {"22.05 kHz, 32 voices, no reverb/chorus", 22050, 32, false},
};

// A log sink that drops every message; main installs it for all five log levels so libfluidsynth
// prints nothing between the results.
void Quiet(int, const char*, void*) {}

// Resident set size in KB. The second field of /proc/self/statm counts resident pages, taken here
// as 4 KB each, and the result is 0 when the file cannot be read or parsed.
long ResidentKb() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    long pages = 0, resident = 0;
    if (f) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * 4;
}

// CPU time used by the whole process rather than wall time, so time spent waiting is not counted
// as cost.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Rendering {
    std::vector<float> mono;  // left + right
    double cpu = 0;
    double seconds = 0;
    long synth_kb = 0;
};

// Renders one MIDI file from start to end faster than real time. With the player timed by samples,
// it advances by the audio written rather than by the wall clock, so the music keeps its own tempo
// however fast the loop runs.
Rendering Render(const Setting& s, const std::string& midi) {
    Rendering r;
    const long before = ResidentKb();
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", s.rate);
    fluid_settings_setint(settings, "synth.polyphony", s.polyphony);
    fluid_settings_setint(settings, "synth.reverb.active", s.effects ? 1 : 0);
    fluid_settings_setint(settings, "synth.chorus.active", s.effects ? 1 : 0);
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_synth_sfload(synth, kSoundFont, 1);
    // Memory is measured only around creating the synthesiser and loading the sound font, before
    // anything plays.
    r.synth_kb = ResidentKb() - before;
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_add(player, midi.c_str());
    fluid_player_play(player);
    // Holds 1024 interleaved stereo frames, left at even indices and right at odd ones.
    std::vector<int16_t> block(2 * 1024);
    const double start = CpuSeconds();
    long frames = 0;
    // Stops when the player finishes or after 600 seconds of music (rate * 600 frames), whichever
    // comes first.
    while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && frames < s.rate * 600L) {
        // Left starts at offset 0 and right at offset 1, both with stride 2, so the two channels
        // land interleaved in the one buffer.
        fluid_synth_write_s16(synth, 1024, block.data(), 0, 2, block.data(), 1, 2);
        // Adding in float avoids int16 overflow; the mono signal is used only for the spectrum
        // comparison.
        for (int i = 0; i < 1024; ++i) r.mono.push_back(static_cast<float>(block[2 * i] + block[2 * i + 1]));
        frames += 1024;
    }
    // Only the rendering loop is timed, not building the synthesiser or loading the font.
    r.cpu = CpuSeconds() - start;
    // Counts whole blocks, so it can exceed the music by up to 1023 frames; at 22050 Hz one block
    // is about 46 ms.
    r.seconds = static_cast<double>(frames) / s.rate;
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return r;
}

// Energy per third-octave band from 50 Hz to 10 kHz, averaged over 8192-sample frames.
std::vector<double> Bands(const std::vector<float>& x, int rate) {
    const int n = 8192;
    std::vector<double> centres;
    for (double f = 50; f <= 10000; f *= std::pow(2.0, 1.0 / 3.0)) centres.push_back(f);
    // The small floor keeps a later log10 of an empty band finite.
    std::vector<double> energy(centres.size(), 1e-12);
    std::vector<std::complex<double>> buf(n);
    for (size_t off = 0; off + n <= x.size(); off += n) {
        for (int i = 0; i < n; ++i) {
            const double w = 0.5 - 0.5 * std::cos(2 * M_PI * i / (n - 1));
            buf[static_cast<size_t>(i)] = x[off + static_cast<size_t>(i)] * w;
        }
        // Iterative radix-2 FFT.
        for (int i = 1, j = 0; i < n; ++i) {
            int bit = n >> 1;
            for (; j & bit; bit >>= 1) j ^= bit;
            j ^= bit;
            if (i < j) std::swap(buf[static_cast<size_t>(i)], buf[static_cast<size_t>(j)]);
        }
        // Butterfly stages of size 2, 4, ..., n; wl is the twiddle step exp(-2πj / len).
        for (int len = 2; len <= n; len <<= 1) {
            const std::complex<double> wl = std::polar(1.0, -2 * M_PI / len);
            for (int i = 0; i < n; i += len) {
                std::complex<double> w(1);
                for (int k = 0; k < len / 2; ++k) {
                    auto& a = buf[static_cast<size_t>(i + k)];
                    auto& b = buf[static_cast<size_t>(i + k + len / 2)];
                    const auto t = b * w;
                    b = a - t;
                    a += t;
                    w *= wl;
                }
            }
        }
        // Skips bin 0 (DC) and stops below n/2; bin k lies at k * rate / n Hz.
        for (int k = 1; k < n / 2; ++k) {
            const double f = static_cast<double>(k) * rate / n;
            for (size_t b = 0; b < centres.size(); ++b) {
                if (f >= centres[b] / std::pow(2.0, 1.0 / 6.0) && f < centres[b] * std::pow(2.0, 1.0 / 6.0)) {
                    energy[b] += std::norm(buf[static_cast<size_t>(k)]);
                }
            }
        }
    }
    // Per-sample normalisation so that renderings at different rates compare.
    for (double& e : energy) e /= static_cast<double>(x.size()) * static_cast<double>(x.size()) / rate;
    return energy;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SOUND_FOLDER [ROUNDS]\n", argv[0]);
        return 2;
    }
    // Defaults to 3 rounds; a zero, negative or non-numeric count becomes 1.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
        fluid_set_log_function(level, Quiet, nullptr);
    }
    std::vector<std::string> tracks;
    // Takes every file directly in the folder whose name ends in .mid, and sorts them so every
    // round visits them in the same order.
    for (const auto& e : std::filesystem::directory_iterator(argv[1])) {
        const std::string name = e.path().filename().string();
        if (name.size() > 4 && name.substr(name.size() - 4) == ".mid") tracks.push_back(e.path().string());
    }
    std::sort(tracks.begin(), tracks.end());
    const size_t n_settings = std::size(kSettings);
    // Each cost[s] gets one entry per round: CPU time as a percentage of music time, summed across
    // all tracks.
    std::vector<std::vector<double>> cost(n_settings);  // CPU per music second, per round
    std::vector<long> synth_kb(n_settings, 0);
    std::vector<double> mean_db(n_settings, 0), worst_db(n_settings, 0);
    double music_seconds = 0;
    for (int round = 0; round < rounds; ++round) {
        std::vector<double> cpu(n_settings, 0), secs(n_settings, 0);
        for (const std::string& track : tracks) {
            std::vector<double> reference;
            // All settings render a track back to back, so slow drift in machine speed affects
            // each setting alike within a round.
            for (size_t s = 0; s < n_settings; ++s) {
                const Rendering r = Render(kSettings[s], track);
                cpu[s] += r.cpu;
                secs[s] += r.seconds;
                // Keeps the largest growth seen over all tracks and rounds.
                synth_kb[s] = std::max(synth_kb[s], r.synth_kb);
                // Spectra are compared only in round 0; later rounds add only timing.
                if (round != 0) continue;
                const std::vector<double> bands = Bands(r.mono, kSettings[s].rate);
                // The reference setting is rendered first for each track, so reference is filled
                // before any other setting is compared against it.
                if (s == 0) {
                    reference = bands;
                    continue;
                }
                const double loudest = *std::max_element(reference.begin(), reference.end());
                double weighted = 0, weight = 0;
                for (size_t b = 0; b < bands.size(); ++b) {
                    // Skips bands more than 60 dB (a factor of 1e-6) below the loudest reference
                    // band.
                    if (reference[b] < loudest * 1e-6) continue;
                    // Absolute level difference in dB; a band at half the reference energy gives
                    // |10 log10 0.5| ≈ 3.01 dB.
                    const double d = std::fabs(10 * std::log10(bands[b] / reference[b]));
                    // Weighting by reference energy makes loud bands count most in the mean.
                    weighted += d * reference[b];
                    weight += reference[b];
                    worst_db[s] = std::max(worst_db[s], d);
                }
                // Each track's weighted mean is divided by the track count, so mean_db ends up as
                // the average over all tracks.
                mean_db[s] += weighted / weight / static_cast<double>(tracks.size());
            }
        }
        // Taken from the reference setting; the value from the last round is the one printed.
        music_seconds = secs[0];
        // Percent of one core: for example, 1.5 CPU seconds over 300 music seconds gives 0.5.
        for (size_t s = 0; s < n_settings; ++s) cost[s].push_back(100.0 * cpu[s] / secs[s]);
    }
    // The renderings: decoding cost per second of music, per round.
    std::vector<double> decode_cost;
    std::uintmax_t ogg_bytes = 0;
    for (int round = 0; round < rounds; ++round) {
        double cpu = 0, secs = 0;
        for (const std::string& track : tracks) {
            // Tracks with no rendering file are skipped.
            const std::string ogg = k3::assets::RenderingFileName(track);
            std::ifstream in(ogg, std::ios::binary);
            if (!in) continue;
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
            // File sizes are summed once, in the first round.
            if (round == 0) ogg_bytes += bytes.size();
            const double start = CpuSeconds();
            // Only the decoding is timed, not reading the file; a failed decode still adds its CPU
            // time but no music seconds.
            const auto audio = k3::assets::DecodeOggVorbis(bytes, nullptr);
            cpu += CpuSeconds() - start;
            if (audio) secs += audio->Seconds();
        }
        // A round that decoded nothing adds no entry, so the decoding line is not printed when no
        // rendering decodes.
        if (secs > 0) decode_cost.push_back(100.0 * cpu / secs);
    }
    std::printf("%zu tracks, %.0f s of music, %d rounds; CPU in %% of one core while playing\n",
                tracks.size(), music_seconds, rounds);
    std::printf("%-48s %9s %8s %10s %11s %11s\n", "setting", "cpu %", "ratio", "synth MB",
                "mean dB", "worst dB");
    std::vector<double> med(n_settings);
    for (size_t s = 0; s < n_settings; ++s) {
        std::vector<double> v = cost[s];
        std::sort(v.begin(), v.end());
        // Median of the rounds; with an even count it takes the upper middle value (index 2 of 4).
        med[s] = v[v.size() / 2];
    }
    for (size_t s = 0; s < n_settings; ++s) {
        // The ratio is against the reference median, and synth MB is the KB growth divided by
        // 1024.
        std::printf("%-48s %9.3f %8.2f %10.1f %11.2f %11.2f\n", kSettings[s].name, med[s],
                    med[s] / med[0], synth_kb[s] / 1024.0, mean_db[s], worst_db[s]);
    }
    if (!decode_cost.empty()) {
        std::sort(decode_cost.begin(), decode_cost.end());
        // Uses the same median rule; its ratio is also taken against the reference synthesiser's
        // cost, so it compares decoding with rendering live.
        const double m = decode_cost[decode_cost.size() / 2];
        std::printf("%-48s %9.3f %8.2f   (%.1f MB of Ogg Vorbis files)\n",
                    "Ogg Vorbis renderings, decoding", m, m / med[0], ogg_bytes / 1e6);
    }
    return 0;
}
