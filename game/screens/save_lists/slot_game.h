// The game as the save lists see it: saved into a slot, loaded from one.
#pragma once

#include "game/rules/rules_core.h"
#include "records/saved_games.h"

namespace k3::screens {

class SlotGame {
  public:
    virtual ~SlotGame() = default;
    // The slot the game was loaded from or saved into, or -1 for none.
    virtual int TiedSlot() const = 0;
    // The category of the running game (the row of a game being saved shows it).
    virtual int Variant() const = 0;
    virtual int Difficulty() const = 0;
    // Whether Load would load the words: they hold a game that can be one.
    virtual bool HoldsGame(const records::SaveSlotWords& words) const = 0;
    // Loads slot `slot` (its words `words`) into the game and the menu's choice; false,
    // with nothing changed, when the words hold no game that can be loaded. The replay
    // of the game hears of a loaded slot.
    virtual bool Load(int slot, const records::SaveSlotWords& words,
                      rules::MenuSelection& menu) = 0;
    // Stores the game into slot `slot` (its words `words`), dated `savedAt` (days since
    // 1899-12-30).
    virtual void Store(int slot, records::SaveSlotWords& words, double savedAt,
                       const rules::MenuSelection& menu) = 0;
};

}  // namespace k3::screens
