// Save slots of the rules: the game copied into the 767 words of a slot and back, the
// slot the game is tied to, and the boss-key slot that puts a running game aside until
// the next start. A damaged or empty slot changes nothing.
#pragma once

#include "game/rules/rules_core.h"
#include "records/save_slot.h"

namespace k3::rules {

class BoardPlay;
class GameFlow;

class SlotKeeper {
  public:
    SlotKeeper(RulesCore& core, GameFlow& flow, BoardPlay& play)
        : c_(core), flow_(flow), play_(play) {}

    int TiedSlot() const { return c_.TiedSlot; }
    void UntieSlot() { c_.TiedSlot = kNoTiedSlot; }
    // Stores the game into slot `slotIndex` (0..9, or 10 for the boss key); `savedAt` is
    // the date of saving in days since 1899-12-30. A move still running is finished first
    // (silently): a slot never holds a board in the middle of a star or a crossing.
    void StoreIntoSlot(int slotIndex, k3::records::SaveSlotWords& slot, double savedAt,
                       const MenuSelection& menu);
    // Loads slot `slotIndex` into the game (normal mode, SecondsPlayed 0); the caller then
    // resumes the game screen.
    SlotLoadResult LoadFromSlot(int slotIndex, const k3::records::SaveSlotWords& slot,
                                MenuSelection* menu);
    // Whether LoadFromSlot would load the slot: it holds a game whose words can be one.
    static bool SlotHoldsGame(const k3::records::SaveSlotWords& slot);
    // Puts the running game aside into the boss-key slot: a running move is finished
    // first (silently), and the level advanced when the level-end box shows. False, with
    // nothing stored, when finishing the move ended the game. The caller then writes the
    // files and ends the program.
    bool PutAsideForBossKey(k3::records::SaveSlotWords& bossSlot, double savedAt,
                            const MenuSelection& menu);
    // True when the boss-key slot asks for its game to be resumed at this start.
    static bool BossSlotAsksResume(const k3::records::SaveSlotWords& bossSlot);
    // Clears the request in the slot, loads it, restores tie, play mode and time left and
    // resumes the game screen. Returns false (and changes no game) for a damaged slot.
    bool ResumeFromBossSlot(k3::records::SaveSlotWords& bossSlot, MenuSelection* menu);

  private:
    void RestoreTimeoutPenaltyTaken();

    RulesCore& c_;
    GameFlow& flow_;
    BoardPlay& play_;
};

}  // namespace k3::rules
