// The last-resort handling of an unexpected error: the error is appended to the log
// file "k3.log" in the program folder (a header when the file is new, then per error a
// running number, the local time and the message) and the player is told in one of two
// messages.
#pragma once

#include <cstdint>
#include <string>

#include "game/shell/game_texts.h"

namespace k3::shell {

inline constexpr const char* kExceptionLogName = "k3.log";
inline constexpr const char* kGameTitle = "KORVANE 3";

// Addresses named in the two messages (settings of this build).
inline constexpr const char* kGraphicsDriverAddress = "https://www.libsdl.org/";
inline constexpr const char* kSupportAddress = "support@davlo.example";

// Running numbers count on from the highest one in the log and stop at this value; a
// number in the log with more digits than that reads as this value.
inline constexpr uint64_t kMaxRunningNumber = UINT64_MAX;

// Appends one entry; returns the running number it was given (0 when the log could
// not be written). `localTime` is the time text written with the entry.
uint64_t AppendExceptionLog(const std::string& programDir, const std::string& localTime,
                            const std::string& message);

// Where AppendExceptionLog(folder, ...) writes: the folder and "k3.log".
std::string ExceptionLogPath(const std::string& folder);

// The text shown to the player for an error message, in the words' language: the
// display-driver text when the message contains "DIRECT" in any letter case, else the
// general one, which names the log file by the path it has in this run (`logPath`).
std::string ExceptionMessageFor(const GameTexts& words, const std::string& errorMessage,
                                const std::string& logPath);

}  // namespace k3::shell
