// Stones of the game: the record that describes a kind of stone and the content of a
// board field, the stone numbers with a meaning of their own, and the fixed table of
// all 144 kinds of stone.
#pragma once

#include <array>
#include <cstdint>

namespace k3::rules {

// Side colours 1..6 are the six colours; these are the special values.
constexpr int32_t GREY = 13;              // matches every colour
constexpr int32_t STAR_SIDE = 20;         // side value of the single star (never on the board)
constexpr int32_t TRIPLE_STAR_SIDE = 21;  // side value of the triple star (never on the board)

// Motif values: 1..12 normal motifs.
constexpr int32_t JOKER_MOTIF = 13;
constexpr int32_t NO_MOTIF = 20;      // stars and special stones
constexpr int32_t EMPTY_FIELD = 0;    // board only: nothing lies here
constexpr int32_t MARKED_FIELD = -1;  // board only: an empty marked field of a CONSTRUCT level

// Stone numbers.
constexpr int32_t kNormalStones = 72;  // 0..71: (colour - 1) * 12 + (motif - 1)
constexpr int32_t STAR = 72;
constexpr int32_t JOKER = 73;
constexpr int32_t TRIPLE_STAR = 74;
constexpr int32_t TRIPLE_STAR_VERTICAL = 75;  // picture of the vertical triple star only
constexpr int32_t FIRST_SPECIAL = 76;
constexpr int32_t LAST_SPECIAL = 143;
constexpr int32_t kStoneKinds = 144;

// One kind of stone, or the content of one board field: seven signed 32-bit words in
// this order, because saved games store the board as a raw block of them.
struct TStone {
    int32_t StoneId = 0;
    int32_t Motif = 0;  // on the board: 0 empty, -1 empty marked field, > 0 occupied
    int32_t TopColour = 0;
    int32_t BottomColour = 0;
    int32_t LeftColour = 0;
    int32_t RightColour = 0;
    int32_t Flags = 0;  // byte 0 HintMark, byte 1 MarkedStone, bytes 2 and 3 zero

    bool Occupied() const { return Motif > 0; }

    int32_t HintMark() const { return Flags & 0xFF; }
    int32_t MarkedStone() const { return (Flags >> 8) & 0xFF; }
    void SetHintMark(int32_t value) { Flags = (Flags & ~0xFF) | (value & 0xFF); }
    void SetMarkedStone(int32_t value) { Flags = (Flags & ~0xFF00) | ((value & 0xFF) << 8); }

    bool operator==(const TStone& other) const {
        return StoneId == other.StoneId && Motif == other.Motif && TopColour == other.TopColour &&
               BottomColour == other.BottomColour && LeftColour == other.LeftColour &&
               RightColour == other.RightColour && Flags == other.Flags;
    }
    bool operator!=(const TStone& other) const { return !(*this == other); }
};

using TStoneTable = std::array<TStone, kStoneKinds>;

// The 144 kinds of stone, built once and never changed.
const TStoneTable& StoneTable();

inline bool IsStar(int32_t stone) {
    return stone == STAR || stone == TRIPLE_STAR;
}
// A number that may be offered or laid (0..143 except the vertical triple-star picture).
inline bool IsValidStoneNumber(int32_t stone) {
    return stone >= 0 && stone < kStoneKinds && stone != TRIPLE_STAR_VERTICAL;
}

}  // namespace k3::rules
