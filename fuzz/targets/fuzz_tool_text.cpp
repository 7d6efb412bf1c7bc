// K3TOOL.NL: every entry the reader accepts is written again (scrambled, or plain when
// a text holds a byte that scrambles into a line end) and read back to the same ids
// and texts, in the same order.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/targets/fuzz_check.h"
#include "launcher/tool_text_lines.h"

using namespace k3::launcher;

namespace {

// An entry's line as the file stores it before scrambling: a line break is "|".
std::string EntryLine(const ToolTextLine& entry) {
    std::string line = std::to_string(entry.id) + " ";
    for (const char c : entry.text) line += c == '\r' ? '|' : c;
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<ToolTextLine> read =
        ParseToolTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<ToolTextLine> entries;
    int lastLine = 0;
    for (const ToolTextLine& line : read) {
        K3_FUZZ_CHECK(line.lineNumber > lastLine);
        lastLine = line.lineNumber;
        if (line.kind != ToolTextLine::Kind::Entry) continue;
        K3_FUZZ_CHECK(line.id >= kFirstToolTextId && line.id <= kLastToolTextId);
        K3_FUZZ_CHECK(line.text.size() <= static_cast<size_t>(kMaxToolTextLength));
        // Decoding leaves no marker characters and no line feed of a plain file.
        K3_FUZZ_CHECK(line.text.find_first_of("|_$") == std::string::npos);
        entries.push_back(line);
    }

    bool scrambled = true;
    for (const ToolTextLine& entry : entries) {
        for (const char c : entry.text) {
            const auto byte = static_cast<unsigned char>(c);
            if (static_cast<unsigned char>(byte + kToolTextScrambleAmount) == '\r' ||
                static_cast<unsigned char>(byte + kToolTextScrambleAmount) == '\n') {
                scrambled = false;
            }
        }
    }
    std::string file = scrambled ? "K3 tool texts\r\n" : "ERSTE ZEILE\r\n";
    for (const ToolTextLine& entry : entries) {
        const std::string line = EntryLine(entry);
        if (!scrambled && line.find('\n') != std::string::npos) return 0;  // no plain form
        file += scrambled ? ScrambleToolTextLine(line) : line;
        file += "\r\n";
    }

    const std::vector<ToolTextLine> again = ParseToolTextLines(file);
    K3_FUZZ_CHECK(again.size() == entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        K3_FUZZ_CHECK(again[i].kind == ToolTextLine::Kind::Entry);
        K3_FUZZ_CHECK(again[i].id == entries[i].id);
        K3_FUZZ_CHECK(again[i].text == entries[i].text);
    }
    return 0;
}
