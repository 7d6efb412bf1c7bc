// The sliding message box over the board or a menu: notices that close by themselves,
// one-button notices and yes/no questions. Whoever asks names the kind; when the box has
// left, the screen that owns that kind runs the follow-up with the answer.
//
// Its buttons answer by mouse, and by keyboard: J/Y or N for a question, Enter or the
// space bar for OK. A key cuts a long wait short.
#pragma once

#include <functional>
#include <utility>

#include "game/shell/box_lines.h"
#include "shared/layout/buttons.h"
#include "game/screens/pointer_input.h"
#include "game/screens/questions/notice_follow_up.h"
#include "game/screens/questions/question_asking.h"
#include "game/screens/screen_navigation.h"
#include "game/shell/notice_box.h"
#include "game/shell/screen_buttons.h"
#include "game/shell/surfaces.h"
#include "game/shell/text.h"
#include "records/settings.h"

namespace k3::screens {

using layout::buttons::QuestionAction;

class QuestionBox final : public QuestionAsking {
  public:
    // The parts the box works with. Over the game screen the box waits while
    // `PlayAnimationsIdle` says a play animation is busy.
    struct Parts {
        ScreenNavigation& Navigation;
        NoticeFollowUp& FollowUps;
        const PointerInput& Pointer;
        const records::TSettings& Settings;
        shell::TScreenButtons& Buttons;
        shell::TSurfaces& Surfaces;
        shell::TTextDrawer& Text;
        std::function<bool()> PlayAnimationsIdle;
    };
    explicit QuestionBox(Parts parts) : c_(std::move(parts)) {}

    // Shows the box of `kind` over the current screen (texts centred at their offsets),
    // with the buttons and the wait of that kind.
    void Ask(shell::NoticeKind kind, const shell::BoxLines& lines) override;
    // One frame tick while Active().
    void Tick();
    bool Active() const override { return box_.Active; }
    const shell::TNoticeBox& Box() const { return box_; }
    shell::TNoticeBox& Box() { return box_; }
    shell::NoticeKind LastKind() const override { return lastKind_; }
    bool ButtonsServed() const override;
    void PlaceAt(int y) override { box_.Y = y; }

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

    Parts c_;
    shell::TNoticeBox box_;
    shell::NoticeKind lastKind_ = shell::NoticeKind::None;
    std::function<void(shell::NoticeKind, const shell::BoxLines&)> observer_;
};

}  // namespace k3::screens
