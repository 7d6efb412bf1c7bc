/*
 * Drives the notice box tick by tick through StepNoticeBox. StartNoticeBox places the box off
 * screen. Each step slides it toward its target or counts down its wait, and reports Moved,
 * Waiting, StartClosing, ShowButtons or Closed. CloseNoticeBox sends the box to kNoticeGoneX with
 * an answer. CutNoticeWaitByKey and a held button shorten the wait.
 */
#include "game/shell/notice_box.h"

#include <gtest/gtest.h>

namespace k3::shell {
namespace {

// Ticks the box until it reports `wanted`; returns the number of ticks, or -1.
int TicksUntil(TNoticeBox& box, NoticeStep wanted, bool held = false) {
    // Ticks count from 1, so the result includes the call that reported the wanted step; the 2000
    // limit stops a box that never gets there.
    for (int tick = 1; tick < 2000; ++tick) {
        if (StepNoticeBox(box, held, nullptr) == wanted) return tick;
    }
    return -1;
}

TEST(NoticeBox, SlidesInFromTheLeftAndRestsAt251) {
    TNoticeBox box;
    StartNoticeBox(box, 0, 200, NoticeKind::GameOver, true);
    // The box starts at -298, 549 pixels left of its rest at 251, and 10 pixels below the Y it was
    // given.
    EXPECT_EQ(box.X, -298);
    EXPECT_EQ(box.Y, 210);
    int steps = 0;
    while (box.X != kNoticeRestX && steps < 100) {
        EXPECT_EQ(StepNoticeBox(box, false, nullptr), NoticeStep::Moved);
        ++steps;
    }
    // 549 pixels: 25 steps of 20 down to 49 away, then 8 7 6 5 4 3 2 (35) and seven
    // steps of 2 for the last 14.
    EXPECT_EQ(steps, 25 + 14);
    // Once at rest, the next step counts the wait and reports Waiting instead of Moved.
    EXPECT_EQ(StepNoticeBox(box, false, nullptr), NoticeStep::Waiting);
}

TEST(NoticeBox, GameOverWaitIs200TicksOr50WithAHeldButton) {
    for (bool held : {false, true}) {
        TNoticeBox box;
        StartNoticeBox(box, 0, 200, NoticeKind::GameOver, false);
        // With sliding off, the first step puts the box at its rest at once but still reports
        // Moved; the counts below start after it.
        ASSERT_EQ(StepNoticeBox(box, held, nullptr), NoticeStep::Moved);  // shown at once
        const int ticks = TicksUntil(box, NoticeStep::StartClosing, held);
        EXPECT_EQ(ticks, held ? 51 : 200) << held;
    }
}

TEST(NoticeBox, AKeyCutsOnlyTheLastPartOfTheWait) {
    TNoticeBox box;
    StartNoticeBox(box, 0, 200, NoticeKind::GameOver, false);
    StepNoticeBox(box, false, nullptr);
    for (int i = 0; i < 10; ++i) StepNoticeBox(box, false, nullptr);
    // After 10 waiting ticks the wait is 190 and a key leaves it unchanged. After 45 more ticks,
    // with 145 left, the key drops it to 0.
    CutNoticeWaitByKey(box);
    EXPECT_EQ(box.Wait, 190);
    for (int i = 0; i < 45; ++i) StepNoticeBox(box, false, nullptr);
    CutNoticeWaitByKey(box);
    EXPECT_EQ(box.Wait, 0);
    EXPECT_EQ(StepNoticeBox(box, false, nullptr), NoticeStep::StartClosing);
}

TEST(NoticeBox, ButtonsAppearWhenTheWaitIsOverAndClosingRunsTheKind) {
    TNoticeBox box;
    StartNoticeBox(box, 2, 1, NoticeKind::LeaveQuestion, true);
    EXPECT_GT(TicksUntil(box, NoticeStep::ShowButtons), 0);
    // After ShowButtons the box is no longer Active, and CloseNoticeBox still slides it out.
    EXPECT_FALSE(box.Active);
    CloseNoticeBox(box, 0, true);
    EXPECT_EQ(box.Target, kNoticeGoneX);
    EXPECT_GT(TicksUntil(box, NoticeStep::Closed), 0);
    EXPECT_EQ(box.X, kNoticeGoneX);
    EXPECT_EQ(box.Kind, NoticeKind::LeaveQuestion);
    // Kind is kept through closing, and Answer holds the value given to CloseNoticeBox.
    EXPECT_EQ(box.Answer, 0);
}

TEST(NoticeBox, WithoutSlidingItVanishesInOneTick) {
    TNoticeBox box;
    StartNoticeBox(box, 1, 1, NoticeKind::LevelEnd, false);
    EXPECT_EQ(StepNoticeBox(box, false, nullptr), NoticeStep::Moved);
    EXPECT_EQ(StepNoticeBox(box, false, nullptr), NoticeStep::ShowButtons);
    CloseNoticeBox(box, 1, false);
    // Closing without sliding reports Closed at the very next step.
    EXPECT_EQ(StepNoticeBox(box, false, nullptr), NoticeStep::Closed);
    EXPECT_EQ(box.Answer, 1);
}

}  // namespace
}  // namespace k3::shell
