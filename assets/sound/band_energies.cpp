/*
 * Measures the third-octave band energies and spectral centroid of a whole recording, and compares
 * two such measurements in dB. MeasureSpectrum cuts the mono sum into consecutive Hann-windowed
 * 8192-sample frames. It runs an in-place radix-2 FFT on each frame and adds bin energies into
 * bands through a bin-to-band table built once per call. CompareSpectra then weighs per-band level
 * differences by the reference's energy. Both spectra must come from MeasureSpectrum so that their
 * band lists line up.
 */
#include "assets/sound/band_energies.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace k3::assets {
namespace {

// Must be a power of two for Fft. At 22050 Hz one bin is about 2.7 Hz wide.
constexpr int kFrame = 8192;

// Iterative radix-2 FFT in place. A bit-reversal permutation comes first, then butterflies of
// doubling length using the forward (negative) exponent. buf.size() has to be a power of two.
void Fft(std::vector<std::complex<double>>& buf) {
    const std::size_t n = buf.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(buf[i], buf[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * M_PI / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (std::size_t k = 0; k < len / 2; ++k) {
                std::complex<double>& a = buf[i + k];
                std::complex<double>& b = buf[i + k + len / 2];
                const std::complex<double> t = b * w;
                b = a - t;
                a += t;
                w *= step;
            }
        }
    }
}

}  // namespace

Spectrum MeasureSpectrum(const StereoSamples& audio) {
    Spectrum s;
    // Centres grow by a third octave from 50 Hz while they stay at or below 10 kHz: 50, 63, 79.4
    // Hz and so on up to about 8063 Hz, which gives 23 bands.
    for (double f = 50; f <= 10000; f *= std::pow(2.0, 1.0 / 3.0)) s.bandCentresHz.push_back(f);
    // Energies start at a tiny non-zero value so the log ratio in CompareSpectra never meets a
    // zero, even for a band that received nothing.
    s.bandEnergy.assign(s.bandCentresHz.size(), 1e-18);
    // Each band spans centre / 2^(1/6) up to centre * 2^(1/6); for example, the 50 Hz band covers
    // about 44.5 to 56.1 Hz.
    const double halfBand = std::pow(2.0, 1.0 / 6.0);
    // The band of every FFT bin, -1 outside all bands.
    std::vector<int> bandOfBin(kFrame / 2, -1);
    // Bin 0 (DC) is skipped. Bins outside every band, such as those above the top band's edge,
    // stay at -1 and only count toward the centroid.
    for (int k = 1; k < kFrame / 2; ++k) {
        const double f = static_cast<double>(k) * audio.sampleRate / kFrame;
        for (std::size_t b = 0; b < s.bandCentresHz.size(); ++b)
            if (f >= s.bandCentresHz[b] / halfBand && f < s.bandCentresHz[b] * halfBand)
                bandOfBin[static_cast<std::size_t>(k)] = static_cast<int>(b);
    }
    std::vector<std::complex<double>> buf(kFrame);
    double weighted = 0, total = 0;
    const std::size_t frames = audio.Frames();
    // Only whole frames are analysed, so a trailing remainder shorter than 8192 frames is ignored.
    // Audio shorter than one frame leaves every band at its starting value and the centroid at 0.
    for (std::size_t off = 0; off + kFrame <= frames; off += kFrame) {
        for (int i = 0; i < kFrame; ++i) {
            const double window = 0.5 - 0.5 * std::cos(2 * M_PI * i / (kFrame - 1));
            // Samples are interleaved left then right, so frame index i maps to two adjacent
            // floats that are summed into mono.
            const std::size_t at = 2 * (off + static_cast<std::size_t>(i));
            buf[static_cast<std::size_t>(i)] =
                window * (audio.interleaved[at] + audio.interleaved[at + 1]);
        }
        Fft(buf);
        for (int k = 1; k < kFrame / 2; ++k) {
            const double e = std::norm(buf[static_cast<std::size_t>(k)]);
            const double f = static_cast<double>(k) * audio.sampleRate / kFrame;
            weighted += e * f;
            total += e;
            const int b = bandOfBin[static_cast<std::size_t>(k)];
            if (b >= 0) s.bandEnergy[static_cast<std::size_t>(b)] += e;
        }
    }
    // Dividing by the frame count twice and multiplying by the sample rate puts renderings of
    // different lengths and rates on one scale. The max guards against empty audio.
    const double scale = static_cast<double>(std::max<std::size_t>(frames, 1));
    for (double& e : s.bandEnergy) e = e / scale / scale * audio.sampleRate;
    s.centroidHz = total > 0 ? weighted / total : 0;
    return s;
}

SpectrumDifference CompareSpectra(const Spectrum& reference, const Spectrum& other,
                                  double rangeDb) {
    SpectrumDifference d;
    if (reference.bandEnergy.empty() || reference.bandEnergy.size() != other.bandEnergy.size())
        return {1e9, 1e9, 0, 0};
    const double loudest =
        *std::max_element(reference.bandEnergy.begin(), reference.bandEnergy.end());
    // With the default 40 dB, the floor is loudest * 1e-4, and bands below it are skipped.
    const double floor = loudest * std::pow(10.0, -rangeDb / 10);
    double weighted = 0, weight = 0;
    for (std::size_t b = 0; b < reference.bandEnergy.size(); ++b) {
        if (reference.bandEnergy[b] < floor) continue;
        // The absolute value treats louder and quieter alike: twice the reference energy and half
        // of it both give about 3.01 dB.
        const double db = std::fabs(10 * std::log10(other.bandEnergy[b] / reference.bandEnergy[b]));
        weighted += db * reference.bandEnergy[b];
        weight += reference.bandEnergy[b];
        if (db > d.worstDb) {
            d.worstDb = db;
            d.worstBandHz = reference.bandCentresHz[b];
        }
    }
    d.meanDb = weight > 0 ? weighted / weight : 0;
    d.centroidRatio = reference.centroidHz > 0 ? other.centroidHz / reference.centroidHz : 0;
    return d;
}

}  // namespace k3::assets
