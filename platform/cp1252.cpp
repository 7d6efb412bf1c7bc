/*
 * Converts text between UTF-8 and Windows-1252 one character at a time. Bytes below 0x80 and from
 * 0xA0 to 0xFF stand for the code point of the same value, and only 0x80..0x9F go through the
 * kHighControls table, which is searched linearly in the reverse direction. Cp1252FromUtf8 decodes
 * with NextUtf8CodePoint and writes '?' for whatever has no byte, while Utf8FromCp1252 maps each
 * byte and encodes it with AppendUtf8.
 */
#include "platform/cp1252.h"

#include <array>

namespace k3::platform {
namespace {

// Code points of the bytes 0x80..0x9F; 0 marks the five undefined bytes.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Encodes by range: 1 byte below 0x80, 2 below 0x800, 3 below 0x10000 and otherwise 4; U+FFFD, for
// example, takes 3 bytes.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::uint8_t Cp1252FromCodePoint(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<std::uint8_t>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        // Zero entries are skipped, so code point 0 never matches here; a code point found at
        // index i gives byte 0x80 + i.
        if (kHighControls[i] != 0 && kHighControls[i] == cp) {
            return static_cast<std::uint8_t>(0x80 + i);
        }
    }
    // 0 doubles as "no byte" and as the byte of U+0000, which callers tell apart by checking the
    // code point.
    return 0;
}

char32_t CodePointFromCp1252(std::uint8_t byte) {
    if (byte < 0x80 || byte >= 0xA0) return byte;
    const char32_t cp = kHighControls[byte - 0x80];
    return cp != 0 ? cp : 0xFFFD;
}

char32_t NextUtf8CodePoint(const std::string& text, std::size_t* pos) {
    const std::size_t start = *pos;
    // Reads text[*pos], so the caller must keep *pos below text.size().
    const auto b0 = static_cast<unsigned char>(text[start]);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        *pos = start + 1;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        *pos = start + 1;
        return 0xFFFD;
    }
    // Catches a sequence that runs past the end: a lone 0xC3 in the last position has start + 1 ==
    // size, so it yields U+FFFD.
    if (start + extra >= text.size()) {
        *pos = start + 1;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(text[start + i]);
        if ((b & 0xC0) != 0x80) {
            *pos = start + 1;
            return 0xFFFD;
        }
        // Each continuation byte adds 6 bits.
        cp = (cp << 6) | (b & 0x3F);
    }
    *pos = start + 1 + extra;
    return cp;
}

std::string Cp1252FromUtf8(const std::string& utf8) {
    std::string out;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = NextUtf8CodePoint(utf8, &pos);
        const std::uint8_t b = Cp1252FromCodePoint(cp);
        // The cp == 0 test keeps a real NUL as byte 0 instead of turning it into '?'.
        out += (b != 0 || cp == 0) ? static_cast<char>(b) : '?';
    }
    return out;
}

std::string Utf8FromCp1252(const std::string& cp1252) {
    std::string out;
    // Undefined bytes become U+FFFD, so this direction never fails.
    for (char ch : cp1252) AppendUtf8(out, CodePointFromCp1252(static_cast<std::uint8_t>(ch)));
    return out;
}

}  // namespace k3::platform
