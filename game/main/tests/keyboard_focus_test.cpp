// The keyboard focus over the buttons of menus, panels and boxes: shown by the first key
// and by the button's highlighted picture, moved by Tab, Shift+Tab and the arrows,
// pressed by Enter as a click presses, hidden by the mouse; the rows of a save list; and
// the keys that keep their own meaning.
#include <gtest/gtest.h>

#include "game/main/tests/menu_driver.h"
#include "game/screens/save_lists/save_list_screen.h"

namespace k3::program::testing {
namespace {

namespace b = layout::buttons;
using K = platform::Key;

// The button with `action` shows the picture `picture` of `sheet` (sceneLayer mirrors
// the screen without the pointer).
template <std::size_t N>
bool Shows(Harness& h, const std::array<b::ButtonLayout, N>& table, b::ButtonAction action,
           geometry::Rect b::ButtonLayout::*picture, const shell::Surface& sheet) {
    const shell::Surface& scene = h.program().Parts().View.Surfaces.sceneLayer;
    for (const b::ButtonLayout& button : table) {
        if (button.action != action) continue;
        const geometry::Rect& from = button.*picture;
        for (int y = 0; y < from.h; ++y)
            for (int x = 0; x < from.w; ++x)
                if (scene.GetPixel(button.rect.x + x, button.rect.y + y) !=
                    sheet.GetPixel(from.x + x, from.y + y)) {
                    return false;
                }
        return true;
    }
    ADD_FAILURE() << "no button " << action.Code();
    return false;
}

const shell::Surface& MenuSheet(Harness& h) {
    return h.program().Parts().View.Surfaces.menuSheet;
}

bool MenuButtonLit(Harness& h, layout::buttons::MainMenuAction action) {
    return Shows(h, b::MainMenu, action, &b::ButtonLayout::hover, MenuSheet(h));
}

// The focused button's action as the state dump reports it; -1 when none has the focus.
int Focused(Harness& h) {
    const shell::TScreenButtons& buttons = h.program().Parts().View.Buttons;
    return buttons.Focus() < 0 ? -1 : buttons.Button(buttons.Focus()).Action.Code();
}

TEST(KeyboardFocus, TheFirstKeyShowsTheFocusArrowsMoveItEnterPressesLikeAClick) {
    Harness h;
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(UntilButtons(h, ScreenId::MainMenu));
    EXPECT_FALSE(MenuButtonLit(h, layout::buttons::MainMenuAction::NewGame)) << "nothing is lit before a key";
    Key(h, K::kDown);
    EXPECT_EQ(Focused(h), 3) << "the first key only shows the focus";
    EXPECT_TRUE(MenuButtonLit(h, layout::buttons::MainMenuAction::NewGame));
    // The menu's column, then the two small buttons side by side, then quit below them.
    const struct {
        K key;
        int action;
    } steps[] = {{K::kDown, 8},  {K::kDown, 7}, {K::kDown, 10}, {K::kDown, 4}, {K::kRight, 5},
                 {K::kRight, 5}, {K::kDown, 9}, {K::kDown, 9},  {K::kUp, 5},   {K::kLeft, 4},
                 {K::kUp, 10},   {K::kTab, 4},  {K::kTab, 5},   {K::kTab, 9},  {K::kTab, 3}};
    for (const auto& step : steps) {
        Key(h, step.key);
        EXPECT_EQ(Focused(h), step.action) << "after key " << platform::KeyName(step.key);
    }
    EXPECT_TRUE(MenuButtonLit(h, layout::buttons::MainMenuAction::NewGame));
    EXPECT_TRUE(Shows(h, b::MainMenu, layout::buttons::MainMenuAction::Quit, &b::ButtonLayout::normal, MenuSheet(h)))
        << "the button left behind is normal again";
    // Shift+Tab goes back, wrapping to the last button.
    h.KeyDown(K::kShift);
    Key(h, K::kTab);
    platform::InputEvent up;
    up.type = platform::InputEventType::kKeyUp;
    up.key = K::kShift;
    h.Inject(up);
    EXPECT_EQ(Focused(h), 9);
    Key(h, K::kTab);
    EXPECT_EQ(Focused(h), 3) << "Tab without Shift goes forward again";
    // Enter: the pressed picture and cue 5 at the next tick, the action at the one after.
    const size_t cuesBefore = h.Cues().size();
    Key(h, K::kReturn);
    EXPECT_TRUE(Shows(h, b::MainMenu, layout::buttons::MainMenuAction::NewGame, &b::ButtonLayout::pressed, MenuSheet(h)));
    ASSERT_EQ(h.Cues().size(), cuesBefore + 1);
    EXPECT_EQ(h.Cues().back(), 5);
    EXPECT_EQ(h.program().ScreenState(), ScreenId::MainMenu);
    h.Ticks(1);
    EXPECT_EQ(h.program().ScreenState(), ScreenId::GameSetup);
    // The next panel arrives with the focus on its first button, shown at once.
    ASSERT_TRUE(UntilButtons(h, ScreenId::GameSetup));
    h.Ticks(1);
    EXPECT_EQ(Focused(h), 2);
    EXPECT_TRUE(Shows(h, b::GameSetup, layout::buttons::GameSetupAction::Start, &b::ButtonLayout::hover, MenuSheet(h)));
    // Enter held down: its repeats press nothing on the panel its press opened.
    platform::InputEvent repeat;
    repeat.type = platform::InputEventType::kKeyDown;
    repeat.key = K::kReturn;
    repeat.repeat = true;
    h.Inject(repeat);
    h.Ticks(5);
    EXPECT_EQ(h.program().ScreenState(), ScreenId::GameSetup);
    EXPECT_TRUE(h.program().Parts().View.Buttons.Active());
}

TEST(KeyboardFocus, TheMouseHidesTheFocusAndAKeyBringsItBack) {
    Harness h;
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(UntilButtons(h, ScreenId::MainMenu));
    Key(h, K::kTab);
    Key(h, K::kTab);
    ASSERT_TRUE(MenuButtonLit(h, layout::buttons::MainMenuAction::LoadGame));
    // The pointer rests over another button: that one lights, the focus goes out.
    const geometry::Point options = ButtonCentre(b::MainMenu, layout::buttons::MainMenuAction::Options);
    MoveTo(h, options.x, options.y);
    h.Ticks(1);
    EXPECT_FALSE(MenuButtonLit(h, layout::buttons::MainMenuAction::LoadGame));
    EXPECT_TRUE(MenuButtonLit(h, layout::buttons::MainMenuAction::Options));
    // Enter does not press under the pointer: it shows the focus where it was.
    Key(h, K::kReturn);
    h.Ticks(3);
    EXPECT_EQ(h.program().ScreenState(), ScreenId::MainMenu);
    EXPECT_TRUE(MenuButtonLit(h, layout::buttons::MainMenuAction::LoadGame));
    EXPECT_FALSE(MenuButtonLit(h, layout::buttons::MainMenuAction::Options)) << "the pointer lights nothing while the keys are used";
}

TEST(KeyboardFocus, AQuestionIsAnsweredByTheFocusedButton) {
    Harness h;
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(StartGameThroughMenus(h, 4, 1, 1));
    ASSERT_TRUE(PauseGame(h));
    Key(h, K::kDown);  // shows the focus on continue
    Key(h, K::kDown);
    ASSERT_EQ(Focused(h), 8);
    Key(h, K::kReturn);  // load: the question whether to leave the game, JA / NEE
    h.TicksUntil([&h] { return h.program().Parts().Screens.Questions.ButtonsServed(); }, 300);
    ASSERT_TRUE(h.program().Parts().Screens.Questions.ButtonsServed());
    EXPECT_EQ(h.Notices().back(), shell::NoticeKind::LeaveQuestion);
    EXPECT_EQ(Focused(h), 27) << "JA first";
    Key(h, K::kRight);
    EXPECT_EQ(Focused(h), 28);
    Key(h, K::kReturn);
    h.Ticks(200);
    EXPECT_TRUE(h.program().GameInProgress()) << "NEE keeps the game";
    EXPECT_EQ(h.program().ScreenState(), ScreenId::PauseMenu);
    EXPECT_TRUE(h.program().Parts().View.Buttons.Active());
}

TEST(KeyboardFocus, TheSaveListsRowsTakeTheFocusAndEnterChoosesOne) {
    Harness h;
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(StartGameThroughMenus(h, 4, 1, 1));
    ASSERT_TRUE(PauseGame(h));
    Key(h, K::kDown);  // the focus shows in the pause menu
    // Saving into a slot: the list's rows take the keys; Down twice is the third row,
    // Enter asks the question for it, the focus is on JA.
    Key(h, K::kDown);
    Key(h, K::kDown);
    ASSERT_EQ(Focused(h), 22);
    Key(h, K::kReturn);
    h.Ticks(1);
    ASSERT_TRUE(UntilButtons(h, ScreenId::SaveList));
    EXPECT_EQ(Focused(h), -1) << "the first row has the focus";
    Key(h, K::kDown);
    Key(h, K::kDown);
    EXPECT_EQ(h.program().Parts().View.SaveList.SelectedSlot, 2);
    Key(h, K::kReturn);
    h.TicksUntil([&h] { return h.program().Parts().Screens.Questions.ButtonsServed(); }, 300);
    ASSERT_TRUE(h.program().Parts().Screens.Questions.ButtonsServed());
    EXPECT_EQ(Focused(h), 27);
    Key(h, K::kReturn);  // JA
    h.TicksUntil(
        [&h] {
            return h.program().ScreenState() == ScreenId::PauseMenu &&
                   h.program().Parts().View.Buttons.Active();
        },
        600);
    EXPECT_EQ(h.program().ScreenState(), ScreenId::PauseMenu);
    EXPECT_TRUE(rules::SlotKeeper::SlotHoldsGame(h.program().Parts().Records.SavedGames.Slots[2]))
        << "slot 3 holds the game";
}

}  // namespace
}  // namespace k3::program::testing
