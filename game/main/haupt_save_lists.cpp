// The two lists of the ten save slots: loading a saved game and saving the paused game,
// with their notices and questions, and the switch between the rows' two views.
#include "game/main/haupt.h"

namespace k3::shell {

void THaupt::PrepareSaveList() {
    // The list opens in the category-and-date view with all ten rows written into its
    // picture before its first step is drawn.
    saveList_.SlotDetails = 0;
    saveList_.ListMode = false;
    WriteSlotRows(false);
}

void THaupt::WriteSlotRows(bool presentLast) {
    for (int row = 0; row < kListRows; ++row) {
        const bool present = presentLast && row == kListRows - 1;
        saveList_.DrawSlotRow(row, savedGames_.Slots[static_cast<size_t>(row)], locale_, present);
    }
}

void THaupt::ServeSaveListTick() {
    const int row = ListRowAt(pointerX_, pointerY_);
    saveList_.MarkRow(saveList_.SelectedSlot, false);
    if (row < 0) return;
    saveList_.SelectedSlot = row;
    saveList_.MarkRow(row, true);
    if (mouseHeld_) SaveListRowChosen();
}

void THaupt::SaveListRowChosen() {
    const int slot = saveList_.SelectedSlot;
    if (screenState_ == LOAD_LIST) {
        // A slot without a game that can be loaded leaves the list as it is.
        if (!rules::GameRules::SlotHoldsGame(savedGames_.Slots[static_cast<size_t>(slot)])) return;
        saveList_.ListMode = false;
        ShowNotice(0, 80, kNoticeGameLoaded, {{"HET SPEL IS GELADEN", 70}});
        return;
    }
    // Saving asks before any slot is written, also for an empty one.
    saveList_.ListMode = false;
    ShowNotice(2, 1, kNoticeSaveQuestion,
               {{"WILT U DAT DEZE", 30}, {"SPELSTANDEN", 55}, {"OVERSCHREVEN WORDEN?", 80}});
}

void THaupt::SlotLoadedNoticeClosed() {
    const int slot = saveList_.SelectedSlot;
    const rules::SlotLoadResult result =
        rules_.LoadFromSlot(slot, savedGames_.Slots[static_cast<size_t>(slot)], &menuSelection_);
    if (result != rules::SlotLoadResult::Loaded) {
        SetUpButtons();  // nothing was loaded: the list stays
        return;
    }
    screenState_ = GAME;
    OpenPanel(PanelId::SaveList, false);
}

void THaupt::SaveQuestionAnswered(bool yes) {
    const int slot = saveList_.SelectedSlot;
    const bool tied = rules_.TiedSlot() != rules::kNoTiedSlot;
    if (yes) {
        if (!tied) {
            // The chosen row shows the game that is being saved. The slot itself is written
            // only when the game is stored, so a program ended meanwhile leaves it intact.
            const rules::TGameState& s = rules_.State();
            saveList_.DrawRowTexts(
                slot,
                CategoryRowTexts(slot, s.Variant, s.Difficulty, platform_.NowDayCount(), locale_),
                true);
        }
        ShowNotice(0, 80, kNoticeSaving, {{"DIT SPEL WORDT", 60}, {"BEWAARD.", 85}});
        if (!settings_.SlidePanels) notice_.Y = 180;
        return;
    }
    if (tied) {
        screenState_ = PAUSE_MENU;
    } else {
        saveList_.MarkRow(slot, false);
    }
    SetUpButtons();
}

void THaupt::SwitchSlotDetails() {
    PlaySoundCue(5);
    saveList_.SlotDetails = 1 - saveList_.SlotDetails;
    WriteSlotRows(true);
}

}  // namespace k3::shell
