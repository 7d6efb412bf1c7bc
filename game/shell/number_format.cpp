/*
 * Formats integers as display text: grouped thousands, zero-padded fields, and
 * hours:minutes.seconds durations built from PadNumber.
 */
#include "game/shell/number_format.h"

namespace k3::shell {

std::string FormatThousands(int64_t n, char separator) {
    if (n < 0) {
        // The magnitude of INT64_MIN does not fit; such values never reach a display.
        if (n == INT64_MIN) return std::to_string(n);
        return "-" + FormatThousands(-n, separator);
    }
    std::string digits = std::to_string(n);
    const size_t len = digits.size();
    if (len >= 4 && len <= 8) digits.insert(len - 3, 1, separator);
    // Uses the length from before the first insertion, which only added a character to its right:
    // 1234567 becomes "1234.567", then "1.234.567".
    if (len >= 7 && len <= 8) digits.insert(len - 6, 1, separator);
    return digits;
}

std::string PadNumber(int64_t n, int digits) {
    std::string text = std::to_string(n);
    if (digits > 0 && text.size() < static_cast<size_t>(digits)) {
        text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
    }
    return text;
}

std::string FormatDuration(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // Hours are not capped: 360000 seconds gives "100:00.00".
    return PadNumber(seconds / 3600, 2) + ":" + PadNumber((seconds % 3600) / 60, 2) + "." +
           PadNumber(seconds % 60, 2);
}

}  // namespace k3::shell
