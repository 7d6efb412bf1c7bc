// The game-setup panel's choice of the next game, served by the rules.
#pragma once

#include "game/rules/game_rules.h"
#include "game/screens/game_setup/game_choice.h"

namespace k3::shell {

// Answers the set-up panel from the rules' current state (variant, difficulty, play mode) and
// hands each choice to the matching rules call. It holds only a reference, so the rules must
// outlive it.
class RulesGameChoice final : public screens::GameChoice {
  public:
    explicit RulesGameChoice(rules::GameRules& rules) : rules_(rules) {}
    int Variant() const override { return rules_.State().Variant; }
    int Difficulty() const override { return rules_.State().Difficulty; }
    int PlayMode() const override { return rules_.State().PlayMode; }
    void ChooseVariant(int variant) override { rules_.ChooseVariant(variant); }
    void ChooseDifficulty(int difficulty) override { rules_.ChooseDifficulty(difficulty); }
    void ChoosePlayMode(int playMode) override { rules_.ChoosePlayMode(playMode); }

  private:
    rules::GameRules& rules_;
};

}  // namespace k3::shell
