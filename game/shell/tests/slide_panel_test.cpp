/*
 * Traces the slide panels' positions step by step. StartPanelIn and StartPanelOut set a panel up
 * to come in or to leave. StepOpening and StepClosing each move it once and report whether it has
 * reached its in or out position. Each PanelId has its own positions and step sizes, and with
 * sliding off a single step jumps straight to the end.
 */
#include "game/shell/slide_panel.h"

#include <gtest/gtest.h>

#include <vector>

namespace k3::shell {
namespace {

// Positions after each opening step until the panel arrives.
std::vector<int> OpeningPath(PanelId id) {
    // Records the position after every step, the arriving step included; the 1000 guard stops a
    // panel that never arrives.
    TSlidePanel panel;
    StartPanelIn(panel, id, true);
    std::vector<int> path;
    for (int guard = 0; guard < 1000; ++guard) {
        const bool arrived = StepOpening(panel, id);
        path.push_back(panel.Position);
        if (arrived) break;
    }
    return path;
}

std::vector<int> ClosingPath(PanelId id) {
    TSlidePanel panel;
    StartPanelIn(panel, id, false);
    // Coming in without sliding, one opening step puts the panel at rest, so the closing path
    // starts from its in position.
    StepOpening(panel, id);
    StartPanelOut(panel, id, true);
    std::vector<int> path;
    for (int guard = 0; guard < 1000; ++guard) {
        const bool left = StepClosing(panel, id);
        path.push_back(panel.Position);
        if (left) break;
    }
    return path;
}

TEST(SlidePanel, MainMenuComesInIn26Ticks) {
    const std::vector<int> path = OpeningPath(PanelId::MainMenu);
    ASSERT_EQ(path.size(), 26u);
    // From -414, 19 steps of 20 reach -34. Then 8, 7, 6, 5, 4, 3 and a final 1 reach 0, for 26
    // positions.
    EXPECT_EQ(path[0], -394);
    EXPECT_EQ(path[18], -34);  // 19 steps of 20
    const std::vector<int> tail(path.begin() + 19, path.end());
    EXPECT_EQ(tail, (std::vector<int>{-26, -19, -13, -8, -4, -1, 0}));  // 8 7 6 5 4 3, then 1
}

struct PanelCase {
    PanelId id;
    int in;
    int out;
};

TEST(SlidePanel, EveryPanelRestsAtItsInPositionAndLeavesToItsOutPosition) {
    const PanelCase cases[] = {
        {PanelId::MainMenu, 0, -414},  {PanelId::GameSetup, 90, 600},
        {PanelId::Options, 45, -550},  {PanelId::Rules, 560, 800},
        {PanelId::SaveList, 45, -435}, {PanelId::Highscores, 74, -406},
        {PanelId::Credits, 660, 800},
    };
    for (const PanelCase& c : cases) {
        const std::vector<int> in = OpeningPath(c.id);
        // Each path ends exactly on the panel's in or out position.
        EXPECT_EQ(in.back(), c.in) << static_cast<int>(c.id);
        const std::vector<int> out = ClosingPath(c.id);
        EXPECT_EQ(out.back(), c.out) << static_cast<int>(c.id);
        // Never past the target on the way.
        for (int p : in) EXPECT_TRUE((c.out < c.in) ? p <= c.in : p >= c.in);
        for (int p : out) EXPECT_TRUE((c.out < c.in) ? p >= c.out : p <= c.out);
    }
}

TEST(SlidePanel, StripsComeInTenPixelsAtATime) {
    const std::vector<int> path = OpeningPath(PanelId::Rules);
    // Rules starts at 800 and moves 10 per step, not 20.
    EXPECT_EQ(path[0], 790);
    EXPECT_EQ(path[1], 780);
}

TEST(SlidePanel, ClosingAcceleratesNearTheRestThenCruises) {
    const std::vector<int> menu = ClosingPath(PanelId::MainMenu);
    // 2, 3, 4, ... while above -50, then 20 per step.
    EXPECT_EQ((std::vector<int>(menu.begin(), menu.begin() + 4)),
              (std::vector<int>{-2, -5, -9, -14}));
    const std::vector<int> rules = ClosingPath(PanelId::Rules);
    // The loop skips the final entry, since the last step may be shorter than 10.
    EXPECT_EQ(rules[0], 562);
    // Beyond 50 pixels from 560 the strip moves 10 per step.
    for (size_t i = 1; i + 1 < rules.size(); ++i) {
        if (rules[i - 1] - 560 > 50) {
            EXPECT_EQ(rules[i] - rules[i - 1], 10);
        }
    }
}

TEST(SlidePanel, WithoutSlidingThePanelJumps) {
    TSlidePanel panel;
    StartPanelIn(panel, PanelId::Options, false);
    // Without sliding, the first step already reports arrival.
    EXPECT_TRUE(StepOpening(panel, PanelId::Options));
    EXPECT_EQ(panel.Position, 45);
    StartPanelOut(panel, PanelId::Options, false);
    EXPECT_TRUE(StepClosing(panel, PanelId::Options));
    EXPECT_EQ(panel.Position, -550);
}

}  // namespace
}  // namespace k3::shell
