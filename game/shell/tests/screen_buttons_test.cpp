// The screen buttons under the keyboard focus: the highlighted picture or the frame, a
// key press served as a click (pressed picture and cue, then the action), a button that
// acts when pressed, and the pointer taking over when the focus is hidden.
#include "game/shell/screen_buttons.h"

#include <gtest/gtest.h>

namespace k3::shell {
namespace {

namespace b = layout::buttons;

// Four distinct colours. The sheet holds the normal, highlighted and pressed pictures in three
// 20-pixel columns, and the scene colour fills both layers, so every drawn pixel can be told
// apart.
constexpr Colour kNormal = 0x1111;
constexpr Colour kHover = 0x2222;
constexpr Colour kPressed = 0x3333;
constexpr Colour kScene = 0x4444;

// Each test gets a fresh 60x20 sheet, a 200x100 screen and scene layer, and a default button set.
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
    // The default pointer at 190,90 lies outside every button and the zone, so only the focus and
    // key presses change anything. The cue callback counts each cue the buttons ask for.
    std::vector<TScreenButtons::Fired> Tick(int x = 190, int y = 90) {
        return buttons.Tick(surfaces, {x, y, false, true}, latch, [this] { ++cues; });
    }
    // Reads the screen, where the frame is drawn, not the scene layer.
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
// The third entry has an empty highlighted rectangle, which is why focusing it draws a frame
// instead of a picture.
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
    // The first tick after the press shows the pressed picture and plays the cue; the action fires
    // on the following tick, which restores the normal picture.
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
    // Focus order follows the layout array, so one step from Click lands on Press.
    buttons.MoveFocusInOrder(1);
    Tick();
    EXPECT_EQ(At(55, 15), kHover);
    EXPECT_EQ(At(15, 15), kNormal) << "the button left behind";
    buttons.PressFocused();
    const std::vector<TScreenButtons::Fired> fired = Tick();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_TRUE(fired[0].Action.Is(RowAction::Press));
    // The action fires on the first tick after PressFocused, with no pressed-picture tick and no
    // cue before it.
    EXPECT_EQ(cues, 0);
}

TEST_F(ButtonsFixture, WithoutAHighlightedPictureAFrameShowsAndGoesAgain) {
    buttons.SetUp(kRow, sheet);
    buttons.DrawAllNormal(surfaces);
    buttons.ShowFocus(true);
    // FocusAction picks the button by its action value, not its index.
    buttons.FocusAction(RowAction::NoHighlight);
    Tick();
    // The frame's black outer line lies on the button's left edge at x 90, with the white inner
    // line at x 91.
    EXPECT_EQ(At(90, 20), platform::kBlack) << "outer line";
    EXPECT_EQ(At(91, 20), platform::kWhite) << "inner line";
    EXPECT_EQ(At(100, 20), kNormal) << "the picture inside stays";
    EXPECT_EQ(surfaces.sceneLayer.GetPixel(90, 20), kNormal) << "the frame is on the screen only";
    // Moving left from the third button lands on index 1, and the next tick restores the picture
    // under both frame lines.
    buttons.MoveFocusToward(-1, 0);
    Tick();
    EXPECT_EQ(buttons.Focus(), 1);
    EXPECT_EQ(At(90, 20), kNormal);
    EXPECT_EQ(At(91, 20), kNormal);
}

TEST_F(ButtonsFixture, HiddenFocusLeavesTheHighlightingToThePointer) {
    buttons.SetUp(kRow, sheet);
    buttons.ShowFocus(true);
    // With the focus shown, the pointer at 55,15 is ignored and the focused first button keeps the
    // highlight.
    Tick(55, 15);
    EXPECT_EQ(At(15, 15), kHover);
    EXPECT_NE(At(55, 15), kHover) << "the pointer highlights nothing while the keys are used";
    buttons.PressFocused();
    buttons.ShowFocus(false);  // the mouse moved: the press is dropped
    Tick(55, 15);
    Tick(55, 15);
    // After the focus is hidden, the pending press never fires or cues, the first button goes back
    // to normal and the button under the pointer is highlighted.
    EXPECT_EQ(cues, 0);
    EXPECT_EQ(At(15, 15), kNormal);
    EXPECT_EQ(At(55, 15), kHover);
}

// Resting(): a tick it calls resting changes nothing (no pixel, no button or zone state,
// no action, no cue), and a screen whose pointer or focus rests is found resting once its
// highlighting has followed. Each case is a list of steps; before every tick the answer
// is checked against what the tick then does.
struct RestStep {
    // The defaults put the pointer away from every button and the zone, with nothing held.
    int X = 190;
    int Y = 90;
    bool Held = false;
    enum Op { None, ShowFocus, HideFocus, PressFocused, FocusNext } Do = None;
    // The test expects Resting to answer the opposite of Works for the step's first tick.
    bool Works = true;  // the step's first tick has something to do
};

struct RestCase {
    const char* name;
    std::vector<RestStep> steps;
    bool restsAtEnd;  // after the last step's input has been ticked twice
};

// Holds everything a tick could change: every screen pixel, each button's state, the latch and the
// cue count. Equal snapshots are what "changed nothing" means.
struct ButtonsSnapshot {
    std::vector<Colour> pixels;
    std::vector<int> states;
    bool latch = false;
    int cues = 0;
    bool operator==(const ButtonsSnapshot& o) const {
        return pixels == o.pixels && states == o.states && latch == o.latch && cues == o.cues;
    }
};

enum class ZoneAction { Corner = 7 };
// One click zone at 150,60, 30 pixels square: the pointer at 160,70 is inside it, and the default
// 190,90 is outside.
const std::array<b::ClickZone, 1> kZones{{{ZoneAction::Corner, {150, 60, 30, 30}}}};

TEST_F(ButtonsFixture, ATickCalledRestingChangesNothing) {
    // Only the frame case ends unresting, because the frame is redrawn on every tick.
    const std::vector<RestCase> cases = {
        {"pointer away from every button", {{190, 90, false, RestStep::None, false}}, true},
        {"pointer over a button: highlighted, then resting", {{15, 15}}, true},
        {"pointer leaves a highlighted button", {{15, 15}, {15, 45}}, true},
        {"button held down: pressed picture, then resting", {{15, 15}, {15, 15, true}}, true},
        {"released over the button: fires once, then resting",
         {{15, 15}, {15, 15, true}, {15, 15}},
         true},
        {"held on a button that acts when pressed", {{55, 15, true}}, true},
        {"held in a click zone: fires once, then resting", {{160, 70, true}}, true},
        {"zone released: unlatched at the next tick", {{160, 70, true}, {160, 70}}, true},
        {"focus on a button with a highlighted picture",
         {{190, 90, false, RestStep::ShowFocus}},
         true},
        {"focus moved on",
         {{190, 90, false, RestStep::ShowFocus}, {190, 90, false, RestStep::FocusNext}},
         true},
        {"focus on a button without one: its frame is drawn at every tick",
         {{190, 90, false, RestStep::ShowFocus},
          {190, 90, false, RestStep::FocusNext},
          {190, 90, false, RestStep::FocusNext}},
         false},
        {"key press under way, then resting",
         {{190, 90, false, RestStep::ShowFocus}, {190, 90, false, RestStep::PressFocused}},
         true},
        {"focus hidden again: the pointer takes over",
         {{55, 15, false, RestStep::ShowFocus}, {55, 15, false, RestStep::HideFocus}},
         true},
    };
    for (const RestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Buttons, zones, screen, latch and cue count are reset for each case, so no case inherits
        // the state of the one before.
        buttons = TScreenButtons();
        buttons.SetUp(kRow, sheet);
        buttons.SetZones(kZones);
        buttons.DrawAllNormal(surfaces);
        latch = false;
        cues = 0;
        const auto snapshot = [this] {
            ButtonsSnapshot shot;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 200; ++x) shot.pixels.push_back(At(x, y));
            for (int i = 0; i < buttons.Count(); ++i)
                shot.states.push_back(buttons.Button(i).State);
            shot.latch = latch;
            shot.cues = cues;
            return shot;
        };
        const auto tick = [&](const RestStep& step) {
            const TScreenButtons::TickInput input{step.X, step.Y, step.Held, true};
            // Resting is asked before the tick with the same input and latch. Its answer is a
            // prediction checked against what the tick then does; a tick not called resting is not
            // checked.
            const bool resting = buttons.Resting(input, latch);
            const ButtonsSnapshot before = snapshot();
            const std::vector<TScreenButtons::Fired> fired =
                buttons.Tick(surfaces, input, latch, [this] { ++cues; });
            if (resting) {
                EXPECT_TRUE(fired.empty());
                EXPECT_TRUE(before == snapshot()) << "a resting tick changed the screen or a state";
            }
            return resting;
        };
        for (const RestStep& step : c.steps) {
            switch (step.Do) {
                case RestStep::ShowFocus:
                    buttons.ShowFocus(true);
                    break;
                case RestStep::HideFocus:
                    buttons.ShowFocus(false);
                    break;
                case RestStep::PressFocused:
                    buttons.PressFocused();
                    break;
                case RestStep::FocusNext:
                    buttons.MoveFocusInOrder(1);
                    break;
                case RestStep::None:
                    break;
            }
            // Resting must be false exactly when the step's first tick has work. For example, the
            // first case's pointer away from everything rests at once, with Works false.
            EXPECT_NE(tick(step), step.Works);
        }
        RestStep last = c.steps.back();
        last.Do = RestStep::None;
        // Three more ticks with the last input and no operation let highlights and the latch
        // settle before the final answer is compared with restsAtEnd.
        for (int settle = 0; settle < 3; ++settle) tick(last);
        EXPECT_EQ(tick(last), c.restsAtEnd);
    }
}

}  // namespace
}  // namespace k3::shell
