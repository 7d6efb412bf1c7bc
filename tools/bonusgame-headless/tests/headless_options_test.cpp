/*
 * Checks the headless tool's option parser on a complete command line, on help requests and on
 * malformed lines, then checks the state report built from a game whose values are set by hand.
 */
#include "tools/bonusgame-headless/headless_options.h"

#include <gtest/gtest.h>

#include "bonusgame/tests/fakes.h"
#include "tools/bonusgame-headless/state_json.h"

namespace bonus::headless {
namespace {

TEST(HeadlessOptionsTest, ReadsEveryOption) {
    Options o;
    std::string error;
    // Two dumps at tick 3 collect under one key in order, and "7:c:d.png" shows that only the
    // first colon separates the tick from the file name.
    ASSERT_TRUE(ParseOptions({"--dir", "d", "--ticks", "40", "--script", "s.txt", "--seed", "9",
                              "--dump", "3:a.png", "--dump", "3:b.png", "--dump", "7:c:d.png",
                              "--state", "st.json"},
                             o, &error))
        << error;
    EXPECT_EQ(o.dir, "d");
    EXPECT_EQ(o.ticks, 40u);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.dumps.at(3), (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_EQ(o.dumps.at(7), (std::vector<std::string>{"c:d.png"}));
    EXPECT_EQ(o.state, "st.json");
}

// --help counts even after another option, and the parse still succeeds without --ticks.
TEST(HeadlessOptionsTest, HelpAsksForTheUsageOnly) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--dir", "d", "--help"}}) {
        Options o;
        std::string error;
        ASSERT_TRUE(ParseOptions(args, o, &error)) << error;
        EXPECT_TRUE(o.help);
    }
    // The usage explains the script's events, not only the options.
    const std::string usage = kUsage;
    // The usage must name every event of the input script as well as the options.
    for (const char* part : {"--help", "move X Y", "down left|right", "key NAME", "keyup NAME",
                             "char C", "quit", "before frame N"}) {
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    }
}

TEST(HeadlessOptionsTest, RejectsBadCommandLines) {
    // In turn: nothing, no --ticks, no --dir, a value missing, zero ticks, negative ticks,
    // trailing characters, a seed beyond 32 bits, a dump without a tick, a tick that is not a
    // number, and a dump with no file, then an unknown option.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--dir", "d"},
        {"--ticks", "5"},
        {"--dir", "d", "--ticks"},
        {"--dir", "d", "--ticks", "0"},
        {"--dir", "d", "--ticks", "-5"},
        {"--dir", "d", "--ticks", "5x"},
        {"--dir", "d", "--ticks", "5", "--seed", "4294967296"},
        {"--dir", "d", "--ticks", "5", "--dump", "a.png"},
        {"--dir", "d", "--ticks", "5", "--dump", "x:a.png"},
        {"--dir", "d", "--ticks", "5", "--dump", "3:"},
        {"--dir", "d", "--ticks", "5", "--frobnicate", "1"},
    };
    for (const auto& args : cases) {
        Options o;
        std::string error;
        EXPECT_FALSE(ParseOptions(args, o, &error)) << ::testing::PrintToString(args);
        // Every rejection must come with a reason.
        EXPECT_FALSE(error.empty());
    }
}

TEST(HeadlessStateTest, ReportsPlayValuesNameAndTable) {
    testing::FakeHost host;
    MiniGame game(host, 1);
    game.state = GameState::HIGHSCORES;
    game.scroll = 12;
    game.score = -30;
    game.ammo = 3;
    game.secondsLeft = -1;
    // After this key the player's name is expected to read "Z".
    NameKey(game.name, 'Z');
    game.table.entries[0].score = 99;
    // In Windows-1252 this byte converts to the two-byte UTF-8 sequence checked below.
    game.table.entries[0].name[0] = static_cast<char>(0xE4);  // a byte above ASCII
    const nlohmann::json j = StateJson(game);
    EXPECT_EQ(j["state"], "HIGHSCORES");
    // Pins the enum value of HIGHSCORES as the reported code.
    EXPECT_EQ(j["stateCode"], 4);
    EXPECT_EQ(j["scroll"], 12);
    EXPECT_EQ(j["score"], -30);
    EXPECT_EQ(j["ammo"], 3);
    EXPECT_EQ(j["secondsLeft"], -1);
    EXPECT_EQ(j["name"], "Z");
    ASSERT_EQ(j["table"].size(), 10u);
    EXPECT_EQ(j["table"][0]["score"], 99);
    EXPECT_EQ(j["table"][0]["name"], "\xC3\xA4");
    // dump throws on invalid UTF-8, so this confirms every string in the report is valid.
    EXPECT_NO_THROW(j.dump());
}

}  // namespace
}  // namespace bonus::headless
