// How far each rendered track of a sound folder lies from the live synthesiser's
// rendering of its MIDI file: playing time, band energies and spectral centroid.
//   k3_compare_music <sound folder> [--sound-font <file>] [--live-rate <Hz>]
// The live rendering uses the game's synthesiser settings (at --live-rate, 22050 by
// default). One line per track, then the largest differences.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/sound/music_rendering.h"
#include "assets/sound/ogg_vorbis.h"
#include "assets/sound/band_energies.h"

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty vector rather
// than an error.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace

int main(int argc, char** argv) {
    using namespace k3::assets;
    // Usage errors exit with 2. Missing or failed tracks exit with 1 below.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <sound folder> [--sound-font <file>] [--live-rate <Hz>]\n",
                     argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::string soundFont = kGameSoundFont;
    SynthSettings live;
    // Options are read in option-value pairs. The loop stops before an option that has no value
    // after it, so a trailing lone option is silently ignored.
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--sound-font") {
            soundFont = argv[i + 1];
        } else if (option == "--live-rate") {
            // std::atoi gives 0 for text that is not a number, and nothing here rejects that.
            live.sampleRate = std::atoi(argv[i + 1]);
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    std::vector<std::string> tracks;
    std::error_code ec;
    // The error_code overload does not throw. A directory that cannot be read leaves ec set and is
    // reported just below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // Only names that are longer than and end in the exact lowercase ".mid" count. "x.MID" and
        // a bare ".mid" are skipped.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".mid") == 0)
            tracks.push_back(name);
    }
    if (ec || tracks.empty()) {
        std::fprintf(stderr, "%s: no MIDI tracks\n", folder.c_str());
        return 1;
    }
    // Directory iteration order is unspecified, so the names are sorted to keep the report's rows
    // in a stable order.
    std::sort(tracks.begin(), tracks.end());
    std::printf("%-12s %8s %8s %9s %9s %9s %10s %10s %8s\n", "track", "live s", "ogg s", "KiB",
                "mean dB", "worst dB", "at Hz", "centroid", "ratio");
    // The maxima start at 0, so each one records the largest absolute difference seen across all
    // tracks.
    double worstMean = 0, worstBand = 0, worstCentroid = 0, worstLength = 0;
    for (const std::string& name : tracks) {
        std::string error;
        const auto liveAudio = RenderMidi(ReadBytes(folder / name), soundFont, live, &error);
        // Each MIDI track is paired with the rendered file whose name RenderingFileName derives
        // from it.
        const std::vector<uint8_t> ogg = ReadBytes(folder / RenderingFileName(name));
        const auto rendered = DecodeOggVorbis(ogg, &error);
        // The first track that fails to render or decode ends the whole run, and later tracks are
        // not printed.
        if (!liveAudio || !rendered) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
            return 1;
        }
        // The live synthesiser's rendering is the reference, so the centroid column shows the live
        // centroid.
        const Spectrum reference = MeasureSpectrum(*liveAudio);
        const SpectrumDifference d = CompareSpectra(reference, MeasureSpectrum(*rendered));
        // The KiB column uses integer division, so a 1500-byte file shows as 1.
        std::printf("%-12s %8.2f %8.2f %9zu %9.2f %9.2f %10.0f %10.0f %8.3f\n", name.c_str(),
                    liveAudio->Seconds(), rendered->Seconds(), ogg.size() / 1024, d.meanDb,
                    d.worstDb, d.worstBandHz, reference.centroidHz, d.centroidRatio);
        worstMean = std::max(worstMean, d.meanDb);
        worstBand = std::max(worstBand, d.worstDb);
        // Records the centroid's distance from a ratio of 1. For example, a ratio of 0.97 gives
        // 0.03, printed as 3.0 %.
        worstCentroid = std::max(worstCentroid, std::abs(d.centroidRatio - 1));
        worstLength = std::max(worstLength, std::abs(liveAudio->Seconds() - rendered->Seconds()));
    }
    std::printf("largest: mean %.2f dB, band %.2f dB, centroid %.1f %%, length %.3f s\n", worstMean,
                worstBand, 100 * worstCentroid, worstLength);
    return 0;
}
