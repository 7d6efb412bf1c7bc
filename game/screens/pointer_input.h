// The pointer and the left button as the frame tick sees them.
//
// The screen buttons and the message box look at MouseHeld once per tick; a click whose
// press and release both arrive between two ticks (a quick tap, a touchpad's tap-to-click,
// a scripted click) would never be seen held and would be lost. So a release is kept back
// until a tick has seen the press.
//
// It also knows whether the keyboard or the mouse was used last on the board: a board key
// shows the field cursor, and any mouse movement or press hides it again.
#pragma once

namespace k3::screens {

class PointerInput {
  public:
    void MovedTo(int x, int y) {
        x_ = x;
        y_ = y;
        keysInUse_ = false;
    }
    void BoardKeyUsed() { keysInUse_ = true; }
    // A board key was used after the last mouse movement or press.
    bool KeysInUse() const { return keysInUse_; }
    void Pressed();
    void Released();
    // At the end of every frame tick.
    void TickSawMouse();

    int X() const { return x_; }
    int Y() const { return y_; }
    bool Held() const { return held_; }
    bool& PressLatch() { return pressLatch_; }

  private:
    bool held_ = false;
    bool pressLatch_ = false;
    bool pressSeenByTick_ = false;  // a frame tick has run with the left button down
    bool releasePending_ = false;   // released before any tick saw it down
    bool keysInUse_ = false;
    int x_ = 400;
    int y_ = 300;
};

}  // namespace k3::screens
