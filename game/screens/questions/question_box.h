// The sliding message box over the board or a menu: notices that close by themselves,
// one-button notices and yes/no questions. Whoever asks names the kind; when the box has
// left, the screen that owns that kind runs the follow-up with the answer.
//
// Its buttons answer by mouse, and by keyboard: J/Y or N for a question, Enter or the
// space bar for OK. A key cuts a long wait short.
#pragma once

#include <functional>

#include "game/shell/box_lines.h"
#include "shared/layout/buttons.h"
#include "game/screens/screen_context.h"
#include "game/shell/notice_box.h"

namespace k3::screens {

using layout::buttons::QuestionAction;

class QuestionBox {
  public:
    explicit QuestionBox(ScreenContext& context) : c_(context) {}

    // Shows the box of `kind` over the current screen (texts centred at their offsets),
    // with the buttons and the wait of that kind.
    void Ask(shell::NoticeKind kind, const shell::BoxLines& lines);
    // One frame tick while Active().
    void Tick();
    bool Active() const { return box_.Active; }
    const shell::TNoticeBox& Box() const { return box_; }
    shell::TNoticeBox& Box() { return box_; }
    shell::NoticeKind LastKind() const { return lastKind_; }
    // The box's buttons are the screen buttons being served.
    bool ButtonsServed() const;

    bool OwnsAction(layout::buttons::ButtonAction action) const;
    void ButtonFired(layout::buttons::ButtonAction action);
    void KeyPressed();
    void CharacterTyped(uint8_t character);

    void SetObserver(std::function<void(shell::NoticeKind kind, const shell::BoxLines&)> observer) {
        observer_ = std::move(observer);
    }

  private:
    void Draw();
    void Closed();

    ScreenContext& c_;
    shell::TNoticeBox box_;
    shell::NoticeKind lastKind_ = shell::NoticeKind::None;
    std::function<void(shell::NoticeKind, const shell::BoxLines&)> observer_;
};

}  // namespace k3::screens
