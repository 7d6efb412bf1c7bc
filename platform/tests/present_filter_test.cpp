// Frames that change nothing are not presented; every change is, on its own tick.
#include <gtest/gtest.h>

#include <vector>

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

// The changed rectangles name every changed pixel, little else, and no unchanged band.
TEST(PresentFilterTest, ChangedRectanglesCoverExactlyTheChangedRows) {
    struct Case {
        const char* what;
        std::vector<Rect> drawn;     // each area is inverted
        std::vector<Rect> expected;  // what changed() reports
    };
    const Case cases[] = {
        {"one pixel", {{5, 7, 1, 1}}, {{5, 7, 1, 1}}},
        {"a clock's digits", {{700, 10, 60, 14}}, {{700, 10, 60, 14}}},
        {"two areas on the same rows join", {{10, 10, 5, 5}, {100, 12, 5, 5}}, {{10, 10, 95, 7}}},
        {"areas on separate rows stay apart",
         {{10, 10, 5, 5}, {300, 500, 20, 30}},
         {{10, 10, 5, 5}, {300, 500, 20, 30}}},
        {"the last column and row", {{799, 599, 1, 1}}, {{799, 599, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PresentFilter filter;
        Surface frame(800, 600);
        ASSERT_TRUE(filter.ShouldPresent(frame));
        EXPECT_EQ(filter.changed(), (std::vector<Rect>{frame.bounds()}));  // the first frame
        for (const Rect& area : c.drawn) frame.FillRect(area, kWhite);
        ASSERT_TRUE(filter.ShouldPresent(frame));
        EXPECT_EQ(filter.changed(), c.expected);
        EXPECT_EQ(filter.last(), frame);
        EXPECT_FALSE(filter.ShouldPresent(frame));
        EXPECT_TRUE(filter.changed().empty());
    }
}

// Many scattered changes are joined into few rectangles that still hold all of them.
TEST(PresentFilterTest, ManyBandsAreJoinedNearestFirst) {
    PresentFilter filter;
    Surface frame(100, 400);
    filter.ShouldPresent(frame);
    std::vector<Rect> drawn;
    for (int i = 0; i < 20; ++i) drawn.push_back(Rect{i * 5, i * 20 + (i % 3), 3, 2});
    for (const Rect& area : drawn) frame.FillRect(area, kWhite);
    ASSERT_TRUE(filter.ShouldPresent(frame));
    const std::vector<Rect>& changed = filter.changed();
    EXPECT_EQ(changed.size(), PresentFilter::kMaxChangedRects);
    for (const Rect& area : drawn) {
        bool held = false;
        for (const Rect& c : changed) held = held || c.Encloses(area);
        EXPECT_TRUE(held) << area.x << "," << area.y;
    }
    for (std::size_t i = 0; i + 1 < changed.size(); ++i) {
        EXPECT_LE(changed[i].Bottom(), changed[i + 1].y);  // disjoint, top to bottom
    }
    EXPECT_EQ(filter.last(), frame);
}

// Another surface of the same size is compared whole, however old its stamps are.
TEST(PresentFilterTest, AnotherSurfaceIsComparedWhole) {
    Surface older(50, 40);
    older.SetPixel(3, 30, kWhite);
    Surface shown(50, 40);
    shown.SetPixel(3, 2, kWhite);
    PresentFilter filter;
    ASSERT_TRUE(filter.ShouldPresent(shown));
    shown.SetPixel(0, 0, 0);  // a write that changes nothing
    EXPECT_FALSE(filter.ShouldPresent(shown));
    ASSERT_TRUE(filter.ShouldPresent(older));
    EXPECT_EQ(filter.changed(), (std::vector<Rect>{{3, 2, 1, 1}, {3, 30, 1, 1}}));
    EXPECT_EQ(filter.last(), older);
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

// A frame whose upload failed (the texture could not be locked) is not taken for shown:
// the next frame is sent whole, even when it is the same frame, so no row stays stale.
TEST(PresentFilterTest, AFailedUploadIsSentAgainWholeWithTheNextFrame) {
    auto platform = CreateNullPlatform();
    ASSERT_TRUE(platform->display().Open(DisplayOptions{}));
    Display& display = platform->display();
    Surface frame(64, 48);
    display.Present(frame);
    frame.FillRect(Rect{0, 10, 64, 4}, kWhite);
    frame.FillRect(Rect{8, 30, 4, 4}, kWhite);
    struct Step {
        const char* what;
        int failing;      // uploads that fail in this present
        bool shownAfter;  // the screen shows `frame` afterwards
    };
    const Step steps[] = {
        {"the first of two bands fails", 1, false},
        {"the same frame again: sent whole", 0, true},
        {"unchanged since: nothing to send", 0, true},
    };
    std::uint64_t presents = platform->PresentCount();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        platform->FailNextUploads(step.failing);
        display.Present(frame);
        EXPECT_EQ(platform->LastFrame() == frame, step.shownAfter);
        EXPECT_EQ(platform->PresentCount() > presents, std::string(step.what).find("nothing") ==
                                                           std::string::npos);
        presents = platform->PresentCount();
    }
    // A failure in the second band leaves the first one shown; the rest follows.
    frame.FillRect(Rect{0, 0, 64, 2}, 0x1234);
    frame.FillRect(Rect{0, 40, 64, 2}, 0x1234);
    PresentFilter filter;
    filter.ShouldPresent(Surface(64, 48));
    ASSERT_TRUE(filter.ShouldPresent(frame));
    int uploads = 0;
    EXPECT_FALSE(UploadChanges(filter, [&uploads](const Rect&) { return ++uploads < 2; }));
    EXPECT_EQ(uploads, 2);
    ASSERT_TRUE(filter.ShouldPresent(frame));
    ASSERT_EQ(filter.changed().size(), 1u);
    EXPECT_EQ(filter.changed()[0], frame.bounds());
}

}  // namespace
}  // namespace k3::platform
