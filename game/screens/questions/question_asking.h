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
};

}  // namespace k3::screens
