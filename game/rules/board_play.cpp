// The input gate of the board and the frame tick's share of the play animations.
#include "game/rules/board_play.h"

#include "game/rules/crossings.h"

namespace k3::rules {

bool BoardPlay::InputBlocked() const {
    return c_.State.PlayHalted != 0 || c_.State.Busy.Any() || c_.Phase != GamePhase::Playing;
}

bool BoardPlay::AnimationsIdle() const {
    return !c_.State.Busy.Any() && !c_.Anim.AnyLabelShowing();
}

void BoardPlay::AdvanceAnimations() {
    const TBusyFlags& busy = c_.State.Busy;
    if (busy.StoneFlying) AdvanceFlight();
    if (busy.Crossing && !busy.StoneFlying) crossings_.Advance();
    if (busy.JokerFading) AdvanceJokerFade();
    if (busy.SingleStar || busy.TripleStar) AdvanceStar();
    if (busy.GiveBackPause) AdvanceGiveBackPause();
    if (busy.WrongClickBlink) AdvanceWrongClickBlink();
    AdvancePointsLabels();
}

void BoardPlay::FinishRunningAnimations() {
    // The longest animation, a row crossing flying off behind three points labels, takes
    // a few hundred ticks; the bound only guards against a loop that never ends.
    constexpr int kMaxTicks = 100000;
    c_.Silent = true;
    for (int n = 0; n < kMaxTicks && c_.State.Busy.Any(); ++n) AdvanceAnimations();
    c_.Silent = false;
}

void BoardPlay::AdvanceJokerFade() {
    JokerFade& fade = c_.Anim.Joker;
    fade.Opacity += kJokerFadeStep;
    if (fade.Opacity > 254) {
        fade.Opacity = 255;
        fade.Active = false;
        c_.State.Busy.JokerFading = 0;
        c_.Host.FieldChanged(fade.FieldX, fade.FieldY);
    }
}

void BoardPlay::AdvancePointsLabels() {
    for (PointsLabel& label : c_.Anim.Labels) {
        if (!label.Active) continue;
        if (label.TicksLeft <= 0) {
            label.Active = false;
            continue;
        }
        --label.TicksLeft;
        ++label.Risen;
        if (label.TicksLeft < kPointsLabelFadeBelow) {
            label.Opacity =
                label.Opacity > kPointsLabelFadeStep ? label.Opacity - kPointsLabelFadeStep : 0;
        }
    }
}

}  // namespace k3::rules
