// The facts about the game in progress that several screens share: whether a game is
// paused behind the menus, the menu selection stored with saved games, and the requests
// the frame tick carries out (a new game once the panels have left, the pause once the
// play animations are over).
#pragma once

#include "game/rules/rules_core.h"

namespace k3::screens {

struct PlaySession {
    bool GameInProgress = false;  // a game waits behind the pause menu and its screens
    bool NewGameRequest = false;
    bool PauseRequest = false;
    rules::MenuSelection MenuSelection;
};

}  // namespace k3::screens
