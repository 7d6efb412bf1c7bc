// The help and credits screens through fakes of their navigation and panels: the help
// pages step with their buttons, the credits roll runs while the panel rests, and both
// leave with their close button or Escape towards the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screens/credits/credits_screen.h"
#include "game/screens/help/help_screen.h"
#include "game/screens/tests/screen_fakes.h"

namespace k3::screens {
namespace {

using layout::buttons::CreditsAction;
using layout::buttons::HelpAction;
using shell::PanelId;
using testing::ButtonEvent;
using testing::FakeNavigation;
using testing::FakePanels;
using testing::KeyEvent;
using testing::PanelMove;
using testing::SheetSurfaces;

class HelpScreenTest : public ::testing::Test {
  protected:
    SheetSurfaces sheet_;
    FakeNavigation navigation_;
    FakePanels panels_;
    shell::TScreenButtons buttons_;
    shell::THelpBook book_{sheet_.surfaces, sheet_.text};
    HelpScreen screen_{navigation_, panels_, buttons_, sheet_.surfaces, book_};
};

struct PagingCase {
    const char* name;
    std::vector<HelpAction> presses;
    int page;  // the page shown after them
};

TEST_F(HelpScreenTest, PageButtonsStepThroughTheBookWithinItsPages) {
    const std::vector<HelpAction> toLast(shell::HELP_PAGES + 2, HelpAction::NextPage);
    std::vector<HelpAction> lastThenBack = toLast;
    lastThenBack.push_back(HelpAction::PreviousPage);
    const PagingCase cases[] = {
        {"next once", {HelpAction::NextPage}, 2},
        {"next three times", {HelpAction::NextPage, HelpAction::NextPage, HelpAction::NextPage}, 4},
        {"next then previous", {HelpAction::NextPage, HelpAction::PreviousPage}, 1},
        {"previous on the first page", {HelpAction::PreviousPage}, 1},
        {"past the last page", toLast, shell::HELP_PAGES},
        {"back from the last page", lastThenBack, shell::HELP_PAGES - 1},
    };
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel coming in opens the book at its first page.
        screen_.BuildBackground(PanelId::Rules);
        ASSERT_EQ(book_.Page(), 1);
        for (HelpAction press : c.presses) screen_.Input(ButtonEvent(press));
        EXPECT_EQ(book_.Page(), c.page);
        EXPECT_TRUE(panels_.moves.empty()) << "a page button moved the panel";
    }
}

TEST_F(HelpScreenTest, ComesInLeavesAndReturnsToTheMainMenu) {
    screen_.Enter();
    screen_.BuildBackground(PanelId::Rules);
    EXPECT_EQ(panels_.framesDrawn, 1);
    screen_.PanelArrived(PanelId::Rules);
    EXPECT_EQ(navigation_.buttonSetUps, 1);
    screen_.Input(ButtonEvent(HelpAction::Close));
    screen_.Input(KeyEvent(ScreenEventKind::Escape));
    // A click zone or the detail view key is not a close.
    screen_.Input(ButtonEvent(HelpAction::Close, true));
    screen_.Input(KeyEvent(ScreenEventKind::DetailView));
    const std::vector<PanelMove> expected = {
        {PanelId::Rules, true}, {PanelId::Rules, false}, {PanelId::Rules, false}};
    EXPECT_EQ(panels_.moves, expected);
    EXPECT_TRUE(navigation_.shown.empty());
    screen_.PanelLeft(PanelId::Rules);
    EXPECT_EQ(navigation_.shown, std::vector<ScreenId>{ScreenId::MainMenu});
}

class CreditsScreenTest : public ::testing::Test {
  protected:
    int FirstLineY() const { return roll_.Lines()[0].Y; }
    shell::TSlidePanel& Panel() { return panels_.Panel(PanelId::Credits); }

    SheetSurfaces sheet_;
    FakeNavigation navigation_;
    FakePanels panels_;
    shell::TScreenButtons buttons_;
    shell::TCreditsRoll roll_{sheet_.surfaces, sheet_.text};
    shell::TFrameRateMeter frameRate_;
    CreditsScreen screen_{navigation_, panels_, buttons_, sheet_.surfaces, roll_, frameRate_};
};

TEST_F(CreditsScreenTest, TheRollRunsOnlyWhileThePanelRests) {
    screen_.Enter();
    EXPECT_EQ(panels_.moves, (std::vector<PanelMove>{{PanelId::Credits, true}}));
    screen_.BuildBackground(PanelId::Credits);
    const int start = FirstLineY();

    // The panel is moving in (the stage makes it active): the tick moves the panel.
    Panel().Active = true;
    screen_.Tick();
    EXPECT_EQ(panels_.served, std::vector<PanelId>{PanelId::Credits});
    EXPECT_EQ(FirstLineY(), start);

    // Arrived: the roll runs, the panel is not moved any more.
    screen_.PanelArrived(PanelId::Credits);
    EXPECT_TRUE(Panel().Active);
    EXPECT_TRUE(Panel().RollRunning);
    EXPECT_EQ(navigation_.buttonSetUps, 1);
    for (int i = 0; i < 10; ++i) screen_.Tick();
    EXPECT_LT(FirstLineY(), start);
    EXPECT_EQ(panels_.served.size(), 1u);

    // Not active (gone, or not yet started): the tick does nothing.
    Panel().Active = false;
    const int stopped = FirstLineY();
    screen_.Tick();
    EXPECT_EQ(FirstLineY(), stopped);
    EXPECT_EQ(panels_.served.size(), 1u);
}

TEST_F(CreditsScreenTest, CloseButtonAndEscapeLeaveOtherInputDoesNot) {
    struct Case {
        const char* name;
        ScreenEvent event;
        bool leaves;
    };
    const Case cases[] = {
        {"close button", ButtonEvent(CreditsAction::Close), true},
        {"escape", KeyEvent(ScreenEventKind::Escape), true},
        {"a zone with the close's number", ButtonEvent(CreditsAction::Close, true), false},
        {"detail view", KeyEvent(ScreenEventKind::DetailView), false},
        {"board press", KeyEvent(ScreenEventKind::BoardPress), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panels_.moves.clear();
        screen_.Input(c.event);
        if (c.leaves) {
            EXPECT_EQ(panels_.moves, (std::vector<PanelMove>{{PanelId::Credits, false}}));
        } else {
            EXPECT_TRUE(panels_.moves.empty());
        }
    }
    screen_.PanelLeft(PanelId::Credits);
    EXPECT_EQ(navigation_.shown, std::vector<ScreenId>{ScreenId::MainMenu});
}

}  // namespace
}  // namespace k3::screens
