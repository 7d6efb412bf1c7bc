// Which screen is up, as the screens see and change it; the router serves it.
#pragma once

#include "game/screens/screen_id.h"

namespace k3::screens {

class ScreenNavigation {
  public:
    virtual ~ScreenNavigation() = default;
    // The screen that is up, or, while a menu panel leaves, the screen it leaves for.
    virtual ScreenId State() const = 0;
    // Changes it without entering (the panel's departure enters the next screen later).
    virtual void Aim(ScreenId id) = 0;
    // Changes it and enters that screen.
    virtual void Show(ScreenId id) = 0;
    // The screen it is aimed at enters (the menu panel has left towards it).
    virtual void EnterAimed() = 0;
    // The current screen's buttons (every screen hears that they change).
    virtual void SetUpButtons() = 0;
};

}  // namespace k3::screens
