/*
 * Turns the raw bytes of the tool text file into at most one result per line. The bytes are split
 * into lines, the header line decides whether the rest is unscrambled, and each further line is
 * decoded and its first four bytes are parsed as the identifier. The header itself is never
 * decoded or reported; only its raw bytes are searched for the plain marker. ScrambleToolTextLine
 * undoes the unscrambling step, so a writer can produce lines that this reader accepts.
 */
#include "launcher/tool_text_lines.h"

namespace k3::launcher {
namespace {

// Searched for in the undecoded header; if it appears nowhere in that line, every further line is
// read as scrambled.
const char kPlainMarker[] = "ERSTE ZEILE";

// Splits at CR LF, LF or CR. A final line end does not start another line.
std::vector<std::string> SplitLines(std::string_view data) {
    // Empty lines between two line ends are kept, so an index into the result stays equal to the
    // line number: "a\n\nb" gives "a", "", "b".
    std::vector<std::string> lines;
    std::string current;
    for (size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            // CR LF counts as one line end, while a lone CR or a lone LF each ends a line.
            if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

// Removes blanks and control characters (codes up to 32) from both ends.
std::string TrimBlanksAndControls(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ') ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
    return text.substr(begin, end - begin);
}

void DecodeLine(std::string& line, bool scrambled) {
    for (char& c : line) {
        // Lowering by the scramble amount wraps within 8 bits: a stored byte 0x03 becomes 0xFE.
        if (scrambled) c = static_cast<char>(static_cast<unsigned char>(c) - kToolTextScrambleAmount);
    }
    for (char& c : line) {
        if (c == '|') {
            c = '\r';
        } else if (c == '_' || c == '$') {
            c = ' ';
        }
    }
    const size_t comment = line.find("/*");
    if (comment != std::string::npos) line = TrimBlanksAndControls(line.substr(0, comment));
}

// Decimal conversion of the identifier field: leading blanks, an optional sign,
// then nothing but digits (at least one).
bool ParseIdentifier(std::string_view field, int& number) {
    size_t pos = 0;
    while (pos < field.size() && field[pos] == ' ') ++pos;
    bool negative = false;
    if (pos < field.size() && (field[pos] == '+' || field[pos] == '-')) {
        negative = field[pos] == '-';
        ++pos;
    }
    // A field of only blanks, or of blanks and a sign, is no identifier.
    if (pos == field.size()) return false;
    int value = 0;
    for (; pos < field.size(); ++pos) {
        if (field[pos] < '0' || field[pos] > '9') return false;
        value = value * 10 + (field[pos] - '0');
    }
    number = negative ? -value : value;
    return true;
}

}  // namespace

std::vector<ToolTextLine> ParseToolTextLines(std::string_view bytes) {
    std::vector<ToolTextLine> results;
    const std::vector<std::string> lines = SplitLines(bytes);
    if (lines.empty()) return results;
    const bool scrambled = lines.front().find(kPlainMarker) == std::string::npos;
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (!line.empty()) DecodeLine(line, scrambled);
        if (line.empty() || line.front() == '[') continue;

        ToolTextLine result;
        // The index into the split lines, so the header is 0 and skipped empty lines still count.
        result.lineNumber = static_cast<int>(i);
        // The identifier is bytes 0 to 3, byte 4 is the separator and the text starts at byte 5,
        // so "1001 Start" gives 1001 and "Start". A line shorter than four bytes is parsed as it
        // stands: "12" is an out-of-range id, and a line of three blanks is a BadLine.
        if (!ParseIdentifier(std::string_view(line).substr(0, 4), result.id)) {
            result.kind = ToolTextLine::Kind::BadLine;
            result.text = std::move(line);
        } else if (result.id < kFirstToolTextId || result.id > kLastToolTextId) {
            result.kind = ToolTextLine::Kind::IdOutOfRange;
        } else {
            result.kind = ToolTextLine::Kind::Entry;
            // The text is capped at 255 bytes; a line of exactly five bytes gives an entry with an
            // empty text.
            if (line.size() > 5) result.text = line.substr(5, static_cast<size_t>(kMaxToolTextLength));
        }
        results.push_back(std::move(result));
    }
    return results;
}

std::string ScrambleToolTextLine(std::string_view line) {
    std::string stored(line);
    for (char& c : stored) {
        c = static_cast<char>(static_cast<unsigned char>(c) + kToolTextScrambleAmount);
    }
    return stored;
}

}  // namespace k3::launcher
