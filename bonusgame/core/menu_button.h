// The four animated buttons of the main menu.
#pragma once

#include <array>

#include "bonusgame/core/geometry.h"
#include "shared/bonus_sheets.h"

namespace bonus {

struct MenuButton {
    static constexpr int kSensitiveWidth = 300;
    static constexpr int kSensitiveHeight = 70;
    static constexpr int kTicksPerPicture = 4;

    Sheet sheet = Sheet::kButtonNewGame;
    int x = 0;
    int y = 0;
    int picture = 0;  // 0..14
    int tick = 0;
    bool animating = false;

    Rect SensitiveArea() const { return Rect{x, y, kSensitiveWidth, kSensitiveHeight}; }
    // Where picture n lies in the button's sheet: two per row.
    static Rect PictureRect(int n) {
        return Rect{kButtonWidth * (n % kButtonPicturesPerRow),
                    kButtonHeight * (n / kButtonPicturesPerRow), kButtonWidth, kButtonHeight};
    }
    // One frame of the animation: while animating, each picture shows 4 frames;
    // after picture 14 the button rests on picture 0 and stops animating.
    void Advance() {
        if (!animating) return;
        if (++tick < kTicksPerPicture) return;
        tick = 0;
        if (++picture > kButtonPictures - 1) {
            picture = 0;
            animating = false;
        }
    }
};

enum ButtonIndex { kNewGameButton = 0, kQuitButton = 1, kCreditsButton = 2, kHighscoreButton = 3 };

// The buttons in test and drawing order: new game, quit, credits, highscore.
inline std::array<MenuButton, 4> PlacedMenuButtons() {
    std::array<MenuButton, 4> buttons{};
    const Sheet sheets[4] = {Sheet::kButtonNewGame, Sheet::kButtonQuit, Sheet::kButtonCredits,
                             Sheet::kButtonHighscore};
    for (int i = 0; i < 4; ++i) {
        buttons[i].sheet = sheets[i];
        buttons[i].x = 210;
        buttons[i].y = 90 + 90 * i;
    }
    return buttons;
}

}  // namespace bonus
