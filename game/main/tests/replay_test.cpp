// Every game can be replayed: whole games played through the program as a player plays
// them (laid stones, give-backs, wrong clicks, a pause, the focus lost, level-end
// notices) leave the replay of their result beside the records, and the rules alone
// reproduce the result from it; a replay whose claim or inputs were changed does not.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include <algorithm>
#include <functional>

#include "game/main/tests/menu_driver.h"
#include "game/replay/replay_result.h"
#include "game/replay/replay_runner.h"
#include "game/rules/fit.h"
#include "records/replay_store.h"
#include "shared/stones.h"

namespace k3::program::testing {
namespace {

namespace fs = std::filesystem;
namespace b = layout::buttons;

// Every replay case starts the program through these options with a fixed word list and its own
// seed, so the deal of stones depends only on that seed; the tests then assert that
// Facts.WindowMode is set.
HarnessOptions InAWindow(uint32_t seed) {
    HarnessOptions options;
    options.Words = {"DAVLO", "-", "window", "quit"};
    options.WordsGiven = true;
    options.Seed = seed;
    return options;
}

// True when a move can be made: play is not halted and no animation is running. PlayToTheEnd waits
// for this before each move, since clicks during a flight or a pause would not count as the
// intended move.
bool PlayIdle(Harness& h) {
    return !h.program().PlayHalted() && h.program().Rules().AnimationsIdle();
}

// All three must hold before the OK button is clicked: the rules are in the level-end phase, the
// question box is up, and the screen's buttons take input. Clicking before the buttons are active
// would be lost.
bool LevelNoticeWaits(Harness& h) {
    return h.program().Rules().Phase() == rules::GamePhase::LevelEnd &&
           h.program().Parts().Screens.Questions.Active() &&
           h.program().Parts().View.Buttons.Active();
}

// One move of the player on the offered stone: laid where it first fits (a star on the
// first stone), or, once `lay` is false, a wrong click where it does not fit, or a
// give-back when it fits everywhere.
void Move(Harness& h, bool lay) {
    // Read afresh on each call, so the offered stone and the fields are those of the current turn.
    const rules::TGameState& s = h.program().Rules().State();
    const int32_t offered = s.OfferedStone();
    // The scan runs column by column (x outer, y inner), so the first match is the lowest column
    // and, within it, the lowest row. For example, if (0,0) and (0,1) do not fit but (0,2) does,
    // (0,2) is clicked.
    for (int x = 0; x < rules::kColumns; ++x) {
        for (int y = 0; y < rules::kRows; ++y) {
            const bool occupied = s.Field(x, y).Occupied();
            // A star counts as fitting on an occupied field, because it removes a stone. Any other
            // stone fits only on an empty field that StoneFits accepts.
            const bool fits =
                rules::IsStar(offered) ? occupied : !occupied && rules::StoneFits(s, x, y, offered);
            // With lay true this takes the first fitting field. With lay false it takes the first
            // empty field that does not fit, which is a wrong click. Occupied fields are skipped
            // then, so the click never lands on a stone.
            if (fits == lay && (lay || !occupied)) {
                ClickAt(h, FieldPoint(x, y).x, FieldPoint(x, y).y);
                return;
            }
        }
    }
    // Reached when no field matched. With lay true that means nothing fits; with lay false every
    // empty field fits. In both cases the stone is given back with a right click.
    RightClickAt(h, 400, 300);
}

// Plays the running game to its end: `stones` moves that lay, with a give-back every
// fifth move, a pause and continue at the seventh, the window's focus lost at the
// ninth; then wrong clicks until the credits are gone. Level-end notices are closed by
// their button. True when the result reached the highscore screen.
bool PlayToTheEnd(Harness& h, int stones) {
    // Capped at 600 iterations, so a game that never ends gives false instead of hanging the test.
    for (int move = 0; move < 600; ++move) {
        // Waits up to 3000 ticks for a move to be possible, a level notice to wait, or the
        // highscore screen.
        h.TicksUntil([&h] {
            return PlayIdle(h) || LevelNoticeWaits(h) ||
                   h.program().ScreenState() == ScreenId::Highscores;
        }, 3000);
        if (h.program().ScreenState() == ScreenId::Highscores) return true;
        // Closing a notice uses up one loop iteration. This shifts which stone the pause, the lost
        // focus and the give-backs fall on, and it counts against `stones`.
        if (LevelNoticeWaits(h)) {
            const geometry::Point ok = BoxButtonPoint(b::QuestionAction::Ok);
            ClickAt(h, ok.x, ok.y);
            continue;
        }
        // The wait ran out in some other state, so the screen, halt flag and phase are reported
        // for the failing move.
        if (!PlayIdle(h)) {
            ADD_FAILURE() << "move " << move << ": screen " << static_cast<int>(h.program().ScreenState())
                          << " halted " << h.program().PlayHalted() << " phase "
                          << static_cast<int>(h.program().Rules().Phase());
            return false;
        }
        // Waits (move % 7) * 9 ticks, between 0 and 54, so playing seconds pass between moves.
        // Move 3 waits 27 ticks; move 7 waits none.
        h.Ticks(static_cast<uint64_t>(move % 7) * 9);  // the player thinks a while
        // Move 7 only pauses for 150 ticks and continues; no stone is laid or given back in that
        // iteration.
        if (move == 7) {
            if (!PauseGame(h)) return false;
            h.Ticks(150);
            ClickButton(h, b::PauseMenu, b::PauseMenuAction::Continue);
            continue;
        }
        // Move 9 also gives a stone back in the next step (9 % 5 == 4), so the focus loss is
        // followed directly by a right click.
        if (move == 9) {
            platform::InputEvent lost;
            lost.type = platform::InputEventType::kDeactivated;
            h.Inject(lost);
        }
        // Moves 4, 9, 14, … give the offered stone back instead of laying it.
        if (move % 5 == 4) {
            RightClickAt(h, 400, 300);
            continue;
        }
        // Because `move` counts every iteration, fewer than `stones` stones are actually laid.
        // From then on only wrong clicks are made until, as the header describes, the credits run
        // out and the game ends.
        Move(h, move < stones);
    }
    return false;
}

// The replay kept for the result the game just entered into the local table.
std::optional<records::Replay> KeptReplayOfLastResult(Harness& h, records::THighscoreEntry* entry) {
    const shell::THighscoreSheet& sheet = h.program().Parts().View.HighscoreSheet;
    // Only a result that made it into the table has a kept replay. EntryRank is 1-based, so rank 1
    // is index 0 of the local table.
    if (!sheet.NewEntry() || sheet.EntryRank() < 1) return std::nullopt;
    *entry = h.program().Parts().Records.Highscores.Table(
        records::kLocalBlock, sheet.EntryCategory())[static_cast<size_t>(sheet.EntryRank() - 1)];
    // The file is found from the entry's category and the entry itself, the same key KeepReplay
    // takes.
    const fs::path file = records::KeptReplayPath(h.SaveDir(), sheet.EntryCategory(), *entry);
    records::ReplayReadResult read = records::ReadReplayFile(file);
    // A refused file reports its reason; the empty optional then fails the caller's ASSERT.
    if (!read.Game) ADD_FAILURE() << file << ": " << read.Refusal;
    return std::move(read.Game);
}

void ExpectReproduced(const records::Replay& game, const records::THighscoreEntry& entry) {
    // Runs the rules alone on the recorded inputs. The result must equal the claim, match the
    // table entry's score, seconds and level, and come from a game that actually reached an end.
    const replay::ReplayOutcome outcome = replay::RunReplay(game);
    ASSERT_TRUE(outcome.Result) << outcome.Refusal;
    EXPECT_EQ(*outcome.Result, game.Claimed);
    EXPECT_EQ(outcome.Result->Score, entry.Score);
    EXPECT_EQ(outcome.Result->PlayingSeconds, entry.PlayingSeconds);
    EXPECT_EQ(outcome.Result->Level, entry.LevelReached);
    EXPECT_NE(outcome.Result->Ending, records::ReplayEnding::Unfinished);
}

// Stones is passed to PlayToTheEnd as the number of moves that try to lay before wrong clicks
// begin.
struct NewGameCase {
    int32_t Variant;
    int32_t Difficulty;
    int32_t PlayMode;
    int Stones;
};

TEST(Replay, EveryVariantAndModePlayedWholeIsReproducedFromItsKeptReplay) {
    const std::vector<NewGameCase> cases = {
        {rules::CONSTRUCT, rules::EENVOUDIG, rules::NORMAL, 14},
        {rules::CONSTRUCT, rules::MIDDEL, rules::LIMIT, 12},
        {rules::CONTINUE, rules::MOEILIJK, rules::NORMAL, 16},
        {rules::CONTINUE, rules::EENVOUDIG, rules::LIMIT, 10},
        {rules::CLEAR, rules::MIDDEL, rules::NORMAL, 14},
        {rules::CLEAR, rules::MOEILIJK, rules::LIMIT, 12},
        {rules::CLASSIC, rules::EENVOUDIG, rules::NORMAL, 18},
        {rules::CLASSIC, rules::MIDDEL, rules::LIMIT, 12},
    };
    for (const NewGameCase& c : cases) {
        SCOPED_TRACE("variant " + std::to_string(c.Variant) + " mode " + std::to_string(c.PlayMode));
        // The seed is derived from variant and mode, so each case deals its own game.
        Harness h(InAWindow(static_cast<uint32_t>(100 + c.Variant * 10 + c.PlayMode)));
        ASSERT_TRUE(h.Start());
        ASSERT_TRUE(h.program().Parts().Facts.WindowMode);
        ASSERT_TRUE(StartGameThroughMenus(h, c.Variant, c.Difficulty, c.PlayMode));
        ASSERT_TRUE(PlayToTheEnd(h, c.Stones));
        records::THighscoreEntry entry;
        const std::optional<records::Replay> game = KeptReplayOfLastResult(h, &entry);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->Start, records::ReplayStart::NewGame);
        EXPECT_EQ(game->Variant, c.Variant);
        EXPECT_EQ(game->PlayMode, c.PlayMode);
        EXPECT_EQ(game->Difficulty, c.Difficulty);
        auto count = [&game](records::ReplayInputKind kind) {
            return std::count_if(game->Inputs.begin(), game->Inputs.end(),
                                 [kind](const records::ReplayInput& i) { return i.Kind == kind; });
        };
        // The counts follow PlayToTheEnd: exactly one pause (move 7), and at least two give-backs,
        // at moves 4 and 9.
        EXPECT_GT(count(records::ReplayInputKind::PlayingSecond), 5);
        EXPECT_EQ(count(records::ReplayInputKind::Pause), 1);
        EXPECT_GE(count(records::ReplayInputKind::GiveBack), 2);
        ExpectReproduced(*game, entry);
    }
}

TEST(Replay, GamesResumedFromASaveSlotOrTheBossKeyAreReproduced) {
    struct Case {
        const char* Name;
        int32_t PlayMode;
        std::function<bool(Harness&, Harness&)> PutAsideAndResume;  // first run, next run
        bool BossKey;
    };
    const std::vector<Case> cases = {
        {"a save slot loaded from the list", rules::NORMAL,
         [](Harness& h, Harness&) {
             if (!PauseGame(h)) return false;
             ClickButton(h, b::PauseMenu, b::PauseMenuAction::SaveGame);
             h.TicksUntil([&h] { return h.program().Parts().View.Buttons.Active() &&
                                        h.program().ScreenState() == ScreenId::SaveList; });
             // The save list's rows start at y 77 and are 45 pixels apart; 77 + 90 + 20 = 187
             // lands 20 pixels into row 2.
             ClickAt(h, 400, 77 + 45 * 2 + 20);  // row 2
             h.TicksUntil([&h] { return !h.program().Parts().Screens.Questions.Box().Active ||
                                        h.program().Parts().View.Buttons.Active(); });
             h.Ticks(60);
             Character(h, 'j');
             if (!UntilButtons(h, ScreenId::PauseMenu)) return false;
             ClickButton(h, b::PauseMenu, b::PauseMenuAction::LeaveGame);
             if (!UntilButtons(h, ScreenId::MainMenu)) return false;
             ClickButton(h, b::MainMenu, b::MainMenuAction::LoadGame);
             if (!UntilButtons(h, ScreenId::LoadList)) return false;
             h.Ticks(30);
             // The same row is loaded back as was saved.
             ClickAt(h, 400, 77 + 45 * 2 + 20);
             return UntilPlayIdle(h, 400);
         },
         false},
        {"the boss key at the next start", rules::LIMIT,
         [](Harness& h, Harness& next) {
             // F2 ends the run with EndReason::BossKey. Copying the save folder into the second
             // harness lets its start resume the game.
             h.KeyDown(platform::FunctionKey(2));
             h.Ticks(1);
             if (h.program().Ending() != EndReason::BossKey) return false;
             fs::copy(h.SaveDir(), next.SaveDir(),
                      fs::copy_options::overwrite_existing | fs::copy_options::recursive);
             return next.Start() && UntilPlayIdle(next, 100);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Harness first(InAWindow(31));
        Harness next(InAWindow(32));
        ASSERT_TRUE(first.Start());
        ASSERT_TRUE(StartGameThroughMenus(first, rules::CONSTRUCT, rules::MIDDEL, c.PlayMode));
        for (int move = 0; move < 6; ++move) {
            Move(first, true);
            ASSERT_TRUE(UntilPlayIdle(first));
        }
        ASSERT_TRUE(c.PutAsideAndResume(first, next));
        // After the boss key the game goes on in the second run; after loading a save slot it goes
        // on in the first.
        Harness& h = c.BossKey ? next : first;
        ASSERT_TRUE(PlayToTheEnd(h, 8));
        records::THighscoreEntry entry;
        const std::optional<records::Replay> game = KeptReplayOfLastResult(h, &entry);
        ASSERT_TRUE(game);
        // Both ways of resuming must give a replay that starts from a snapshot, marked by whether
        // the boss key brought it back.
        EXPECT_EQ(game->Start, records::ReplayStart::FromSnapshot);
        EXPECT_EQ(game->ResumedByBossKey, c.BossKey);
        ExpectReproduced(*game, entry);
    }
}

TEST(Replay, TheSecondGameOfARunHasASeedOfItsOwnAndIsReproduced) {
    Harness h(InAWindow(41));
    ASSERT_TRUE(h.Start());
    uint64_t firstSeed = 0;
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game);
        if (game == 0) {
            ASSERT_TRUE(StartGameThroughMenus(h, rules::CONTINUE, rules::MIDDEL, rules::NORMAL));
        } else {
            Key(h, platform::Key::kReturn);  // the name as typed
            h.Ticks(100);
            Key(h, platform::Key::kEscape);  // the table closes: the main menu
            ASSERT_TRUE(StartGameThroughMenus(h, rules::CONTINUE, rules::MIDDEL, rules::NORMAL));
        }
        ASSERT_TRUE(PlayToTheEnd(h, 10));
        records::THighscoreEntry entry;
        const std::optional<records::Replay> kept = KeptReplayOfLastResult(h, &entry);
        ASSERT_TRUE(kept);
        if (game == 0) {
            // The first game uses the seed 41 given to InAWindow, so the second game's seed must
            // come from elsewhere.
            EXPECT_EQ(kept->Seed, 41u) << "the first game plays with the program's seed";
            firstSeed = kept->Seed;
        } else {
            EXPECT_NE(kept->Seed, firstSeed);
        }
        ExpectReproduced(*kept, entry);
    }
}

// A whole CONSTRUCT game's replay, kept by the program.
records::Replay RecordedGame() {
    // Uses EXPECT rather than ASSERT because the function returns a value; on failure it returns
    // an empty Replay, and the caller's checks then fail.
    Harness h(InAWindow(57));
    EXPECT_TRUE(h.Start());
    EXPECT_TRUE(StartGameThroughMenus(h, rules::CONSTRUCT, rules::MIDDEL, rules::NORMAL));
    EXPECT_TRUE(PlayToTheEnd(h, 14));
    records::THighscoreEntry entry;
    std::optional<records::Replay> game = KeptReplayOfLastResult(h, &entry);
    EXPECT_TRUE(game);
    return game ? *game : records::Replay{};
}

TEST(Replay, AChangedClaimOrChangedInputsDoNotReproduceTheClaim) {
    const records::Replay recorded = RecordedGame();
    // The unchanged replay must agree first, so each failure below is caused by its change alone.
    ASSERT_TRUE(replay::RunReplay(recorded).Agrees(recorded.Claimed));
    auto firstOf = [](records::Replay& r, records::ReplayInputKind kind) -> records::ReplayInput& {
        for (records::ReplayInput& i : r.Inputs)
            if (i.Kind == kind) return i;
        // Marks the test failed when the kind is absent instead of silently changing nothing.
        ADD_FAILURE() << "no input of kind " << static_cast<int>(kind);
        return r.Inputs.front();
    };
    struct Case {
        const char* Name;
        std::function<void(records::Replay&)> Change;
        bool ClaimOnly;  // the game itself still plays to the recorded result
    };
    const std::vector<Case> cases = {
        {"the claimed score raised", [](records::Replay& r) { r.Claimed.Score += 500; }, true},
        {"fewer playing seconds claimed", [](records::Replay& r) { --r.Claimed.PlayingSeconds; }, true},
        {"a higher level claimed", [](records::Replay& r) { ++r.Claimed.Level; }, true},
        {"claimed as ended by the time", [](records::Replay& r) {
             r.Claimed.Ending = records::ReplayEnding::TimeUp; }, true},
        {"the first stone on another field",
         [&](records::Replay& r) {
             records::ReplayInput& lay = firstOf(r, records::ReplayInputKind::LayStone);
             // For First in 0..11 this always moves the stone: 3 becomes 9, 8 becomes 2.
             lay.First = static_cast<uint8_t>((lay.First + 6) % 12);
         },
         false},
        {"a give-back left out",
         [&](records::Replay& r) {
             records::ReplayInput& back = firstOf(r, records::ReplayInputKind::GiveBack);
             // The index comes from the reference's distance to the start of the vector's storage.
             r.Inputs.erase(r.Inputs.begin() + (&back - r.Inputs.data()));
         },
         false},
        {"the playing seconds' inputs left out",
         [](records::Replay& r) {
             r.Inputs.erase(std::remove_if(r.Inputs.begin(), r.Inputs.end(),
                                           [](const records::ReplayInput& i) {
                                               return i.Kind == records::ReplayInputKind::PlayingSecond;
                                           }),
                            r.Inputs.end());
         },
         false},
        {"another seed", [](records::Replay& r) { r.Seed += 1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        records::Replay changed = recorded;
        c.Change(changed);
        const replay::ReplayOutcome outcome = replay::RunReplay(changed);
        // Every change must break agreement. For the changes that touch only the claim, the replay
        // still plays to the recorded result, which shows the refusal comes from comparing the
        // claim.
        EXPECT_FALSE(outcome.Agrees(changed.Claimed)) << outcome.Refusal;
        if (c.ClaimOnly) {
            ASSERT_TRUE(outcome.Result) << outcome.Refusal;
            EXPECT_EQ(*outcome.Result, recorded.Claimed);
        }
    }
}

TEST(Replay, AWatchedReplayPlaysItsGameToTheResultAndWritesNothing) {
    const records::Replay recorded = RecordedGame();
    HarnessOptions options = InAWindow(99);  // another seed: the replay brings its own
    // The replay carries its own seed, so the watched game does not depend on the harness seed 99.
    options.Watch = recorded;
    Harness h(options);
    ASSERT_TRUE(h.Start());
    // While watching, the journal does not count the player as playing.
    EXPECT_FALSE(h.program().Journal().PlayerPlays());
    h.Ticks(300);
    EXPECT_EQ(h.program().ScreenState(), ScreenId::Play);
    // More than one stone after 300 ticks shows the replay is laying stones without any input.
    EXPECT_GT(h.program().Rules().State().StonesOnBoard, 1);
    // Clicks and the keys of play do not reach the board.
    ClickAt(h, FieldPoint(0, 0).x, FieldPoint(0, 0).y);
    RightClickAt(h, 400, 300);
    Key(h, platform::Key::kBackspace);

    // Paused, the game stands; then it goes on at four times the speed.
    const rules::TGameState& s = h.program().Rules().State();
    h.KeyDown(platform::LetterKey('P'));
    h.Ticks(1);
    ASSERT_TRUE(h.program().WatchPaused());
    // A copy of the state taken at the pause, for comparison after 400 paused ticks.
    const rules::TGameState paused = s;
    h.Ticks(400);
    EXPECT_EQ(s.SecondsPlayed, paused.SecondsPlayed);
    EXPECT_EQ(s.StonesOnBoard, paused.StonesOnBoard);
    EXPECT_EQ(s.Score, paused.Score);
    // The second P ends the pause; F switches to fast watching.
    h.KeyDown(platform::LetterKey('P'));
    h.KeyDown(platform::LetterKey('F'));
    h.Ticks(1);
    EXPECT_FALSE(h.program().WatchPaused());
    EXPECT_TRUE(h.program().WatchFast());

    h.TicksUntil([&h] { return h.program().Ending() != EndReason::Running; }, 20000);
    EXPECT_EQ(h.program().Ending(), EndReason::Closed);
    // The watched game must end with exactly the recorded claim.
    EXPECT_EQ(replay::ResultOfGame(h.program().Rules()), recorded.Claimed);
    // Watching leaves no highscore table, settings file or replay folder behind.
    EXPECT_FALSE(fs::exists(h.SaveDir() + "K3.hsc"));
    EXPECT_FALSE(fs::exists(h.SaveDir() + "K3.cfg"));
    EXPECT_FALSE(fs::exists(fs::path(h.SaveDir()) / records::kKeptReplayFolder));
}

TEST(Replay, EscapeEndsWatchingWithoutWritingAnything) {
    HarnessOptions options = InAWindow(99);
    options.Watch = RecordedGame();
    Harness h(options);
    ASSERT_TRUE(h.Start());
    h.Ticks(200);
    Key(h, platform::Key::kEscape);
    h.Ticks(2);
    EXPECT_EQ(h.program().Ending(), EndReason::Closed);
    EXPECT_FALSE(fs::exists(h.SaveDir() + "K3.cfg"));
    // Escape closes the program at once with EndReason::Closed.
    EXPECT_TRUE(h.LogLines("start").empty()) << "no launcher is started";
}

TEST(Replay, OnlyTheReplaysTheTableRefersToAreKept) {
    Harness h(InAWindow(71));
    ASSERT_TRUE(h.Start());
    // A stray replay and one of an entry that is no longer in the table.
    const fs::path folder = fs::path(h.SaveDir()) / records::kKeptReplayFolder;
    // An entry with score 4242 in category 3 that the table does not hold; its replay must be
    // removed once the table is written.
    records::THighscoreEntry gone;
    gone.Score = 4242;
    ASSERT_TRUE(records::KeepReplay(h.SaveDir(), 3, gone, records::Replay{}));
    ASSERT_TRUE(StartGameThroughMenus(h, rules::CLASSIC, rules::EENVOUDIG, rules::NORMAL));
    ASSERT_TRUE(PlayToTheEnd(h, 6));
    records::THighscoreEntry entry;
    ASSERT_TRUE(KeptReplayOfLastResult(h, &entry));
    const fs::path kept = records::KeptReplayPath(h.SaveDir(), h.program().Parts().View.HighscoreSheet.EntryCategory(), entry);
    // Stale replays survive until the table is written.
    EXPECT_TRUE(fs::exists(records::KeptReplayPath(h.SaveDir(), 3, gone))) << "kept until the table is written";
    struct stat st {};
    ASSERT_EQ(::stat(kept.c_str(), &st), 0);
    // Replay files are readable and writable by the owner only, and the folder is accessible by
    // the owner only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Closing writes the table. Only replays of entries still in the table remain afterwards.
    h.program().Close();
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_FALSE(fs::exists(records::KeptReplayPath(h.SaveDir(), 3, gone)));
}

}  // namespace
}  // namespace k3::program::testing
