/*
 * Tests the colour-vision helpers against fixed numbers: Lab conversion of known sRGB colours, the
 * DeltaE76 difference, the dichromacy simulations and the WCAG contrast ratio. Simulations are
 * compared in Lab space with DeltaE76, so each expectation is a perceptual distance rather than a
 * byte difference.
 */
#include <gtest/gtest.h>

#include "assets/common/colour_vision.h"

namespace k3::assets {
namespace {

TEST(ColourVision, LabOfKnownColours) {
    struct Case {
        Colour c;
        Lab lab;
    };
    // Greys must come out with a and b of zero, and the mid grey 119 lands just above L 50.
    for (const Case& k : {Case{kWhite, {100, 0, 0}}, Case{kBlack, {0, 0, 0}},
                          Case{{255, 0, 0}, {53.24, 80.09, 67.20}},
                          Case{{0, 0, 255}, {32.30, 79.19, -107.86}},
                          Case{{119, 119, 119}, {50.03, 0, 0}}}) {
        const Lab lab = ToLab(k.c);
        EXPECT_NEAR(lab.L, k.lab.L, 0.05);
        EXPECT_NEAR(lab.a, k.lab.a, 0.05);
        EXPECT_NEAR(lab.b, k.lab.b, 0.05);
    }
    // DeltaE76 is the plain Euclidean distance in Lab: the differences (3, 4, 0) give sqrt(9 + 16)
    // = 5.
    EXPECT_NEAR(DeltaE76(Lab{50, 10, -10}, Lab{53, 14, -10}), 5.0, 1e-9);
}

TEST(ColourVision, GreysLookTheSameInEverySimulation) {
    for (Vision v : kAllVisions)
        for (int g : {0, 60, 128, 200, 255}) {
            const Colour grey{static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(g),
                              static_cast<std::uint8_t>(g)};
            // A grey carries no hue, so every simulation must leave it within 0.5 of its own Lab
            // value.
            EXPECT_LT(DeltaE76(SimulatedLab(grey, v), ToLab(grey)), 0.5) << VisionName(v) << g;
        }
}

// Red and green fall together for the red-green dichromacies and stay apart for the
// blue-yellow one; blue and yellow the other way round.
TEST(ColourVision, DichromaciesLoseTheirOwnAxis) {
    const Colour red{200, 40, 40}, green{90, 130, 40}, blue{40, 60, 200}, yellow{200, 200, 90};
    auto distance = [](Colour a, Colour b, Vision v) {
        return DeltaE76(SimulatedLab(a, v), SimulatedLab(b, v));
    };
    EXPECT_GT(distance(red, green, Vision::Normal), 60);
    EXPECT_LT(distance(red, green, Vision::Deuteranopia), 15);
    EXPECT_LT(distance(red, green, Vision::Protanopia), 30);
    EXPECT_GT(distance(red, green, Vision::Tritanopia), 60);
    // Tritanopia need only halve the blue-yellow distance, a weaker demand than the near merge
    // required of deuteranopia for red and green.
    EXPECT_LT(distance(blue, yellow, Vision::Tritanopia),
              distance(blue, yellow, Vision::Normal) / 2);
    const Colour seen = Simulated(red, Vision::Deuteranopia);
    // Simulated returns an 8-bit colour, and its Lab must stay within 1 of SimulatedLab, so
    // rounding to bytes costs little.
    EXPECT_LT(DeltaE76(ToLab(seen), SimulatedLab(red, Vision::Deuteranopia)), 1.0);
}

TEST(ColourVision, ContrastRatioFollowsTheWcagDefinition) {
    // WCAG divides (L1 + 0.05) by (L2 + 0.05) with the lighter luminance on top; white 1 and black
    // 0 give 1.05 / 0.05 = 21 in either argument order.
    EXPECT_NEAR(ContrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(kWhite, kBlack), 21.0, 1e-9);
    // Grey 119 linearises to a luminance near 0.1845, so 1.05 / 0.2345 ≈ 4.48.
    EXPECT_NEAR(ContrastRatio(Colour{119, 119, 119}, kWhite), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio(Colour{10, 200, 30}, Colour{10, 200, 30}), 1.0, 1e-9);
}

}  // namespace
}  // namespace k3::assets
