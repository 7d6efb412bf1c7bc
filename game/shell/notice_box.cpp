/*
 * Moves a message box in from the left, holds it for its wait and moves it out to the right, at
 * one StepNoticeBox call per frame. The returned NoticeStep tells the caller what to redraw or do.
 * The box goes inactive when its wait ends, so it stays still until CloseNoticeBox is called.
 */
#include "game/shell/notice_box.h"

#include <cstdlib>

namespace k3::shell {
namespace {

int MoveTowards(int position, int target, int step) {
    // Never steps past the target, so the last step can be shorter.
    if (position < target) return position + step > target ? target : position + step;
    if (position > target) return position - step < target ? target : position - step;
    return position;
}

}  // namespace

void StartNoticeBox(TNoticeBox& box, int buttons, int wait, NoticeKind kind, bool slide) {
    box.Buttons = buttons;
    box.Answer = 0;
    box.X = kNoticeStartX;
    box.Y = kNoticeY;
    box.Target = kNoticeRestX;
    box.Closing = false;
    box.Ticks = 0;
    box.Speed = 8;
    box.Accel = 2;
    box.Wait = wait;
    box.Kind = kind;
    if (!slide) box.X = box.Target;
    box.Active = true;
}

void CloseNoticeBox(TNoticeBox& box, int answer, bool slide) {
    box.Answer = answer;
    box.X = kNoticeRestX;
    box.Target = kNoticeGoneX;
    box.Closing = true;
    box.Ticks = 0;
    box.Speed = 8;
    box.Accel = 2;
    box.Wait = 1;
    // Without sliding, the first step finds X at Target and reports Closed at once.
    if (!slide) box.Target = box.X;
    box.Active = true;
}

NoticeStep StepNoticeBox(TNoticeBox& box, bool buttonHeld, int* oldX) {
    if (oldX) *oldX = box.X;
    if (!box.Active) return NoticeStep::Idle;

    if (box.Closing) {
        if (box.X != box.Target) {
            // Leaving accelerates, with steps of 2, 3, 4 and so on for the first 50 ticks, then
            // steps of 20.
            const int step = box.Ticks < 50 ? box.Accel++ : 20;
            box.X = MoveTowards(box.X, box.Target, step);
        }
        ++box.Ticks;
        if (box.X == box.Target) {
            box.Active = false;
            return NoticeStep::Closed;
        }
        return NoticeStep::Moved;
    }

    // Coming in: the first tick always draws (also when it was placed at once).
    if (box.Ticks == 0 || box.X != box.Target) {
        // Coming in from -298 takes 25 steps of 20 to 49 pixels short, then slows with steps of 8,
        // 7 and so on down to Accel's 2.
        if (std::abs(box.Target - box.X) > 50) {
            box.X = MoveTowards(box.X, box.Target, 20);
        } else {
            box.X = MoveTowards(box.X, box.Target, box.Speed);
            if (box.Accel < box.Speed) --box.Speed;
        }
        ++box.Ticks;
        return NoticeStep::Moved;
    }

    // The wait counts down only once the box is in place: a wait of W ends on the W-th tick there,
    // and a wait of 0 or less ends on the first.
    --box.Wait;
    if (buttonHeld && box.Wait < kNoticeShortenBelow) box.Wait = 0;
    if (box.Wait > 0) return NoticeStep::Waiting;

    box.Active = false;
    if (box.Buttons > 0) return NoticeStep::ShowButtons;
    return NoticeStep::StartClosing;
}

void CutNoticeWaitByKey(TNoticeBox& box) {
    if (box.Active && !box.Closing && box.Wait < kNoticeShortenBelow) box.Wait = 0;
}

}  // namespace k3::shell
