// A small rich-text (RTF) reader for the news text: it keeps paragraphs, line breaks
// and bold, turns the common character escapes into text and skips every other
// control word and every destination group it does not show (font and colour
// tables, pictures, document information, "\*" groups).
//
// The conversion takes time in proportion to the input (every byte is looked at a
// bounded number of times, text is appended), and input longer than the given limit
// is refused like a damaged document.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace k3::exchange {

// The news text is a few hundred bytes; anything beyond this is not a news text.
constexpr size_t kMaxNewsBytes = 64 * 1024;

struct RtfRun {
    std::string text;  // UTF-8; a line break inside a paragraph is U+2028
    bool bold = false;
};

struct RtfParagraph {
    std::vector<RtfRun> runs;
    std::string plainText() const;
};

struct RtfDocument {
    std::vector<RtfParagraph> paragraphs;
    std::string plainText() const;  // paragraphs joined by '\n'
};

// The document, or nothing when `rtf` is longer than `maxBytes` or not a complete RTF
// document: it must begin with "{\rtf" and its groups must close exactly.
std::optional<RtfDocument> ConvertRtf(std::string_view rtf, size_t maxBytes = kMaxNewsBytes);

}  // namespace k3::exchange
