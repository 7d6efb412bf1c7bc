// The game as the menu panel sees it while it waits behind the pause menu: its board is
// drawn again behind the panel, it is paused, saved into its slot or left.
#pragma once

namespace k3::screens {

class GameBehindMenus {
  public:
    virtual ~GameBehindMenus() = default;
    // The board of the paused game, drawn again as the picture behind the panel.
    virtual void RedrawGameScreen() = 0;
    // Play is halted (behind a menu, or no game runs).
    virtual bool PlayHalted() const = 0;
    // No play animation (a flying stone, a star, a crossing) still runs.
    virtual bool AnimationsIdle() const = 0;
    virtual void HaltForPause() = 0;
    // The game runs against the clock (LIMIT), which cannot be saved.
    virtual bool LimitMode() const = 0;
    // The save slot the game was loaded from or saved into, or -1 for none.
    virtual int TiedSlot() const = 0;
    // The game is left: it is tied to no slot any more.
    virtual void UntieSlot() = 0;
};

}  // namespace k3::screens
