// The sliding message box: its record, its movement and its wait. What follows its
// closing is chosen by its kind; the caller runs that follow-up and draws the box.
#pragma once

namespace k3::shell {

// What follows the closing of the box. The numbers are those the notice logs show.
enum class NoticeKind : int {
    None = 0,
    LevelEnd = 19,
    GameOver = 20,
    GameLoaded = 24,
    SaveQuestion = 25,
    Saving = 30,
    LeaveQuestion = 31,
    LimitRefusal = 37,
    DesignMissing = 42,
};
// The number the notice logs show for a kind.
constexpr int NoticeNumber(NoticeKind kind) {
    return static_cast<int>(kind);
}

inline constexpr int kNoticeWidth = 298;
inline constexpr int kNoticeHeight = 198;
inline constexpr int kNoticeStartX = -298;
inline constexpr int kNoticeRestX = 251;
inline constexpr int kNoticeGoneX = 801;
inline constexpr int kNoticeY = 210;
// Once fewer ticks than this are left, a held button or a key ends the wait.
inline constexpr int kNoticeShortenBelow = 150;

struct TNoticeBox {
    bool Active = false;
    bool Closing = false;
    int Buttons = 0;  // 0, 1 or 2
    int Answer = 0;   // 1 yes, 0 no
    NoticeKind Kind = NoticeKind::None;
    int Speed = 8;
    int Accel = 2;
    int Target = 0;
    int Ticks = 0;
    int X = 0;
    int Y = 0;
    int Wait = 0;
};

// What one tick of the box asks of its owner.
enum class NoticeStep {
    Idle,          // not active: nothing to do
    Moved,         // moved in or out: restore the old area, draw at (X, Y) when visible
    Waiting,       // in place, counting down its wait
    ShowButtons,   // the wait is over and the box has buttons: put them on the screen
    StartClosing,  // the wait is over and the box has no buttons: it closes by itself
    Closed,        // it has left: run the follow-up of Kind with Answer
};

// Prepares the movement in from the left (X -298 -> 251 at y 210).
void StartNoticeBox(TNoticeBox& box, int buttons, int wait, NoticeKind kind, bool slide);
// Starts the movement out to the right with the given answer.
void CloseNoticeBox(TNoticeBox& box, int answer, bool slide);

// One frame tick of an active box. `oldX` receives the position before the move (the
// area to restore). `buttonHeld` is the state of a mouse button.
NoticeStep StepNoticeBox(TNoticeBox& box, bool buttonHeld, int* oldX);

// A key pressed while the box is active cuts a wait that has fewer than 150 ticks left.
void CutNoticeWaitByKey(TNoticeBox& box);

}  // namespace k3::shell
