// Construction, input gate and the frame tick of the rules.
#include "game/rules/game_rules.h"

namespace k3::rules {

bool FieldAtPixel(int px, int py, int* x, int* y) {
    if (px < 72 || px >= 727 || py < 127 || py >= 562) return false;
    *x = (px - 72) / 55;
    *y = (py - 127) / 55;
    return OnBoard(*x, *y);
}

GameRules::GameRules(RulesHost& host, RandomSource& random) : host_(host), random_(random) {}

bool GameRules::InputBlocked() const {
    return state_.PlayHalted != 0 || state_.Busy.Any() || phase_ != GamePhase::Playing;
}

bool GameRules::AnimationsIdle() const {
    return !state_.Busy.Any() && !anim_.AnyLabelShowing();
}

// The play work of one frame tick, in the order the game has always served it: the
// flight first (its landing may start a crossing), the crossing only while no stone
// flies, the other animations, the labels, the gauge and a postponed panel redraw.
void GameRules::Tick() {
    if (state_.Busy.StoneFlying) AdvanceFlight();
    if (state_.Busy.Crossing && !state_.Busy.StoneFlying) AdvanceCrossing();
    if (state_.Busy.JokerFading) AdvanceJokerFade();
    if (state_.Busy.SingleStar || state_.Busy.TripleStar) AdvanceStar();
    if (state_.Busy.GiveBackPause) AdvanceGiveBackPause();
    if (state_.Busy.WrongClickBlink) AdvanceWrongClickBlink();
    AdvancePointsLabels();
    if (state_.SpeedGaugeRunning) SpeedGaugeStep();
    if ((panelDue_ || timeDue_) && !PanelCovered()) {
        if (panelDue_) {
            DrawPanel();
        } else {
            timeDue_ = false;
            host_.DrawTime();
        }
    }
}

void GameRules::AdvanceJokerFade() {
    JokerFade& fade = anim_.Joker;
    fade.Opacity += kJokerFadeStep;
    if (fade.Opacity > 254) {
        fade.Opacity = 255;
        fade.Active = false;
        state_.Busy.JokerFading = 0;
        host_.DrawField(fade.FieldX, fade.FieldY);
    }
}

void GameRules::AdvancePointsLabels() {
    for (PointsLabel& label : anim_.Labels) {
        if (!label.Active) continue;
        if (label.TicksLeft <= 0) {
            label.Active = false;
            continue;
        }
        --label.TicksLeft;
        ++label.X;
        --label.Y;
        if (label.TicksLeft < kPointsLabelFadeBelow) {
            label.Opacity =
                label.Opacity > kPointsLabelFadeStep ? label.Opacity - kPointsLabelFadeStep : 0;
        }
    }
}

}  // namespace k3::rules
