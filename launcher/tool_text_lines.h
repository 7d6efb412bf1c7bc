// The bytes of the tool text file (K3TOOL.NL) taken apart into its entries, without
// any window library, so that the launcher's table and the fuzz target share one
// reading of the file (the format is described in launcher/tool_text.h).
//
// Every line after the header gives at most one result, in file order; empty lines,
// lines that are empty once decoded and lines starting with "[" give none.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace k3::launcher {

constexpr int kFirstToolTextId = 1001;
constexpr int kLastToolTextId = 2001;
constexpr int kMaxToolTextLength = 255;
// Far beyond a full table (1001 texts of at most 255 characters with their numbers);
// a longer file is damaged and not read at all.
constexpr std::size_t kMaxToolTextFileBytes = std::size_t{4} << 20;

// Amount by which every byte of a scrambled line is raised (wrapping within
// 8 bits). Small enough that no text byte turns into a line end.
constexpr unsigned char kToolTextScrambleAmount = 5;

struct ToolTextLine {
    enum class Kind {
        Entry,       // `id` (1001..2001) with `text`
        BadLine,     // the identifier field is not a number; `text` is the decoded line
        IdOutOfRange // `id` is a number outside 1001..2001
    };
    Kind kind = Kind::Entry;
    int lineNumber = 0;  // 1 for the first line after the header
    int id = 0;
    std::string text;    // Windows-1252; an entry's text holds at most 255 bytes
};

// The results of every line of `bytes` (lines ended by CR LF, LF or CR).
std::vector<ToolTextLine> ParseToolTextLines(std::string_view bytes);

// The stored form of one line of a scrambled file (for writers of such files).
std::string ScrambleToolTextLine(std::string_view line);

}  // namespace k3::launcher
