// Windows-1252, the character set of every text in the record files.
#pragma once

#include <string>
#include <string_view>

namespace k3::records {

// Windows-1252 bytes to UTF-8. The five codes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same number,
// so every byte string gives valid UTF-8.
std::string Windows1252ToUtf8(std::string_view text);

// UTF-8 to Windows-1252. Characters the code page cannot hold, and bytes that are not
// valid UTF-8, become `replacement`.
std::string Utf8ToWindows1252(std::string_view text, char replacement = '?');

// Upper case of a Windows-1252 text as the system's upper-case conversion gives it:
// a-z, the accented small letters (not ß, which has no single-letter capital), and
// š œ ž ÿ to Š Œ Ž Ÿ.
std::string UpperCase1252(std::string_view text);

}  // namespace k3::records
