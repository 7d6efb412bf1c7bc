// The left button as the frame tick sees it. The screen buttons and the message box look
// at MouseHeld once per tick; a click whose press and release both arrive between two
// ticks (a quick tap, a touchpad's tap-to-click, a scripted click) would never be seen
// held and would be lost. So a release is kept back until a tick has seen the press.
#include "game/main/haupt.h"

namespace k3::shell {

void THaupt::MousePressed() {
    mouseHeld_ = true;
    pressSeenByTick_ = false;
}

void THaupt::MouseReleased() {
    if (mouseHeld_ && !pressSeenByTick_) {
        releasePending_ = true;
        return;
    }
    mouseHeld_ = false;
    pressLatch_ = false;
}

void THaupt::TickSawMouse() {
    if (releasePending_) {
        releasePending_ = false;
        mouseHeld_ = false;
        pressLatch_ = false;
    } else if (mouseHeld_) {
        pressSeenByTick_ = true;
    }
}

}  // namespace k3::shell
