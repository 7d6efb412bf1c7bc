// Conversion between Unicode text and the Windows-1252 single-byte code page the
// programs store their texts in.
#pragma once

#include <cstdint>
#include <string>

namespace k3::platform {

// The Windows-1252 byte of a Unicode code point; 0 when it has none.
std::uint8_t Cp1252FromCodePoint(char32_t code_point);
// The Unicode code point of a Windows-1252 byte (undefined bytes map to U+FFFD).
char32_t CodePointFromCp1252(std::uint8_t byte);

// Decodes the first UTF-8 character of text starting at *pos, advancing *pos.
// Returns U+FFFD for a malformed sequence (advancing by one byte).
char32_t NextUtf8CodePoint(const std::string& text, std::size_t* pos);

// Whole-string conversions; characters without a Windows-1252 byte become '?'.
std::string Cp1252FromUtf8(const std::string& utf8);
std::string Utf8FromCp1252(const std::string& cp1252);

}  // namespace k3::platform
