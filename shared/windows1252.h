// Windows-1252, the single-byte character set of every text the programs store, draw
// and read: the one table of the code page and the conversions to and from UTF-8.
// Standard C++ only.
//
// The code page leaves five bytes undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D). Callers
// choose how they are treated with UndefinedBytes: record files must survive a round
// trip through UTF-8 byte for byte, while typed and drawn text has no use for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace k3::text {

enum class UndefinedBytes {
    // An undefined byte is the control character of the same number (U+0081 ...) and
    // back, so every byte string gives valid UTF-8 and returns unchanged.
    kAsControlCharacters,
    // An undefined byte reads as U+FFFD, and no character is written as one.
    kAsNoCharacter,
};

// The character of a byte.
char32_t CodePointOf1252(std::uint8_t byte, UndefinedBytes undefined);
// The byte of a character; -1 when the code page has none.
int Windows1252ByteOf(char32_t code_point, UndefinedBytes undefined);

// Decodes the UTF-8 character at *pos and advances *pos past it. A broken, cut-off or
// overlong sequence gives U+FFFD and advances by one byte. *pos must be < text.size().
char32_t NextUtf8CodePoint(std::string_view text, std::size_t* pos);

// Windows-1252 bytes to UTF-8.
std::string Windows1252ToUtf8(std::string_view text, UndefinedBytes undefined);

// UTF-8 to Windows-1252. Characters the code page cannot hold, and bytes that are not
// valid UTF-8, become `replacement`.
std::string Utf8ToWindows1252(std::string_view text, UndefinedBytes undefined,
                              char replacement = '?');

// Upper case of a Windows-1252 text as the system's upper-case conversion gives it:
// a-z, the accented small letters (not ß, which has no single-letter capital), and
// š œ ž ÿ to Š Œ Ž Ÿ.
std::string UpperCase1252(std::string_view text);

}  // namespace k3::text
