/*
 * Colour-vision checks work in linear light. sRGB bytes are decoded to linear RGB, and a
 * dichromacy matrix is applied when one is chosen. The result is then re-encoded to bytes in
 * Simulated or converted through CIE XYZ to CIELAB in SimulatedLab. DeltaE76 compares Lab values,
 * and RelativeLuminance and ContrastRatio use the same linear decoding.
 */
#include "assets/common/colour_vision.h"

#include <algorithm>
#include <cmath>

namespace k3::assets {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, severity 1.0.
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

// The sRGB decoding curve: a linear segment near black and a 2.4 power above it.
double ToLinear(std::uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
// The input is clamped to 0..1 before the sRGB encoding curve, then rounded to a byte.
std::uint8_t FromLinear(double v) {
    v = std::clamp(v, 0.0, 1.0);
    return ClampByte(255.0 * (v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055));
}

using Linear = std::array<double, 3>;

Linear SimulatedLinear(Colour c, Vision v) {
    Linear rgb{ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
    // Normal, or any value without a matrix, returns the decoded colour unchanged.
    const Matrix* m = v == Vision::Deuteranopia ? &kDeuteranopia
                      : v == Vision::Protanopia ? &kProtanopia
                      : v == Vision::Tritanopia ? &kTritanopia
                                                : nullptr;
    if (!m) return rgb;
    Linear out{};
    // Each output is clamped to 0..1 because the matrices have negative entries and can push a
    // channel out of range.
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = std::clamp((*m)[i][0] * rgb[0] + (*m)[i][1] * rgb[1] + (*m)[i][2] * rgb[2], 0.0,
                            1.0);
    return out;
}

Lab LabOfLinear(const Linear& rgb) {
    // Linear RGB to XYZ, then normalised below by the D65 white point before the Lab function.
    const double x = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
    auto f = [](double t) {
        // Cube root above the threshold and a linear segment below it, so very dark colours avoid
        // the cube root's unbounded slope at zero.
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
    return Lab{116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

}  // namespace

const char* VisionName(Vision v) {
    switch (v) {
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Tritanopia:
            return "tritanopia";
        // Normal breaks out of the switch to the common "normal" return.
        case Vision::Normal:
            break;
    }
    return "normal";
}

Lab SimulatedLab(Colour c, Vision v) {
    return LabOfLinear(SimulatedLinear(c, v));
}

Colour Simulated(Colour c, Vision v) {
    // Returning early keeps the exact bytes, which a decode and re-encode could shift by rounding.
    if (v == Vision::Normal) return c;
    const Linear rgb = SimulatedLinear(c, v);
    return Colour{FromLinear(rgb[0]), FromLinear(rgb[1]), FromLinear(rgb[2])};
}

Lab ToLab(Colour c) {
    return SimulatedLab(c, Vision::Normal);
}

double DeltaE76(const Lab& a, const Lab& b) {
    return std::sqrt((a.L - b.L) * (a.L - b.L) + (a.a - b.a) * (a.a - b.a) +
                     (a.b - b.b) * (a.b - b.b));
}

double RelativeLuminance(Colour c) {
    return 0.2126 * ToLinear(c.r) + 0.7152 * ToLinear(c.g) + 0.0722 * ToLinear(c.b);
}

double ContrastRatio(Colour a, Colour b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The ratio does not depend on argument order; black on white gives (1 + 0.05) / (0 + 0.05) =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace k3::assets
