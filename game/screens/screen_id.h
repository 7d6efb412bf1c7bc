// The screens of the game program by name. The numbers are only the screen-state codes
// the state dump of the headless driver reports (Code), so that recordings keep reading
// the same; nothing indexes or computes with them.
//
// Besides the screens that come up there are four passing states: the program is
// starting, or the menu panel is leaving towards closing the program, resuming the
// paused game or leaving it.
#pragma once

namespace k3::screens {

enum class ScreenId : int {
    Starting = 36,
    MainMenu = 1,
    Play = 2,
    GameSetup = 3,
    Help = 4,
    Credits = 5,
    Options = 7,
    LoadList = 8,
    ClosingProgram = 9,
    Highscores = 10,
    PauseMenu = 11,
    Resume = 12,
    LeaveGame = 14,
    SaveList = 22,
};

constexpr int Code(ScreenId id) { return static_cast<int>(id); }

}  // namespace k3::screens
