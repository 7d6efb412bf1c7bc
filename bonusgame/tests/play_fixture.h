// A game in PLAYING with nothing in the sky, so a test can place exactly the targets
// it needs.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>

#include "bonusgame/core/mini_game.h"
#include "bonusgame/tests/fakes.h"
#include "bonusgame/tests/temp_paths.h"

namespace bonus::testing {

class EmptySkyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.highscorePath = testing::TempPath("bonus_") +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                             "_high.dat";
        std::remove(game.highscorePath.c_str());
        game.state = GameState::PLAYING;
        game.ResetPlay();
        for (Chicken& c : game.chickens) c.active = false;
        game.plane.active = false;
        game.parachutist.active = false;
    }
    void TearDown() override { std::remove(game.highscorePath.c_str()); }

    // Puts a flying chicken with its top-left corner at world (x, y).
    Chicken& PlaceChicken(int slot, int x, int y, int direction = 0) {
        Chicken& c = game.chickens[slot];
        c.active = true;
        c.falling = false;
        c.direction = direction;
        c.x = x;
        c.y = y;
        c.dx = direction == 0 ? 3 : -3;
        c.dy = 0;
        c.frame = direction == 0 ? 0 : 11;
        c.tick = 0;
        return c;
    }

    // Aims the cross-hair so that its hot spot is at world (x, y).
    void AimAt(int x, int y) {
        game.pointer = Point{x - game.scroll - kCursorHotSpot, y - kCursorHotSpot};
    }

    FakeHost host;
    MiniGame game{host, 7};
    RecordingCanvas canvas;
};

}  // namespace bonus::testing
