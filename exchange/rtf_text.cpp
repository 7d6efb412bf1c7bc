#include "exchange/rtf_text.h"

#include "shared/windows1252.h"

#include <array>

namespace k3::exchange {
namespace {

// Nesting deeper than this rejects the whole document, which bounds the stack of saved group
// states.
constexpr int kMaxGroupDepth = 512;
constexpr size_t kMaxControlWordLength = 32;
const char kLineSeparator[] = "\xE2\x80\xA8";  // U+2028
constexpr unsigned kReplacementCharacter = 0xFFFD;

struct GroupState {
    bool bold = false;
    bool skip = false;    // inside a destination that is not shown
    int unicodeSkip = 1;  // \ucN: characters that follow a \uN as its fallback
};

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A control word from this list starts a destination whose whole group is hidden, because skip
// lasts until the group's closing brace restores the saved state.
bool IsSkippedDestination(std::string_view word) {
    static constexpr std::string_view kDestinations[] = {
        "fonttbl",      "colortbl",  "stylesheet", "info",
        "pict",         "header",    "headerl",    "headerr",
        "headerf",      "footer",    "footerl",    "footerr",
        "footerf",      "footnote",  "object",     "fldinst",
        "xe",           "tc",        "themedata",  "colorschememapping",
        "latentstyles", "datastore", "listtable",  "listoverridetable",
        "rsidtbl",      "generator", "filetbl",    "revtbl",
        "xmlnstbl",     "pgdsctbl",  "mmathPr",    "nonshppict",
        "bkmkstart",    "bkmkend"};
    for (const std::string_view destination : kDestinations) {
        if (word == destination) return true;
    }
    return false;
}

// UTF-8 of every Windows-1252 byte, made once.
const std::array<std::string, 256>& Utf8OfByte() {
    // Filled on the first call, one single-byte conversion per entry, so appendByte needs only an
    // index lookup.
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> made;
        for (int byte = 0; byte < 256; ++byte) {
            const char raw = static_cast<char>(byte);
            made[static_cast<size_t>(byte)] = k3::text::Windows1252ToUtf8(std::string_view(&raw, 1), k3::text::UndefinedBytes::kAsControlCharacters);
        }
        return made;
    }();
    return table;
}

// UTF-8 encoding by code point range; for example the em dash 0x2014 becomes the bytes E2 80 94.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool IsHighSurrogate(unsigned code) {
    return code >= 0xD800 && code <= 0xDBFF;
}
bool IsLowSurrogate(unsigned code) {
    return code >= 0xDC00 && code <= 0xDFFF;
}

class RtfReader {
  public:
    explicit RtfReader(std::string_view rtf) : in_(rtf) {}

    // Reading stops at the brace that closes the outermost group, and bytes after it are ignored.
    // Bare CR and LF are skipped because line breaks in the RTF source are not text.
    std::optional<RtfDocument> read() {
        if (in_.substr(0, 5) != "{\\rtf") return std::nullopt;
        std::vector<GroupState> stack;
        GroupState state;
        bool closed = false;
        while (pos_ < in_.size() && !closed) {
            const char c = in_[pos_++];
            if (c == '{') {
                if (static_cast<int>(stack.size()) >= kMaxGroupDepth) return std::nullopt;
                stack.push_back(state);
                pendingSkip_ = 0;
            } else if (c == '}') {
                if (stack.empty()) return std::nullopt;
                state = stack.back();
                stack.pop_back();
                pendingSkip_ = 0;
                closed = stack.empty();
            } else if (c == '\\') {
                readControl(state);
            } else if (c == '\r' || c == '\n') {
                continue;
            } else {
                appendByte(state, static_cast<unsigned char>(c));
            }
        }
        if (!closed) return std::nullopt;
        endParagraph(/*keepEmpty=*/false);
        return std::move(document_);
    }

  private:
    // Parses one control word with its optional signed parameter and the single blank that ends
    // it, or hands a non-letter to readControlSymbol; a backslash at the very end of the input is
    // dropped.
    void readControl(GroupState& state) {
        if (pos_ >= in_.size()) return;
        const char c = in_[pos_];
        if (!IsLetter(c)) {
            ++pos_;
            readControlSymbol(state, c);
            return;
        }
        const size_t wordStart = pos_;
        while (pos_ < in_.size() && IsLetter(in_[pos_]) && pos_ - wordStart < kMaxControlWordLength) {
            ++pos_;
        }
        const std::string_view word = in_.substr(wordStart, pos_ - wordStart);
        bool hasParameter = false;
        bool negative = false;
        long parameter = 0;
        if (pos_ < in_.size() && in_[pos_] == '-') {
            negative = true;
            ++pos_;
        }
        int digits = 0;
        while (pos_ < in_.size() && IsDigit(in_[pos_])) {
            if (digits < 10) parameter = parameter * 10 + (in_[pos_] - '0');
            ++digits;
            ++pos_;
            hasParameter = true;
        }
        if (negative) parameter = -parameter;
        // The blank only delimits the control word and is not part of the text.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        controlWord(state, word, hasParameter, parameter);
    }

    void readControlSymbol(GroupState& state, char symbol) {
        switch (symbol) {
            case '\\':
            case '{':
            case '}':
                appendByte(state, static_cast<unsigned char>(symbol));
                break;
            // \'hh inserts the Windows-1252 byte with that hex value; without two hex digits
            // nothing is inserted and the characters that follow are read as text.
            case '\'': {
                if (pos_ + 1 < in_.size()) {
                    const int high = HexValue(in_[pos_]);
                    const int low = HexValue(in_[pos_ + 1]);
                    if (high >= 0 && low >= 0) {
                        pos_ += 2;
                        appendByte(state, static_cast<unsigned char>(high * 16 + low));
                    }
                }
                break;
            }
            case '~':
                appendCode(state, 0x00A0);
                break;
            case '_':
                appendCode(state, '-');
                break;
            // \* marks a destination to hide: the rest of the current group shows nothing.
            case '*':
                state.skip = true;
                break;
            // A backslash followed by CR or LF acts as a paragraph mark.
            case '\r':
            case '\n':
                if (!state.skip) endParagraph(/*keepEmpty=*/true);
                break;
            default:  // \- (optional hyphen), \| and the other symbols show nothing
                break;
        }
    }

    void controlWord(GroupState& state, std::string_view word, bool hasParameter, long parameter) {
        if (word == "uc") {
            state.unicodeSkip = hasParameter && parameter >= 0 ? static_cast<int>(parameter) : 1;
            return;
        }
        if (IsSkippedDestination(word)) {
            state.skip = true;
            return;
        }
        // Inside a hidden destination no other control word has any effect, so bold changes and
        // paragraph marks there are lost.
        if (state.skip) return;
        if (word == "par" || word == "sect" || word == "page") {
            endParagraph(/*keepEmpty=*/true);
        } else if (word == "line") {
            append(state, kLineSeparator);
        } else if (word == "tab") {
            appendCode(state, '\t');
        } else if (word == "b") {
            // \b and \b1 turn bold on, \b0 turns it off.
            state.bold = !hasParameter || parameter != 0;
        } else if (word == "plain") {
            state.bold = false;
        } else if (word == "u" && hasParameter) {
            const long code = parameter < 0 ? parameter + 65536 : parameter;
            appendUnicode(state, static_cast<unsigned>(code & 0xFFFF));
            // Set after the character was added, so the next unicodeSkip characters, the fallback
            // text for readers without Unicode, are dropped by append.
            pendingSkip_ = state.unicodeSkip;
        } else if (word == "emdash") {
            appendCode(state, 0x2014);
        } else if (word == "endash") {
            appendCode(state, 0x2013);
        } else if (word == "bullet") {
            appendCode(state, 0x2022);
        } else if (word == "lquote") {
            appendCode(state, 0x2018);
        } else if (word == "rquote") {
            appendCode(state, 0x2019);
        } else if (word == "ldblquote") {
            appendCode(state, 0x201C);
        } else if (word == "rdblquote") {
            appendCode(state, 0x201D);
        } else if (word == "emspace" || word == "enspace" || word == "qmspace") {
            appendCode(state, ' ');
        }
        // Every other control word changes nothing that the view shows.
    }

    void appendByte(const GroupState& state, unsigned char byte) {
        append(state, Utf8OfByte()[byte]);
    }

    // One \uN value: a high surrogate waits for the low one that completes the
    // character; a half without its partner becomes U+FFFD (the text stays UTF-8).
    void appendUnicode(const GroupState& state, unsigned code) {
        if (IsLowSurrogate(code) && highSurrogate_ != 0 && pendingSkip_ == 0 && !state.skip) {
            const unsigned high = highSurrogate_;
            highSurrogate_ = 0;
            appendCode(state, 0x10000 + ((high - 0xD800) << 10) + (code - 0xDC00));
        } else if (IsHighSurrogate(code)) {
            if (pendingSkip_ > 0 || state.skip) {
                append(state, {});  // consumes one fallback character like any other
                return;
            }
            // A high half still waiting from before has no partner now and becomes U+FFFD first.
            flushHighSurrogate();
            highSurrogate_ = code;
            highSurrogateBold_ = state.bold;
        } else if (IsLowSurrogate(code)) {
            appendCode(state, kReplacementCharacter);
        } else {
            appendCode(state, code);
        }
    }

    void flushHighSurrogate() {
        if (highSurrogate_ == 0) return;
        highSurrogate_ = 0;
        std::string utf8;
        AppendUtf8(utf8, kReplacementCharacter);
        appendText(highSurrogateBold_, utf8);
    }

    void appendCode(const GroupState& state, unsigned code) {
        std::string utf8;
        AppendUtf8(utf8, code);
        append(state, utf8);
    }

    // One character (as UTF-8) into the current paragraph.
    void append(const GroupState& state, std::string_view character) {
        // Fallback characters are swallowed before the skip check, so they count down even inside
        // a hidden group.
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (state.skip) return;
        // Any character that really reaches the text first resolves a waiting high surrogate, so
        // the U+FFFD lands before this character.
        flushHighSurrogate();
        appendText(state.bold, character);
    }

    void appendText(bool bold, std::string_view character) {
        std::vector<RtfRun>& runs = current_.runs;
        // Consecutive characters of the same weight share a run; a change of bold opens a new one.
        if (runs.empty() || runs.back().bold != bold) runs.push_back(RtfRun{{}, bold});
        runs.back().text.append(character);
    }

    // A paragraph mark always ends a paragraph, even an empty one; the text after
    // the last mark becomes a paragraph only when it holds something.
    void endParagraph(bool keepEmpty) {
        flushHighSurrogate();
        if (keepEmpty || !current_.runs.empty()) document_.paragraphs.push_back(std::move(current_));
        current_ = RtfParagraph{};
    }

    std::string_view in_;
    size_t pos_ = 0;
    int pendingSkip_ = 0;
    unsigned highSurrogate_ = 0;  // a \uN high half waiting for its low half
    bool highSurrogateBold_ = false;
    RtfParagraph current_;
    RtfDocument document_;
};

}  // namespace

std::string RtfParagraph::plainText() const {
    std::string text;
    for (const RtfRun& run : runs) text += run.text;
    return text;
}

std::string RtfDocument::plainText() const {
    std::string text;
    // Paragraphs are joined with a single LF, with none after the last.
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) text += '\n';
        text += paragraphs[i].plainText();
    }
    return text;
}

std::optional<RtfDocument> ConvertRtf(std::string_view rtf, size_t maxBytes) {
    // The size limit is checked before any parsing, so an oversized text is refused whole.
    if (rtf.size() > maxBytes) return std::nullopt;
    return RtfReader(rtf).read();
}

}  // namespace k3::exchange
