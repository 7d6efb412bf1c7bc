/*
 * Maps between Windows-1252 bytes and Unicode code points and converts whole strings in both
 * directions through those mappings. Only 0x80..0x9F need the table; other bytes equal their code
 * point. The UndefinedBytes choice is applied in both single-character mappings, so the string
 * conversions behave the same way. UpperCase1252 works on the bytes themselves, with no locale
 * involved.
 */
#include "shared/windows1252.h"

namespace k3::text {

namespace {

// Unicode code points of 0x80..0x9F; the rest of the code page equals Latin-1. The
// five undefined bytes hold the control character of their own number.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t kReplacementCharacter = 0xFFFD;

// True for the code points the table holds for an undefined byte.
constexpr bool IsUndefinedSlot(char32_t cp) {
    // The table holds a value in 0x80..0x9F only at an undefined byte, where it is the byte's own
    // number, so the range test identifies those slots.
    return cp >= 0x80 && cp < 0xA0;
}

// Encodes up to three bytes only; this is enough because U+FFFD and every table entry lie below
// 0x10000. For example, 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

char32_t CodePointOf1252(std::uint8_t byte, UndefinedBytes undefined) {
    // Bytes outside 0x80..0x9F are their own code point, for example 0xDF gives U+00DF.
    if (byte < 0x80 || byte >= 0xA0) return byte;
    const char32_t cp = kHighControls[byte - 0x80];
    if (IsUndefinedSlot(cp) && undefined == UndefinedBytes::kAsNoCharacter) {
        return kReplacementCharacter;
    }
    return cp;
}

int Windows1252ByteOf(char32_t cp, UndefinedBytes undefined) {
    // The inverse of the fast path in CodePointOf1252: ASCII and 0xA0..0xFF map straight back.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    // In no-character mode, any code point in 0x80..0x9F is refused before the search, so the
    // undefined bytes are never produced.
    if (IsUndefinedSlot(cp) && undefined == UndefinedBytes::kAsNoCharacter) return -1;
    // A linear search of the 32 entries; in control-character mode U+0081 finds its own slot and
    // gives byte 0x81.
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == cp) return 0x80 + i;
    }
    return -1;
}

char32_t NextUtf8CodePoint(std::string_view text, std::size_t* pos) {
    const std::size_t start = *pos;
    const auto lead = static_cast<std::uint8_t>(text[start]);
    // The lead byte's high bits give the number of continuation bytes: 110xxxxx one, 1110xxxx two,
    // 11110xxx three; a stray continuation byte or 0xF8 and above gives -1.
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x6  ? 1
                      : (lead >> 4) == 0xE  ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    *pos = start + 1;
    // The last continuation byte would sit at start + extra, so it must be below size; for "A\xC3"
    // at position 1, 1 + 1 >= 2 fails.
    if (extra < 0 || start + static_cast<std::size_t>(extra) >= text.size()) {
        return kReplacementCharacter;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    char32_t cp = extra == 0 ? lead : (lead & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<std::uint8_t>(text[start + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) return kReplacementCharacter;
        cp = (cp << 6) | (next & 0x3F);
    }
    constexpr char32_t kSmallest[4] = {0, 0x80, 0x800, 0x10000};
    // For example, C0 81 decodes to 1, below the 0x80 a two-byte form needs, so it is rejected.
    if (cp < kSmallest[extra]) return kReplacementCharacter;  // overlong form
    *pos = start + 1 + static_cast<std::size_t>(extra);
    return cp;
}

std::string Windows1252ToUtf8(std::string_view text, UndefinedBytes undefined) {
    std::string out;
    // Only a hint: a byte can take up to three UTF-8 bytes, and the string grows as needed.
    out.reserve(text.size() * 2);
    for (char c : text) AppendUtf8(out, CodePointOf1252(static_cast<std::uint8_t>(c), undefined));
    return out;
}

std::string Utf8ToWindows1252(std::string_view text, UndefinedBytes undefined,
                              char replacement) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // NextUtf8CodePoint advances pos by at least one byte, so the loop always ends; a refused
        // character (-1) becomes the replacement byte.
        const int byte = Windows1252ByteOf(NextUtf8CodePoint(text, &pos), undefined);
        out += byte < 0 ? replacement : static_cast<char>(byte);
    }
    return out;
}

// Works on bytes, not through the C locale, so the result is the same on every system.
std::string UpperCase1252(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        auto b = static_cast<std::uint8_t>(c);
        if (b >= 'a' && b <= 'z') {
            b = static_cast<std::uint8_t>(b - 32);
        } else if (b >= 0xE0 && b <= 0xFE && b != 0xF7) {
            b = static_cast<std::uint8_t>(b - 32);
        } else if (b == 0x9A || b == 0x9C || b == 0x9E) {
            b = static_cast<std::uint8_t>(b - 16);
        } else if (b == 0xFF) {
            // 0xFF has no capital at distance 32, so it is mapped to 0x9F directly.
            b = 0x9F;
        }
        c = static_cast<char>(b);
    }
    return out;
}

}  // namespace k3::text
