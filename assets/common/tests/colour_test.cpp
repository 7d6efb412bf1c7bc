/*
 * Checks the colour helpers. Rgb565Safe must snap colours onto values that pass unchanged through
 * the 16-bit ToRgb565/FromRgb565 packing. The key-colour guards must move dark or near-white
 * artwork off the black and white key colours.
 */
#include <gtest/gtest.h>

#include "assets/common/colour.h"

namespace k3::assets {
namespace {

TEST(Colour, Rgb565SafeColoursSurviveTheGamesConversion) {
    for (int v = 0; v < 256; ++v) {
        const Colour c{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(255 - v),
                       static_cast<std::uint8_t>((v * 7) & 0xFF)};
        const Colour safe = Rgb565Safe(c);
        EXPECT_EQ(FromRgb565(ToRgb565(safe)), safe) << v;
        EXPECT_EQ(Rgb565Safe(safe), safe) << v;
        // RGB 565 keeps 5 bits of red and 6 of green, so their steps are 8 and 4 apart; the
        // tolerances of 4 and 2 are half a step.
        EXPECT_LE(std::abs(safe.r - c.r), 4) << v;
        EXPECT_LE(std::abs(safe.g - c.g), 2) << v;
    }
    EXPECT_EQ(Rgb565Safe(kBlack), kBlack);
    EXPECT_EQ(Rgb565Safe(kWhite), kWhite);
}

TEST(Colour, DarkArtworkNeverTurnsIntoTheKeyColours) {
    struct Case {
        Colour in;
        bool keyBlack;
    };
    // The cases bracket the black key: {7, 3, 7} still counts as key black, while red 8 or green 4
    // alone already do not.
    for (const Case& c : {Case{{0, 0, 0}, true}, Case{{7, 3, 7}, true}, Case{{8, 0, 0}, false},
                          Case{{0, 4, 0}, false}}) {
        EXPECT_EQ(IsKeyBlack(c.in), c.keyBlack);
        EXPECT_FALSE(IsKeyBlack(AvoidBlackKey(c.in)));
    }
    EXPECT_FALSE(IsKeyWhite(AvoidWhiteKey(Colour{252, 255, 250})));
}

}  // namespace
}  // namespace k3::assets
