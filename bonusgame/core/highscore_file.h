// The highscore file "high.dat": its text format, a reader that keeps what is sound
// in a damaged file, and the writes that never destroy what was stored.
//
// The file is text: ten lines, best first, each "<name token> <score>\n". The name
// token is the first 10 bytes of the 12-byte name field (name, terminating zero and
// the bytes after it) passed through a byte substitution that is its own inverse;
// the score is written as kScoreObfuscation minus the score. Both only keep the
// file from being read or edited by hand. A typed name holds key codes up to 123,
// and the substitution turns each of them into a byte of 0x80 or above, so a name
// token never holds white space and every line is exactly 10 bytes, a blank, a
// number and a line feed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "bonusgame/core/highscore_table.h"

namespace bonus {

constexpr int kNameTokenBytes = 10;
constexpr std::int32_t kScoreObfuscation = 73939;
// No table file is longer than ten lines of 24 bytes; reading stops here so a huge
// file costs no more than a sound one.
constexpr std::size_t kMaxHighscoreFileBytes = 4096;

// The byte substitution of the file (its own inverse). It never turns a byte a
// typed name can hold (key codes and the terminating zero) into white space, so
// every name token stays one token.
std::uint8_t SubstituteNameByte(std::uint8_t byte);

// Writes entries 0..9 (scores limited to 9999) in the file format.
void WriteHighscores(std::ostream& out, const HighscoreTable& table);

struct HighscoreReadResult {
    enum class Status {
        kComplete,  // ten sound lines and nothing else
        kDamaged,   // something is wrong at or after entry `entries`
        kMissing,   // the file cannot be opened; the table is unchanged
    };
    Status status = Status::kMissing;
    // Entries taken from the file: the lines before the first damaged one.
    int entries = 0;
    // For kDamaged: what is wrong, in words ("line 4: the score is not a number").
    std::string problem;

    bool complete() const { return status == Status::kComplete; }
    bool damaged() const { return status == Status::kDamaged; }
};

// Reads at most kMaxHighscoreFileBytes of the file format. Entries 0..n-1 of the
// table become the n sound lines before the first damaged one (a line that is cut
// short, a name token with white space, a score that is not a whole number of 32
// bits); the places after them are emptied. Scores above 9999 read as 9999. Anything
// but white space after the tenth line, or a longer file, counts as damage too.
HighscoreReadResult ReadHighscores(std::istream& in, HighscoreTable& table);
// A missing file gives kMissing; one that is there but cannot be opened counts as
// damaged (with an empty table), so it is kept before being written over.
HighscoreReadResult LoadHighscoreFile(const std::string& path, HighscoreTable& table);

// Writes the table to a temporary file beside `path` and renames it into place, so
// a failed write never destroys the previous file. On failure the reason is put
// into *error.
bool SaveHighscoreFile(const std::string& path, const HighscoreTable& table,
                       std::string* error = nullptr);

// Where a damaged table file is kept before it is first written over.
std::string DamagedCopyPath(const std::string& path);
// Keeps the file at `path` as DamagedCopyPath(path), replacing an older copy (one
// copy only). It is linked, not copied, where the file system allows, so a huge
// file costs nothing. Succeeds when there is no file at `path` any more.
bool KeepDamagedCopy(const std::string& path, std::string* error = nullptr);

}  // namespace bonus
