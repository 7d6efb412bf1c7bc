// The sliding panels as a screen moves them; the panel stage serves it.
#pragma once

#include "game/shell/slide_panel.h"

namespace k3::screens {

class PanelMoves {
  public:
    virtual ~PanelMoves() = default;
    // Starts the panel's movement in or out (its screen hears when it has arrived or left).
    virtual void Open(shell::PanelId id, bool in) = 0;
    // One frame tick of the panel.
    virtual void Serve(shell::PanelId id) = 0;
    virtual bool AnyPanelMoving() const = 0;
    virtual shell::TSlidePanel& Panel(shell::PanelId id) = 0;
    // The frames of the help, credits and highscore screens.
    virtual void DrawInformationFrames() = 0;
};

}  // namespace k3::screens
