// Checking one upload record as it arrives on the server: the size, the magic, the
// fixed fields, the check value, and every field of every sent category within what a
// game of that category can produce. Anything else is a damaged or forged upload and is
// refused as a whole, so a forged result never reaches the central list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/upload_record.h"

namespace k3::central {

// The game clamps the score on its panel and in its tables to eight digits.
constexpr int32_t kMaxScore = 99'999'999;
// A LIMIT game lasts 45 minutes and cannot be saved.
constexpr int32_t kLimitGameSeconds = 2'700;
// Playing seconds beyond this are stored as 0 by the game (about 146 days).
constexpr int32_t kMaxPlayingSeconds = 12'600'000;
// Levels go on "for the points" after the last table row; no game gets near this.
constexpr int32_t kMaxLevelReached = 100'000;
constexpr int32_t kMaxSaveCount = 1'000'000;
// Entries carry the player's local time; a clock up to a day ahead of the server's
// (time zones) is not a forgery.
constexpr double kFutureToleranceDays = 1.0;
// No result of the game is dated before 2000-01-01 (as a day count).
constexpr double kFirstGameDay = 36'526.0;

// What a second of play can give at most, from the rules. The frame tick is 16 ms, so
// at most 63 ticks fall into a second, and a laid stone keeps the board busy until it has
// landed, at least one tick: at most 63 stones a second, each worth at most 800 points
// (a double crossing) plus a speed bonus of 58.
constexpr int32_t kMaxStonesPerSecond = 63;
constexpr int32_t kMaxPointsPerStone = 800 + 58;
// A level cannot end before an animation of at least 40 ticks has run (the starting
// joker fades in over 43 ticks; a CLEAR level needs a crossing, 61 ticks or more, or a
// star, 40 ticks): fewer than 2 levels a second.
constexpr int32_t kMaxLevelsPerSecond = 2;
// The playing-seconds timer counts whole seconds and starts anew with every board, so a
// result may show up to this much less than was played.
constexpr int32_t kSecondsSlack = 1;
// A finished normal level gives its remaining time x 10, at most 1,200 s x 10; a
// finished LIMIT level n gives n x 1,000.
constexpr int32_t kMaxNormalLevelBonus = 12'000;
constexpr int32_t kLimitLevelBonusStep = 1'000;

// Why `e` (a sent result of `category`) cannot come from a game in its playing seconds,
// or "": more levels or more points than that time can give.
std::string ImplausibleForTime(const k3::records::TUploadEntry& e, int category);

// Why `name` (Windows-1252) is refused as one that can pass for another, or "": blanks
// at either end, a no-break space, a soft hyphen.
std::string InvisibleCharacterFault(const std::string& name);

// The form two names share when they differ only in blanks: no blank at either end, no
// run of blanks inside, no no-break space or soft hyphen. Names with the same look-alike
// key and different bytes look the same in a list.
std::string LookalikeKey(const std::string& name);

struct UploadVerdict {
    bool Accepted = false;
    // Why the upload was refused, in words for the log; empty when accepted.
    std::string Reason;
    // Set when the bytes decoded (also for most refusals, so the log can name the player).
    bool Decoded = false;
    k3::records::TUploadRecord Record;
};

// `now` is the server's date and time as a day count.
UploadVerdict CheckUpload(const uint8_t* data, size_t size, double now);

// True for a player name the launcher can send: 1 to 25 Windows-1252 characters, all
// printable, in upper case, not only blanks. (The check refuses more: see
// InvisibleCharacterFault.)
bool IsSendableName(const std::string& name);

}  // namespace k3::central
