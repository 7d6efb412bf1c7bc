// Screen buttons as the player uses them: press and release edge cases, the game-setup
// panel's choices with their pictures and description boxes, and the pause menu's
// questions.
#include <gtest/gtest.h>

#include "shared/layout/menu_sheet.h"
#include "game/main/tests/menu_driver.h"

namespace k3::program::testing {
namespace {

namespace b = layout::buttons;
namespace menu = layout::menu;

// Counts how often `cue` occurs in the list; paired with CuesSince to count the cues one click
// played, such as the variant cue 6.
int CountOf(const std::vector<int>& cues, int cue) {
    return static_cast<int>(std::count(cues.begin(), cues.end(), cue));
}

// Copies Harness::Cues and keeps the entries from index `first` on; `first` must not exceed the
// current cue count, so callers take it from Cues().size() before the click they measure.
std::vector<int> CuesSince(const Harness& h, size_t first) {
    const std::vector<int> all = h.Cues();
    return std::vector<int>(all.begin() + static_cast<long>(first), all.end());
}

// Pixels of glyph colour in the screen rectangle (sceneLayer mirrors the screen).
int GlyphPixels(Harness& h, const platform::Rect& r) {
    // Reads sceneLayer rather than the last presented frame, so a count is available right after
    // the ticks of a click; the rectangle must lie within the surface.
    const shell::Surface& scene = h.program().Parts().View.Surfaces.sceneLayer;
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) n += scene.GetPixel(x, y) == kGlyphColour;
    return n;
}

// A description box's area on the screen, and the band of its n-th text line (0-based).
platform::Rect BoxOnScreen(const geometry::Rect& box) {
    // Menu-sheet coordinates are relative to the panel, which rests with its corner at screen
    // (140, 90); a box at x 295 lands at screen x 435.
    return {140 + box.x, 90 + box.y, box.w, box.h};
}
// A line band starts at panel x 295, is 210 wide and 14 high, and successive lines sit 15 pixels
// apart; LineBand(123, 6) is the band at screen (435, 90 + 123 + 90 = 303).
platform::Rect LineBand(int firstLine, int n) {
    return {140 + 295, 90 + firstLine + 15 * n, 210, 14};
}

// Stops at the first differing pixel; both surfaces must cover `r`.
bool SameArea(const shell::Surface& a, const shell::Surface& b, const platform::Rect& r) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
    return true;
}

// The big variant picture shown at (171, 232) is variant v's.
bool ShowsVariantPicture(Harness& h, int v) {
    // `v` is the 1-based variant number, hence v - 1 as the index. One pixel 40 in from the corner
    // is compared with the same point of that variant's picture on menuSheet, so the check rests
    // on the four pictures differing there.
    const geometry::Rect& picture = menu::SetupVariantPictures[static_cast<size_t>(v - 1)];
    return h.program().Parts().View.Surfaces.sceneLayer.GetPixel(171 + 40, 232 + 40) ==
           h.program().Parts().View.Surfaces.menuSheet.GetPixel(picture.x + 40, picture.y + 40);
}

// A press that is released away from its button cancels the action; leaving and coming back before
// the release lets it run.
TEST(MenuButtons, ReleasedOutsideNothingHappensBackOverItTheActionRuns) {
    Harness h;
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(UntilButtons(h, ScreenId::MainMenu));
    const geometry::Point newGame = ButtonCentre(b::MainMenu, layout::buttons::MainMenuAction::NewGame);
    MoveTo(h, newGame.x, newGame.y);
    h.MouseDown(newGame.x, newGame.y);
    h.Ticks(2);
    // The empty-list guard gives 0 so the check fails instead of reading past an empty vector.
    EXPECT_EQ(h.Cues().empty() ? 0 : h.Cues().back(), 5) << "pressed picture, cue 5";
    MoveTo(h, 600, 400);
    h.MouseUp(600, 400);
    h.Ticks(5);
    EXPECT_EQ(h.program().ScreenState(), ScreenId::MainMenu);
    // An inactive main-menu panel means nothing began to slide, so the action did not run.
    EXPECT_FALSE(h.program().Parts().Screens.Stage.Panel(shell::PanelId::MainMenu).Active);
    // Pressed again, out and back in before the release: the action runs.
    h.MouseDown(newGame.x, newGame.y);
    h.Ticks(2);
    MoveTo(h, 600, 400);
    MoveTo(h, newGame.x, newGame.y);
    h.MouseUp(newGame.x, newGame.y);
    h.Ticks(1);
    EXPECT_EQ(h.program().ScreenState(), ScreenId::GameSetup);
    // Here Active means the panel is moving, which is how a triggered action shows.
    EXPECT_TRUE(h.program().Parts().Screens.Stage.Panel(shell::PanelId::MainMenu).Active) << "the menu slides out";
}

// Down and up are injected before any tick, so both must be served within the same tick for the
// click to count.
TEST(MenuButtons, AClickWhoseReleaseComesBeforeTheNextTickIsNotLost) {
    Harness h;
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(UntilButtons(h, ScreenId::MainMenu));
    // Release buttons (action on release) and press buttons (action on press) alike.
    const geometry::Point newGame = ButtonCentre(b::MainMenu, layout::buttons::MainMenuAction::NewGame);
    MoveTo(h, newGame.x, newGame.y);
    h.MouseDown(newGame.x, newGame.y);
    h.MouseUp(newGame.x, newGame.y);
    h.Ticks(2);
    EXPECT_EQ(h.program().ScreenState(), ScreenId::GameSetup);
    ASSERT_TRUE(UntilButtons(h, ScreenId::GameSetup));
    // Clear acts on press; the release in the same tick must not swallow the press.
    const geometry::Point clear = ButtonCentre(b::GameSetup, layout::buttons::GameSetupAction::Clear);
    MoveTo(h, clear.x, clear.y);
    h.MouseDown(clear.x, clear.y);
    h.MouseUp(clear.x, clear.y);
    h.Ticks(2);
    EXPECT_EQ(h.program().Rules().State().Variant, rules::CLEAR);
}

// While the button stays held, moving onto another label selects nothing; only the label first
// pressed counts, and a release alone never selects. A fresh click does.
TEST(GameSetup, AHeldPressSelectsOnlyTheFirstLabelItCrosses) {
    Harness h;
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(OpenGameSetup(h));
    const geometry::Point cont = ButtonCentre(b::GameSetup, layout::buttons::GameSetupAction::Continue);
    const geometry::Point clear = ButtonCentre(b::GameSetup, layout::buttons::GameSetupAction::Clear);
    MoveTo(h, cont.x, cont.y);
    h.MouseDown(cont.x, cont.y);
    h.Ticks(2);
    MoveTo(h, clear.x, clear.y);
    h.Ticks(3);
    EXPECT_EQ(h.program().Rules().State().Variant, rules::CONTINUE);
    h.MouseUp(clear.x, clear.y);
    h.Ticks(1);
    EXPECT_EQ(h.program().Rules().State().Variant, rules::CONTINUE) << "a release does nothing";
    ClickAt(h, clear.x, clear.y);
    EXPECT_EQ(h.program().Rules().State().Variant, rules::CLEAR);
}

// The panel opens on CONSTRUCT; each click on the picture zone advances CONTINUE, CLEAR, CLASSIC
// and then back to CONSTRUCT, playing cue 6 once each time.
TEST(GameSetup, TheVariantPictureCyclesThroughTheFourVariantsWithTheirDescriptions) {
    Harness h;
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(OpenGameSetup(h));
    ASSERT_EQ(h.program().Rules().State().Variant, rules::CONSTRUCT);
    EXPECT_TRUE(ShowsVariantPicture(h, rules::CONSTRUCT));
    // CONSTRUCT's description has text on its first four lines only, CONTINUE's on seven.
    const platform::Rect seventhLine = LineBand(123, 6);
    EXPECT_EQ(GlyphPixels(h, seventhLine), 0);
    // A point 42 pixels inside the zone whose corner is (166, 216), which gives (208, 258).
    const int zoneX = 166 + 42;
    const int zoneY = 216 + 42;
    const std::vector<int> cycle = {rules::CONTINUE, rules::CLEAR, rules::CLASSIC,
                                    rules::CONSTRUCT};
    // Aligned with `cycle`: CONTINUE and CLEAR reach a seventh line, while CLASSIC and CONSTRUCT
    // leave it empty, which also proves the old text was erased.
    const std::vector<bool> hasSeventhLine = {true, true, false, false};
    for (size_t i = 0; i < cycle.size(); ++i) {
        const size_t cuesBefore = h.Cues().size();
        ClickAt(h, zoneX, zoneY);
        SCOPED_TRACE(i);
        EXPECT_EQ(h.program().Rules().State().Variant, cycle[i]);
        EXPECT_TRUE(ShowsVariantPicture(h, cycle[i]));
        EXPECT_EQ(CountOf(CuesSince(h, cuesBefore), 6), 1);
        EXPECT_EQ(GlyphPixels(h, seventhLine) > 0, hasSeventhLine[i]);
    }
}

TEST(GameSetup, ChoosingTheShownVariantAgainPlaysNoCueButShowsItsDescriptionAgain) {
    Harness h;
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(OpenGameSetup(h));
    // Something painted over the box: choosing CONSTRUCT again brings its text back.
    const platform::Rect box = BoxOnScreen(menu::ModeDescriptionVariant);
    const int textBefore = GlyphPixels(h, box);
    ASSERT_GT(textBefore, 0);
    // Painting over the box drops its glyph count; choosing again must restore exactly the count
    // it had before.
    h.program().Parts().View.Surfaces.FillOnScreen(box, 0x1234);
    const size_t cuesBefore = h.Cues().size();
    ClickButton(h, b::GameSetup, layout::buttons::GameSetupAction::Construct);
    EXPECT_EQ(GlyphPixels(h, box), textBefore);
    // The variant did not change, so no cue 6 plays even though the text is redrawn.
    EXPECT_EQ(CountOf(CuesSince(h, cuesBefore), 6), 0);
}

TEST(GameSetup, ADifficultyChangeRedrawsOnlyItsOwnBox) {
    Harness h;
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(OpenGameSetup(h));
    // A single snapshot taken before any change: every difficulty change must leave the other two
    // boxes exactly as they were at the start.
    const shell::Surface before = h.program().Parts().View.Surfaces.sceneLayer;
    // EENVOUDIG has four lines, MIDDEL three, MOEILIJK five.
    struct Case {
        b::GameSetupAction Action;
        int Difficulty;
        int Lines;
    };
    for (const Case& c : {Case{b::GameSetupAction::Middel, rules::MIDDEL, 3},
                          Case{b::GameSetupAction::Moeilijk, rules::MOEILIJK, 5},
                          Case{b::GameSetupAction::Eenvoudig, rules::EENVOUDIG, 4}}) {
        SCOPED_TRACE(c.Difficulty);
        ClickButton(h, b::GameSetup, c.Action);
        EXPECT_EQ(h.program().Rules().State().Difficulty, c.Difficulty);
        // The difficulty box's text starts at panel y 293. Line n must carry glyphs exactly when n
        // < Lines, so going from MOEILIJK's five lines to EENVOUDIG's four must clear the fifth.
        for (int line = 0; line < 5; ++line)
            EXPECT_EQ(GlyphPixels(h, LineBand(293, line)) > 0, line < c.Lines) << line;
        const shell::Surface& now = h.program().Parts().View.Surfaces.sceneLayer;
        EXPECT_TRUE(SameArea(before, now, BoxOnScreen(menu::ModeDescriptionVariant)));
        EXPECT_TRUE(SameArea(before, now, BoxOnScreen(menu::ModeDescriptionPlayMode)));
    }
}

TEST(GameSetup, TheLimitSwitchTogglesThePlayModeItsMarkAndItsBox) {
    Harness h;
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(OpenGameSetup(h));
    const shell::Surface& scene = h.program().Parts().View.Surfaces.sceneLayer;
    const shell::Surface& sheet = h.program().Parts().View.Surfaces.menuSheet;
    // The panel opens in NORMAL, so the first switch gives LIMIT and the second returns to NORMAL.
    for (int mode : {rules::LIMIT, rules::NORMAL}) {
        SCOPED_TRACE(mode);
        // `scene` is a reference, so a copy is taken for each round to compare against.
        const shell::Surface before = scene;
        const size_t cuesBefore = h.Cues().size();
        ClickButton(h, b::GameSetup, layout::buttons::GameSetupAction::PlayModeSwitch);
        EXPECT_EQ(h.program().Rules().State().PlayMode, mode);
        const geometry::Rect& mark =
            mode == rules::LIMIT ? menu::SetupLimitMarkOn : menu::SetupLimitMarkOff;
        // The mark at screen (297, 138), sampled 10 pixels in, must match the on or off mark
        // picture on menuSheet.
        EXPECT_EQ(scene.GetPixel(297 + 10, 138 + 10), sheet.GetPixel(mark.x + 10, mark.y + 10));
        // Requires that the click played at least one cue; its first cue is 5, the same press cue
        // as the main-menu button.
        EXPECT_EQ(h.Cues()[cuesBefore], 5);
        EXPECT_FALSE(SameArea(before, scene, BoxOnScreen(menu::ModeDescriptionPlayMode)));
        EXPECT_TRUE(SameArea(before, scene, BoxOnScreen(menu::ModeDescriptionDifficulty)));
    }
}

TEST(GameSetup, ThePanelComesBackWithTheChosenPicturesTextsAndMark) {
    Harness h;
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(OpenGameSetup(h));
    ClickButton(h, b::GameSetup, layout::buttons::GameSetupAction::Classic);  // CLASSIC
    ClickButton(h, b::GameSetup, layout::buttons::GameSetupAction::Moeilijk);  // MOEILIJK
    ClickButton(h, b::GameSetup, layout::buttons::GameSetupAction::PlayModeSwitch);  // LIMIT
    // The snapshot of all three choices is taken before Back, so the returning panel is compared
    // with what the player last saw.
    const shell::Surface chosen = h.program().Parts().View.Surfaces.sceneLayer;
    ClickButton(h, b::GameSetup, layout::buttons::GameSetupAction::Back);  // back: the main menu returns
    ASSERT_TRUE(UntilButtons(h, ScreenId::MainMenu));
    ClickButton(h, b::MainMenu, layout::buttons::MainMenuAction::NewGame);
    ASSERT_TRUE(UntilButtons(h, ScreenId::GameSetup));
    // The pictures, the mark and the three boxes come in with the panel as they were left.
    // (The CLASSIC label's picture overlaps the variant picture's last four columns.)
    const std::vector<platform::Rect> places = {
        {171, 232, 78, 81},
        {216, 403, 41, 40},
        {297, 138, 21, 23},
        BoxOnScreen(menu::ModeDescriptionVariant),
        BoxOnScreen(menu::ModeDescriptionDifficulty),
        BoxOnScreen(menu::ModeDescriptionPlayMode),
    };
    // Covers the variant picture, the picture at (216, 403), the limit mark and the three
    // description boxes.
    for (const platform::Rect& r : places)
        EXPECT_TRUE(SameArea(chosen, h.program().Parts().View.Surfaces.sceneLayer, r)) << r.x << "," << r.y;
    // The area match alone would also pass if the panel were simply never redrawn; this confirms
    // the picture shown is CLASSIC's.
    EXPECT_TRUE(ShowsVariantPicture(h, rules::CLASSIC));
}

TEST(GameSetup, StartBeginsTheChosenGame) {
    Harness h;
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(StartGameThroughMenus(h, rules::CLEAR, rules::MIDDEL, rules::LIMIT));
    const rules::TGameState& s = h.program().Rules().State();
    EXPECT_EQ(h.program().ScreenState(), ScreenId::Play);
    EXPECT_EQ(s.Variant, rules::CLEAR);
    EXPECT_EQ(s.Difficulty, rules::MIDDEL);
    EXPECT_EQ(s.PlayMode, rules::LIMIT);
    // 2700 and 30 are the time and credits a CLEAR, MIDDEL, LIMIT start gives.
    EXPECT_EQ(s.TimeLeft, 2700);
    EXPECT_EQ(s.Credits, 30);
}

TEST(Mouse, TheRightButtonWhileTheLeftIsHeldGivesNothingBack) {
    Harness h;
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(StartGameThroughMenus(h, rules::CONTINUE, rules::EENVOUDIG, rules::NORMAL));
    const rules::TGameState& s = h.program().Rules().State();
    MoveTo(h, FieldPoint(9, 6).x, FieldPoint(9, 6).y);
    EXPECT_EQ(s.TargetX, 9) << "the field under the pointer";
    EXPECT_EQ(s.TargetY, 6);
    const int32_t credits = s.Credits;
    // The left button held outside the board lays nothing, so any change to credits could only
    // come from the right click.
    h.MouseDown(20, 20);  // left, outside the board
    h.Ticks(1);
    RightClickAt(h, 400, 300);
    h.Ticks(30);
    EXPECT_EQ(s.Credits, credits);
    EXPECT_EQ(s.ReturnsInRow, 0);
    EXPECT_FALSE(s.Busy.GiveBackPause);
}

TEST(PauseMenu, SavingALimitGameIsRefusedWithOneButtonAndTheGameStaysPaused) {
    Harness h;
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(StartGameThroughMenus(h, rules::CONTINUE, rules::EENVOUDIG, rules::LIMIT));
    ASSERT_TRUE(PauseGame(h));
    ClickButton(h, b::PauseMenu, layout::buttons::PauseMenuAction::SaveGame);
    h.TicksUntil([&h] { return h.program().Parts().View.Buttons.Active(); });
    EXPECT_EQ(h.Notices(), std::vector<shell::NoticeKind>{shell::NoticeKind::LimitRefusal});
    // Asserted before using BoxButtonPoint's Ok point, which assumes the one-button table.
    ASSERT_EQ(h.program().Parts().Screens.Questions.Box().Buttons, 1);
    EXPECT_FALSE(h.program().Parts().Screens.Stage.Panel(shell::PanelId::MainMenu).Active) << "the pause menu stays";
    // Escape with the box up must not slide in the save list or move the pause panel.
    Key(h, platform::Key::kEscape);  // does not slide a list out from under the box
    EXPECT_FALSE(h.program().Parts().Screens.Stage.Panel(shell::PanelId::SaveList).Active);
    EXPECT_FALSE(h.program().Parts().Screens.Stage.Panel(shell::PanelId::MainMenu).Active);
    const geometry::Point ok = BoxButtonPoint(layout::buttons::QuestionAction::Ok);
    ClickAt(h, ok.x, ok.y);
    ASSERT_TRUE(UntilButtons(h, ScreenId::PauseMenu));
    EXPECT_TRUE(h.program().PlayHalted());
    EXPECT_TRUE(h.program().GameInProgress());
    // Variants run from 1 to 4, so 0 in slot 0's variant word means nothing was written.
    EXPECT_EQ(h.program().Parts().Records.SavedGames.Slots[0][records::slot_word::Variant], 0) << "not saved";
}

TEST(PauseMenu, TheLoadButtonAsksFirstAndNoKeepsThePanelWhereItIs) {
    Harness h;
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(StartGameThroughMenus(h, rules::CONTINUE, rules::EENVOUDIG, rules::NORMAL));
    ASSERT_TRUE(PauseGame(h));
    // No comes first, so the second round clicks Load again from the pause menu that the No answer
    // left in place.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        ClickButton(h, b::PauseMenu, layout::buttons::PauseMenuAction::LoadGame);
        h.TicksUntil([&h] { return h.program().Parts().View.Buttons.Active(); });
        EXPECT_EQ(h.Notices().back(), shell::NoticeKind::LeaveQuestion);
        const geometry::Point answer = BoxButtonPoint(yes ? layout::buttons::QuestionAction::Yes : layout::buttons::QuestionAction::No);
        ClickAt(h, answer.x, answer.y);
        if (!yes) {
            ASSERT_TRUE(UntilButtons(h, ScreenId::PauseMenu));
            // The main-menu panel staying inactive shows that the pause panel did not slide.
            EXPECT_FALSE(h.program().Parts().Screens.Stage.Panel(shell::PanelId::MainMenu).Active);
        } else {
            // After Yes the load list opens while the game stays in progress underneath.
            EXPECT_TRUE(UntilButtons(h, ScreenId::LoadList));
            EXPECT_TRUE(h.program().GameInProgress());
        }
    }
}

}  // namespace
}  // namespace k3::program::testing
