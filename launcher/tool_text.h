// The launcher's text table: every caption and message of the launcher is looked
// up by number (1001..2001) in a table filled once from the tool text file
// "K3TOOL.NL" in DATA/. Another language needs only another text file.
//
// File format (Windows-1252, one entry per line): line 1 is a header; when it
// contains "ERSTE ZEILE" the file is plain, otherwise every further line is stored
// scrambled (each byte raised by kToolTextScrambleAmount). An entry reads four
// digits, one separator character and the text. While decoding, "|" becomes a line
// break (CR), "_" and "$" become blanks, "/*" starts a comment; empty lines and
// lines starting with "[" are skipped.
#pragma once

#include "launcher/box_reporter.h"
#include "launcher/tool_text_lines.h"
#include "shared/launcher_data_names.h"

#include <QString>

#include <array>
#include <string>
#include <string_view>

namespace k3::launcher {

// The name of the shipped text file; its extension marks the language.
inline constexpr const char* kToolTextFileName = data_names::kToolTextFile;

class ToolTextTable {
  public:
    // The text stored for `id`; empty when the file did not fill it or `id` is
    // outside 1001..2001.
    QString text(int id) const;

    // Whether the slot of `id` holds a (non-empty) text.
    bool holdsText(int id) const;

    // Stores `text` for `id` (ignored outside 1001..2001).
    void store(int id, const QString& text);

  private:
    std::array<QString, kLastToolTextId - kFirstToolTextId + 1> slots_;
};

// Fills `table` from folder + fileName, reporting every problem through `reporter`
// in the order the lines are read. Never fails: the table keeps what could be read.
void ReadToolTexts(const QString& folder, const QString& fileName, ToolTextTable& table,
                   BoxReporter& reporter);

// `text` with its first "###" replaced by `value`; unchanged without "###".
QString FillPlaceholder(const QString& text, const QString& value);

// A text as a Qt label shows it: the line breaks (CR) of the text file become
// line feeds, which is what Qt breaks lines at.
QString ToolTextForDisplay(const QString& text);

}  // namespace k3::launcher
