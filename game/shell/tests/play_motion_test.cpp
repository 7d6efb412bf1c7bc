// The pixel paths of the moving pictures of play, and the tick counts the rules hold for
// them: a change of the screen layout that changes how long a flight or a fly-off takes,
// or when it covers the panel, must change the rules' counts with it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/rules/game_state.h"
#include "game/rules/play_timing.h"
#include "game/shell/play_motion.h"
#include "shared/layout/screen.h"

namespace k3::shell {
namespace {

namespace scr = layout::screen;

TEST(PlayMotion, TheRulesCountTheTicksOfThePixelPaths) {
    for (int x = 0; x < rules::kColumns; ++x) {
        for (int y = 0; y < rules::kRows; ++y) {
            SCOPED_TRACE(testing::Message() << "field " << x << "," << y);
            EXPECT_EQ(rules::FlightSteps(x, y), FlightStepsByPixels(x, y));
            EXPECT_EQ(rules::FlightStepsOverPanel(x, y), FlightStepsOverPanelByPixels(x, y));
        }
    }
    for (int row = 0; row < rules::kRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(rules::LabelTicksBelowPanel(row), LabelTicksBelowPanelByPixels(row));
        EXPECT_EQ(rules::FlyOffTicks(row), FlyOffTicksByPixels(row));
    }
}

TEST(PlayMotion, AFlightStartsAtTheOfferAndTravelsThirtyPixelsPerStepTowardsItsField) {
    struct Case {
        int x, y;
    };
    for (const Case& c : {Case{0, 0}, Case{11, 7}, Case{5, 3}, Case{6, 0}}) {
        SCOPED_TRACE(testing::Message() << "field " << c.x << "," << c.y);
        rules::StoneFlight flight;
        flight.FieldX = c.x;
        flight.FieldY = c.y;
        flight.Steps = rules::FlightSteps(c.x, c.y);
        flight.StepsLeft = flight.Steps;
        EXPECT_EQ(FlightCorner(flight), scr::Preview);
        const geometry::Point field = scr::FieldCorner(c.x, c.y);
        int before = std::abs(field.x - scr::Preview.x) + std::abs(field.y - scr::Preview.y);
        while (flight.StepsLeft > 0) {
            --flight.StepsLeft;
            const geometry::Point at = FlightCorner(flight);
            const int left = std::abs(field.x - at.x) + std::abs(field.y - at.y);
            // Whole pixels: the travel of a step is 30 give or take the rounding.
            EXPECT_NEAR(before - left, 30, 2) << flight.StepsDone();
            before = left;
        }
        // It stops short of its field by about two steps and lands from there.
        EXPECT_GT(before, 30);
        EXPECT_LT(before, 3 * 30 + 2);
    }
}

TEST(PlayMotion, LabelsRiseToTheRightAndFlyOffsSpeedUp) {
    rules::PointsLabel label;
    label.FieldX = 4;
    label.FieldY = 3;
    label.Risen = 5;
    const geometry::Point field = scr::FieldCorner(4, 3);
    EXPECT_EQ(LabelCorner(label), (geometry::Point{field.x + 5, field.y - 5}));

    const geometry::Point start = scr::FieldCorner(2, 6);
    EXPECT_EQ(FlyOffCorner(2, 6, 0), start);
    EXPECT_EQ(FlyOffCorner(2, 6, 1).y, start.y - 2);
    EXPECT_EQ(FlyOffCorner(2, 6, 3).y, start.y - 2 - 3 - 4);
    EXPECT_EQ(FlyOffCorner(2, 6, 20).y - FlyOffCorner(2, 6, 21).y, 20);  // top speed
    EXPECT_EQ(FlyOffCorner(2, 6, 20).x, start.x);
}

TEST(PlayMotion, TheWarningSignShrinksAPixelOnEverySidePerTick) {
    struct Case {
        int tick, size, inset;
    };
    for (const Case& c : {Case{1, 30, 11}, Case{30, 30, 11}, Case{31, 28, 12}, Case{44, 2, 25},
                          Case{45, 0, 26}}) {
        rules::WrongClickBlink blink;
        blink.Tick = c.tick;
        EXPECT_EQ(WarningSignSize(blink), c.size) << c.tick;
        EXPECT_EQ(WarningSignInset(blink), c.inset) << c.tick;
    }
}

TEST(PlayMotion, ALabelShowsItsPointsAndTheSpeedBonusWhenItCounts) {
    rules::PointsLabel label;
    label.Points = 40;
    label.SpeedBonus = 58;
    EXPECT_EQ(PointsLabelText(label), "40");
    label.ShowSpeedBonus = true;
    EXPECT_EQ(PointsLabelText(label), "40+58");
}

}  // namespace
}  // namespace k3::shell
