// A small rich-text (RTF) reader for the news view: it keeps paragraphs, line
// breaks and bold, turns the common character escapes into text and skips every
// other control word and every destination group it does not show (font and
// colour tables, pictures, document information, "\*" groups).
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace k3::launcher {

struct RtfRun {
    QString text;  // a line break inside a paragraph is U+2028
    bool bold = false;
};

struct RtfParagraph {
    std::vector<RtfRun> runs;
    QString plainText() const;
};

struct RtfDocument {
    std::vector<RtfParagraph> paragraphs;
    QString plainText() const;  // paragraphs joined by '\n'
};

// Larger inputs are refused: the news text is a few hundred bytes.
constexpr qsizetype kMaxRtfBytes = 4 * 1024 * 1024;

// The document, or nothing when `rtf` is not a complete RTF document: it must
// begin with "{\rtf" and its groups must close exactly.
std::optional<RtfDocument> ConvertRtf(const QByteArray& rtf);

}  // namespace k3::launcher
