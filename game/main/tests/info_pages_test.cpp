// The help screen with its 13 pages and the credits screen with its roll, over the null
// back end: opening from the main menu, the page buttons, the roll, close and Escape.
#include <gtest/gtest.h>

#include "shared/layout/menu_sheet.h"
#include "shared/layout/screen.h"
#include "game/main/tests/harness.h"
#include "game/main/tests/menu_driver.h"

namespace k3::program::testing {
namespace {

using platform::InputEvent;
using platform::InputEventType;

// Ready means the program reports `state`, its button set is active, and the panel is either
// inactive or has its roll running. So the Credits panel counts once its roll runs.
bool ScreenReady(Harness& h, ScreenId state, shell::PanelId panel) {
    return h.program().ScreenState() == state && h.program().Parts().View.Buttons.Active() &&
           (!h.program().Parts().Screens.Stage.Panel(panel).Active || h.program().Parts().Screens.Stage.Panel(panel).RollRunning);
}

void OpenFromMainMenu(Harness& h, int x, int y, ScreenId state, shell::PanelId panel) {
    ASSERT_TRUE(h.Start());
    // The click is sent only after the main menu is shown and its buttons are active.
    h.TicksUntil([&h] { return h.program().Parts().Facts.MenuShown && h.program().Parts().View.Buttons.Active(); });
    ClickAt(h, x, y);
    // The assertion that follows repeats the check, so the test fails if the wait ended without
    // the screen becoming ready.
    h.TicksUntil([&] { return ScreenReady(h, state, panel); });
    ASSERT_TRUE(ScreenReady(h, state, panel));
}

void OpenHelp(Harness& h) {
    // Both screens open from buttons in the same row of the main menu: Help at x 170, Credits at x
    // 300.
    OpenFromMainMenu(h, 170, 315, ScreenId::Help, shell::PanelId::Rules);
}

void OpenCredits(Harness& h) {
    OpenFromMainMenu(h, 300, 315, ScreenId::Credits, shell::PanelId::Credits);
}

// The pixel 26 to the right of and below a field's corner is read as that field's centre colour.
// For field (2, 1), that is FieldCorner(2, 1) plus (26, 26).
platform::Colour FieldCentre(Harness& h, int column, int row) {
    const geometry::Point at = layout::screen::FieldCorner(column, row);
    return h.null().LastFrame().GetPixel(at.x + 26, at.y + 26);
}

// Scans every pixel of the rectangle in the last drawn frame and stops at the first one in the
// glyph colour. It returns false only if none is found.
bool GlyphIn(Harness& h, int left, int top, int width, int height) {
    const shell::Surface& frame = h.null().LastFrame();
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            if (frame.GetPixel(x, y) == kGlyphColour) return true;
    return false;
}

void PreviousPage(Harness& h) {
    // Each page button is clicked at its corner plus (13, 23). Previous is clicked at (648, 527),
    // Next at (684, 527).
    ClickAt(h, 635 + 13, 504 + 23);
}
void NextPage(Harness& h) {
    ClickAt(h, 671 + 13, 504 + 23);
}

TEST(HelpScreen, OpensOnPageOneAndThePageButtonsStopAtTheEnds) {
    Harness h;
    OpenHelp(h);
    EXPECT_EQ(h.program().Parts().View.HelpBook.Page(), 1);
    // Page 1 shows the joker on field (2, 1) and its page number.
    EXPECT_EQ(FieldCentre(h, 2, 1), StoneColour(rules::JOKER));
    EXPECT_TRUE(GlyphIn(h, 120, 540, 80, 14));
    // Pressing Previous on page 1 must leave both the page number and the drawn stone unchanged.
    PreviousPage(h);
    EXPECT_EQ(h.program().Parts().View.HelpBook.Page(), 1);
    EXPECT_EQ(FieldCentre(h, 2, 1), StoneColour(rules::JOKER));

    NextPage(h);
    EXPECT_EQ(h.program().Parts().View.HelpBook.Page(), 2);
    // Page 2 has no stone on (2, 1) but special stone 76 on (8, 4) and the stars.
    EXPECT_EQ(FieldCentre(h, 2, 1), platform::kBlack);
    EXPECT_EQ(FieldCentre(h, 8, 4), StoneColour(76));
    EXPECT_EQ(FieldCentre(h, 0, 4), StoneColour(rules::STAR));
    // From page 2, twelve presses reach page 13, so page 13 is the last page this test reaches.
    for (int i = 0; i < 12; ++i) NextPage(h);
    EXPECT_EQ(h.program().Parts().View.HelpBook.Page(), 13);
    EXPECT_EQ(FieldCentre(h, 8, 4), platform::kBlack) << "the earlier page was cleared";
    EXPECT_TRUE(GlyphIn(h, 90, 112, 300, 14)) << "the key list";
    PreviousPage(h);
    EXPECT_EQ(h.program().Parts().View.HelpBook.Page(), 12);
}

TEST(HelpScreen, TheBoardPieceOfAVariantPageShowsTheBoardBehindItsExample) {
    Harness h;
    OpenHelp(h);
    for (int i = 0; i < 3; ++i) NextPage(h);
    ASSERT_EQ(h.program().Parts().View.HelpBook.Page(), 4);
    // On page 4 the pixel at (105, 215) must still show the board colour around the example
    // stones.
    EXPECT_EQ(h.null().LastFrame().GetPixel(105, 215), kBoardColour);
    EXPECT_EQ(FieldCentre(h, 1, 3), StoneColour(rules::JOKER));
    EXPECT_EQ(FieldCentre(h, 2, 3), StoneColour(50));
}

TEST(HelpScreen, CloseButtonAndEscapeReturnToTheMainMenu) {
    // Both passes run the same steps, once with the close button and once with Escape. Streaming
    // `escape` into each failure names the pass that failed.
    for (bool escape : {false, true}) {
        Harness h;
        OpenHelp(h);
        NextPage(h);
        if (escape) {
            h.KeyDown(platform::Key::kEscape);
        } else {
            // The close button is clicked at its corner (582, 510) plus (16, 20).
            ClickAt(h, 582 + 16, 510 + 20);
        }
        h.TicksUntil([&h] { return ScreenReady(h, ScreenId::MainMenu, shell::PanelId::MainMenu); });
        EXPECT_TRUE(ScreenReady(h, ScreenId::MainMenu, shell::PanelId::MainMenu)) << escape;
        EXPECT_FALSE(h.program().Parts().Screens.Stage.Panel(shell::PanelId::Rules).Active);
        // Opened again, the book starts on page 1.
        ClickAt(h, 170, 315);
        h.TicksUntil([&h] { return ScreenReady(h, ScreenId::Help, shell::PanelId::Rules); });
        EXPECT_EQ(h.program().Parts().View.HelpBook.Page(), 1);
    }
}

TEST(CreditsScreen, TheRollRunsOnceTheScreenHasArrived) {
    Harness h;
    OpenCredits(h);
    const shell::TSlidePanel& panel = h.program().Parts().Screens.Stage.Panel(shell::PanelId::Credits);
    EXPECT_TRUE(panel.Active);
    EXPECT_TRUE(panel.RollRunning);
    const int y = h.program().Parts().View.CreditsRoll.Lines()[0].Y;
    h.Ticks(10);
    // The roll rises one pixel per tick: a first line at Y 543 is at 533 ten ticks later.
    EXPECT_EQ(h.program().Parts().View.CreditsRoll.Lines()[0].Y, y - 10);
    // The title line is in the window after it has risen from 543 into view.
    h.TicksUntil([&h] { return h.program().Parts().View.CreditsRoll.Lines()[0].Y < 500; });
    EXPECT_TRUE(GlyphIn(h, 220, 490, 360, 30));
    // The frame below the window stays as it was drawn, whatever lines pass above it.
    const shell::Surface& sheet = h.program().Parts().View.Surfaces.menuSheet;
    const geometry::Rect& bottom = layout::menu::InfoBottomFrame;
    // After 300 more ticks, every seventh column of rows 570 to 579 is compared with the menu
    // sheet's InfoBottomFrame. Sheet row y2 - 570 is matched against frame row y2.
    h.Ticks(300);
    for (int x = 220; x < 580; x += 7) {
        for (int y2 = 570; y2 < 580; ++y2) {
            ASSERT_EQ(h.null().LastFrame().GetPixel(x, y2),
                      sheet.GetPixel(bottom.x + x, bottom.y + y2 - 570))
                << x << "," << y2;
        }
    }
}

TEST(CreditsScreen, CloseButtonAndEscapeStopTheRollAndReturnToTheMainMenu) {
    for (bool escape : {false, true}) {
        Harness h;
        OpenCredits(h);
        // Twenty ticks let the roll move before it is stopped.
        h.Ticks(20);
        if (escape) {
            h.KeyDown(platform::Key::kEscape);
        } else {
            ClickAt(h, 681 + 16, 498 + 20);
        }
        // One tick after the close button or Escape, the roll must no longer run. The first line's
        // Y is taken here as the reference.
        h.Ticks(1);
        EXPECT_FALSE(h.program().Parts().Screens.Stage.Panel(shell::PanelId::Credits).RollRunning) << escape;
        const int y = h.program().Parts().View.CreditsRoll.Lines()[0].Y;
        h.TicksUntil([&h] { return ScreenReady(h, ScreenId::MainMenu, shell::PanelId::MainMenu); });
        EXPECT_TRUE(ScreenReady(h, ScreenId::MainMenu, shell::PanelId::MainMenu)) << escape;
        EXPECT_FALSE(h.program().Parts().Screens.Stage.Panel(shell::PanelId::Credits).Active);
        // Through the whole slide back to the main menu, the first line must keep the Y read right
        // after the stop.
        EXPECT_EQ(h.program().Parts().View.CreditsRoll.Lines()[0].Y, y) << "the roll stood still";
    }
}

}  // namespace
}  // namespace k3::program::testing
