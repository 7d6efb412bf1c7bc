// Input as the programs see it: our own key codes and logical mouse coordinates.
#pragma once

#include <cstdint>

#include "platform/keys.h"

namespace k3::platform {

enum class MouseButton { kLeft, kRight };

enum class InputEventType {
    kKeyDown,      // key (repeat set for auto-repeat)
    kKeyUp,        // key
    kCharacter,    // character: Windows-1252 code of the typed character (1..255)
    kMouseMove,    // x, y
    kMouseDown,    // button, x, y
    kMouseUp,      // button, x, y
    kActivated,    // the window got the input focus
    kDeactivated,  // the window lost the input focus (switch to another program)
    kQuit,         // the user asked to close the window
};

struct InputEvent {
    InputEventType type = InputEventType::kQuit;
    Key key = Key::kNone;
    bool repeat = false;
    std::uint8_t character = 0;
    MouseButton button = MouseButton::kLeft;
    // Mouse position in logical pixels of the display (0..799 x 0..599 for the
    // game), already mapped from the scaled window; may lie outside while dragging.
    int x = 0;
    int y = 0;
};

// The last known pointer position and buttons, kept from the delivered events.
struct MouseState {
    int x = 0;
    int y = 0;
    bool left = false;
    bool right = false;
};

}  // namespace k3::platform
