// The highscore screen: a finished game ranked into its local table, the name typed into
// the new entry, the panel's choices, the two views, the explanation of an empty
// worldwide table, and an entry still being named when the program ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/rules/test_state.h"
#include "game/main/tests/harness.h"
#include "records/highscores.h"

namespace k3::program::testing {
namespace {

namespace fs = std::filesystem;
using records::kLocalBlock;
using records::kWorldBlock;

const int kContinueEasy =
    records::CategoryFromGameCodes(rules::NORMAL, rules::CONTINUE, rules::EENVOUDIG);

// The harness's clock starts at 2024-01-15 12:00.
double StartDay() {
    return platform::DayCountFromLocal(platform::NullPlatformOptions{}.start_time);
}

// Screen y of rank `rank`'s row while the panel rests.
int RowY(int rank) {
    return 194 + 22 * rank;
}

// Every glyph of the synthetic fonts is a solid block of kGlyphColour.
bool GlyphAt(Harness& h, int x, int y) {
    return h.program().Parts().View.Surfaces.sceneLayer.GetPixel(x, y) == kGlyphColour;
}

void Type(Harness& h, const std::string& text) {
    for (char c : text) {
        platform::InputEvent e;
        e.type = platform::InputEventType::kCharacter;
        e.character = static_cast<uint8_t>(c);
        h.Inject(e);
        h.Ticks(1);
    }
}

void Click(Harness& h, int x, int y) {
    h.MouseDown(x, y);
    h.Ticks(2);
    h.MouseUp(x, y);
    h.Ticks(2);
}

int Count(const std::vector<int>& cues, int cue) {
    return static_cast<int>(std::count(cues.begin(), cues.end(), cue));
}

// Tables with every entry empty, dated a year before the harness's start.
records::THighscores EmptyTables() {
    records::THighscores tables;
    records::EmptyAllHighscores(tables, StartDay() - 365);
    return tables;
}

// Ranks 1..10 of a table hold 10000, 9000, ..., 1000. Loading empties entries of
// CONSTRUCT and CLEAR without a level and of CONTINUE and CLASSIC with one.
void FillTable(records::THighscoreTable& table, const std::string& prefix, int32_t level = -1) {
    for (int i = 0; i < records::kRanks; ++i) {
        records::THighscoreEntry& e = table[static_cast<size_t>(i)];
        e.Score = 10000 - 1000 * i;
        e.Name.Assign(prefix + std::to_string(i + 1));
        e.PlayingSeconds = 100;
        e.LevelReached = level;
    }
}

void WriteTables(Harness& h, records::THighscores tables) {
    records::RecordStatus status = records::RecordStatus::Ok;
    records::SaveHighscores(h.SaveDir(), tables, status);
    ASSERT_EQ(status, records::RecordStatus::Ok);
}

bool PanelResting(Harness& h) {
    return h.program().ScreenState() == ScreenId::Highscores &&
           !h.program().Parts().Screens.Stage.Panel(shell::PanelId::Highscores).Active && h.program().Parts().View.Buttons.Active();
}

bool MainMenuResting(Harness& h) {
    return h.program().ScreenState() == ScreenId::MainMenu && !h.program().Parts().Screens.Stage.Panel(shell::PanelId::MainMenu).Active &&
           h.program().Parts().View.Buttons.Active();
}

// Plays a CONTINUE EENVOUDIG game from the resting main menu to its end with `score`
// and `seconds` of play; returns when the highscore panel has arrived.
void PlayToTheEnd(Harness& h, int32_t score, int32_t seconds = 0) {
    h.TicksUntil([&h] { return MainMenuResting(h); });
    h.program().RequestNewGame(rules::CONTINUE, rules::EENVOUDIG, rules::NORMAL);
    h.TicksUntil([&h] { return !h.program().PlayHalted() && h.program().Rules().AnimationsIdle(); });
    ASSERT_EQ(h.program().ScreenState(), ScreenId::Play);
    rules::TGameState& s = k3::rules::RulesTestState::Of(h.program().Rules());
    s.Score = score;
    s.SecondsPlayed = seconds;
    s.EarlierSeconds = 0;
    // The last credit goes on a wrong click into a corner far from the starting joker.
    s.Credits = 0;
    h.MouseDown(72 + 5, 127 + 55 * 7 + 5);
    h.MouseUp(72 + 5, 127 + 55 * 7 + 5);
    h.TicksUntil([&h] { return PanelResting(h); }, 3000);
    ASSERT_TRUE(PanelResting(h));
    h.MouseDown(790, 590);  // the pointer rests off the panel; a held button is no click
    h.MouseUp(790, 590);
    h.Ticks(1);
}

// Opens the highscore screen from the resting main menu with its button.
void OpenFromTheMainMenu(Harness& h) {
    h.TicksUntil([&h] { return MainMenuResting(h); });
    Click(h, 165, 271);
    h.TicksUntil([&h] { return PanelResting(h); });
    ASSERT_TRUE(PanelResting(h));
}

const records::THighscoreEntry& LocalEntry(Harness& h, int rank, int category = kContinueEasy) {
    return h.program().Parts().Records.Highscores.Table(kLocalBlock, category)[static_cast<size_t>(rank - 1)];
}

TEST(Highscores, AFinishedGameIsRankedAndItsNameTyped) {
    Harness h;
    ASSERT_TRUE(h.Start());
    PlayToTheEnd(h, 1234, 75);
    const shell::THighscoreSheet& screen = h.program().Parts().View.HighscoreSheet;
    EXPECT_EQ(screen.EntryRank(), 1);
    EXPECT_TRUE(screen.NameEntry());
    // The panel's arrival sound, then the fanfare of a new entry.
    const std::vector<int> cues = h.Cues();
    const auto arrival = std::find(cues.rbegin(), cues.rend(), 17);
    ASSERT_NE(arrival, cues.rend());
    EXPECT_EQ(arrival.base(), std::find(cues.begin(), cues.end(), 10)) << "10 follows 17";
    EXPECT_EQ(Count(cues, 10), 1);
    // The shown category is the game's, local.
    const records::TSettings& settings = h.program().Settings();
    EXPECT_EQ(settings.HighscoreTable, 1);
    EXPECT_EQ(settings.HighscoreVariant, rules::CONTINUE);
    EXPECT_EQ(settings.HighscoreDifficulty, rules::EENVOUDIG);
    EXPECT_EQ(settings.HighscorePlayMode, rules::NORMAL);
    // The entry is in the table at once, without a name.
    const records::THighscoreEntry& entry = LocalEntry(h, 1);
    EXPECT_EQ(entry.Score, 1234);
    EXPECT_EQ(entry.Name.Length(), 0u);
    const rules::TGameState& s = h.program().Rules().State();
    EXPECT_EQ(entry.PlayingSeconds, s.SecondsPlayed + s.EarlierSeconds);
    EXPECT_GE(entry.PlayingSeconds, 75);
    EXPECT_EQ(entry.LevelReached, -1);
    EXPECT_NEAR(entry.Date, StartDay(), 0.01);
    EXPECT_EQ(LocalEntry(h, 2).Name.Text(), "NOBODY");

    // Lower-case letters become capitals, "(" is refused, each accepted key sounds.
    const int keyCuesBefore = Count(h.Cues(), 11);
    Type(h, "jo(e");
    EXPECT_EQ(screen.Name().Name(), "JOE");
    EXPECT_EQ(Count(h.Cues(), 11) - keyCuesBefore, 3);
    EXPECT_TRUE(GlyphAt(h, 170, RowY(1) + 5)) << "the name is drawn in its field";
    Type(h, "\b\b");
    EXPECT_EQ(screen.Name().Name(), "J");
    Type(h, "IM\r");
    EXPECT_EQ(Count(h.Cues(), 11) - keyCuesBefore, 8);
    EXPECT_FALSE(screen.NameEntry());
    EXPECT_EQ(LocalEntry(h, 1).Name.Text(), "JIM");
    EXPECT_EQ(screen.LastName(), "JIM");
    // The table is shown again with the name and without the cursor; typing goes nowhere.
    EXPECT_TRUE(GlyphAt(h, 170, RowY(1) + 5));
    Type(h, "X");
    EXPECT_EQ(Count(h.Cues(), 11) - keyCuesBefore, 8);
    EXPECT_EQ(LocalEntry(h, 1).Name.Text(), "JIM");
}

TEST(Highscores, TheLastNameIsOfferedAndAnEmptyNameStoresNobody) {
    Harness h;
    ASSERT_TRUE(h.Start());
    PlayToTheEnd(h, 1234);
    Type(h, "ANN\r");
    h.KeyDown(platform::Key::kEscape);

    // An equal result goes above the first and starts with the name typed last.
    PlayToTheEnd(h, 1234);
    const shell::THighscoreSheet& screen = h.program().Parts().View.HighscoreSheet;
    EXPECT_EQ(screen.EntryRank(), 1);
    EXPECT_EQ(screen.Name().Name(), "ANN");
    EXPECT_EQ(LocalEntry(h, 2).Name.Text(), "ANN");
    EXPECT_EQ(LocalEntry(h, 2).Score, 1234);
    Type(h, "\b\b\b\r");
    EXPECT_EQ(LocalEntry(h, 1).Name.Text(), "NOBODY");
    EXPECT_EQ(screen.LastName(), "ANN") << "an empty name leaves the last name";
    h.KeyDown(platform::Key::kEscape);

    PlayToTheEnd(h, 10);
    EXPECT_EQ(screen.EntryRank(), 3);
    EXPECT_EQ(screen.Name().Name(), "ANN");
}

TEST(Highscores, AResultBelowRankTenAsksForNoName) {
    Harness h;
    records::THighscores tables = EmptyTables();
    FillTable(tables.Table(kLocalBlock, kContinueEasy), "P");
    WriteTables(h, tables);
    ASSERT_TRUE(h.Start());
    PlayToTheEnd(h, 0);
    const shell::THighscoreSheet& screen = h.program().Parts().View.HighscoreSheet;
    EXPECT_EQ(screen.EntryRank(), 0);
    EXPECT_FALSE(screen.NewEntry());
    EXPECT_FALSE(screen.NameEntry());
    EXPECT_EQ(Count(h.Cues(), 10), 0);
    Type(h, "A");
    EXPECT_EQ(Count(h.Cues(), 11), 0);
    for (int rank = 1; rank <= records::kRanks; ++rank)
        EXPECT_EQ(LocalEntry(h, rank).Name.Text(), "P" + std::to_string(rank));
    // The table shows the stored entries.
    EXPECT_TRUE(GlyphAt(h, 170, RowY(10) + 5));
}

TEST(Highscores, ANameBeingTypedIsStoredWhenTheProgramEnds) {
    for (const bool bossKey : {false, true}) {
        Harness h;
        ASSERT_TRUE(h.Start());
        PlayToTheEnd(h, 1234);
        Type(h, "ZED");
        if (bossKey) {
            h.KeyDown(platform::FunctionKey(2));
        } else {
            platform::InputEvent quit;
            quit.type = platform::InputEventType::kQuit;
            h.Inject(quit);
        }
        h.Ticks(1);
        ASSERT_EQ(h.program().Ending(), bossKey ? EndReason::BossKey : EndReason::Closed);
        records::THighscores stored;
        records::RecordStatus status = records::RecordStatus::Ok;
        records::LoadHighscores(h.SaveDir(), stored, status,
                                records::FixedDayClock(StartDay() + 1));
        ASSERT_EQ(status, records::RecordStatus::Ok) << bossKey;
        EXPECT_EQ(stored.Table(kLocalBlock, kContinueEasy)[0].Name.Text(), "ZED") << bossKey;
        EXPECT_EQ(stored.Table(kLocalBlock, kContinueEasy)[0].Score, 1234) << bossKey;
        // The boss key outside a game writes the results alone, not the settings.
        EXPECT_EQ(fs::exists(h.SaveDir() + "K3.cfg"), !bossKey);
    }
}

// A result entered in this run that cannot be written is named at the end, by the boss
// key outside a game and by the close.
TEST(Highscores, AResultThatCannotBeStoredIsToldAtTheEnd) {
    const std::string notStored =
        "De resultaten van deze sessie konden niet worden opgeslagen!\\nDe bestanden in de map "
        "{} konden niet worden geschreven.";
    for (const bool bossKey : {false, true}) {
        SCOPED_TRACE(bossKey ? "boss key" : "close");
        Harness h;
        ASSERT_TRUE(h.Start());
        PlayToTheEnd(h, 1234);
        Type(h, "ZED");
        // A folder takes the place of K3.hsc while the program runs: the file cannot replace it.
        fs::create_directory(h.SaveDir() + "K3.hsc");
        if (bossKey) {
            h.KeyDown(platform::FunctionKey(2));
        } else {
            platform::InputEvent quit;
            quit.type = platform::InputEventType::kQuit;
            h.Inject(quit);
        }
        h.Ticks(1);
        ASSERT_EQ(h.program().Ending(), bossKey ? EndReason::BossKey : EndReason::Closed);
        const std::string text = shell::FillIn(
            bossKey ? "Bosskey geactiveerd!\\n" + notStored : notStored, {h.SaveDir()});
        EXPECT_EQ(h.LogLines("box"),
                  std::vector<std::string>{"box ok \"KORVANE 3\" \"" + text + "\" -> ok"});
    }
}

TEST(Highscores, TheBossKeyWithoutNewResultsWritesNoFile) {
    Harness h;
    ASSERT_TRUE(h.Start());
    OpenFromTheMainMenu(h);
    h.KeyDown(platform::FunctionKey(2));
    h.Ticks(1);
    ASSERT_EQ(h.program().Ending(), EndReason::BossKey);
    EXPECT_FALSE(fs::exists(h.SaveDir() + "K3.hsc"));
    EXPECT_FALSE(fs::exists(h.SaveDir() + "K3.cfg"));
}

TEST(Highscores, ChoicesShowOtherTablesAndFinishTheName) {
    Harness h;
    ASSERT_TRUE(h.Start());
    PlayToTheEnd(h, 1234);
    Type(h, "KIM");
    const records::TSettings& settings = h.program().Settings();
    const shell::THighscoreSheet& screen = h.program().Parts().View.HighscoreSheet;
    struct Step {
        const char* what;
        int x, y;  // a click there
        int table, variant, difficulty, playMode;
        int cue;  // the cue it plays, 0 none
    } steps[] = {
        {"the shown variant again", 190, 120, 1, 2, 1, 1, 0},
        {"CLASSIC", 180, 155, 1, 4, 1, 1, 6},
        {"variant picture: after the last the first", 125, 110, 1, 1, 1, 1, 6},
        {"MOEILIJK", 572, 157, 1, 1, 3, 1, 6},
        {"difficulty picture: after 3 comes 1", 645, 110, 1, 1, 1, 1, 6},
        {"worldwide", 432, 123, 2, 1, 1, 1, 6},
        {"table picture: back to local", 380, 95, 1, 1, 1, 1, 6},
        {"LIMIT on", 383, 150, 1, 1, 1, 2, 5},
        {"LIMIT off", 383, 150, 1, 1, 1, 1, 5},
    };
    for (const Step& step : steps) {
        const std::vector<int> before = h.Cues();
        Click(h, step.x, step.y);
        std::vector<int> cues = h.Cues();
        cues.erase(cues.begin(), cues.begin() + static_cast<long>(before.size()));
        EXPECT_EQ(settings.HighscoreTable, step.table) << step.what;
        EXPECT_EQ(settings.HighscoreVariant, step.variant) << step.what;
        EXPECT_EQ(settings.HighscoreDifficulty, step.difficulty) << step.what;
        EXPECT_EQ(settings.HighscorePlayMode, step.playMode) << step.what;
        EXPECT_EQ(cues, step.cue ? std::vector<int>{step.cue} : std::vector<int>{}) << step.what;
        // The first choice already finished the name being typed.
        EXPECT_FALSE(screen.NameEntry()) << step.what;
        EXPECT_EQ(LocalEntry(h, 1).Name.Text(), "KIM") << step.what;
    }
    EXPECT_EQ(screen.LastName(), "KIM");
}

TEST(Highscores, TheSpaceBarAndTheRightButtonSwitchToPlayingTimeAndSaveCount) {
    Harness h;
    ASSERT_TRUE(h.Start());
    PlayToTheEnd(h, 1234, 3725);
    const shell::THighscoreSheet& screen = h.program().Parts().View.HighscoreSheet;
    const int switchCues = Count(h.Cues(), 5);
    h.KeyDown(platform::Key::kSpace);
    h.MouseDown(790, 590, platform::MouseButton::kRight);
    h.MouseUp(790, 590, platform::MouseButton::kRight);
    h.Ticks(1);
    EXPECT_EQ(screen.DetailView(), 0) << "not while the name is typed";
    EXPECT_EQ(Count(h.Cues(), 5), switchCues);
    Type(h, "AL\r");
    // Names view: "AL" ends well before the save count's column (sheet x 1023).
    const int secondColumn = 1023 - 754 + 2;
    EXPECT_TRUE(GlyphAt(h, 170, RowY(1) + 5));
    EXPECT_FALSE(GlyphAt(h, secondColumn, RowY(1) + 5));
    h.KeyDown(platform::Key::kSpace);
    h.Ticks(1);
    EXPECT_EQ(screen.DetailView(), 1);
    EXPECT_EQ(Count(h.Cues(), 5), switchCues + 1);
    // "01:02.05" at the name's place and "S:000" in the second column; the empty entries
    // (no playing time) keep their names.
    EXPECT_TRUE(GlyphAt(h, 170, RowY(1) + 5));
    EXPECT_TRUE(GlyphAt(h, secondColumn, RowY(1) + 5));
    EXPECT_FALSE(GlyphAt(h, secondColumn, RowY(2) + 5));
    h.MouseDown(790, 590, platform::MouseButton::kRight);
    h.MouseUp(790, 590, platform::MouseButton::kRight);
    h.Ticks(1);
    EXPECT_EQ(screen.DetailView(), 0);
    EXPECT_EQ(Count(h.Cues(), 5), switchCues + 2);
    EXPECT_FALSE(GlyphAt(h, secondColumn, RowY(1) + 5));
}

TEST(Highscores, AnEmptyWorldwideTableShowsTheExplanation) {
    // The category name is centred on the table at sheet y 685; the explanation's first
    // line begins at sheet (943, 690).
    const int nameWidth = shell::TextWidth(shell::FontId::Large, records::CategoryName(0), 0);
    const int nameX = 843 + (627 - nameWidth) / 2 + 2 - 754;
    const int nameY = 685 - 496 + 2;
    const int lineX = 943 - 754 + 1;
    const int lineY = 690 - 496 + 5;
    for (const bool exchanged : {false, true}) {
        Harness h;
        records::THighscores tables = EmptyTables();
        if (exchanged) FillTable(tables.Table(kWorldBlock, 0), "W", 2);
        WriteTables(h, tables);
        ASSERT_TRUE(h.Start());
        OpenFromTheMainMenu(h);
        EXPECT_TRUE(GlyphAt(h, nameX, nameY)) << "the local table shows its category";
        Click(h, 432, 123);  // worldwide
        ASSERT_EQ(h.program().Settings().HighscoreTable, 2);
        EXPECT_EQ(h.program().Parts().View.HighscoreSheet.ShowsExplanation(), !exchanged);
        EXPECT_EQ(GlyphAt(h, nameX, nameY), exchanged) << exchanged;
        EXPECT_EQ(GlyphAt(h, lineX, lineY), !exchanged) << exchanged;
        EXPECT_EQ(GlyphAt(h, 634 - 2, RowY(10) + 5), exchanged) << "scores " << exchanged;
    }
}

TEST(Highscores, EntriesDatedFiftyAreNotShown) {
    Harness h;
    records::THighscores tables = EmptyTables();
    FillTable(tables.Table(kLocalBlock, 0), "P", 2);
    tables.Table(kLocalBlock, 0)[1].Date = 50.0;
    tables.Table(kLocalBlock, 0)[4].Date = 50.0;
    WriteTables(h, tables);
    ASSERT_TRUE(h.Start());
    OpenFromTheMainMenu(h);
    ASSERT_EQ(h.program().Parts().View.HighscoreSheet.ShownCategory(), 0);
    for (int rank = 1; rank <= records::kRanks; ++rank) {
        const bool hidden = rank == 2 || rank == 5;
        EXPECT_EQ(GlyphAt(h, 170, RowY(rank) + 5), !hidden) << "name, rank " << rank;
        EXPECT_EQ(GlyphAt(h, 634 - 2, RowY(rank) + 5), !hidden) << "score, rank " << rank;
    }
}

TEST(Highscores, EscapeFinishesTheNameAndTheMainMenuReturns) {
    Harness h;
    ASSERT_TRUE(h.Start());
    PlayToTheEnd(h, 1234);
    Type(h, "EVA");
    h.KeyDown(platform::Key::kEscape);
    h.Ticks(1);
    EXPECT_FALSE(h.program().Parts().View.HighscoreSheet.NameEntry());
    EXPECT_FALSE(h.program().Parts().View.HighscoreSheet.NewEntry());
    EXPECT_EQ(LocalEntry(h, 1).Name.Text(), "EVA");
    h.TicksUntil([&h] { return MainMenuResting(h); });
    EXPECT_TRUE(MainMenuResting(h));
}

}  // namespace
}  // namespace k3::program::testing
