// The message box as a screen asks it something; the answer comes back to the screen
// that owns the kind (Screen::NoticeClosed).
#pragma once

#include "game/shell/box_lines.h"
#include "game/shell/notice_box.h"

namespace k3::screens {

class QuestionAsking {
  public:
    virtual ~QuestionAsking() = default;
    // Shows the box of `kind` with `lines` over the current screen.
    virtual void Ask(shell::NoticeKind kind, const shell::BoxLines& lines) = 0;
    // A box shows (or moves).
    virtual bool Active() const = 0;
    // The kind of the box asked last (it may have closed since).
    virtual shell::NoticeKind LastKind() const = 0;
    // The box's buttons are the screen buttons being served.
    virtual bool ButtonsServed() const = 0;
    // The box that shows stands at height `y` (it does not move there).
    virtual void PlaceAt(int y) = 0;
};

}  // namespace k3::screens
