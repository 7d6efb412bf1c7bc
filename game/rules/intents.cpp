// What the screens ask of the rules, as intents rather than writes into the state.
#include "game/rules/game_rules.h"

namespace k3::rules {

void GameRules::ChooseGame(int variant, int difficulty, int playMode) {
    state_.Variant = variant;
    state_.Difficulty = difficulty;
    state_.PlayMode = playMode;
}

void GameRules::ChooseVariant(int variant) {
    state_.Variant = variant;
}

void GameRules::ChooseDifficulty(int difficulty) {
    state_.Difficulty = difficulty;
}

void GameRules::ChoosePlayMode(int playMode) {
    state_.PlayMode = playMode;
}

void GameRules::HaltPlay() {
    state_.PlayHalted = 1;
}

void GameRules::ExplainNextWrongClick() {
    state_.ExplainNextError = 1;
}

void GameRules::PointAt(int px, int py) {
    FieldAtPixel(px, py, &state_.TargetX, &state_.TargetY);
}

void GameRules::ForgiveTimeoutPenaltyOnResume() {
    if (state_.PlayMode == LIMIT || state_.Variant == CONSTRUCT || state_.Variant == CLEAR) {
        state_.TimeoutPenaltyTaken = 0;
    }
}

}  // namespace k3::rules
