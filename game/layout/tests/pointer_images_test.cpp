#include <gtest/gtest.h>

#include <set>

#include "game/layout/pointer_images.h"

namespace k3::layout::pointer {
namespace {

int VisibleCount(const PointerPicture& p) {
    int n = 0;
    for (auto px : p.pixels) n += px != p.colourKey;
    return n;
}

TEST(PointerPictures, ShadowHasWhiteKeyAndFramesBlackKey) {
    const auto& all = PointerPictures();
    EXPECT_STREQ(all[0].name, "schatten");
    EXPECT_EQ(all[0].colourKey, WhiteKey);
    EXPECT_STREQ(all[1].name, "1");
    EXPECT_STREQ(all[7].name, "7");
    for (int k = FirstFrame; k <= LastFrame; ++k) EXPECT_EQ(all[k].colourKey, BlackKey) << k;
}

TEST(PointerPictures, EveryPictureShowsTheArrowWithItsTipAtTheHotSpot) {
    const auto& all = PointerPictures();
    for (int k = 0; k < PictureCount; ++k) {
        const int visible = VisibleCount(all[k]);
        EXPECT_GT(visible, 60) << k;
        EXPECT_LT(visible, Size * Size / 2) << k;  // a pointer, not a filled square
        EXPECT_NE(all[k].pixels[0], all[k].colourKey) << "tip of picture " << k;
    }
    // The shadow covers the same shape as the frames.
    for (int i = 0; i < Size * Size; ++i)
        EXPECT_EQ(all[0].pixels[i] != WhiteKey, all[1].pixels[i] != BlackKey) << i;
}

double LightnessOf(std::uint16_t rgb565) {
    const int r = ((rgb565 >> 11) & 31) * 255 / 31;
    const int g = ((rgb565 >> 5) & 63) * 255 / 63;
    const int b = (rgb565 & 31) * 255 / 31;
    return 0.299 * r + 0.587 * g + 0.114 * b;
}

// The frames are seen over every stone colour and over golden texts: their edge is a
// closed dark outline with a light ring just inside it, so one of the two contrasts with
// whatever lies under the pointer.
TEST(PointerPictures, FramesHaveADarkOutlineAroundALightRing) {
    const auto& all = PointerPictures();
    for (int k = FirstFrame; k <= LastFrame; ++k) {
        const PointerPicture& p = all[k];
        auto opaque = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < Size && y < Size && p.pixels[y * Size + x] != BlackKey;
        };
        auto nextToClear = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < Size && ny < Size && !opaque(nx, ny))
                        return true;
                }
            return false;
        };
        int dark = 0, light = 0;
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                if (!opaque(x, y)) continue;
                const double l = LightnessOf(p.pixels[y * Size + x]);
                if (nextToClear(x, y)) {
                    EXPECT_LE(l, 60) << "frame " << k << " edge pixel " << x << "," << y;
                    ++dark;
                    continue;
                }
                bool besideEdge = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        besideEdge |= opaque(x + dx, y + dy) && nextToClear(x + dx, y + dy);
                // Beside the outline: more outline (in its corners) or the light ring,
                // never the golden body itself.
                if (besideEdge && l > 60) {
                    EXPECT_GE(l, 230) << "frame " << k << " ring pixel " << x << "," << y;
                    ++light;
                }
            }
        EXPECT_GT(dark, 30) << k;
        EXPECT_GT(light, 20) << k;
    }
}

TEST(PointerPictures, FramesDifferSoThePointerAnimates) {
    const auto& all = PointerPictures();
    std::set<std::array<std::uint16_t, Size * Size>> distinct;
    for (int k = FirstFrame; k <= LastFrame; ++k) distinct.insert(all[k].pixels);
    EXPECT_GE(distinct.size(), 10u);
}

}  // namespace
}  // namespace k3::layout::pointer
