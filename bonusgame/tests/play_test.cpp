// Play: cartridges, scrolling, score labels, chicken pictures, drawing order and the
// end of play.
#include <gtest/gtest.h>

#include <algorithm>

#include "bonusgame/core/key_codes.h"
#include "bonusgame/tests/play_fixture.h"

namespace bonus::testing {
namespace {

using PlayTest = EmptySkyTest;

// Eight clicks empty the gun, and the ninth neither fires nor sounds, so exactly eight "shot"
// sounds are recorded. A right click then refills all eight with a "load" sound.
TEST_F(PlayTest, EmptyGunIgnoresLeftClickAndRightClickRefillsIt) {
    game.pointer = Point{10, 10};
    for (int i = 0; i < 8; ++i) game.OnLeftButtonDown();
    EXPECT_EQ(game.ammo, 0);
    game.OnLeftButtonDown();
    EXPECT_EQ(game.ammo, 0);
    EXPECT_EQ(std::count(host.sounds.begin(), host.sounds.end(), "shot"), 8);

    game.OnRightButtonDown();
    EXPECT_EQ(game.ammo, 8);
    EXPECT_EQ(host.sounds.back(), "load");
}

// Reloading happens only with an empty gun: with one cartridge left, the right click changes
// nothing and makes no sound.
TEST_F(PlayTest, RightClickWithCartridgesLeftDoesNothing) {
    game.ammo = 1;
    game.OnRightButtonDown();
    EXPECT_EQ(game.ammo, 1);
    EXPECT_TRUE(host.sounds.empty());
}

// Cartridge i is drawn at x 600 - 30 × i and y 370, so three cartridges sit at 600, 570 and 540.
TEST_F(PlayTest, CartridgesAreDrawnRightToLeft) {
    game.ammo = 3;
    game.PlayFrame(canvas);
    const auto ammo = canvas.BlitsOf(Sheet::kAmmo);
    ASSERT_EQ(ammo.size(), 3u);
    EXPECT_EQ(ammo[0].x, 600);
    EXPECT_EQ(ammo[1].x, 570);
    EXPECT_EQ(ammo[2].x, 540);
    EXPECT_EQ(ammo[2].y, 370);
}

TEST_F(PlayTest, ScrollStaysWithinTheWorld) {
    struct Case {
        const char* what;
        int scroll;
        Point mouse;
        int held_key;
        int expected_scroll;
        Point expected_pointer;
    };
    // The pointer at x 590 or more scrolls right by 4, x 0 scrolls left by 4, and the arrow keys
    // scroll as well. The scroll stays between 0 and 640, and the pointer is held to x at most 590
    // and y at most 430.
    const Case cases[] = {
        {"right edge scrolls", 100, {600, 100}, 0, 104, {590, 100}},
        {"pointer at the scroll limit", 100, {590, 100}, 0, 104, {590, 100}},
        {"pointer just before the limit", 100, {589, 430}, 0, 100, {589, 430}},
        {"right edge at the end", 640, {639, 100}, 0, 640, {590, 100}},
        {"right arrow at the end", 640, {300, 100}, kKeyRight, 640, {300, 100}},
        {"right arrow scrolls", 0, {300, 100}, kKeyRight, 4, {300, 100}},
        {"edge and arrow together", 632, {600, 100}, kKeyRight, 640, {590, 100}},
        {"left edge scrolls", 100, {0, 479}, 0, 96, {0, 430}},
        {"left edge at the start", 0, {0, 100}, 0, 0, {0, 100}},
        {"left arrow at the start", 0, {300, 100}, kKeyLeft, 0, {300, 100}},
        {"one pixel from the edge", 100, {1, 100}, 0, 100, {1, 100}},
    };
    for (const Case& k : cases) {
        SetUp();
        // SetUp resets the game but not the host, so the previous case's held keys are cleared
        // here.
        host.held.clear();
        if (k.held_key != 0) host.held.insert(k.held_key);
        game.scroll = k.scroll;
        host.mouse = k.mouse;
        game.PlayFrame(canvas);
        EXPECT_EQ(game.scroll, k.expected_scroll) << k.what;
        EXPECT_EQ(game.pointer.x, k.expected_pointer.x) << k.what;
        EXPECT_EQ(game.pointer.y, k.expected_pointer.y) << k.what;
        EXPECT_EQ(game.scroll % 4, 0) << k.what;
    }
}

// At scroll 200 the first half shows its columns 200 to 639 on screen 0 to 439. The second half
// shows its first 200 columns from screen x 440, so together they are exactly 640 wide.
TEST_F(PlayTest, LandscapeJoinsBothHalvesAtTheScroll) {
    game.scroll = 200;
    host.mouse = Point{300, 100};
    game.PlayFrame(canvas);
    const auto left = canvas.BlitsOf(Sheet::kSide1);
    const auto right = canvas.BlitsOf(Sheet::kSide2);
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(left[0].source.x, 200);
    EXPECT_EQ(left[0].source.w, 440);
    EXPECT_EQ(left[0].x, 0);
    EXPECT_EQ(right[0].source.x, 0);
    EXPECT_EQ(right[0].source.w, 200);
    EXPECT_EQ(right[0].x, 440);
    EXPECT_FALSE(left[0].keyed);
}

TEST_F(PlayTest, LabelSlotsFillUpAndFree) {
    // Eleven hits fill every slot; the twelfth shows no label.
    for (int i = 0; i < 12; ++i) {
        // Each round puts chicken 0 back and refills the gun, so every one of the twelve shots
        // hits for 10, making 120.
        PlaceChicken(0, 400, 100);
        game.pointer = Point{425, 135};
        game.ammo = 8;
        game.FireShot();
    }
    EXPECT_EQ(game.score, 120);
    EXPECT_TRUE(std::all_of(game.labels.begin(), game.labels.end(),
                            [](const ScorePopup& l) { return l.active; }));

    // A label rises a pixel a frame, turns from red towards white and lives 40 frames.
    host.mouse = Point{300, 200};
    // With the labels cleared, slot 3 is the only one drawn. Over the next 39 frames it rises to
    // 300 - 39 = 261, and its green and blue grow by 6 a frame to 234. After its 40th frame the
    // slot is free.
    game.labels = {};
    game.labels[3] = ScorePopup{100, 300, 40, true, "-30"};
    game.PlayFrame(canvas);
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_EQ(canvas.texts[0].text, "-30");
    EXPECT_EQ(canvas.texts[0].y, 300);
    EXPECT_EQ(canvas.texts[0].colour, (TextColour{255, 0, 0}));
    for (int frame = 1; frame < 40; ++frame) {
        canvas.Clear();
        game.PlayFrame(canvas);
    }
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_EQ(canvas.texts[0].y, 300 - 39);
    EXPECT_EQ(canvas.texts[0].colour, (TextColour{255, 234, 234}));
    EXPECT_FALSE(game.labels[3].active);
}

// Pictures change every 4 frames. A right-flyer counts from 0 to 11 and wraps to 0, and a
// left-flyer counts down, wrapping from 1 to 11. A faller stops at 17 when flying right or 12 when
// flying left. dx and dy are zeroed so the chicken stays in place.
TEST_F(PlayTest, FlyingPicturesCycleAndFallPicturesStopAtTheEnd) {
    struct Case {
        int direction;
        bool falling;
        int start;
        std::vector<int> expected;  // frame after every 4 frames of play
    };
    const Case cases[] = {
        {0, false, 10, {11, 0, 1}},
        {1, false, 2, {1, 11, 10}},
        {0, true, 16, {17, 17}},
        {1, true, 13, {12, 12}},
    };
    for (const Case& k : cases) {
        SetUp();
        Chicken& c = PlaceChicken(0, 400, 100, k.direction);
        c.frame = k.start;
        c.falling = k.falling;
        c.dx = 0;
        c.dy = 0;
        for (int expected : k.expected) {
            for (int f = 0; f < 4; ++f) game.PlayFrame(canvas);
            EXPECT_EQ(c.frame, expected) << "direction " << k.direction;
        }
    }
}

// x 1301 lies past the world's right end, so the first frame drops the chicken. The second frame
// puts a new small one in slot 4, entering at x -49 when flying right or 1279 when flying left.
TEST_F(PlayTest, ChickenLeavingTheWorldIsReplacedInItsSlotNextFrame) {
    Chicken& small = PlaceChicken(4, 1301, 100);
    game.PlayFrame(canvas);
    EXPECT_FALSE(small.active);
    EXPECT_EQ(small.size, ChickenSize::kSmall);
    game.PlayFrame(canvas);
    EXPECT_TRUE(small.active);
    EXPECT_FALSE(small.falling);
    if (small.direction == 0) {
        EXPECT_EQ(small.x, -50 + 1);
    } else {
        EXPECT_EQ(small.x, 1280 - 1);
    }
    EXPECT_GE(small.y, 0);
    EXPECT_LT(small.y, 400 + 3);
}

TEST_F(PlayTest, DrawingOrderIsBackToFront) {
    game.plane = Plane{300, 10, 2, 0, 0, true, false};
    game.parachutist = Parachutist{300, 0, 1, 1, 0, 0, 0, true, false};
    game.PlayFrame(canvas);  // also brings all six chickens back
    std::vector<Sheet> order;
    // Runs of the same sheet are merged. Then the left and right sheets of each chicken size count
    // as one kind, leaving only the back-to-front layer order.
    for (const BlitCall& b : canvas.blits) {
        if (order.empty() || order.back() != b.sheet) order.push_back(b.sheet);
    }
    std::vector<Sheet> kinds;
    auto kind = [](Sheet s) {
        if (s == Sheet::kSmallLeft) return Sheet::kSmallRight;
        if (s == Sheet::kLargeLeft) return Sheet::kLargeRight;
        return s;
    };
    for (Sheet s : order) {
        if (kinds.empty() || kinds.back() != kind(s)) kinds.push_back(kind(s));
    }
    const std::vector<Sheet> expected{Sheet::kSide1, Sheet::kSmallRight, Sheet::kPlane,
                                      Sheet::kPara,  Sheet::kLargeRight, Sheet::kTree,
                                      Sheet::kCursor, Sheet::kAmmo, Sheet::kStatusPlates};
    EXPECT_EQ(kinds, expected);
}

// The status display (cartridges, the numbers' plates, seconds, score) comes after
// every other call of the frame, whatever flies over it: pictures, score labels and
// the cross-hair.
TEST_F(PlayTest, StatusIsDrawnOverEverythingElse) {
    // Ten digit glyphs in columns 0 to 9 let the seconds and the score of 120 each be written with
    // three blits.
    for (int i = 0; i < 10; ++i) {
        game.font.glyphs.push_back(
            Glyph{static_cast<std::uint8_t>('0' + i), 0, static_cast<std::uint8_t>(i)});
    }
    game.font.width = 14;
    game.font.height = 22;
    game.score = 120;
    // The plane over the score, a large chicken over the seconds, labels over both and
    // the cross-hair over the cartridges.
    game.plane = Plane{game.scroll + 500, 0, 2, 0, 0, true, false};
    PlaceChicken(0, 0, 0);
    game.labels[0] = ScorePopup{560, 10, ScorePopup::kLife, true, "-30"};
    game.labels[1] = ScorePopup{20, 20, ScorePopup::kLife, true, "10"};
    host.mouse = Point{560, 360};
    game.PlayFrame(canvas);

    // Every status blit must come after the last other blit or text, compared by the order the
    // canvas records for each call.
    int last_other = -1;
    int first_status = canvas.calls;
    int status_calls = 0;
    for (const BlitCall& b : canvas.blits) {
        if (b.sheet == Sheet::kAmmo || b.sheet == Sheet::kStatusPlates ||
            b.sheet == Sheet::kFont) {
            first_status = std::min(first_status, b.order);
            ++status_calls;
        } else {
            last_other = std::max(last_other, b.order);
        }
    }
    for (const TextCall& t : canvas.texts) last_other = std::max(last_other, t.order);
    // Cartridges, two plates, "120" seconds, "120" points.
    EXPECT_EQ(status_calls, 8 + 2 + 3 + 3);
    EXPECT_GT(first_status, last_other);
    EXPECT_EQ(canvas.texts.size(), 2u) << "both labels are drawn";
    EXPECT_EQ(canvas.BlitsOf(Sheet::kPlane).size(), 1u);
}

// At scroll 300 the tree's first 74 columns lie left of the screen, so 270 of its 344 columns are
// drawn keyed from screen x 0.
TEST_F(PlayTest, TreeIsCutAtTheLeftScreenEdge) {
    game.scroll = 300;
    game.PlayFrame(canvas);
    const auto tree = canvas.BlitsOf(Sheet::kTree);
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree[0].x, 0);
    EXPECT_EQ(tree[0].source.x, 74);
    EXPECT_EQ(tree[0].source.w, 344 - 74);
    EXPECT_TRUE(tree[0].keyed);
}

// The hit parachutist's picture first changes after three frames, then every four, and stays at 7.
// It keeps sinking one pixel a frame, 16 pixels in 16 frames.
TEST_F(PlayTest, HitParachutistShowsItsPicturesEveryFourFramesAndStops) {
    game.parachutist = Parachutist{300, 0, 1, 1, 1, 4, 1, true, true};
    std::vector<int> frames;
    for (int f = 0; f < 16; ++f) {
        game.PlayFrame(canvas);
        frames.push_back(game.parachutist.frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7, 7}));
    EXPECT_EQ(game.parachutist.y, 16);
}

// The 120th tick brings secondsLeft to 0 without ending play. The 121st enters the score of 50 at
// the top of the table, saves the table to the file and shows it.
TEST_F(PlayTest, PlayEndsOnTheHundredTwentyFirstSecondTick) {
    game.score = 50;
    for (int tick = 0; tick < 120; ++tick) game.OnTimer(TimerId::kSecond);
    EXPECT_EQ(game.state, GameState::PLAYING);
    EXPECT_EQ(game.secondsLeft, 0);
    game.OnTimer(TimerId::kSecond);
    EXPECT_EQ(game.state, GameState::HIGHSCORES);
    EXPECT_EQ(game.table.entries[0].score, 50);
    HighscoreTable saved;
    ASSERT_TRUE(LoadHighscoreFile(game.highscorePath, saved).complete());
    EXPECT_EQ(saved.entries[0].score, 50);
}

// A '-' glyph in row 1 joins the digits. The score is written at y 10, so every font blit at
// another y belongs to the seconds.
TEST_F(PlayTest, ScoreAndSecondsAreWrittenWithoutStrayCharacters) {
    game.font.width = 14;
    game.font.height = 22;
    for (int i = 0; i < 10; ++i) {
        game.font.glyphs.push_back(
            Glyph{static_cast<std::uint8_t>('0' + i), 0, static_cast<std::uint8_t>(i)});
    }
    game.font.glyphs.push_back(Glyph{'-', 1, 0});
    struct Case {
        int score;
        int seconds;
        std::vector<int> score_columns;  // glyph column per drawn character, '-' as -1
        std::vector<int> seconds_columns;
    };
    // -30 is written as minus, 3, 0, and 5 as a single digit, with no padding or leftover digits;
    // 100 seconds give 1, 0, 0.
    const Case cases[] = {{-30, 100, {-1, 3, 0}, {1, 0, 0}}, {5, 100, {5}, {1, 0, 0}}};
    for (const Case& k : cases) {
        canvas.Clear();
        game.score = k.score;
        game.secondsLeft = k.seconds;
        game.PlayFrame(canvas);
        std::vector<int> score_columns;
        std::vector<int> seconds_columns;
        for (const BlitCall& b : canvas.BlitsOf(Sheet::kFont)) {
            // Only the '-' glyph lies in row 1 (source y 22); a digit's column is its source x
            // divided by the width of 14.
            const int column = b.source.y == 22 ? -1 : b.source.x / 14;
            (b.y == 10 ? score_columns : seconds_columns).push_back(column);
        }
        EXPECT_EQ(score_columns, k.score_columns) << k.score;
        EXPECT_EQ(seconds_columns, k.seconds_columns) << k.score;
    }
}

}  // namespace
}  // namespace bonus::testing
