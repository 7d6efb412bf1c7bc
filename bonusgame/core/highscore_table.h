// The highscore table of the shooter and its file "high.dat".
//
// The file is text: ten lines, best first, each "<name token> <score>\n". The name
// token is the first 10 bytes of the 12-byte name field (name, terminating zero and
// the bytes after it) passed through a byte substitution that is its own inverse;
// the score is written as kScoreObfuscation minus the score. Both only keep the
// file from being read or edited by hand.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

namespace bonus {

constexpr int kTablePlaces = 10;
constexpr int kMaxTableScore = 9999;
constexpr int kNameFieldBytes = 12;
constexpr int kNameTokenBytes = 10;
constexpr std::int32_t kScoreObfuscation = 73939;

struct HighscoreEntry {
    std::int32_t score = 0;
    std::array<char, kNameFieldBytes> name{};  // zero-terminated

    // The name up to its terminating zero.
    std::string NameText() const;
};

// Entries 0..9 are the table, best first; entry 10 is the working slot of the
// newest result.
struct HighscoreTable {
    std::array<HighscoreEntry, kTablePlaces + 1> entries{};
};

// The byte substitution of the file (its own inverse). It never turns a byte a
// typed name can hold (key codes and the terminating zero) into white space, so
// every name token stays one token.
std::uint8_t SubstituteNameByte(std::uint8_t byte);

// Puts (score limited to 9999, name) into the working slot and sorts all eleven entries by
// descending score with a stable exchange sort: among equal scores the older
// entry stays above. A result below all ten ends in the working slot, unkept.
void EnterResult(HighscoreTable& table, std::int32_t score,
                 const std::array<char, kNameFieldBytes>& name);

// Writes entries 0..9 (scores limited to 9999) in the file format.
void WriteHighscores(std::ostream& out, const HighscoreTable& table);
// Reads the file format. Returns false and leaves `table` unchanged when the text
// is not ten well-formed lines (missing, truncated or damaged file).
bool ReadHighscores(std::istream& in, HighscoreTable& table);

// File versions. Saving writes a temporary file and renames it into place, so a
// failed write never destroys the previous table.
bool LoadHighscoreFile(const std::string& path, HighscoreTable& table);
bool SaveHighscoreFile(const std::string& path, const HighscoreTable& table);

}  // namespace bonus
