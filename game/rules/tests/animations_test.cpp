// Timing of the tick-driven play animations: "after N ticks this happens".
#include <vector>

#include "game/rules/tests/test_support.h"

namespace k3::rules {
namespace {

class AnimationTest : public RulesFixture {
  protected:
    // A joker on (x0, y0) so that any stone fits on a field beside it.
    void JokerAt(int x0, int y0) {
        StartGame(CONTINUE);
        EmptyBoard();
        Put(x0, y0, JOKER);
        Put(11 - x0, 7 - y0, JOKER);  // the board never runs empty in these tests
        host.ClearLog();
    }
    int TicksUntilLanding() {
        int ticks = 0;
        while (s.Busy.StoneFlying && ticks < 1000) {
            rules.Tick();
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(AnimationTest, FlightStepsAreTheDistanceOverThirtyLessTwo) {
    struct Case {
        int x, y;  // field the stone is laid on (a joker lies beside it)
        bool animation;
        int landingTick;
    };
    const Case cases[] = {
        // The nearest corner of the board takes 10 steps, the farthest 23; the landing is
        // the tick after the last step.
        {0, 0, true, 11},
        {11, 7, true, 24},
        {0, 0, false, 1},
    };
    for (const Case& c : cases) {
        host.StoneAnimation = c.animation;
        JokerAt(c.x == 0 ? 1 : 10, c.y);
        Offer(Normal(2, 2));
        rules.BoardClick(c.x, c.y);
        ASSERT_TRUE(s.Busy.StoneFlying);
        EXPECT_EQ(rules.Animations().Flight.StepsDone(), 0);
        EXPECT_EQ(TicksUntilLanding(), c.landingTick);
        EXPECT_EQ(host.Cues, std::vector<int>{1});
        Settle();
    }
}

TEST_F(AnimationTest, FlightMovesOneStepPerTick) {
    JokerAt(1, 0);
    Offer(Normal(2, 2));
    rules.BoardClick(0, 0);
    const StoneFlight& flight = rules.Animations().Flight;
    EXPECT_EQ(flight.Steps, 10);
    for (int tick = 1; tick <= 3; ++tick) {
        rules.Tick();
        EXPECT_EQ(flight.StepsDone(), tick);
    }
}

TEST_F(AnimationTest, NextStoneIsChosenWhileTheLaidStoneStillFlies) {
    JokerAt(1, 0);
    Offer(Normal(2, 2));
    rules.BoardClick(0, 0);
    EXPECT_TRUE(host.OfferedShown);
    EXPECT_TRUE(rules.InputBlocked());  // but clicks wait for the landing
}

TEST_F(AnimationTest, PointsLabelsLiveFiftyFiveTicksAtMostThreeAtOnce) {
    JokerAt(5, 3);
    host.StoneAnimation = false;
    const int fields[4][2] = {{4, 3}, {6, 3}, {5, 2}, {5, 4}};
    for (const auto& f : fields) {
        Offer(Normal(1, 1));
        rules.BoardClick(f[0], f[1]);
        rules.Tick();  // lands at once
    }
    int active = 0;
    for (const PointsLabel& label : rules.Animations().Labels) active += label.Active ? 1 : 0;
    EXPECT_EQ(active, 3);  // the fourth landing shows none

    JokerAt(5, 3);
    Offer(Normal(1, 1));
    rules.BoardClick(4, 3);
    rules.Tick();
    const PointsLabel& label = rules.Animations().Labels[0];
    ASSERT_TRUE(label.Active);
    EXPECT_EQ(label.FieldX, 4);
    EXPECT_EQ(label.FieldY, 3);
    EXPECT_EQ(label.Risen, 1);
    EXPECT_EQ(label.Opacity, 255);
    Ticks(30);  // 24 ticks left: the fading has begun
    EXPECT_EQ(label.TicksLeft, 24);
    EXPECT_EQ(label.Opacity, 245);
    Ticks(24);
    EXPECT_TRUE(label.Active);
    Ticks(1);
    EXPECT_FALSE(label.Active);
}

TEST_F(AnimationTest, SingleStarTenPicturesFourTicksApart) {
    JokerAt(5, 3);
    Put(6, 3, Normal(3, 3));
    Offer(STAR);
    rules.BoardClick(6, 3);
    EXPECT_EQ(s.StonesOnBoard, 2);  // counted off at once, the field follows at the end
    EXPECT_TRUE(s.Field(6, 3).Occupied());
    rules.Tick();
    EXPECT_EQ(host.Cues, std::vector<int>{2});
    EXPECT_EQ(rules.Animations().Star.Frame(), 0);
    Ticks(15);
    EXPECT_EQ(rules.Animations().Star.Frame(), 3);
    EXPECT_FALSE(rules.Animations().Star.StoneHidden());
    Ticks(1);  // tick 17: the fifth picture, the stone's picture gives way
    EXPECT_TRUE(rules.Animations().Star.StoneHidden());
    Ticks(23);  // tick 40
    EXPECT_TRUE(s.Busy.SingleStar);
    EXPECT_EQ(rules.Animations().Star.Frame(), 9);
    Ticks(1);  // tick 41: the eleventh step ends it
    EXPECT_FALSE(s.Busy.SingleStar);
    EXPECT_FALSE(s.Field(6, 3).Occupied());
    EXPECT_EQ(OccupiedFields(), s.StonesOnBoard);
}

TEST_F(AnimationTest, WrongClickBlinkShowsTheSignTwiceThenShrinks) {
    JokerAt(5, 3);
    Offer(Normal(1, 1));
    rules.BoardClick(0, 7);
    const WrongClickBlink& blink = rules.Animations().Blink;
    std::vector<bool> visible;
    std::vector<int> shrinking;
    while (s.Busy.WrongClickBlink) {
        rules.Tick();
        visible.push_back(blink.SignVisible());
        shrinking.push_back(blink.ShrinkTicks());
    }
    ASSERT_EQ(visible.size(), 45u);
    for (int tick = 1; tick <= 44; ++tick) {
        const bool expected = tick <= 10 || tick >= 20;
        EXPECT_EQ(visible[tick - 1], expected) << tick;
    }
    EXPECT_EQ(shrinking[29], 0);   // tick 30
    EXPECT_EQ(shrinking[30], 1);   // tick 31: the sign begins to shrink
    EXPECT_EQ(shrinking[43], 14);  // tick 44
    EXPECT_FALSE(rules.InputBlocked());
}

TEST_F(AnimationTest, InputIsIgnoredWhileAnyAnimationRuns) {
    JokerAt(5, 3);
    Offer(Normal(1, 1));
    rules.BoardClick(0, 7);  // wrong click: the blink runs
    const int32_t credits = s.Credits;
    rules.BoardClick(0, 6);
    rules.GiveBack();
    EXPECT_EQ(s.Credits, credits);
    EXPECT_FALSE(s.Busy.GiveBackPause);
    s.PlayHalted = 1;
    Settle();
    rules.BoardClick(4, 3);
    EXPECT_FALSE(s.Field(4, 3).Occupied());
}

}  // namespace
}  // namespace k3::rules
