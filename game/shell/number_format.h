// Number texts written with the bitmap fonts: grouped thousands, zero padding and
// playing durations. The results contain only characters the fonts can draw.
#pragma once

#include <cstdint>
#include <string>

namespace k3::shell {

// Decimal text of n (n >= 0) with `separator` before the last three digits when it has
// 4 to 6 digits and before the last three and six when it has 7 or 8 digits; numbers of
// 9 or more digits stay ungrouped. Negative numbers are written as "-" and their
// grouped magnitude (callers pass clamped values; this only keeps odd input readable).
std::string FormatThousands(int64_t n, char separator);

// Decimal text of n with "0" put in front until it has at least `digits` characters.
std::string PadNumber(int64_t n, int digits);

// hours:minutes.seconds, each part at least two digits: 3725 -> "01:02.05".
// Negative input is treated as 0.
std::string FormatDuration(int64_t seconds);

}  // namespace k3::shell
