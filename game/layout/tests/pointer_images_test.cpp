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

TEST(PointerPictures, FramesDifferSoThePointerAnimates) {
    const auto& all = PointerPictures();
    std::set<std::array<std::uint16_t, Size * Size>> distinct;
    for (int k = FirstFrame; k <= LastFrame; ++k) distinct.insert(all[k].pixels);
    EXPECT_GE(distinct.size(), 10u);
}

}  // namespace
}  // namespace k3::layout::pointer
