// A coarse picture of how a piece of music sounds, for checking that two renderings
// of it keep its character: energy per third-octave band and the spectral centroid of
// the mono sum, averaged over the whole piece.
#pragma once

#include <vector>

#include "assets/sound/ogg_vorbis.h"

namespace k3::assets {

struct Spectrum {
    std::vector<double> bandCentresHz;  // 50 Hz .. 10 kHz in third octaves
    std::vector<double> bandEnergy;     // mean energy per sample in each band
    double centroidHz = 0;              // energy-weighted mean frequency
};

// The spectrum of `audio`, from windowed 8192-sample frames. Energies are per sample and
// second, so renderings of different rates and lengths compare.
Spectrum MeasureSpectrum(const StereoSamples& audio);

// How far `other` lies from `reference`, band by band, in dB. Only bands within
// `rangeDb` of the reference's loudest band count (quieter ones are inaudible under the
// music); `meanDb` weights each band by its reference energy.
struct SpectrumDifference {
    double meanDb = 0;
    double worstDb = 0;
    double worstBandHz = 0;
    double centroidRatio = 1;  // other / reference
};
SpectrumDifference CompareSpectra(const Spectrum& reference, const Spectrum& other,
                                  double rangeDb = 40);

}  // namespace k3::assets
