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
// printable, in upper case, not only blanks.
bool IsSendableName(const std::string& name);

}  // namespace k3::central
