// How a picture looks to players with a colour-vision deficiency, and the measures that
// keep the pictures readable for them: simulated dichromacy, CIELAB colour distance and
// the contrast ratio of two colours.
#pragma once

#include <array>

#include "assets/common/colour.h"

namespace k3::assets {

enum class Vision { Normal, Deuteranopia, Protanopia, Tritanopia };
constexpr std::array<Vision, 4> kAllVisions{Vision::Normal, Vision::Deuteranopia,
                                            Vision::Protanopia, Vision::Tritanopia};
// "normal", "deuteranopia", ... (for file names and messages).
const char* VisionName(Vision v);

// CIELAB (D65 white) of an sRGB colour.
struct Lab {
    double L = 0;
    double a = 0;
    double b = 0;
};

// The colour as seen with the given dichromacy: the matrices of Machado, Oliveira and
// Fernandes (2009) at severity 1.0, applied in linear RGB; Normal returns c itself.
Lab SimulatedLab(Colour c, Vision v);
Colour Simulated(Colour c, Vision v);
Lab ToLab(Colour c);
// The CIE 1976 colour difference (Euclidean distance in CIELAB): about 2 is just
// noticeable, 20 and more reads as another colour at a glance.
double DeltaE76(const Lab& a, const Lab& b);

// WCAG 2 relative luminance (0..1) and contrast ratio (1..21) of two colours.
double RelativeLuminance(Colour c);
double ContrastRatio(Colour a, Colour b);

}  // namespace k3::assets
