// Frames that change nothing are not presented; every change is, on its own tick.
#include <gtest/gtest.h>

#include "platform/null_platform.h"
#include "platform/present_filter.h"

namespace k3::platform {
namespace {

TEST(PresentFilterTest, ShowsFirstChangedResizedAndInvalidatedFramesOnly) {
    PresentFilter filter;
    Surface frame(8, 6);
    EXPECT_TRUE(filter.ShouldPresent(frame));  // the first frame
    EXPECT_FALSE(filter.ShouldPresent(frame));
    frame.SetPixel(7, 5, 0x0001);  // the last pixel, lowest bit
    EXPECT_TRUE(filter.ShouldPresent(frame));
    EXPECT_FALSE(filter.ShouldPresent(frame));
    EXPECT_EQ(filter.last(), frame);
    Surface smaller(8, 5);
    EXPECT_TRUE(filter.ShouldPresent(smaller));
    EXPECT_TRUE(filter.ShouldPresent(frame));
    filter.Invalidate();  // the window lost its contents
    EXPECT_TRUE(filter.ShouldPresent(frame));
    EXPECT_FALSE(filter.ShouldPresent(frame));
    EXPECT_EQ(filter.presented(), 5u);
    EXPECT_EQ(filter.skipped(), 3u);
}

// A program drawing on the frame tick: a still screen costs no present however many
// ticks pass, and a change of a single pixel is presented on the tick it is drawn.
TEST(PresentFilterTest, NothingChangedNothingPresentedOnTheFrameTick) {
    NullPlatformOptions options;
    options.max_frames = 200;
    auto platform = CreateNullPlatform(options);
    DisplayOptions open;
    open.title = "still";
    ASSERT_TRUE(platform->display().Open(open));

    Surface screen(800, 600);
    std::vector<std::uint64_t> presented_at;
    EventLoop& loop = platform->loop();
    loop.SetFrameHandler([&] {
        const std::uint64_t tick = loop.FrameCount();
        if (tick == 1) screen.FillRect(Rect{100, 100, 200, 100}, kWhite);  // a screen is built
        if (tick == 120) screen.SetPixel(799, 599, 0x0020);                // one pixel moves
        if (tick == 121) screen.SetPixel(799, 599, 0x0020);                // drawn again, same
        const std::uint64_t before = platform->PresentCount();
        platform->display().Present(screen);
        if (platform->PresentCount() != before) presented_at.push_back(tick);
    });
    loop.SetFrameTimerEnabled(true);
    loop.Run();

    EXPECT_EQ(loop.FrameCount(), 200u);
    EXPECT_EQ(presented_at, (std::vector<std::uint64_t>{1, 120}));
    EXPECT_EQ(platform->LastFrame(), screen);
}

}  // namespace
}  // namespace k3::platform
