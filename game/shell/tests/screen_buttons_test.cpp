// The screen buttons under the keyboard focus: the highlighted picture or the frame, a
// key press served as a click (pressed picture and cue, then the action), a button that
// acts when pressed, and the pointer taking over when the focus is hidden.
#include "game/shell/screen_buttons.h"

#include <gtest/gtest.h>

namespace k3::shell {
namespace {

namespace b = layout::buttons;

constexpr Colour kNormal = 0x1111;
constexpr Colour kHover = 0x2222;
constexpr Colour kPressed = 0x3333;
constexpr Colour kScene = 0x4444;

struct ButtonsFixture : ::testing::Test {
    ButtonsFixture() : sheet(60, 20) {
        sheet.FillRect({0, 0, 20, 20}, kNormal);
        sheet.FillRect({20, 0, 20, 20}, kHover);
        sheet.FillRect({40, 0, 20, 20}, kPressed);
        surfaces.screen.Resize(200, 100);
        surfaces.sceneLayer.Resize(200, 100);
        surfaces.sceneLayer.Fill(kScene);
        surfaces.screen.Fill(kScene);
    }
    std::vector<TScreenButtons::Fired> Tick(int x = 190, int y = 90) {
        return buttons.Tick(surfaces, {x, y, false, true}, latch, [this] { ++cues; });
    }
    Colour At(int x, int y) const { return surfaces.screen.GetPixel(x, y); }

    Surface sheet;
    TSurfaces surfaces;
    TScreenButtons buttons;
    bool latch = false;
    int cues = 0;
};

// Three buttons side by side: a click button, one that acts when pressed, and one
// without a highlighted picture.
enum class RowAction { Click = 1, Press, NoHighlight };
const std::array<b::ButtonLayout, 3> kRow{{
    b::Button(RowAction::Click, {10, 10, 20, 20}, {0, 0}, {20, 0}, {40, 0}),
    b::PressButton(RowAction::Press, {50, 10, 20, 20}, {0, 0}, {20, 0}),
    b::ButtonLayout{RowAction::NoHighlight, {90, 10, 20, 20}, {0, 0, 20, 20}, {}, {40, 0, 20, 20}},
}};

TEST_F(ButtonsFixture, AKeyPressRunsAsAClickDoes) {
    buttons.SetUp(kRow, sheet);
    buttons.ShowFocus(true);
    EXPECT_TRUE(Tick().empty());
    EXPECT_EQ(At(15, 15), kHover) << "the focused button is highlighted";
    buttons.PressFocused();
    buttons.PressFocused();  // a second press while one is under way is not repeated
    EXPECT_TRUE(Tick().empty());
    EXPECT_EQ(At(15, 15), kPressed);
    EXPECT_EQ(cues, 1);
    const std::vector<TScreenButtons::Fired> fired = Tick();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_TRUE(fired[0].Action.Is(RowAction::Click));
    EXPECT_EQ(At(15, 15), kNormal);
    EXPECT_TRUE(Tick().empty());
    EXPECT_EQ(At(15, 15), kHover) << "the highlight returns after the release";
    EXPECT_EQ(cues, 1);
}

TEST_F(ButtonsFixture, AButtonThatActsWhenPressedActsAtTheNextTickWithoutACue) {
    buttons.SetUp(kRow, sheet);
    buttons.ShowFocus(true);
    Tick();
    buttons.MoveFocusInOrder(1);
    Tick();
    EXPECT_EQ(At(55, 15), kHover);
    EXPECT_EQ(At(15, 15), kNormal) << "the button left behind";
    buttons.PressFocused();
    const std::vector<TScreenButtons::Fired> fired = Tick();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_TRUE(fired[0].Action.Is(RowAction::Press));
    EXPECT_EQ(cues, 0);
}

TEST_F(ButtonsFixture, WithoutAHighlightedPictureAFrameShowsAndGoesAgain) {
    buttons.SetUp(kRow, sheet);
    buttons.DrawAllNormal(surfaces);
    buttons.ShowFocus(true);
    buttons.FocusAction(RowAction::NoHighlight);
    Tick();
    EXPECT_EQ(At(90, 20), platform::kBlack) << "outer line";
    EXPECT_EQ(At(91, 20), platform::kWhite) << "inner line";
    EXPECT_EQ(At(100, 20), kNormal) << "the picture inside stays";
    EXPECT_EQ(surfaces.sceneLayer.GetPixel(90, 20), kNormal) << "the frame is on the screen only";
    buttons.MoveFocusToward(-1, 0);
    Tick();
    EXPECT_EQ(buttons.Focus(), 1);
    EXPECT_EQ(At(90, 20), kNormal);
    EXPECT_EQ(At(91, 20), kNormal);
}

TEST_F(ButtonsFixture, HiddenFocusLeavesTheHighlightingToThePointer) {
    buttons.SetUp(kRow, sheet);
    buttons.ShowFocus(true);
    Tick(55, 15);
    EXPECT_EQ(At(15, 15), kHover);
    EXPECT_NE(At(55, 15), kHover) << "the pointer highlights nothing while the keys are used";
    buttons.PressFocused();
    buttons.ShowFocus(false);  // the mouse moved: the press is dropped
    Tick(55, 15);
    Tick(55, 15);
    EXPECT_EQ(cues, 0);
    EXPECT_EQ(At(15, 15), kNormal);
    EXPECT_EQ(At(55, 15), kHover);
}

}  // namespace
}  // namespace k3::shell
