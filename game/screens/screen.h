// One screen of the game program. The router makes a screen current and calls Enter;
// input reaches only the current screen through Input; Tick is its share of the frame
// tick; Leave runs when it stops being current. A screen that owns a sliding panel also
// builds the still picture behind it, and hears when the panel has arrived or left.
#pragma once

#include <cstdint>

#include "game/screens/screen_event.h"
#include "game/shell/notice_box.h"
#include "game/shell/slide_panel.h"
#include "platform/event_loop.h"
#include "platform/keys.h"

namespace k3::screens {

// StillTicks: still until input, a timer or posted work wakes the loop.
inline constexpr std::uint64_t kStillUntilWoken = platform::EventLoop::kStillUntilWoken;

class Screen {
  public:
    virtual ~Screen() = default;

    // Becomes current (its panel starts to come in, or its work starts).
    virtual void Enter() {}
    // Its part of the frame tick; the router says when (see ScreenRouter::TickScreens).
    virtual void Tick() {}
    // Its part of the frame tick while play is halted, for a screen that works behind the
    // menus; the same as Tick unless the screen tells the two apart.
    virtual void TickWhileHalted() { Tick(); }
    virtual void Input(const ScreenEvent& event) = 0;
    // Stops being current.
    virtual void Leave() {}

    // The screen's buttons and click zones, once its panel rests.
    virtual void SetUpButtons() = 0;

    // The sliding panel this screen owns: its movement starts; it starts to come in
    // (the picture behind it); it has arrived; it has left.
    virtual void PanelStarts(shell::PanelId, bool /*in*/) {}
    virtual void BuildBackground(shell::PanelId) {}
    virtual void PanelArrived(shell::PanelId) {}
    virtual void PanelLeft(shell::PanelId) {}

    // A key that moves or presses the keyboard focus (Tab, an arrow, Enter, the space
    // bar; `back` with Shift held) while the focus shows: a screen with focus places of
    // its own besides its buttons serves it and returns true; otherwise the router moves
    // the focus over the buttons.
    virtual bool FocusKey(platform::Key /*key*/, bool /*back*/) { return false; }
    // The screen takes every key itself for now (a name being typed): the focus keys
    // move and press nothing.
    virtual bool TakesEveryKey() const { return false; }
    // A typed character; true when the screen took it (the message box hears the rest).
    virtual bool TypeCharacter(uint8_t /*character*/) { return false; }
    // The space bar switches this screen's views instead of pressing the focused button.
    virtual bool SpaceSwitchesView() const { return false; }
    // Some screen's buttons are about to be set up (every registered screen hears it,
    // current or not).
    virtual void ButtonsAboutToChange() {}

    // The follow-up of a question or notice this screen asked.
    virtual void NoticeClosed(shell::NoticeKind /*kind*/, bool /*yes*/) {}

    // How many of the frame ticks after the one that just ran leave this screen's part
    // of the tick (Tick or TickWhileHalted, as the router would call it now) without
    // any effect: no picture, no sound, no state, or only counting (a blink counter, a
    // gauge between its steps) that the same ticks catch up exactly when they are run
    // later, back to back, before anything else happens. 0: busy; kStillUntilWoken: its
    // ticks do nothing until input, a timer or posted work. Asked after every frame tick
    // of the current screen and of every screen the router ticks; when in doubt, 0.
    virtual std::uint64_t StillTicks() const { return 0; }
};

}  // namespace k3::screens
