// The game screen: the board, the panel and the offered stone. Left clicks on the board
// and give-backs go to the rules; the pause button and Escape ask for the pause menu;
// the level-end and game-over boxes continue the game. Also starts a new game and
// resumes a paused or loaded one, and shows the clock (F6) during play.
#pragma once

#include "game/screens/screen.h"
#include "game/screens/screen_context.h"

namespace k3::screens {

// The game screen's one button.
enum class PlayAction : int { Pause = 227 };

class PlayScreen final : public Screen {
  public:
    explicit PlayScreen(ScreenContext& context) : c_(context) {}

    // The frame tick's share while play runs.
    void Tick() override;
    // While play is halted: a level-end or game-over box over the board waits for the
    // last animations and points labels, which go on meanwhile.
    void TickBehindBox();
    void Input(const ScreenEvent& event) override;
    void SetUpButtons() override;
    void NoticeClosed(int kind, bool yes) override;

    // The new game asked for by the game-setup panel starts (at the next frame tick).
    void StartNewGame();
    // The game paused behind the menus, or just loaded, goes on.
    void ResumeGame();

    bool ClockOn() const { return clockOn_; }
    void SwitchClock();

  private:
    ScreenContext& c_;
    bool clockOn_ = false;  // not stored in the settings
};

}  // namespace k3::screens
