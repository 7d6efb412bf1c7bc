/*
 * Pressed, Released and TickSawMouse form a small state machine. A release that comes before any
 * tick saw the press is deferred to TickSawMouse. TickSawMouse then clears both held and the press
 * latch, after one tick has seen the button down.
 */
#include "game/screens/pointer_input.h"

namespace k3::screens {

void PointerInput::Pressed() {
    held_ = true;
    pressSeenByTick_ = false;
}

void PointerInput::Released() {
    if (held_ && !pressSeenByTick_) {
        releasePending_ = true;
        return;
    }
    held_ = false;
    pressLatch_ = false;
}

void PointerInput::TickSawMouse() {
    if (releasePending_) {
        releasePending_ = false;
        held_ = false;
        pressLatch_ = false;
    } else if (held_) {
        pressSeenByTick_ = true;
    }
}

}  // namespace k3::screens
