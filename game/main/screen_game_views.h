// The game as the screens see it, served by the rules and the play view: the game-setup
// panel's choice of the next game, the game behind the pause menu.
#pragma once

#include <functional>
#include <utility>

#include "game/replay/play_journal.h"
#include "game/rules/game_rules.h"
#include "game/screens/game_setup/game_choice.h"
#include "game/screens/main_menu/game_behind_menus.h"
#include "game/shell/play_view.h"

namespace k3::shell {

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

class RulesGameBehindMenus final : public screens::GameBehindMenus {
  public:
    // `journal` is asked each time: the recorder, or the feed of a watched replay.
    RulesGameBehindMenus(rules::GameRules& rules, TPlayView& playView,
                         std::function<replay::PlayJournal&()> journal)
        : rules_(rules), playView_(playView), journal_(std::move(journal)) {}
    void RedrawGameScreen() override { playView_.RedrawGameScreen(); }
    bool PlayHalted() const override { return rules_.State().PlayHalted != 0; }
    bool AnimationsIdle() const override { return rules_.AnimationsIdle(); }
    void HaltForPause() override {
        journal_().Pausing();
        rules_.HaltForPause();
    }
    bool LimitMode() const override { return rules_.State().PlayMode == rules::LIMIT; }
    int TiedSlot() const override {
        const int slot = rules_.Slots().TiedSlot();
        return slot == rules::kNoTiedSlot ? -1 : slot;
    }
    void UntieSlot() override { rules_.Slots().UntieSlot(); }

  private:
    rules::GameRules& rules_;
    TPlayView& playView_;
    std::function<replay::PlayJournal&()> journal_;
};

}  // namespace k3::shell
