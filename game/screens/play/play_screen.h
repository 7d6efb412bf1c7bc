// The game screen: the board, the panel and the offered stone. Left clicks on the board
// and give-backs go to the rules; the pause button and Escape ask for the pause menu;
// the level-end and game-over boxes continue the game. Also starts a new game and
// resumes a paused or loaded one, and shows the clock (F6) during play.
// The board can also be played from the keyboard: the arrow keys move a field cursor,
// Enter or the space bar lays the stone there by the same road as a left click, and
// Backspace gives it back as the right button does.
#pragma once

#include "shared/layout/buttons.h"
#include "game/screens/play/board_cursor.h"
#include "game/screens/screen.h"
#include "game/screens/screen_context.h"

namespace k3::screens {

// The game screen's one button.
using layout::buttons::PlayAction;

class PlayScreen final : public Screen {
  public:
    explicit PlayScreen(ScreenContext& context) : c_(context) {}

    // The frame tick's share while play runs.
    void Tick() override;
    // While play is halted: the new game asked for starts, or else a level-end or
    // game-over box over the board waits for the last animations and points labels,
    // which go on meanwhile.
    void TickWhileHalted() override;
    void TickBehindBox();
    void Input(const ScreenEvent& event) override;
    void SetUpButtons() override;
    void NoticeClosed(shell::NoticeKind kind, bool yes) override;

    // The new game asked for by the game-setup panel starts (at the next frame tick).
    void StartNewGame();
    // The game paused behind the menus, or just loaded, goes on.
    void ResumeGame();

    bool ClockOn() const { return clockOn_; }
    void SwitchClock();

    // The field cursor shows while play runs and a board key was used after the mouse.
    bool CursorShown() const;
    // Once per presented frame, before the pointer is drawn.
    void DrawCursor(bool shown) { cursor_.Draw(c_.Surfaces, shown); }
    const BoardCursor& Cursor() const { return cursor_; }

    // While play runs: busy while anything of play moves (an animation, a points label,
    // the indicator, the clock, a pause that waits), else still until the speed gauge's
    // next step (the ticks between count its ticks) or, with the gauge at rest, until
    // woken (the level clock and the playing seconds run on the loop's timers). While play
    // is halted: busy for a new game to start or behind a box, else still.
    std::uint64_t StillTicks() const override;

  private:
    // A left click, or Enter on the cursor's field: the rules' board click; the cursor
    // follows a laid stone.
    void PressField(int x, int y);
    // The first board key after the mouse only shows the cursor; true when it already showed.
    bool CursorWasShown();

    ScreenContext& c_;
    BoardCursor cursor_;
    bool clockOn_ = false;  // not stored in the settings
};

}  // namespace k3::screens
