// Shooting: which target a shot takes, the pixel test on the sheets, and the effects.
#include <gtest/gtest.h>

#include "bonusgame/tests/play_fixture.h"

namespace bonus::testing {
namespace {

using HitTest = EmptySkyTest;

// The aim (450, 160) lies at offset (50, 60) inside the large chicken's box at (400, 100). The hit
// turns its flight into a straight fall (dx 0, dy 2) starting from picture 12, and opens label
// slot 0 reading "10" for 40 frames.
TEST_F(HitTest, LargeChickenScoresTenAndStartsToFall) {
    Chicken& c = PlaceChicken(0, 400, 100);
    AimAt(450, 160);
    game.FireShot();
    EXPECT_EQ(game.score, 10);
    EXPECT_TRUE(c.falling);
    EXPECT_EQ(c.dx, 0);
    EXPECT_EQ(c.dy, 2);
    EXPECT_EQ(c.frame, 12);
    ASSERT_TRUE(game.labels[0].active);
    EXPECT_EQ(game.labels[0].text, "10");
    EXPECT_EQ(game.labels[0].x, 450);
    EXPECT_EQ(game.labels[0].y, 200);
    EXPECT_EQ(game.labels[0].life, 40);
}

// A small left-flying chicken falls more slowly (dy 1), starting from picture 17. The label x is
// in screen terms: the chicken's 400, minus the scroll of 100, plus 25.
TEST_F(HitTest, SmallLeftFlyingChickenScoresTwentyAndFallsFromLastPicture) {
    game.scroll = 100;
    Chicken& c = PlaceChicken(4, 400, 100, 1);
    AimAt(420, 130);
    game.FireShot();
    EXPECT_EQ(game.score, 20);
    EXPECT_TRUE(c.falling);
    EXPECT_EQ(c.dy, 1);
    EXPECT_EQ(c.frame, 17);
    EXPECT_EQ(game.labels[0].text, "20");
    EXPECT_EQ(game.labels[0].x, 400 - 100 + 25);
    EXPECT_EQ(game.labels[0].y, 170);
}

// Slot 0 is already falling, so the shot skips it and takes slot 1 at the same place.
TEST_F(HitTest, FallingChickenLetsTheShotThroughToTheNextTarget) {
    Chicken& front = PlaceChicken(0, 400, 100);
    front.falling = true;
    Chicken& behind = PlaceChicken(1, 400, 100);
    AimAt(450, 160);
    game.FireShot();
    EXPECT_EQ(game.score, 10);
    EXPECT_TRUE(behind.falling);
    // The falling one was not counted again.
    EXPECT_FALSE(game.labels[1].active);
}

// The small chicken at (440, 140) is aimed at its own offset (10, 20). The large one's pixel there
// is transparent, so the shot passes it and scores 20 for the small one.
TEST_F(HitTest, TransparentPixelOfLargeChickenLetsSmallChickenBehindBeHit) {
    PlaceChicken(0, 400, 100);
    Chicken& small = PlaceChicken(4, 440, 140);
    // The large chicken's sheet is transparent at the aimed offset (50, 60) of picture 0.
    host.transparent[Sheet::kLargeRight] = [](int x, int y) { return x == 50 && y == 60; };
    AimAt(450, 160);
    game.FireShot();
    EXPECT_FALSE(game.chickens[0].falling);
    EXPECT_TRUE(small.falling);
    EXPECT_EQ(game.score, 20);
}

// Large cells are 100 by 120 pixels, so column 2, row 1 starts at (200, 120), and the aimed offset
// (10, 5) is read at (210, 125) of the left-flying sheet.
TEST_F(HitTest, PixelIsReadFromTheCurrentPictureOfTheRightSheet) {
    Chicken& c = PlaceChicken(2, 400, 100, 1);
    c.frame = 8;  // column 2, row 1 of the left-flying sheet
    int read_x = -1;
    int read_y = -1;
    host.transparent[Sheet::kLargeLeft] = [&](int x, int y) {
        read_x = x;
        read_y = y;
        return false;
    };
    AimAt(410, 105);
    game.FireShot();
    EXPECT_EQ(read_x, 200 + 10);
    EXPECT_EQ(read_y, 120 + 5);
    EXPECT_TRUE(c.falling);
}

TEST_F(HitTest, PlaneAndParachutistCostThirty) {
    game.plane = Plane{600, 10, -2, 0, 1, true, false};
    AimAt(700, 40);
    game.FireShot();
    EXPECT_EQ(game.score, -30);
    EXPECT_TRUE(game.plane.hit);
    EXPECT_EQ(game.plane.dx, -2);
    EXPECT_EQ(game.plane.dy, 2);
    EXPECT_EQ(game.labels[0].text, "-30");
    EXPECT_EQ(game.labels[0].x, 600 + 110);
    EXPECT_EQ(game.labels[0].y, 110);

    // Hitting the parachutist sets its tick to 1 and leaves its dy at 1, while the plane keeps its
    // dx of -2 and takes dy 2. Each hit costs 30 points, so two hits give -60.
    game.parachutist = Parachutist{200, 50, 1, 1, 0, 0, 0, true, false};
    AimAt(270, 150);
    game.FireShot();
    EXPECT_EQ(game.score, -60);
    EXPECT_TRUE(game.parachutist.hit);
    EXPECT_EQ(game.parachutist.tick, 1);
    EXPECT_EQ(game.parachutist.dy, 1);
    EXPECT_EQ(game.labels[1].x, 270);
    EXPECT_EQ(game.labels[1].y, 190);

    // A hit plane or parachutist is not hit again.
    AimAt(270, 150);
    game.FireShot();
    EXPECT_EQ(game.score, -60);
}

// The plane and parachutist boxes also hold the aim (340, 20), but the chicken in slot 5 is tested
// first and takes the only hit.
TEST_F(HitTest, ChickensComeBeforePlaneAndParachutistInTheTestOrder) {
    game.plane = Plane{300, 10, 2, 0, 0, true, false};
    game.parachutist = Parachutist{300, 0, 1, 1, 0, 0, 0, true, false};
    Chicken& small = PlaceChicken(5, 330, 0);
    AimAt(340, 20);
    game.FireShot();
    EXPECT_TRUE(small.falling);
    EXPECT_FALSE(game.plane.hit);
    EXPECT_FALSE(game.parachutist.hit);
    EXPECT_EQ(game.score, 20);
}

// The large box spans x 400 to 499 and y 100 to 219, so aiming at x 500 or y 220 misses, as does x
// 399 or y 99.
TEST_F(HitTest, BoxEdgesRightAndBottomAreExcluded) {
    struct Case {
        int aim_x;
        int aim_y;
        bool hit;
    };
    const Case cases[] = {
        {400, 100, true},  {499, 219, true},  {500, 150, false},
        {450, 220, false}, {399, 150, false}, {450, 99, false},
    };
    for (const Case& k : cases) {
        // SetUp is called again for each case, so the previous case's shot, falling chicken and
        // spent cartridge are reset.
        SetUp();
        PlaceChicken(0, 400, 100);
        AimAt(k.aim_x, k.aim_y);
        game.FireShot();
        EXPECT_EQ(game.chickens[0].falling, k.hit) << k.aim_x << "," << k.aim_y;
    }
}

TEST_F(HitTest, AimPointUsesScrollAndTheCrossHairCentre) {
    game.scroll = 640;
    PlaceChicken(0, 1000, 100);
    // With the scroll of 640 and a hot spot of 25, this pointer puts the aim at world (1001, 101),
    // one pixel inside the chicken's corner.
    game.pointer = Point{1000 - 640 - 25 + 1, 100 - 25 + 1};
    game.FireShot();
    EXPECT_TRUE(game.chickens[0].falling);
}

// A miss and a hit each spend one cartridge, taking 8 down to 6, and each records one "shot"
// sound.
TEST_F(HitTest, EveryShotCostsACartridgeAndSoundsHitOrMiss) {
    AimAt(10, 10);
    game.FireShot();
    PlaceChicken(0, 400, 100);
    AimAt(450, 160);
    game.FireShot();
    EXPECT_EQ(game.ammo, 6);
    EXPECT_EQ(host.sounds, (std::vector<std::string>{"shot", "shot"}));
}

}  // namespace
}  // namespace bonus::testing
