// The game as the screens see it, served by the rules and the play view: the game-setup
// panel's choice of the next game, the game behind the pause menu, the options' effects
// outside their panel, the game saved into and loaded from the slots.
#pragma once

#include <functional>
#include <utility>

#include "game/replay/play_journal.h"
#include "game/rules/game_rules.h"
#include "game/screens/game_setup/game_choice.h"
#include "game/screens/main_menu/game_behind_menus.h"
#include "game/screens/options/options_effects.h"
#include "game/screens/save_lists/slot_game.h"
#include "game/screens/screen_context.h"
#include "game/screens/wait_sign.h"
#include "game/shell/design_choice.h"
#include "game/shell/play_view.h"

namespace k3::program {

// Same behaviour as the choice in k3::program's neighbours: the getters read the rules' state, and
// the Choose calls go straight to the rules.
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

// The game as the main and pause menus see it: redraws come from the play view, and halting,
// animations and the tied slot come from the rules.
class RulesGameBehindMenus final : public screens::GameBehindMenus {
  public:
    // `journal` is asked each time: the recorder, or the feed of a watched replay.
    RulesGameBehindMenus(rules::GameRules& rules, shell::TPlayView& playView,
                         std::function<replay::PlayJournal&()> journal)
        : rules_(rules), playView_(playView), journal_(std::move(journal)) {}
    void RedrawGameScreen() override { playView_.RedrawGameScreen(); }
    bool PlayHalted() const override { return rules_.State().PlayHalted != 0; }
    bool AnimationsIdle() const override { return rules_.AnimationsIdle(); }
    // The journal is told of the pause before the rules halt play. The journal is fetched by
    // calling journal_ each time, so a replay feed set later is also reached.
    void HaltForPause() override {
        journal_().Pausing();
        rules_.HaltForPause();
    }
    // True only when the play mode equals rules::LIMIT; any other mode gives false.
    bool LimitMode() const override { return rules_.State().PlayMode == rules::LIMIT; }
    // The rules' kNoTiedSlot becomes -1 for the screens; any other slot number passes through
    // unchanged, so slot 3 stays 3.
    int TiedSlot() const override {
        const int slot = rules_.Slots().TiedSlot();
        return slot == rules::kNoTiedSlot ? -1 : slot;
    }
    void UntieSlot() override { rules_.Slots().UntieSlot(); }

  private:
    rules::GameRules& rules_;
    shell::TPlayView& playView_;
    std::function<replay::PlayJournal&()> journal_;
};

// Carries out the side effects of option changes on program parts reached through the screen
// context: the rules, the display, the sound and the design surfaces.
class ProgramOptionsEffects final : public screens::OptionsEffects {
  public:
    explicit ProgramOptionsEffects(screens::ScreenContext& c) : c_(c) {}
    void HaltPlay() override { c_.Rules.HaltPlay(); }
    void ShowDesigns(int which, bool panelOnly) override {
        // The choice is built from the current board design and tile set in the settings, along
        // with the design presence, program folder and locale words.
        shell::TDesignChoiceInput input{c_.Settings.BoardDesign, c_.Settings.TileSetNo, &c_.Presence,
                                 c_.ProgramDir, c_.Locale.Words};
        ShowDesignChoice(c_.Surfaces, c_.Text, input, which, panelOnly);
    }
    void ApplyPointerChoice() override {
        // The system pointer is shown exactly when OwnPointer is 0. In that case the sprite is
        // also taken off the surfaces, so a drawn copy does not stay on screen.
        c_.Platform.display().ShowSystemPointer(c_.Settings.OwnPointer == 0);
        if (!c_.Settings.OwnPointer) c_.PointerSprite.Hide(c_.Surfaces);
    }
    void MoveMusicToChosenPath(bool gameInProgress) override {
        // The wait sign stays up for the whole move of the music and comes down right after it.
        screens::ShowWaitSign(c_);
        c_.Sounds.Sound().MoveMusicToChosenPath(gameInProgress);
        screens::HideWaitSign(c_, false);
    }
    void OptionsLeft(bool gameInProgress) override {
        c_.Sounds.Sound().LeaveOptions(gameInProgress);
    }
    void LoadDesigns(int reload) override {
        const records::TSettings& s = c_.Settings;
        // LogoAt is replaced by the result of each load, so the menus' logo position follows the
        // loaded design. A nonzero FieldPicture counts as true.
        c_.LogoAt = LoadDesign(c_.Surfaces, c_.ProgramDir, reload,
                               shell::TDesignChoice{s.BoardDesign, s.TileSetNo, s.FieldPicture != 0,
                                             c_.Program.CurrentLanguage()});
    }

  private:
    screens::ScreenContext& c_;
};

// Saves into and loads from the slots through the rules' slot keeper, and tells the journal of
// each successful load.
class RulesSlotGame final : public screens::SlotGame {
  public:
    RulesSlotGame(rules::GameRules& rules, replay::PlayJournal& journal)
        : rules_(rules), journal_(journal) {}
    int TiedSlot() const override {
        const int slot = rules_.Slots().TiedSlot();
        return slot == rules::kNoTiedSlot ? -1 : slot;
    }
    int Variant() const override { return rules_.State().Variant; }
    int Difficulty() const override { return rules_.State().Difficulty; }
    bool HoldsGame(const records::SaveSlotWords& words) const override {
        // A static check on the words alone; it does not depend on the current game.
        return rules::SlotKeeper::SlotHoldsGame(words);
    }
    bool Load(int slot, const records::SaveSlotWords& words,
              rules::MenuSelection& menu) override {
        // Any result other than Loaded returns false without telling the journal. Only a load that
        // succeeded is journaled, together with its slot words.
        if (rules_.Slots().LoadFromSlot(slot, words, &menu) != rules::SlotLoadResult::Loaded) {
            return false;
        }
        journal_.SlotLoaded(words);
        return true;
    }
    void Store(int slot, records::SaveSlotWords& words, double savedAt,
               const rules::MenuSelection& menu) override {
        // Storing goes to the rules only; the journal is not told.
        rules_.Slots().StoreIntoSlot(slot, words, savedAt, menu);
    }

  private:
    rules::GameRules& rules_;
    replay::PlayJournal& journal_;
};

}  // namespace k3::program
