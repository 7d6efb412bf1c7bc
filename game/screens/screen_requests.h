// What a screen may ask of another screen without knowing it: the game screen resumes
// the game, the pause menu pauses it, the highscore screen takes a finished game's
// result. The program wires these to the screens that serve them.
#pragma once

namespace k3::screens {

class ScreenRequests {
  public:
    virtual ~ScreenRequests() = default;
    // The game paused behind the menus, or just loaded, goes on (the game screen).
    virtual void ResumeGame() = 0;
    // Pauses now, or at a later frame tick when something still moves (the pause menu).
    virtual void RequestPause() = 0;
    // The follow-up of the game-over box: the result is ranked and shown (the highscore
    // screen).
    virtual void EnterResult() = 0;
};

}  // namespace k3::screens
