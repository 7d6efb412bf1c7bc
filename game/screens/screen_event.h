// What the router hands to the current screen: input already turned into the screen's
// terms. A platform event becomes at most one of these.
#pragma once

#include "shared/layout/button_action.h"

namespace k3::screens {

enum class ScreenEventKind {
    Escape,      // the Escape key (only when nothing moves and no play animation runs)
    DetailView,  // space bar, or the right button while play is halted
    BoardPress,  // the left button went down at (X, Y)
    GiveBack,    // the right button went down while play runs
    Button,      // a screen button or click zone fired its action
    CursorStep,  // an arrow key: the board's field cursor moves by (X, Y), one field
    CursorLay,   // Enter or the space bar: the offered stone goes onto the cursor's field
    KeyGiveBack, // Backspace: the offered stone is given back, as by the right button
};

struct ScreenEvent {
    ScreenEventKind Kind = ScreenEventKind::Escape;
    int X = 0;  // BoardPress: the pixel; CursorStep: the step (-1, 0 or 1)
    int Y = 0;
    layout::buttons::ButtonAction Action{};  // Button: the action of the screen's table
    bool Zone = false;  // Button: a click zone, not a button
};

}  // namespace k3::screens
