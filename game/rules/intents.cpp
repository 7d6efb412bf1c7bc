// What the screens ask of the rules, as intents rather than writes into the state.
#include "game/rules/game_rules.h"

namespace k3::rules {

// Only stores the three codes, without checking them; they take effect when NewGame next reads
// them from State().
void GameRules::ChooseGame(int variant, int difficulty, int playMode) {
    core_.State.Variant = variant;
    core_.State.Difficulty = difficulty;
    core_.State.PlayMode = playMode;
}

void GameRules::ChooseVariant(int variant) {
    core_.State.Variant = variant;
}

void GameRules::ChooseDifficulty(int difficulty) {
    core_.State.Difficulty = difficulty;
}

void GameRules::ChoosePlayMode(int playMode) {
    core_.State.PlayMode = playMode;
}

// Sets only the halt flag: the level clock, playing seconds and gauge keep running, unlike with
// HaltForPause.
void GameRules::HaltPlay() {
    core_.State.PlayHalted = 1;
}

void GameRules::ExplainNextWrongClick() {
    core_.State.ExplainNextError = 1;
}

void GameRules::SetWrongClickExplanation(bool explainNext) {
    core_.State.ExplainNextError = explainNext ? 1 : 0;
}

// Copies only the speed values, the triple-star direction and the start field; score, board and
// stock stay as they are.
void GameRules::CarryOverPlayState(const CarriedPlayState& carried) {
    TGameState& s = core_.State;
    s.SpeedBonus = carried.SpeedBonus;
    s.SpeedGauge = carried.SpeedGauge;
    s.SpeedGaugeTick = carried.SpeedGaugeTick;
    s.SpeedGaugeRunning = carried.SpeedGaugeRunning ? 1 : 0;
    s.ClickSpeedBonus = carried.ClickSpeedBonus;
    s.TripleStarVertical = carried.TripleStarVertical;
    s.StartX = carried.StartX;
    s.StartY = carried.StartY;
}

// Points off the board are ignored, so the last target on the board stays.
void GameRules::PointAtField(int x, int y) {
    if (!OnBoard(x, y)) return;
    core_.State.TargetX = x;
    core_.State.TargetY = y;
}

}  // namespace k3::rules
