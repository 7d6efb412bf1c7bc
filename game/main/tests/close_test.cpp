// The close sequence, the boss key on loss of activation, and the last-resort handler.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/main/tests/harness.h"
#include "platform/stop_signals.h"
#include "records/registry.h"
#include "records/saved_games.h"
#include "records/settings.h"

namespace k3::program::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Starts, waits for the main menu, presses Escape and runs until the program ends.
void CloseFromTheMainMenu(Harness& h) {
    ASSERT_TRUE(h.Start());
    h.Ticks(26);
    h.KeyDown(platform::Key::kEscape);
    h.TicksUntil([&h] { return h.program().Ending() != EndReason::Running; }, 200);
}

TEST(Close, WritesTheThreeFilesTheRegistryAndStartsTheLauncher) {
    Harness h;
    CloseFromTheMainMenu(h);
    EXPECT_EQ(h.program().Ending(), EndReason::Closed);
    EXPECT_EQ(fs::file_size(h.SaveDir() + "K3.cfg"), records::kSettingsSize);
    EXPECT_EQ(fs::file_size(h.SaveDir() + "K3.sav"), records::kSavedGamesFileSize);
    EXPECT_EQ(fs::file_size(h.SaveDir() + "K3.hsc"), records::kHighscoreFileSize);
    // A fresh saved-game file counts one run; this close adds the second.
    EXPECT_EQ(records::ReadProgramRuns(h.SaveDir()), 2);

    const records::Registry registry(h.RegistryPath());
    const auto root = records::RootKey::LocalMachine;
    EXPECT_EQ(registry.ReadString(root, records::kRegistryBasePath, records::kRegistrySubKey,
                                  "Release", ""),
              "23");
    EXPECT_EQ(registry.ReadString(root, records::kRegistryBasePath, records::kRegistrySubKey,
                                  "NProgram", ""),
              h.ProgramDir());
    // The launcher starts from the folder of word 2 (blanks restored), with no arguments.
    EXPECT_EQ(h.LogLines("start"), std::vector<std::string>{"start \"" + h.LauncherDir() + "k3\""});
}

// The close tells the player when this session's games and results could not be stored;
// the program still closes and starts the launcher.
TEST(Close, RecordFilesThatCannotBeWrittenAreToldBeforeTheEnd) {
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "SAVE is a plain file" : "SAVE is writable");
        Harness h;
        if (blocked) BlockSaveFolder(h);
        CloseFromTheMainMenu(h);
        EXPECT_EQ(h.program().Ending(), EndReason::Closed);
        std::vector<std::string> boxes;
        if (blocked) {
            boxes.push_back(
                "box ok \"KORVANE 3\" \"Het spel en de resultaten van deze sessie konden niet "
                "worden opgeslagen!\\nDe bestanden in de map " +
                h.SaveDir() + " konden niet worden geschreven.\" -> ok");
        }
        EXPECT_EQ(h.LogLines("box"), boxes);
        EXPECT_EQ(h.LogLines("start").size(), 1u) << "the launcher starts all the same";
    }
}

// An installed game keeps its records in the user's folder: the message about records
// that could not be written names that folder, in either language, never the portable
// DATA/SAVE of the original.
TEST(Close, TheNotStoredMessageNamesTheRecordFolderOfThisRun) {
    struct Case {
        const char* Language;
        const char* Lost;
        const char* Why;
    };
    const Case cases[] = {
        {"nl", "Het spel en de resultaten van deze sessie konden niet worden opgeslagen!",
         "De bestanden in de map {} konden niet worden geschreven."},
        {"en", "The game and the results of this session could not be saved!",
         "The files in the folder {} could not be written."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Language);
        HarnessOptions options;
        options.Installed = true;
        Harness h(options);
        // A plain file where the user's record folder belongs: nothing can be written.
        const std::string userData = h.Root() + "/user data";
        fs::create_directories(userData);
        std::ofstream(userData + "/k3") << "not a folder";
        const char* oldDataHome = std::getenv("XDG_DATA_HOME");
        const std::string keptDataHome = oldDataHome ? oldDataHome : "";
        setenv("XDG_DATA_HOME", userData.c_str(), 1);
        setenv("K3_LANGUAGE", c.Language, 1);
        CloseFromTheMainMenu(h);
        unsetenv("K3_LANGUAGE");
        if (oldDataHome) {
            setenv("XDG_DATA_HOME", keptDataHome.c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        EXPECT_EQ(h.program().Ending(), EndReason::Closed);
        const std::string why = shell::FillIn(c.Why, {userData + "/k3/"});
        EXPECT_EQ(h.LogLines("box"),
                  std::vector<std::string>{std::string("box ok \"KORVANE 3\" \"") + c.Lost +
                                           "\\n" + why + "\" -> ok"});
    }
}

// A stop signal (a session that logs out, a service manager) closes the program as its
// close does, but quietly: the running game is put aside for the next start as the boss
// key does, the three files and the registry are written, no box is shown and the
// launcher is not started; from the main menu nothing is put aside.
TEST(Close, AStopSignalStoresEverythingAndPutsTheRunningGameAside) {
    platform::CatchStopSignals();
    for (const bool playing : {true, false}) {
        SCOPED_TRACE(playing ? "during a game" : "in the main menu");
        platform::ForgetStopSignal();
        Harness h;
        ASSERT_TRUE(h.Start());
        h.Ticks(30);
        if (playing) {
            h.program().RequestNewGame(rules::CONTINUE, rules::EENVOUDIG, rules::NORMAL);
            h.TicksUntil([&h] {
                return !h.program().PlayHalted() && h.program().Rules().AnimationsIdle();
            });
        }
        std::raise(SIGTERM);
        h.Ticks(2);
        platform::ForgetStopSignal();
        ASSERT_EQ(h.program().Ending(), EndReason::Signalled);
        EXPECT_EQ(h.program().StopSignal(), SIGTERM);
        EXPECT_TRUE(h.LogLines("box").empty());
        EXPECT_TRUE(h.LogLines("start").empty()) << "the session is ending: no launcher";
        for (const char* file : {"K3.cfg", "K3.hsc", "K3.sav"})
            EXPECT_TRUE(fs::exists(h.SaveDir() + file)) << file;
        EXPECT_EQ(records::ReadProgramRuns(h.SaveDir()), 2);

        Harness next;
        fs::remove_all(next.SaveDir());
        fs::copy(h.SaveDir(), next.SaveDir(), fs::copy_options::recursive);
        ASSERT_TRUE(next.Start());
        next.Ticks(1);
        EXPECT_EQ(next.program().ScreenState() == ScreenId::Play, playing);
    }
}

TEST(Close, TheQuitWordKeepsTheLauncherFromStarting) {
    HarnessOptions options;
    options.Words = {"DAVLO", "/opt/k3", "", "quit"};
    options.WordsGiven = true;
    Harness h(options);
    CloseFromTheMainMenu(h);
    EXPECT_EQ(h.program().Ending(), EndReason::Closed);
    EXPECT_TRUE(h.LogLines("start").empty());
    EXPECT_TRUE(fs::exists(h.SaveDir() + "K3.cfg"));
}

TEST(Close, WindowModeRestoresTheStoredPointerChoice) {
    HarnessOptions options;
    options.Null.desktop = {1280, 1024, 24};
    options.Words = {"DAVLO", "/opt/k3", "window"};
    options.WordsGiven = true;
    Harness h(options);
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(h.program().Parts().Facts.WindowMode);
    EXPECT_EQ(h.program().Settings().OwnPointer, 0) << "the system pointer in a window";
    h.program().SettingsOwner().SetOwnPointer(false);  // as if the options had switched it off
    h.Ticks(26);
    h.KeyDown(platform::Key::kEscape);
    h.TicksUntil([&h] { return h.program().Ending() != EndReason::Running; }, 200);
    records::TSettings stored;
    ASSERT_TRUE(records::ReadSettings(h.SaveDir(), stored));
    EXPECT_EQ(stored.OwnPointer, 1);
}

TEST(Close, TheWindowsCloseButtonRunsTheCloseSequence) {
    Harness h;
    ASSERT_TRUE(h.Start());
    h.Ticks(3);
    platform::InputEvent quit;
    quit.type = platform::InputEventType::kQuit;
    h.Inject(quit);
    h.Ticks(2);
    EXPECT_EQ(h.program().Ending(), EndReason::Closed);
    EXPECT_TRUE(fs::exists(h.SaveDir() + "K3.hsc"));
}

TEST(Deactivation, FullScreenMenuGoesAwayWithTheShortBossKeyMessageAndWritesNothing) {
    Harness h;
    ASSERT_TRUE(h.Start());
    platform::InputEvent away;
    away.type = platform::InputEventType::kDeactivated;
    h.Ticks(10);
    h.Inject(away);  // before the menu was shown: nothing happens
    h.Ticks(1);
    EXPECT_EQ(h.program().Ending(), EndReason::Running);
    h.Ticks(20);
    ASSERT_TRUE(h.program().Parts().Facts.MenuShown);
    h.Inject(away);
    h.Ticks(1);
    EXPECT_EQ(h.program().Ending(), EndReason::BossKey);
    EXPECT_EQ(h.LogLines("box"),
              std::vector<std::string>{"box ok \"KORVANE 3\" \"Bosskey geactiveerd!\" -> ok"});
    EXPECT_FALSE(fs::exists(h.SaveDir() + "K3.cfg"));
    EXPECT_TRUE(h.LogLines("start").empty());
}

TEST(Deactivation, AGameInProgressIsPutAsideAndResumedAtTheNextStart) {
    {
        Harness h;
        ASSERT_TRUE(h.Start());
        h.Ticks(30);
        h.program().RequestNewGame(rules::CONTINUE, rules::MIDDEL, rules::LIMIT);
        h.Ticks(60);
        ASSERT_EQ(h.program().ScreenState(), ScreenId::Play);
        ASSERT_FALSE(h.program().PlayHalted());
        const int32_t timeLeft = h.program().Rules().State().TimeLeft;
        platform::InputEvent f2;
        f2.type = platform::InputEventType::kKeyDown;
        f2.key = platform::FunctionKey(2);
        h.Inject(f2);
        h.Ticks(1);
        EXPECT_EQ(h.program().Ending(), EndReason::BossKey);
        EXPECT_EQ(h.LogLines("box").size(), 1u);
        EXPECT_NE(h.LogLines("box")[0].find("De Bosskey is geactiveerd!"), std::string::npos);
        records::TSavedGames games;
        records::RecordStatus status = records::RecordStatus::Ok;
        records::LoadSavedGames(h.SaveDir(), games, status, records::SystemClock());
        ASSERT_EQ(status, records::RecordStatus::Ok);
        EXPECT_EQ(games.Slots[records::kBossSlot][records::slot_word::SaveCount], 99);
        EXPECT_EQ(games.Slots[records::kBossSlot][records::slot_word::BossTimeLeft], timeLeft);
        // Start again in the same folder: the game comes back as a LIMIT game.
        Harness second;
        fs::copy(h.SaveDir(), second.SaveDir(),
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        ASSERT_TRUE(second.Start());
        EXPECT_EQ(second.program().ScreenState(), ScreenId::Play);
        EXPECT_FALSE(second.program().PlayHalted());
        EXPECT_EQ(second.program().Rules().State().PlayMode, rules::LIMIT);
        EXPECT_EQ(second.program().Rules().State().Variant, rules::CONTINUE);
        EXPECT_EQ(second.program().Rules().State().TimeLeft, timeLeft);
        EXPECT_EQ(
            second.program().Parts().Records.SavedGames.Slots[records::kBossSlot][records::slot_word::SaveCount],
            0);
    }
}

TEST(LastResort, AnUnexpectedErrorIsLoggedWithARunningNumberAndTold) {
    HarnessOptions options;
    options.PrivateData = true;
    Harness h(options);
    fs::remove(h.ProgramDir() + "/DATA/SOUND/sound05.wav");
    EXPECT_FALSE(h.Start());
    EXPECT_EQ(h.program().Ending(), EndReason::Exception);
    const std::vector<std::string> boxes = h.LogLines("box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("An error occured."), std::string::npos);
    EXPECT_NE(boxes[0].find("Read the file " + h.ProgramDir() + "/k3.log for the exact error "
                            "message."),
              std::string::npos);
    const std::string log = ReadText(h.ProgramDir() + "/k3.log");
    EXPECT_NE(log.find("Error #1 "), std::string::npos);
    EXPECT_NE(log.find("sound05.wav"), std::string::npos);
    // The second error of another run is number 2; nothing was written to DATA/SAVE.
    h.program().HandleException("another");
    Harness second(options);
    fs::remove(second.ProgramDir() + "/DATA/SOUND/sound05.wav");
    fs::copy_file(h.ProgramDir() + "/k3.log", second.ProgramDir() + "/k3.log");
    EXPECT_FALSE(second.Start());
    EXPECT_NE(ReadText(second.ProgramDir() + "/k3.log").find("Error #2 "), std::string::npos);
    EXPECT_FALSE(fs::exists(h.SaveDir() + "K3.cfg"));
}

}  // namespace
}  // namespace k3::program::testing
