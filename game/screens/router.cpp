#include "game/screens/router.h"

#include <algorithm>

#include "shared/layout/buttons.h"
#include "shared/layout/screen.h"
#include "game/screens/panel_stage.h"
#include "game/screens/questions/question_box.h"

namespace k3::screens {

using platform::InputEventType;
using platform::Key;

Screen* ScreenRouter::Find(ScreenId id) const {
    for (const auto& [state, screen] : screens_)
        if (state == id) return screen;
    return nullptr;
}

void ScreenRouter::Show(ScreenId id) {
    Screen* before = Current();
    state_ = id;
    Screen* now = Current();
    if (before != nullptr && before != now) before->Leave();
    if (now != nullptr) now->Enter();
}

void ScreenRouter::EnterAimed() {
    if (Screen* screen = Current()) screen->Enter();
}

void ScreenRouter::TickIn(TickTurn turn, Screen& screen) {
    (turn == TickTurn::WhilePlayHalted ? whilePlayHalted_ : afterScreenButtons_).push_back(&screen);
}

void ScreenRouter::TickScreens(bool playHalted) {
    if (!playHalted) {
        Of(ScreenId::Play).Tick();
        return;
    }
    for (Screen* screen : whilePlayHalted_) screen->TickWhileHalted();
    c_.Stage.ServeMenuBranch();
}

void ScreenRouter::TickAfterScreenButtons() {
    for (Screen* screen : afterScreenButtons_) screen->Tick();
}

void ScreenRouter::SetUpButtons() {
    for (const auto& entry : screens_) entry.second->ButtonsAboutToChange();
    if (Screen* screen = Current()) {
        screen->SetUpButtons();
    } else {
        c_.Buttons.SetUp(layout::buttons::MainMenu.data(), 0, c_.Surfaces.menuSheet);
    }
}

void ScreenRouter::ButtonFired(layout::buttons::ButtonAction action, bool zone) {
    if (!zone && c_.Questions.OwnsAction(action)) {
        c_.Questions.ButtonFired(action);
        return;
    }
    ScreenEvent event;
    event.Kind = ScreenEventKind::Button;
    event.Action = action;
    event.Zone = zone;
    Send(event);
}

void ScreenRouter::Send(const ScreenEvent& event) {
    if (Screen* screen = Current()) screen->Input(event);
}

void ScreenRouter::Escape() {
    // Nothing while a play animation runs (a busy flag), a panel moves or the message box
    // moves or waits. A points label is no play animation: Escape during one reaches the
    // game screen, whose pause request waits until the label has ended.
    if (c_.Rules.State().Busy.Any() || c_.Stage.AnyPanelMoving() || c_.Questions.Active()) return;
    Send(ScreenEvent{ScreenEventKind::Escape});
}

void ScreenRouter::DetailView() {
    // Not while a panel or the message box moves.
    if (c_.Stage.AnyPanelMoving() || c_.Questions.Active()) return;
    Send(ScreenEvent{ScreenEventKind::DetailView});
}

void ScreenRouter::KeyDown(Key key) {
    if (key == platform::FunctionKey(2)) {
        keys_->BossKey(true);
        return;
    }
    if (key == Key::kSpace) DetailView();
    c_.Questions.KeyPressed();
    if (key == Key::kEscape) Escape();
    BoardKey(key);
    FocusKey(key);
    keys_->FunctionKey(key);
}

void ScreenRouter::FocusKey(Key key) {
    const bool press = key == Key::kReturn || key == Key::kSpace;
    const bool move = key == Key::kTab || key == Key::kLeft || key == Key::kRight ||
                      key == Key::kUp || key == Key::kDown;
    shell::TScreenButtons& buttons = c_.Buttons;
    if ((!press && !move) || !buttons.Active() || buttons.Count() == 0) return;
    // While play runs these keys are the board's; the name entry keeps every key.
    Screen* current = Current();
    if (c_.Rules.State().PlayHalted == 0 || (current != nullptr && current->TakesEveryKey())) return;
    if (press) {
        // A held Enter presses once, not again on the screen its press opened.
        if (keyRepeats_) return;
        // A box with one button answers Enter and the space bar itself.
        if (c_.Questions.ButtonsServed() &&
            buttons.Button(0).Action.Is(QuestionAction::Ok)) {
            return;
        }
        // The space bar switches the views of the highscore table and the load list.
        if (key == Key::kSpace && current != nullptr && current->SpaceSwitchesView()) return;
    }
    if (!buttons.FocusShown()) {
        // The first key shows where the focus is; the next ones move or press it.
        buttons.ShowFocus(true);
        c_.Pointer.BoardKeyUsed();
        return;
    }
    if (current != nullptr && current->FocusKey(key, shiftHeld_)) return;
    switch (key) {
        case Key::kTab:
            buttons.MoveFocusInOrder(shiftHeld_ ? -1 : 1);
            break;
        case Key::kLeft:
            buttons.MoveFocusToward(-1, 0);
            break;
        case Key::kRight:
            buttons.MoveFocusToward(1, 0);
            break;
        case Key::kUp:
            buttons.MoveFocusToward(0, -1);
            break;
        case Key::kDown:
            buttons.MoveFocusToward(0, 1);
            break;
        default:
            buttons.PressFocused();
            break;
    }
}

void ScreenRouter::MouseUsed(int x, int y) {
    c_.Pointer.MovedTo(x, y);
    c_.Buttons.ShowFocus(false);
    c_.Sounds.PointerMoved(x);
}

void ScreenRouter::BoardKey(Key key) {
    ScreenEvent event;
    switch (key) {
        case Key::kLeft:
            event = ScreenEvent{ScreenEventKind::CursorStep, -1, 0};
            break;
        case Key::kRight:
            event = ScreenEvent{ScreenEventKind::CursorStep, 1, 0};
            break;
        case Key::kUp:
            event = ScreenEvent{ScreenEventKind::CursorStep, 0, -1};
            break;
        case Key::kDown:
            event = ScreenEvent{ScreenEventKind::CursorStep, 0, 1};
            break;
        case Key::kReturn:
        case Key::kSpace:
            event.Kind = ScreenEventKind::CursorLay;
            break;
        case Key::kBackspace:
            event.Kind = ScreenEventKind::KeyGiveBack;
            break;
        default:
            return;
    }
    // Only while play runs: the name entry and the message boxes keep these keys, and
    // the space bar switches views in the lists.
    if (state_ != ScreenId::Play || c_.Rules.State().PlayHalted != 0 || c_.Questions.Active()) {
        return;
    }
    Send(event);
}

void ScreenRouter::Character(uint8_t character) {
    if (Screen* screen = Current(); screen != nullptr && screen->TypeCharacter(character)) return;
    c_.Questions.CharacterTyped(character);
}

void ScreenRouter::MouseDown(const platform::InputEvent& event) {
    if (c_.Pointer.Held()) return;
    if (event.button == platform::MouseButton::kLeft) {
        c_.Pointer.Pressed();
        Send(ScreenEvent{ScreenEventKind::BoardPress, event.x, event.y});
    } else if (c_.Rules.State().PlayHalted != 0) {
        DetailView();
    } else {
        Send(ScreenEvent{ScreenEventKind::GiveBack, event.x, event.y});
    }
}

void ScreenRouter::OnPlatformEvent(const platform::InputEvent& event) {
    switch (event.type) {
        case InputEventType::kMouseMove:
            MouseUsed(event.x, event.y);
            // Over the board the field under the pointer is kept.
            {
                int column = 0;
                int row = 0;
                if (layout::screen::FieldAtPixel(event.x, event.y, &column, &row))
                    c_.Rules.PointAtField(column, row);
            }
            break;
        case InputEventType::kMouseDown:
            MouseUsed(event.x, event.y);
            MouseDown(event);
            break;
        case InputEventType::kMouseUp:
            c_.Pointer.Released();
            break;
        case InputEventType::kKeyDown:
            if (event.key == Key::kShift) shiftHeld_ = true;
            keyRepeats_ = event.repeat;
            KeyDown(event.key);
            break;
        case InputEventType::kCharacter:
            Character(event.character);
            break;
        case InputEventType::kDeactivated:
            shiftHeld_ = false;  // its release goes to another window
            keys_->Deactivated();
            break;
        case InputEventType::kQuit:
            keys_->QuitAsked();
            break;
        case InputEventType::kKeyUp:
            if (event.key == Key::kShift) shiftHeld_ = false;
            break;
        case InputEventType::kActivated:
            break;
    }
}

std::uint64_t ScreenRouter::StillTicks(bool playHalted) const {
    if (c_.Stage.AnyPanelMoving()) return 0;
    std::uint64_t still = kStillUntilWoken;
    const auto take = [&still](const Screen* screen) {
        if (screen != nullptr) still = std::min(still, screen->StillTicks());
    };
    take(Current());
    if (playHalted) {
        for (const Screen* screen : whilePlayHalted_) take(screen);
    } else {
        take(Find(ScreenId::Play));
    }
    for (const Screen* screen : afterScreenButtons_) take(screen);
    return still;
}

}  // namespace k3::screens
