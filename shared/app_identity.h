// How the desktop knows the suite's programs: the menu entries' ids (packaging/*.desktop),
// the window class each program's windows carry (WM_CLASS, matched by the entry's
// StartupWMClass) and the theme names of the icons. The data generator draws the icons
// under these names; the programs set the same icons on their windows.
#pragma once

#include <cstdint>

namespace k3::identity {

// The launcher k3: menu entry, icon and window class.
inline constexpr char kLauncherId[] = "example.davlo.korvane3";
// The game (rozov, and k3e from the "game only" entry): its menu entry and window class.
// It shows the suite's icon.
inline constexpr char kGameId[] = "example.davlo.korvane3.game";
// The shooter: menu entry, icon and window class.
inline constexpr char kShooterId[] = "example.davlo.korvane3.bonusgame";

// The suite's icon and the shooter's as the programs set them on their windows:
// size x size straight (not premultiplied) RGBA pixels, row by row. Drawn at build time
// from the same designs as the installed icons (assets/icons/), into the
// k3window_icons library.
struct IconPixels {
    int size = 0;
    const std::uint8_t* rgba = nullptr;
};
IconPixels SuiteIconPixels();
IconPixels ShooterIconPixels();

}  // namespace k3::identity
