// Keys, clicks and timers across the screen states.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "bonusgame/tests/temp_paths.h"
#include "bonusgame/core/key_codes.h"
#include "bonusgame/core/mini_game.h"
#include "bonusgame/tests/fakes.h"

namespace bonus::testing {
namespace {

class RoutingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.highscorePath = testing::TempPath("bonus_") +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                             "_high.dat";
        // Each test gets a highscore file named after itself and starts with none on disk, so no
        // stored table carries over between tests.
        std::remove(game.highscorePath.c_str());
    }
    // Deletes the file again so nothing written during the test remains.
    void TearDown() override { std::remove(game.highscorePath.c_str()); }
    // Puts the pointer so that the hot spot lies inside menu button `index`.
    void PointAtButton(int index) {
        // The offset of 10 in both directions puts the point inside the button's rectangle rather
        // than on its corner.
        game.pointer = Point{game.buttons[index].x + 10, game.buttons[index].y + 10};
    }

    FakeHost host;
    MiniGame game{host, 3};
    RecordingCanvas canvas;
};

// Each case sets a state, sends one key and expects exactly one step. CREDITS_2 leads to QUIT only
// when quitting is set and to MENU otherwise, while MENU and PLAYING keep their state under these
// keys.
TEST_F(RoutingTest, OneKeyMakesAtMostOneStep) {
    struct Case {
        GameState from;
        int key;
        bool quitting;
        GameState to;
    };
    const Case cases[] = {
        {GameState::LOGO, 'A', false, GameState::NAME_ENTRY},
        {GameState::LOGO, kKeyEnter, false, GameState::NAME_ENTRY},
        {GameState::NAME_ENTRY, kKeyEnter, false, GameState::MENU},
        {GameState::NAME_ENTRY, 'A', false, GameState::NAME_ENTRY},
        {GameState::HIGHSCORES, kKeySpace, false, GameState::MENU},
        {GameState::HIGHSCORES, 'A', false, GameState::HIGHSCORES},
        {GameState::CREDITS_1, 'A', false, GameState::CREDITS_2},
        {GameState::CREDITS_1, 'A', true, GameState::CREDITS_2},
        {GameState::CREDITS_2, 'A', false, GameState::MENU},
        {GameState::CREDITS_2, 'A', true, GameState::QUIT},
        {GameState::MENU, kKeyEnter, false, GameState::MENU},
        {GameState::PLAYING, 'A', false, GameState::PLAYING},
        {GameState::PLAYING, kKeyEscape, false, GameState::PLAYING},
    };
    for (const Case& k : cases) {
        game.state = k.from;
        // Set on every case because an earlier case leaves quitting as it was set for that case.
        game.quitting = k.quitting;
        game.OnKeyDown(k.key);
        // The message names the starting state and the key, so a failing case can be told apart
        // from the others.
        EXPECT_EQ(game.state, k.to) << GameStateName(k.from) << " key " << k.key;
    }
}

TEST_F(RoutingTest, KeyOnTheLogoIsNotEnteredIntoTheName) {
    // The game starts on the logo, and this key only leaves it: the name stays empty at length 0.
    game.OnKeyDown('X');
    EXPECT_EQ(game.state, GameState::NAME_ENTRY);
    EXPECT_EQ(game.name.nameLength, 0);
}

TEST_F(RoutingTest, CreditsButtonAndTwoQuickKeysReturnToTheMenuForGood) {
    game.state = GameState::MENU;
    PointAtButton(kCreditsButton);
    game.MenuClick();
    EXPECT_EQ(game.state, GameState::CREDITS_1);
    // The fake host keeps each running timer with the period it was started with, so the first
    // credits page is checked to have started its own timer.
    EXPECT_EQ(host.running.at(TimerId::kCredits1), 10000);
    game.OnKeyDown('A');
    EXPECT_EQ(game.state, GameState::CREDITS_2);
    // The key stops the first page's timer as well as turning the page, so that timer cannot fire
    // later on the second page.
    EXPECT_EQ(host.running.count(TimerId::kCredits1), 0u);
    EXPECT_EQ(host.running.at(TimerId::kCredits2), 18000);
    game.OnKeyDown('A');
    EXPECT_EQ(game.state, GameState::MENU);
    // Returning from the second page leaves no timer running, so nothing can move the game off the
    // menu afterwards.
    EXPECT_TRUE(host.running.empty());
}

TEST_F(RoutingTest, CreditsTimersLeadThroughBothPages) {
    game.state = GameState::MENU;
    PointAtButton(kCreditsButton);
    game.MenuClick();
    game.OnTimer(TimerId::kCredits1);
    EXPECT_EQ(game.state, GameState::CREDITS_2);
    EXPECT_EQ(host.running.count(TimerId::kCredits1), 0u);
    EXPECT_EQ(host.running.count(TimerId::kCredits2), 1u);
    game.OnTimer(TimerId::kCredits2);
    EXPECT_EQ(game.state, GameState::MENU);
    EXPECT_TRUE(host.running.empty());
}

TEST_F(RoutingTest, QuitButtonEndsAfterBothCreditsPagesByKeysOrTimers) {
    // The same quit path is run once by keys and once by timers, and both must end in QUIT.
    for (bool by_keys : {true, false}) {
        game.state = GameState::MENU;
        // Reset because the first pass ends with quitting set.
        game.quitting = false;
        PointAtButton(kQuitButton);
        game.MenuClick();
        EXPECT_EQ(game.state, GameState::CREDITS_1);
        EXPECT_TRUE(game.quitting);
        if (by_keys) {
            game.OnKeyDown(kKeySpace);
            game.OnKeyDown(kKeySpace);
        } else {
            game.OnTimer(TimerId::kCredits1);
            game.OnTimer(TimerId::kCredits2);
        }
        EXPECT_EQ(game.state, GameState::QUIT);
    }
}

TEST_F(RoutingTest, MenuButtonsLeadToTheirScreens) {
    struct Case {
        int button;
        GameState to;
        bool resets_play;
    };
    const Case cases[] = {
        {kNewGameButton, GameState::PLAYING, true},
        {kCreditsButton, GameState::CREDITS_1, true},
        {kHighscoreButton, GameState::HIGHSCORES, true},
        {kQuitButton, GameState::CREDITS_1, false},
    };
    for (const Case& k : cases) {
        game.state = GameState::MENU;
        game.quitting = false;
        // Score 77 and seconds -5 are planted so that a reset shows as score 0 and 120 seconds.
        game.score = 77;
        game.secondsLeft = -5;
        PointAtButton(k.button);
        // Goes through the raw mouse handler rather than MenuClick, so the routing from a left
        // press to the menu click is covered too.
        game.OnLeftButtonDown();
        EXPECT_EQ(game.state, k.to) << k.button;
        // The quit button opens the credits without resetting the play values, while the other
        // three buttons reset them.
        EXPECT_EQ(game.score == 0 && game.secondsLeft == 120, k.resets_play) << k.button;
    }
    // Between the buttons nothing happens.
    game.state = GameState::MENU;
    // A point offset from button 0 that the test expects to lie on no button, so the click must
    // leave the menu as it is.
    game.pointer = Point{game.buttons[0].x - 25, game.buttons[0].y - 25 + 70};
    game.OnLeftButtonDown();
    EXPECT_EQ(game.state, GameState::MENU);
}

TEST_F(RoutingTest, SecondTimerRunsInEveryStateButEndsOnlyPlay) {
    for (GameState s : {GameState::MENU, GameState::LOGO, GameState::HIGHSCORES,
                        GameState::CREDITS_1, GameState::NAME_ENTRY}) {
        game.state = s;
        game.secondsLeft = 0;
        // On each of these screens the second tick still counts down, from 0 to -1, yet the state
        // stays the same.
        game.OnTimer(TimerId::kSecond);
        EXPECT_EQ(game.secondsLeft, -1);
        EXPECT_EQ(game.state, s);
    }
}

TEST_F(RoutingTest, EscapeRecordsOnceAndReturnsToTheMenuInTheNextFrame) {
    game.state = GameState::MENU;
    PointAtButton(kNewGameButton);
    // Opens a new game, which resets play before the score is set below.
    game.MenuClick();
    game.score = 40;
    game.OnKeyDown(kKeyEscape);
    // The score of 40 is recorded at once, as the first table entry.
    EXPECT_EQ(game.table.entries[0].score, 40);
    // A second Escape (auto-repeat) and the clock running out before the next
    // frame do not enter the result again.
    game.OnKeyDown(kKeyEscape);
    game.secondsLeft = 0;
    game.OnTimer(TimerId::kSecond);
    // An empty second entry shows that neither the repeated Escape nor the timeout recorded the
    // result again.
    EXPECT_EQ(game.table.entries[1].score, 0);
    // The key was already let go: the next frame still goes back to the menu.
    game.state = GameState::PLAYING;
    game.PlayFrame(canvas);
    EXPECT_EQ(game.state, GameState::MENU);
    EXPECT_EQ(game.table.entries[1].score, 0);
}

TEST_F(RoutingTest, EscapeHeldInTheFrameRecordsAndLeaves) {
    game.state = GameState::MENU;
    PointAtButton(kNewGameButton);
    game.MenuClick();
    game.score = 25;
    // Escape is only reported as held to the frame, with no key event sent, so the frame itself
    // must record the score and leave.
    host.held.insert(kKeyEscape);
    game.PlayFrame(canvas);
    EXPECT_EQ(game.state, GameState::MENU);
    EXPECT_EQ(game.table.entries[0].score, 25);
}

TEST_F(RoutingTest, ButtonAnimationRunsWhileResting) {
    game.state = GameState::MENU;
    MenuButton& button = game.buttons[kQuitButton];
    host.mouse = Point{button.x + 5, button.y + 5};
    std::vector<int> pictures;
    // 64 frames cover one full pass of 60 frames and the start of the next.
    for (int f = 0; f < 64; ++f) {
        game.MenuFrame(canvas);
        pictures.push_back(button.picture);
    }
    // One pass: pictures 0..14, 4 frames each; the next pass follows at once.
    EXPECT_EQ(pictures[2], 0);
    EXPECT_EQ(pictures[3], 1);
    EXPECT_EQ(pictures[58], 14);
    EXPECT_EQ(pictures[59], 0);
    EXPECT_EQ(pictures[63], 1);
    EXPECT_TRUE(button.animating);

    // Leaving the button lets the pass finish on picture 0.
    host.mouse = Point{0, 0};
    // Sixty frames are enough to finish any pass that has started, since a pass lasts 15×4 frames.
    for (int f = 0; f < 60; ++f) game.MenuFrame(canvas);
    EXPECT_EQ(button.picture, 0);
    EXPECT_FALSE(button.animating);
    // The pointer never touched the new-game button, so it never started animating.
    EXPECT_FALSE(game.buttons[kNewGameButton].animating);
}

// The program sleeps through menu frames while MenuAtRest() holds, so it must hold
// exactly when the next frame changes nothing: no button, pointer or scroll moves.
TEST_F(RoutingTest, MenuRestsOnlyWhenTheNextFrameChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(MiniGame&, FakeHost&)> change;  // after one drawn frame
        bool rests;
    };
    // Each case draws one frame and then makes one change. MenuAtRest must match whether a further
    // frame would move anything.
    const Case cases[] = {
        {"pointer still, off the buttons", [](MiniGame&, FakeHost&) {}, true},
        {"pointer moved", [](MiniGame&, FakeHost& h) { h.mouse.x += 3; }, false},
        {"pointer beyond the bottom, drawn at the limit",
         [](MiniGame& g, FakeHost& h) {
             h.mouse.y = 900;
             // The mouse lies far below the drawing area while the pointer already sits at 430.
             // Since the case is expected to rest, the pointer does not move again.
             g.pointer.y = 430;
         },
         true},
        {"pointer onto a button",
         [](MiniGame& g, FakeHost& h) {
             h.mouse = {g.buttons[2].x + 5, g.buttons[2].y + 5};
         },
         false},
        {"a button still animating", [](MiniGame& g, FakeHost&) { g.buttons[1].animating = true; },
         false},
        {"pointer on the right edge, field not at its end",
         [](MiniGame& g, FakeHost& h) {
             h.mouse.x = 700;
             // With the pointer at the right edge the field keeps scrolling until scroll reaches
             // kMaxScroll, so this case must not rest.
             g.pointer.x = 590;
             g.scroll = 0;
         },
         false},
        {"pointer on the right edge, field at its end",
         [](MiniGame& g, FakeHost& h) {
             h.mouse.x = 700;
             g.pointer.x = 590;
             g.scroll = kMaxScroll;
         },
         true},
        {"pointer on the left edge, field scrolled",
         [](MiniGame& g, FakeHost& h) {
             h.mouse.x = -4;
             g.pointer.x = 0;
             // At the left edge with scroll 8 the field can still scroll back, so the menu is not
             // at rest.
             g.scroll = 8;
         },
         false},
        {"another screen", [](MiniGame& g, FakeHost&) { g.state = GameState::HIGHSCORES; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh host and game, so no change from one case leaks into the next.
        FakeHost h;
        MiniGame g{h, 3};
        g.state = GameState::MENU;
        // The starting pointer lies off every button, and the first frame lets it settle there.
        h.mouse = Point{20, 450};
        RecordingCanvas first;
        g.MenuFrame(first);
        c.change(g, h);
        EXPECT_EQ(g.MenuAtRest(), c.rests);
        // The frame comparison only applies to the menu, so the other-screen case stops after the
        // MenuAtRest check.
        if (g.state != GameState::MENU) continue;
        const Point pointer = g.pointer;
        const int scroll = g.scroll;
        // auto deduces a value type here, so this is a copy of the buttons to compare against
        // after the next frame.
        const auto buttons = g.buttons;
        RecordingCanvas next;
        g.MenuFrame(next);
        bool unchanged = g.pointer.x == pointer.x && g.pointer.y == pointer.y && g.scroll == scroll;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            unchanged = unchanged && g.buttons[i].picture == buttons[i].picture &&
                        g.buttons[i].tick == buttons[i].tick &&
                        g.buttons[i].animating == buttons[i].animating;
        // A frame must change something exactly when the menu is not at rest, in both directions.
        EXPECT_EQ(unchanged, c.rests);
    }
}

TEST_F(RoutingTest, ResetClearsThreeButtonsAndTheColourPhase) {
    for (MenuButton& b : game.buttons) {
        b.picture = 5;
        b.animating = true;
    }
    game.ResetPlay();
    EXPECT_EQ(game.buttons[kNewGameButton].picture, 0);
    EXPECT_EQ(game.buttons[kQuitButton].picture, 0);
    EXPECT_EQ(game.buttons[kCreditsButton].picture, 0);
    // The highscore button keeps picture 5, so the reset clears only the other three buttons.
    EXPECT_EQ(game.buttons[kHighscoreButton].picture, 5);
    EXPECT_EQ(game.colourPhase, 0);
}

TEST_F(RoutingTest, HighscoreScreenShadesRowsByPlaceAndPhase) {
    game.state = GameState::HIGHSCORES;
    // With phase 250 and a step of 2, the frame shades the rows with phase 252.
    game.colourPhase = 250;
    game.table.entries[9].score = 2345;
    game.HighscoreFrame(canvas);
    // Ten places, each drawn as one name text and one score text, give 20 texts.
    ASSERT_EQ(canvas.texts.size(), 20u);
    // Drawn from place 10 up; phase 252 after the step.
    EXPECT_EQ(canvas.texts[0].y, 135 + 270);
    // Place 10 adds 63 to the phase, and (63+252) wraps to 59. Place 1, the last text, uses the
    // plain phase 252.
    EXPECT_EQ(canvas.texts[0].colour, (TextColour{0, 0, (63 + 252) % 256}));
    // A name keeps clear of the score column, however wide its characters.
    EXPECT_EQ(canvas.texts[0].x, 200);
    // The name may use at most 172 pixels, the gap from 200 to the score column at 380 minus 8, so
    // it cannot run into the score.
    EXPECT_EQ(canvas.texts[0].max_width, 380 - 200 - 8);
    EXPECT_EQ(canvas.texts[1].text, "2345");
    EXPECT_EQ(canvas.texts[1].x, 380);
    EXPECT_EQ(canvas.texts[19].colour, (TextColour{0, 0, 252}));
}

}  // namespace
}  // namespace bonus::testing
