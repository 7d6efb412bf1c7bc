// The highscore screen through fakes: a finished game's result comes in with the name
// entry, the typed name lands in the table, the detail view is refused while something
// moves, and the choices and the close button act on the sheet and the panel.
#include <gtest/gtest.h>

#include <vector>

#include "game/rules/game_state.h"
#include "game/screens/highscores/highscores_screen.h"
#include "game/screens/tests/screen_fakes.h"
#include "records/highscores.h"

namespace k3::screens {
namespace {

using layout::buttons::HighscoresAction;
using layout::buttons::HighscoresZone;
using shell::PanelId;
using testing::ButtonEvent;
using testing::FakeNavigation;
using testing::FakePanels;
using testing::FakeQuestions;
using testing::KeyEvent;
using testing::PanelMove;
using testing::SheetSurfaces;

// Fixed value that the screen's clock callable returns, so the date written into a new table entry
// can be compared exactly.
constexpr double kToday = 45356.5;

// The members are declared in dependency order: highscoreSheet_ and screen_ are built from
// references to the members declared above them, so moving a member below its users would hand
// them unconstructed objects.
class HighscoresScreenTest : public ::testing::Test {
  protected:
    // The finished game's variant, difficulty and play mode decide the category whose table
    // GameTable reads and which the screen is expected to switch the sheet to.
    HighscoresScreenTest() {
        game_.Variant = rules::CLEAR;
        game_.Difficulty = rules::MOEILIJK;
        game_.PlayMode = rules::NORMAL;
    }
    // Does the same lookup the result is expected to land in: the local block's table for the
    // category computed from the fixture game's play mode, variant and difficulty.
    const records::THighscoreTable& GameTable() const {
        return highscores_.Table(records::kLocalBlock,
                                 records::CategoryFromGameCodes(game_.PlayMode, game_.Variant,
                                                                game_.Difficulty));
    }
    // The result comes in and its panel arrives.
    void EnterAndArrive() {
        // The calls follow the order of a real arrival: the result is entered, the panel starts
        // moving in, its background is built, then it arrives; the checks on the name entry assume
        // this whole sequence has run.
        screen_.EnterResult();
        screen_.PanelStarts(PanelId::Highscores, true);
        screen_.BuildBackground(PanelId::Highscores);
        screen_.PanelArrived(PanelId::Highscores);
    }

    SheetSurfaces sheet_;
    FakeNavigation navigation_;
    FakePanels panels_;
    FakeQuestions questions_;
    PlaySession session_;
    rules::TGameState game_;
    shell::GameSettings settings_;
    records::THighscores highscores_;
    shell::TLocaleValues locale_;
    std::vector<sound::Cue> cues_;
    // Every cue the sheet plays is appended to cues_, so a ranked result can be checked for
    // NewHighscore and an unranked one for silence.
    shell::THighscoreSheet highscoreSheet_{sheet_.surfaces, sheet_.text, settings_, highscores_,
                                           locale_, [this](sound::Cue cue) { cues_.push_back(cue); }};
    shell::TScreenButtons buttons_;
    // The clock lambda returns kToday on every call, which keeps the entry's Date deterministic.
    HighscoresScreen screen_{{navigation_, panels_, questions_, session_, game_,
                              [] { return kToday; }, highscoreSheet_, buttons_,
                              sheet_.surfaces}};
};

TEST_F(HighscoresScreenTest, ARankedResultComesInWithTheNameEntryAndKeepsTheTypedName) {
    game_.Score = 4321;
    // Set before entering so the test can show that taking in the result ends the game in
    // progress.
    session_.GameInProgress = true;
    EnterAndArrive();
    EXPECT_FALSE(session_.GameInProgress);
    EXPECT_EQ(navigation_.aimed, std::vector<ScreenId>{ScreenId::Highscores});
    EXPECT_EQ(panels_.moves, (std::vector<PanelMove>{{PanelId::Highscores, true}}));
    // The table of the game's own category is the one shown.
    EXPECT_EQ(settings_.Record().HighscoreVariant, rules::CLEAR);
    EXPECT_EQ(settings_.Record().HighscoreDifficulty, rules::MOEILIJK);
    // The result is expected at rank 0, so with the fresh table's contents 4321 ranks first.
    EXPECT_EQ(GameTable()[0].Score, 4321);
    EXPECT_EQ(GameTable()[0].Date, kToday);
    // An assert rather than an expect: if the name entry never opened, the typing and closing
    // steps below would check nothing.
    ASSERT_TRUE(screen_.TakesEveryKey());
    EXPECT_EQ(cues_, std::vector<sound::Cue>{sound::Cue::NewHighscore});

    // TypeCharacter returns true while the open name entry takes the key; each key is followed by
    // a tick as in a running frame loop.
    for (char c : {'K', 'E', 'S'}) {
        EXPECT_TRUE(screen_.TypeCharacter(static_cast<uint8_t>(c)));
        screen_.Tick();
    }
    // The detail view waits for the name.
    EXPECT_FALSE(screen_.SwitchDetailView());
    // Closing finishes the name at the next tick; the panel leaves.
    screen_.Input(KeyEvent(ScreenEventKind::Escape));
    // Escape only asks for the close; this tick completes the name, so TakesEveryKey turns false
    // and the row reads "KES" only after it.
    screen_.Tick();
    EXPECT_FALSE(screen_.TakesEveryKey());
    EXPECT_EQ(GameTable()[0].Name.Text(), "KES");
    EXPECT_EQ(panels_.moves.back(), (PanelMove{PanelId::Highscores, false}));
    // The main menu is shown only when the panel reports it has left, not when it starts leaving.
    screen_.PanelLeft(PanelId::Highscores);
    EXPECT_EQ(navigation_.shown, std::vector<ScreenId>{ScreenId::MainMenu});
}

// With every rank holding 90000, a score of 10 ranks nowhere, so the table is shown without a name
// entry and without the NewHighscore cue.
TEST_F(HighscoresScreenTest, AResultBelowTheTableShowsItWithoutANameEntry) {
    records::THighscoreTable& table = highscores_.Table(
        records::kLocalBlock,
        records::CategoryFromGameCodes(game_.PlayMode, game_.Variant, game_.Difficulty));
    for (records::THighscoreEntry& entry : table) entry.Score = 90000;
    game_.Score = 10;
    EnterAndArrive();
    EXPECT_FALSE(screen_.TakesEveryKey());
    // With no name entry open, TypeCharacter returns false and does not consume the key.
    EXPECT_FALSE(screen_.TypeCharacter('A'));
    EXPECT_TRUE(cues_.empty());
    // The last rank still holds 90000, so the low result did not push into the table.
    EXPECT_EQ(GameTable()[records::kRanks - 1].Score, 90000);
}

TEST_F(HighscoresScreenTest, TheDetailViewIsRefusedWhileSomethingMoves) {
    struct Case {
        const char* name;
        ScreenId state;
        bool panelMoving;
        bool boxShows;
        bool switches;
    };
    const Case cases[] = {
        {"resting", ScreenId::Highscores, false, false, true},
        {"another screen is up", ScreenId::MainMenu, false, false, false},
        {"a panel moves", ScreenId::Highscores, true, false, false},
        {"a box shows", ScreenId::Highscores, false, true, false},
    };
    // All cases share one fixture, so each compares the detail view with its value just before its
    // own key press rather than with a fixed number; only the resting case expects a switch.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation_.state = c.state;
        panels_.moving = c.panelMoving;
        questions_.active = c.boxShows;
        const int before = highscoreSheet_.DetailView();
        screen_.Input(KeyEvent(ScreenEventKind::DetailView));
        EXPECT_EQ(highscoreSheet_.DetailView() != before, c.switches);
    }
}

// From CLASSIC, EENVOUDIG and table 1, each zone press steps its own setting one place: the
// variant to CONSTRUCT, the difficulty to MIDDEL and the table to 2.
TEST_F(HighscoresScreenTest, ZonesStepTheShownCategoryAndTheCloseButtonLeaves) {
    settings_.SetHighscoreVariant(rules::CLASSIC);
    settings_.SetHighscoreDifficulty(rules::EENVOUDIG);
    settings_.SetHighscoreTable(1);
    // The true argument makes the event a click zone rather than a button action.
    screen_.Input(ButtonEvent(HighscoresZone::NextVariant, true));
    EXPECT_EQ(settings_.Record().HighscoreVariant, rules::CONSTRUCT);
    screen_.Input(ButtonEvent(HighscoresZone::NextDifficulty, true));
    EXPECT_EQ(settings_.Record().HighscoreDifficulty, rules::MIDDEL);
    screen_.Input(ButtonEvent(HighscoresZone::NextTable, true));
    EXPECT_EQ(settings_.Record().HighscoreTable, 2);
    // Zone presses leave the panel in place; only Close starts it moving out.
    EXPECT_TRUE(panels_.moves.empty());
    screen_.Input(ButtonEvent(HighscoresAction::Close));
    EXPECT_EQ(panels_.moves, (std::vector<PanelMove>{{PanelId::Highscores, false}}));
}

}  // namespace
}  // namespace k3::screens
