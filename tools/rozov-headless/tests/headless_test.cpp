#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>

#include "game/main/tests/harness.h"
#include "game/main/tests/synthetic_data.h"
#include "tools/rozov-headless/headless_options.h"
#include "tools/rozov-headless/headless_run.h"

namespace k3::program::headless {
namespace {

namespace fs = std::filesystem;

TEST(HeadlessOptions, ReadsEveryOptionAndTheGamesWords) {
    const ParseResult r = ParseHeadlessOptions(
        {"--program-dir", "/p", "--ticks", "90", "--script", "s.txt", "--seed", "5", "--dump",
         "26:a.png", "--dump", "3:b.png", "--state", "s.json", "--", "DAVLO", "/x", "window"});
    ASSERT_TRUE(r.Ok) << r.Error;
    EXPECT_EQ(r.Options.ProgramDir, "/p");
    EXPECT_EQ(r.Options.Ticks, 90u);
    EXPECT_EQ(r.Options.ScriptPath, "s.txt");
    EXPECT_EQ(*r.Options.Seed, 5u);
    ASSERT_EQ(r.Options.Dumps.size(), 2u);
    EXPECT_EQ(r.Options.Dumps[0].Tick, 26u);
    EXPECT_EQ(r.Options.Dumps[1].Path, "b.png");
    EXPECT_EQ(r.Options.StatePath, "s.json");
    EXPECT_TRUE(r.Options.WordsGiven);
    EXPECT_EQ(r.Options.Words, (std::vector<std::string>{"DAVLO", "/x", "window"}));
}

TEST(HeadlessOptions, RejectsWhatItCannotUse) {
    const std::vector<std::vector<std::string>> bad = {
        {"--ticks"},      {"--ticks", "-3"},     {"--ticks", "ten"}, {"--seed", "99999999999"},
        {"--dump", "26"}, {"--dump", "x:a.png"}, {"--dump", "5:"},   {"--frobnicate"},
    };
    for (const std::vector<std::string>& args : bad) {
        const ParseResult r = ParseHeadlessOptions(args);
        EXPECT_FALSE(r.Ok) << args[0];
        EXPECT_FALSE(r.Error.empty());
    }
}

class HeadlessRun : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::WriteSyntheticProgramDir(dir.path());
        setenv("K3_REGISTRY", (dir.path() + "/registry").c_str(), 1);
    }
    void TearDown() override { unsetenv("K3_REGISTRY"); }
    int Run(HeadlessOptions options) {
        options.ProgramDir = dir.path();
        out.str("");
        err.str("");
        return RunHeadless(options, out, err);
    }
    testing::TempDir dir;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(HeadlessRun, MainMenuRunWritesCuesEndFrameAndState) {
    HeadlessOptions options;
    options.Ticks = 40;
    options.Dumps = {{26, dir.path() + "/menu.png"}};
    options.StatePath = dir.path() + "/state.json";
    EXPECT_EQ(Run(options), 0) << err.str();
    EXPECT_EQ(out.str(), "tick 0 cue 16\ntick 26 cue 17\ntick 40 end ticks\n");
    EXPECT_GT(fs::file_size(dir.path() + "/menu.png"), 1000u);
    std::ifstream in(options.StatePath);
    const nlohmann::json state = nlohmann::json::parse(in);
    EXPECT_EQ(state["ScreenState"], 1);
    EXPECT_EQ(state["PlayHalted"], true);
    EXPECT_EQ(state["GameState"]["Board"].size(), 96u);
    EXPECT_EQ(state["Settings"]["SlidePanels"], 1);
    EXPECT_EQ(state["GameState"]["ExplainNextError"], 1);
}

TEST_F(HeadlessRun, ScriptedEscapeClosesTheProgram) {
    std::ofstream(dir.path() + "/script.txt") << "# leave at once\n30 key ESCAPE\n";
    HeadlessOptions options;
    options.Ticks = 200;
    options.ScriptPath = dir.path() + "/script.txt";
    EXPECT_EQ(Run(options), 0);
    EXPECT_NE(out.str().find("cue 18\n"), std::string::npos);
    EXPECT_NE(out.str().find(" end closed\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir.path() + "/DATA/SAVE/K3.cfg"));
}

TEST_F(HeadlessRun, WithoutTheMarkerTheRefusalIsReportedInThePlayersLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"en", "tick 0 box Korvane 3: Use 'k3' to start the game.\ntick 0 end refused\n"},
        {"nl", "tick 0 box Korvane 3: Gebruik 'k3' om het spel te starten.\ntick 0 end refused\n"}};
    for (const auto& [language, report] : cases) {
        setenv("K3_LANGUAGE", language, 1);
        HeadlessOptions options;
        options.WordsGiven = true;
        EXPECT_EQ(Run(options), 0);
        EXPECT_EQ(out.str(), report) << language;
    }
    unsetenv("K3_LANGUAGE");
}

TEST_F(HeadlessRun, ABadScriptOrDumpPathIsAnError) {
    std::ofstream(dir.path() + "/bad.txt") << "5 jump\n";
    HeadlessOptions options;
    options.ScriptPath = dir.path() + "/bad.txt";
    EXPECT_EQ(Run(options), 2);
    EXPECT_NE(err.str().find("line 1"), std::string::npos);
    options.ScriptPath.clear();
    options.Ticks = 5;
    options.Dumps = {{2, dir.path() + "/no/such/folder/x.png"}};
    EXPECT_EQ(Run(options), 2);
}

// A new game through the main menu with the mouse, then the pointer rests over the board.
constexpr const char* kStartGame =
    "30 move 200 150\n31 down left\n33 up left\n110 move 480 520\n111 down left\n113 up left\n";

TEST_F(HeadlessRun, TheBoardIsPlayedFromTheKeyboard) {
    // The first arrow shows the cursor on the centre field (5, 4) without moving it; the
    // second moves it to (5, 3), below the level's start stone; Enter lays the offered
    // stone there as a left click does (cue 1 on landing); Backspace gives the next one
    // back as the right button does (cue 32 and the charge).
    std::ofstream(dir.path() + "/keys.txt")
        << kStartGame << "260 key UP\n262 key UP\n300 key RETURN\n400 key BACKSPACE\n";
    HeadlessOptions options;
    options.Ticks = 520;
    options.ScriptPath = dir.path() + "/keys.txt";
    options.StatePath = dir.path() + "/state.json";
    ASSERT_EQ(Run(options), 0) << err.str();
    std::ifstream in(options.StatePath);
    const nlohmann::json state = nlohmann::json::parse(in);
    const nlohmann::json& game = state["GameState"];
    EXPECT_EQ(state["ScreenState"], 2);
    EXPECT_EQ(game["StonesOnBoard"], 2);
    EXPECT_EQ(game["TargetX"], 5);
    EXPECT_EQ(game["TargetY"], 3);
    EXPECT_EQ(game["ReturnsInRow"], 1);
    EXPECT_EQ(game["Credits"], 37);
    const std::string& cues = out.str();
    EXPECT_NE(cues.find("tick 308 cue 1\n"), std::string::npos) << cues;
    EXPECT_NE(cues.find("tick 400 cue 32\n"), std::string::npos) << cues;
}

// A whole game from the keyboard alone, in English: the main menu's focus onto "new game",
// the set-up panel's MOEILIJK by the arrows and start, stones given back with Backspace
// until the credits run out, the game-over notice cut short by a key, the name typed into
// the highscore table and confirmed with Enter, the table closed with Enter, and the main
// menu again.
// A whole game from the keyboard: new game, MOEILIJK (20 credits), then the arrow keys
// walk the field cursor around the board and Enter lays the offered stone there, as a
// click would (a field where it does not fit costs a credit), until the credits run out;
// then the name and the table.
std::string KeyboardGame() {
    std::string script =
        "60 key DOWN\n70 key RETURN\n"                   // new game
        "150 key LEFT\n155 key UP\n160 key RETURN\n"     // MOEILIJK
        "165 key DOWN\n170 key RIGHT\n180 key RETURN\n";  // start
    const char* const walk[] = {"RIGHT", "DOWN", "LEFT", "LEFT", "UP", "UP", "RIGHT", "RIGHT", "RIGHT"};
    int step = 0;
    for (int tick = 300; tick < 1390; tick += 48, ++step) {
        script += std::to_string(tick) + " key " + walk[step % 9] + "\n";
        script += std::to_string(tick + 8) + " key RETURN\n";
    }
    return script +
           "1500 key RETURN\n"                                        // cuts the notice short
           "1623 char K\n1628 char E\n1633 char Y\n1643 key RETURN\n"  // the name
           "1693 key RETURN\n";                                       // closes the table
}

TEST_F(HeadlessRun, AWholeGameIsPlayedFromTheKeyboardAlone) {
    setenv("K3_LANGUAGE", "en", 1);
    std::ofstream(dir.path() + "/keys.txt") << KeyboardGame();
    HeadlessOptions options;
    options.Ticks = 1800;
    options.Seed = 3;
    options.ScriptPath = dir.path() + "/keys.txt";
    const std::vector<uint64_t> steps = {65, 150, 175, 300, 1613, 1663, 1800};
    for (uint64_t tick : steps) {
        options.Dumps.push_back({tick, dir.path() + "/" + std::to_string(tick) + ".json"});
    }
    ASSERT_EQ(Run(options), 0) << err.str();
    unsetenv("K3_LANGUAGE");
    SCOPED_TRACE(out.str());
    const auto at = [this](uint64_t tick) {
        std::ifstream in(dir.path() + "/" + std::to_string(tick) + ".json");
        return nlohmann::json::parse(in);
    };
    const auto focus = [](const nlohmann::json& state) {
        return state["Focus"]["Shown"] == true ? state["Focus"]["Action"].get<int>() : -1;
    };
    // The main menu shows the focus on "new game" (3) after the first key.
    nlohmann::json s = at(65);
    EXPECT_EQ(s["ScreenState"], 1);
    EXPECT_EQ(focus(s), 3);
    // The set-up panel comes up with the focus on start (2); MOEILIJK is chosen and the
    // focus is back on start.
    s = at(150);
    EXPECT_EQ(s["ScreenState"], 3);
    EXPECT_EQ(focus(s), 2);
    s = at(175);
    EXPECT_EQ(focus(s), 2);
    // The game runs with MOEILIJK's 20 credits.
    s = at(300);
    EXPECT_EQ(s["ScreenState"], 2);
    EXPECT_EQ(s["PlayHalted"], false);
    EXPECT_EQ(s["GameState"]["Difficulty"], 3);
    EXPECT_EQ(s["GameState"]["Credits"], 20);
    // The credits ran out after stones were laid by Enter: the game is over and its
    // result waits for a name at rank 1.
    s = at(1613);
    EXPECT_EQ(s["ScreenState"], 10);
    EXPECT_LT(s["GameState"]["Credits"].get<int>(), 0);
    EXPECT_GT(s["GameState"]["Score"].get<int>(), 0);
    EXPECT_EQ(s["Highscore"]["NameEntry"], true);
    EXPECT_EQ(s["Highscore"]["EntryRank"], 1);
    // Enter confirmed the name and left the table up; the focus is on its close button.
    s = at(1663);
    EXPECT_EQ(s["ScreenState"], 10);
    EXPECT_EQ(s["Highscore"]["NameEntry"], false);
    EXPECT_EQ(s["Highscore"]["Name"], "KEY");
    EXPECT_EQ(focus(s), 21);
    // The second Enter closed the table: the main menu, no game, the focus on "new game".
    s = at(1800);
    EXPECT_EQ(s["ScreenState"], 1);
    EXPECT_EQ(s["GameInProgress"], false);
    EXPECT_EQ(s["ButtonsActive"], true);
    EXPECT_EQ(focus(s), 3);
    const std::string& log = out.str();
    EXPECT_NE(log.find("box notice 20: GAME OVER / YOU HAVE NO / CREDITS LEFT"), std::string::npos)
        << "the game-over notice in English\n" << log;
    EXPECT_NE(log.find("tick 1800 end ticks"), std::string::npos) << log;
}

}  // namespace
}  // namespace k3::program::headless
