#include "game/shell/button_focus.h"

#include <gtest/gtest.h>

#include "shared/layout/buttons.h"

namespace k3::shell {
namespace {

template <std::size_t N>
std::vector<geometry::Rect> Rects(const std::array<layout::buttons::ButtonLayout, N>& table) {
    std::vector<geometry::Rect> rects;
    for (const layout::buttons::ButtonLayout& b : table) rects.push_back(b.rect);
    return rects;
}

TEST(ButtonFocus, TabWalksTheTableOrderAndWraps) {
    EXPECT_EQ(FocusInOrder(7, 0, 1), 1);
    EXPECT_EQ(FocusInOrder(7, 6, 1), 0);
    EXPECT_EQ(FocusInOrder(7, 0, -1), 6);
    EXPECT_EQ(FocusInOrder(7, -1, 1), 0) << "from no focus: the first";
    EXPECT_EQ(FocusInOrder(7, -1, -1), 6) << "from no focus backwards: the last";
    EXPECT_EQ(FocusInOrder(0, 0, 1), -1) << "no buttons, no focus";
    EXPECT_EQ(FocusInOrder(1, 0, 1), 0);
}

// Indices into the main menu's table: 0 new game, 1 load, 2 options, 3 highscores (one
// column), 4 help and 5 credits (side by side below), 6 quit (below between them).
TEST(ButtonFocus, ArrowsFollowTheButtonsPlaces) {
    const std::vector<geometry::Rect> menu = Rects(layout::buttons::MainMenu);
    const struct {
        int from, dx, dy, to;
    } cases[] = {
        {0, 0, 1, 1},  {3, 0, 1, 4},  {1, 0, -1, 0},                // down and up the column
        {4, 1, 0, 5},  {5, -1, 0, 4},                               // between the small buttons
        {4, 0, 1, 6},  {5, 0, 1, 6},  {6, 0, -1, 5},                // quit below: its nearer one
        {4, 0, -1, 3}, {5, 0, -1, 3},                               // back up to the column
        {0, 0, -1, 0}, {0, -1, 0, 0}, {5, 1, 0, 5},  {6, 0, 1, 6},  // nothing that way
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FocusInDirection(menu, c.from, c.dx, c.dy), c.to)
            << "from " << c.from << " by (" << c.dx << ", " << c.dy << ")";
    }
}

TEST(ButtonFocus, AButtonInLineWinsOverANearerOneFarToTheSide) {
    // Game set-up: below MOEILIJK (7) the back button (8) is in line and the start
    // button (0) far to the right; from the back button right is the start button.
    const std::vector<geometry::Rect> setup = Rects(layout::buttons::GameSetup);
    EXPECT_EQ(FocusInDirection(setup, 7, 0, 1), 8);
    EXPECT_EQ(FocusInDirection(setup, 8, 1, 0), 0);
    EXPECT_EQ(FocusInDirection(setup, 1, 0, 1), 2) << "CONSTRUCT -> CONTINUE";
    EXPECT_EQ(FocusInDirection(setup, 1, 0, -1), 9) << "above the variants: LIMIT";
    EXPECT_EQ(FocusInDirection({}, 0, 1, 0), -1);
    EXPECT_EQ(FocusInDirection(setup, -1, 1, 0), 0) << "from no focus: the first";
}

}  // namespace
}  // namespace k3::shell
