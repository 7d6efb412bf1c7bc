// Sleeping through still frame ticks changes nothing the player could see or hear: the
// same scripted run, once with every tick run and once with the loop sleeping through
// the ticks the game calls still, shows the same picture, plays the same cues, logs the
// same sound and display actions and holds the same state at every compared tick; and
// the sleeping run did sleep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/main/tests/harness.h"
#include "platform/input_script.h"

namespace k3::program::testing {
namespace {

// A left click at (x, y) at tick t.
std::string Click(int t, int x, int y) {
    return std::to_string(t) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" +
           std::to_string(t + 1) + " down left\n" + std::to_string(t + 3) + " up left\n";
}

// Main menu buttons and the credits' close strip.
constexpr int kNewGame[] = {200, 150};
constexpr int kLoadGame[] = {200, 195};
constexpr int kOptions[] = {200, 235};
constexpr int kHighscores[] = {200, 275};
constexpr int kHelp[] = {180, 315};
constexpr int kCredits[] = {300, 315};
constexpr int kCreditsClose[] = {697, 518};

std::string ClickOn(int t, const int (&at)[2]) {
    return Click(t, at[0], at[1]);
}

struct Scene {
    const char* name;
    std::string script;
    std::vector<uint64_t> checks;  // ticks at which both runs are compared, ascending
    bool window = true;            // false: full screen with the game's own pointer
    bool introduction = false;
    uint32_t seed = 7;
};

// A new game on MOEILIJK (its speed gauge runs, a full one costs a credit), started
// with the mouse; the pointer then rests over the board.
std::string StartHardGame() {
    return ClickOn(30, kNewGame) + Click(100, 289, 453) + Click(130, 480, 520);
}

// A whole game on MOEILIJK from the keyboard: stones laid with Enter until the credits
// are gone, the game-over box, then a name typed into the highscore entry (its cursor
// blinks meanwhile) and the table closed.
std::string KeyboardGame() {
    std::string script =
        "60 key DOWN\n70 key RETURN\n"                    // new game
        "150 key LEFT\n155 key UP\n160 key RETURN\n"      // MOEILIJK
        "165 key DOWN\n170 key RIGHT\n180 key RETURN\n";  // start
    const char* const walk[] = {"RIGHT", "DOWN",  "LEFT",  "LEFT", "UP",
                                "UP",    "RIGHT", "RIGHT", "RIGHT"};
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

std::vector<uint64_t> Every(uint64_t from, uint64_t to, uint64_t step) {
    std::vector<uint64_t> ticks;
    for (uint64_t t = from; t <= to; t += step) ticks.push_back(t);
    return ticks;
}

// What is compared between the two runs at a tick.
struct Look {
    std::vector<uint16_t> frame;
    std::vector<int> cues;
    std::vector<std::string> log;
    std::vector<int32_t> values;
};

Look LookAt(Harness& h) {
    Look look;
    const platform::Surface& frame = h.null().LastFrame();
    look.frame.assign(frame.pixels(), frame.pixels() + frame.width() * frame.height());
    look.cues = h.Cues();
    // The runs' folders differ.
    for (const platform::LogEntry& entry : h.null().Log()) {
        std::string text = entry.text;
        for (size_t at; (at = text.find(h.Root())) != std::string::npos;)
            text.replace(at, h.Root().size(), "DIR");
        look.log.push_back(std::to_string(entry.frame) + " " + text);
    }
    const GameProgram& p = h.program();
    const rules::TGameState& s = p.Rules().State();
    const shell::THighscoreSheet& sheet = p.Parts().View.HighscoreSheet;
    look.values = {static_cast<int32_t>(p.FrameCount()),
                   static_cast<int32_t>(p.ScreenState()),
                   s.PlayHalted,
                   s.Score,
                   s.Credits,
                   s.TimeLeft,
                   s.SecondsPlayed,
                   s.SpeedGauge,
                   s.SpeedGaugeTick,
                   s.SpeedBonus,
                   s.SpeedGaugeRunning,
                   s.StonesOnBoard,
                   p.Parts().Screens.Pointer.Held(),
                   p.Parts().View.Buttons.Active(),
                   sheet.NameEntry(),
                   sheet.Name().Blink(),
                   p.Parts().View.PointerSprite.Frame(),
                   p.Parts().View.FrameRate.Rate()};
    return look;
}

struct SceneRun {
    std::unique_ptr<Harness> harness;
    uint64_t slept = 0;
};

std::unique_ptr<Harness> StartScene(const Scene& scene, bool sleep) {
    HarnessOptions options;
    options.SleepWhenStill = sleep;
    options.Introduction = scene.introduction;
    options.Seed = scene.seed;
    platform::ScriptParseResult parsed = platform::ParseInputScript(scene.script);
    EXPECT_TRUE(parsed.ok) << parsed.error;
    options.Null.script = parsed.script;
    platform::AddKeyCharacters(options.Null.script);
    if (scene.window) {
        options.WordsGiven = true;
        options.Words = {"DAVLO", "/opt/k3", "window"};
    }
    auto h = std::make_unique<Harness>(options);
    EXPECT_TRUE(h->Start());
    return h;
}

// Runs the loop on to tick `tick` without waking it (Harness::Ticks would).
void RunTo(Harness& h, uint64_t tick) {
    platform::EventLoop& loop = h.null().loop();
    if (loop.FrameCount() < tick && h.program().Ending() == EndReason::Running)
        loop.RunFrames(tick - loop.FrameCount());
}

void ExpectSameLook(const Look& awake, const Look& asleep) {
    EXPECT_TRUE(awake.frame == asleep.frame) << "the presented pictures differ";
    EXPECT_EQ(awake.cues, asleep.cues);
    EXPECT_EQ(awake.log, asleep.log);
    EXPECT_EQ(awake.values, asleep.values);
}

TEST(StillTicks, SleepingThroughStillTicksShowsAndPlaysTheSame) {
    const std::vector<Scene> scenes = {
        {"main menu at rest", "", {30, 100, 400, 900}},
        {"a menu button under the pointer", "100 move 200 150\n", {99, 100, 101, 102, 500}},
        {"main menu, own pointer", "", {30, 100, 101, 107, 108, 400}, false},
        {"options", ClickOn(60, kOptions), {62, 100, 200, 600}},
        {"help", ClickOn(60, kHelp), {62, 120, 300, 600}},
        {"credits rolling, then closed",
         ClickOn(60, kCredits) + ClickOn(400, kCreditsClose),
         {100, 300, 404, 450, 700, 1000}},
        {"highscores", ClickOn(60, kHighscores), {100, 300, 600}},
        {"load list with the pointer over the rows",
         ClickOn(60, kLoadGame) + "250 move 400 200\n",
         {100, 249, 251, 400}},
        {"play waiting for a click",
         ClickOn(30, kNewGame) + Click(110, 480, 520) + "200 move 400 300\n",
         {150, 200, 260, 300, 301, 302, 303, 400, 500, 700, 1000, 1400}},
        {"play waiting, own pointer",
         ClickOn(30, kNewGame) + Click(110, 480, 520),
         {150, 300, 301, 309, 600, 1400},
         false},
        {"a stone laid, then waiting",
         ClickOn(30, kNewGame) + Click(110, 480, 520) +
             Click(300, 72 + 5 + 55 * 5, 127 + 5 + 55 * 3),
         {303, 320, 400, 700, 1200}},
        {"play on MOEILIJK waiting: the gauge fills, a full one costs a credit", StartHardGame(),
         Every(140, 1100, 13)},
        {"a whole game from the keyboard to the name entry", KeyboardGame(), Every(100, 1800, 11),
         true, false, 3},
        {"the introduction", "", {1, 2, 60, 124, 125, 126, 127, 300}, true, true},
    };
    // What the scenes must have shown for the comparison to cover it.
    bool gaugeRan = false;
    bool nameTyped = false;
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        std::unique_ptr<Harness> awake = StartScene(scene, false);
        std::unique_ptr<Harness> asleep = StartScene(scene, true);
        for (uint64_t tick : scene.checks) {
            SCOPED_TRACE("tick " + std::to_string(tick));
            RunTo(*awake, tick);
            RunTo(*asleep, tick);
            const Look look = LookAt(*awake);
            ExpectSameLook(look, LookAt(*asleep));
            const rules::TGameState& s = awake->program().Rules().State();
            gaugeRan = gaugeRan || (s.SpeedGaugeRunning != 0 && s.PlayHalted == 0);
            nameTyped = nameTyped || awake->program().Parts().View.HighscoreSheet.NameEntry();
        }
        const platform::EventLoop& loop = asleep->null().loop();
        EXPECT_EQ(awake->null().loop().SleptFrameCount(), 0u);
        EXPECT_EQ(awake->program().Ending(), EndReason::Running);
        EXPECT_GT(loop.SleptFrameCount(), 0u) << "the run never slept";
    }
    EXPECT_TRUE(gaugeRan);
    EXPECT_TRUE(nameTyped);
}

// A main menu at rest in a window (the system's pointer) sleeps through every tick until
// something wakes it.
TEST(StillTicks, AMenuAtRestSleepsUntilWoken) {
    const Scene scene{"main menu", "", {}};
    std::unique_ptr<Harness> asleep = StartScene(scene, true);
    RunTo(*asleep, 200);  // the panel has come in
    const platform::EventLoop& loop = asleep->null().loop();
    const uint64_t sleptBefore = loop.SleptFrameCount();
    RunTo(*asleep, 5200);
    EXPECT_EQ(loop.SleptFrameCount() - sleptBefore, 5000u) << "every tick of the rest slept";
}

}  // namespace
}  // namespace k3::program::testing
