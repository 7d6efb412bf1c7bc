// One save slot of the saved-game file: 767 signed 32-bit words, little-endian on disk.
// The game rules copy a game into and out of these words; the record unit reads and
// writes eleven of them (slots 0..9 for the player, slot 10 for the boss key).
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace k3::records {

constexpr int kSlotWords = 767;
using SaveSlotWords = std::array<int32_t, kSlotWords>;

// Word indices inside a slot.
namespace slot_word {
constexpr int ReturnsInRow = 0;
constexpr int MenuVariant = 1;     // variant selected in the menu
constexpr int MenuDifficulty = 2;  // difficulty selected in the menu
constexpr int CurrentStone = 3;
constexpr int PreviousStone = 4;
constexpr int Variant = 5;  // 0 marks an empty slot
constexpr int Difficulty = 6;
constexpr int StonesOnBoard = 7;
constexpr int MarkedStonesLeft = 8;
constexpr int MarkedFieldsLeft = 9;
constexpr int TimeLeft = 10;
constexpr int Score = 11;
constexpr int Credits = 12;
constexpr int StockPos = 13;
constexpr int LevelNumber = 14;
constexpr int LevelIndex = 15;
constexpr int SavedAt = 16;  // two words: IEEE double, days since 1899-12-30
constexpr int Stock = 18;    // 72 words
constexpr int Board = 90;    // 96 records of 7 words, field (x, y) at record x * 8 + y
constexpr int BoardRecordWords = 7;
constexpr int PlayingSeconds = 762;
constexpr int LevelShown = 763;    // LevelNumber + 1, or -1
constexpr int SaveCount = 764;     // slot 10: above 98 asks to resume at the next start
constexpr int BossTie = 765;       // slot 10: PlayMode + 100 * tied slot (99 = none)
constexpr int BossTimeLeft = 766;  // slot 10: TimeLeft at the boss key
}  // namespace slot_word

constexpr int kPlayerSlots = 10;
constexpr int kBossSlot = 10;
constexpr int kSlotCount = 11;

// The date of saving in words 16-17: an IEEE double (days since 1899-12-30) whose low
// 32 bits are word 16, as the little-endian file holds it.
inline double SlotSavedAt(const SaveSlotWords& slot) {
    const uint64_t bits =
        static_cast<uint64_t>(static_cast<uint32_t>(slot[slot_word::SavedAt])) |
        (static_cast<uint64_t>(static_cast<uint32_t>(slot[slot_word::SavedAt + 1])) << 32);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline void SetSlotSavedAt(SaveSlotWords& slot, double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    slot[slot_word::SavedAt] = static_cast<int32_t>(static_cast<uint32_t>(bits));
    slot[slot_word::SavedAt + 1] = static_cast<int32_t>(static_cast<uint32_t>(bits >> 32));
}

}  // namespace k3::records
