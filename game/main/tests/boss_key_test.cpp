// The boss key F2 on every kind of screen: a game under way (running, paused behind any
// menu, or between levels) is put aside into the boss-key slot with the three files
// written and comes back at the next start; without a game nothing is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "game/rules/test_state.h"
#include "game/main/tests/menu_driver.h"
#include "records/saved_games.h"

namespace k3::program::testing {
namespace {

namespace fs = std::filesystem;
namespace b = layout::buttons;

constexpr const char* kLongMessage =
    "De Bosskey is geactiveerd!\\nBij de volgende start van KORVANE 3 begint u gelijk bij de "
    "afgebroken plaats.";
constexpr const char* kShortMessage = "Bosskey geactiveerd!";

struct Case {
    const char* Name;
    std::function<bool(Harness&)> Reach;
    bool PutAside;
    int32_t LevelNumberAfter = 0;  // the game's level when it comes back
};

bool ReachLimitGame(Harness& h) {
    return StartGameThroughMenus(h, rules::CONSTRUCT, rules::MIDDEL, rules::LIMIT);
}

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"main menu", [](Harness& h) { return UntilButtons(h, ScreenId::MainMenu); }, false},
        {"game setup", [](Harness& h) { return OpenGameSetup(h); }, false},
        {"play", ReachLimitGame, true},
        {"pause menu", [](Harness& h) { return ReachLimitGame(h) && PauseGame(h); }, true},
        {"options of a paused game",
         [](Harness& h) {
             if (!ReachLimitGame(h) || !PauseGame(h)) return false;
             ClickButton(h, b::PauseMenu, layout::buttons::PauseMenuAction::Options);
             return UntilButtons(h, ScreenId::Options);
         },
         true},
        {"the LIMIT refusal over the pause menu",
         [](Harness& h) {
             if (!ReachLimitGame(h) || !PauseGame(h)) return false;
             ClickButton(h, b::PauseMenu, layout::buttons::PauseMenuAction::SaveGame);
             h.TicksUntil([&h] { return h.program().Parts().View.Buttons.Active(); });
             return h.program().ScreenState() == ScreenId::SaveList &&
                    h.program().Parts().Screens.Questions.Box().Buttons == 1;
         },
         true},
        {"the level-end box",
         [](Harness& h) {
             if (!ReachLimitGame(h)) return false;
             // Row 0 marks row 2 around the joker at (5, 2): one field left to fill.
             k3::rules::RulesTestState::Of(h.program().Rules()).MarkedFieldsLeft = 1;
             ClickAt(h, FieldPoint(6, 2).x, FieldPoint(6, 2).y);
             h.TicksUntil([&h] { return h.program().Parts().View.Buttons.Active(); });
             return h.program().Rules().Phase() == rules::GamePhase::LevelEnd;
         },
         true, 1},
        {"the game-over box",
         [](Harness& h) {
             if (!ReachLimitGame(h)) return false;
             k3::rules::RulesTestState::Of(h.program().Rules()).Credits = 0;
             ClickAt(h, FieldPoint(0, 7).x, FieldPoint(0, 7).y);  // a wrong click
             h.TicksUntil([&h] { return h.program().Parts().Screens.Questions.Box().Active; });
             return h.program().Rules().Phase() == rules::GamePhase::GameOver;
         },
         false},
    };
    return cases;
}

TEST(BossKey, AGameUnderWayIsPutAsideAndNothingElseWritesFiles) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.Name);
        Harness h;
        ASSERT_TRUE(h.Start());
        ASSERT_TRUE(c.Reach(h));
        const int32_t variant = h.program().Rules().State().Variant;
        const int32_t timeLeft = h.program().Rules().State().TimeLeft;
        h.KeyDown(platform::FunctionKey(2));
        h.Ticks(1);
        ASSERT_EQ(h.program().Ending(), EndReason::BossKey);
        // Nothing of the game is left on screen behind the box.
        const platform::Surface& frame = h.null().LastFrame();
        for (int y = 0; y < frame.height(); y += 7)
            for (int x = 0; x < frame.width(); x += 7)
                ASSERT_EQ(frame.GetPixel(x, y), platform::kBlack) << x << "," << y;
        const std::string box = std::string("box ok \"KORVANE 3\" \"") +
                                (c.PutAside ? kLongMessage : kShortMessage) + "\" -> ok";
        EXPECT_EQ(h.LogLines("box"), std::vector<std::string>{box});
        EXPECT_TRUE(h.LogLines("start").empty()) << "the launcher is not started";
        EXPECT_EQ(fs::exists(h.SaveDir() + "K3.cfg"), c.PutAside);
        EXPECT_EQ(fs::exists(h.SaveDir() + "K3.sav"), c.PutAside);
        EXPECT_EQ(fs::exists(h.SaveDir() + "K3.hsc"), c.PutAside);
        if (!c.PutAside) continue;

        // The next start resumes the game in LIMIT mode with its time.
        Harness next;
        fs::copy(h.SaveDir(), next.SaveDir(),
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        ASSERT_TRUE(next.Start());
        const rules::TGameState& s = next.program().Rules().State();
        EXPECT_EQ(next.program().ScreenState(), ScreenId::Play);
        EXPECT_FALSE(next.program().PlayHalted());
        EXPECT_EQ(s.Variant, variant);
        EXPECT_EQ(s.PlayMode, rules::LIMIT);
        EXPECT_EQ(s.TimeLeft, timeLeft);
        EXPECT_EQ(s.LevelNumber, c.LevelNumberAfter);
        EXPECT_EQ(next.program().Parts().Records.SavedGames.Slots[records::kBossSlot]
                                                                 [records::slot_word::SaveCount],
                  0)
            << "only once";
        next.Ticks(5);
        EXPECT_TRUE(next.program().Rules().PlayingSecondsRunning());
    }
}

// A game put aside whose record files cannot be written: the box says what is lost and
// promises the resume only when K3.sav was written.
TEST(BossKey, RecordFilesThatCannotBeWrittenAreNamedAndNothingIsPromised) {
    enum class Block { SaveFolder, SavedGamesFile, HighscoreFile };
    // The folder named is the record folder of the run, here the portable one.
    const std::string why = "\\nDe bestanden in de map {} konden niet worden geschreven.";
    struct BlockCase {
        const char* Name;
        Block What;
        std::string Message;
        bool Resumes;
    };
    const std::vector<BlockCase> cases = {
        {"SAVE is a plain file", Block::SaveFolder,
         "De Bosskey is geactiveerd!\\nHet spel en de resultaten van deze sessie konden niet "
         "worden opgeslagen!" +
             why,
         false},
        {"K3.sav cannot be replaced", Block::SavedGamesFile,
         "De Bosskey is geactiveerd!\\nHet spel van deze sessie kon niet worden opgeslagen!" + why,
         false},
        {"K3.hsc cannot be replaced", Block::HighscoreFile,
         std::string(kLongMessage) +
             "\\nDe resultaten van deze sessie konden niet worden opgeslagen!" + why,
         true},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Harness h;
        if (c.What == Block::SaveFolder) BlockSaveFolder(h);
        // A folder in the file's place cannot be replaced by the written file.
        if (c.What == Block::SavedGamesFile) fs::create_directory(h.SaveDir() + "K3.sav");
        if (c.What == Block::HighscoreFile) fs::create_directory(h.SaveDir() + "K3.hsc");
        ASSERT_TRUE(h.Start());
        ASSERT_TRUE(ReachLimitGame(h));
        h.KeyDown(platform::FunctionKey(2));
        h.Ticks(1);
        ASSERT_EQ(h.program().Ending(), EndReason::BossKey);
        EXPECT_EQ(h.LogLines("box"),
                  std::vector<std::string>{"box ok \"KORVANE 3\" \"" +
                                           shell::FillIn(c.Message, {h.SaveDir()}) + "\" -> ok"});
        if (c.What == Block::SaveFolder) continue;
        Harness next;
        fs::remove_all(next.SaveDir());
        fs::copy(h.SaveDir(), next.SaveDir(), fs::copy_options::recursive);
        ASSERT_TRUE(next.Start());
        next.Ticks(1);
        EXPECT_EQ(next.program().ScreenState() == ScreenId::Play, c.Resumes);
    }
}

}  // namespace
}  // namespace k3::program::testing
