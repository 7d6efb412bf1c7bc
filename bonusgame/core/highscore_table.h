// The highscore table of the shooter: ten places, best first, and the working slot
// of the newest result. Its file is highscore_file.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace bonus {

constexpr int kTablePlaces = 10;
constexpr int kMaxTableScore = 9999;
constexpr int kNameFieldBytes = 12;

struct HighscoreEntry {
    std::int32_t score = 0;
    std::array<char, kNameFieldBytes> name{};  // zero-terminated

    // The name up to its terminating zero.
    std::string NameText() const;
    // True for a place no result has filled yet: score 0 and no name, as every place
    // of a fresh table. (A result of 0 never enters a table of such places.)
    bool IsEmpty() const { return score == 0 && name[0] == '\0'; }
};

// Entries 0..9 are the table, best first; entry 10 is the working slot of the
// newest result.
struct HighscoreTable {
    std::array<HighscoreEntry, kTablePlaces + 1> entries{};
};

// Puts (score limited to 9999, name) into the working slot and sorts all eleven entries by
// descending score with a stable exchange sort: among equal scores the older
// entry stays above. A result below all ten ends in the working slot, unkept.
void EnterResult(HighscoreTable& table, std::int32_t score,
                 const std::array<char, kNameFieldBytes>& name);

}  // namespace bonus
