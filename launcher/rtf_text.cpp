#include "launcher/rtf_text.h"

#include "launcher/windows1252.h"

#include <QStringList>

#include <string>

namespace k3::launcher {
namespace {

// Limits nesting, so a file of many opening braces cannot grow the group stack without bound.
constexpr int kMaxGroupDepth = 512;
constexpr char16_t kLineSeparator = 0x2028;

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

// Exact, case-sensitive match; destinations not in this list are skipped only when they are marked
// with "\*".
bool IsSkippedDestination(const std::string& word) {
    static const char* const kDestinations[] = {
        "fonttbl",      "colortbl",  "stylesheet", "info",
        "pict",         "header",    "headerl",    "headerr",
        "headerf",      "footer",    "footerl",    "footerr",
        "footerf",      "footnote",  "object",     "fldinst",
        "xe",           "tc",        "themedata",  "colorschememapping",
        "latentstyles", "datastore", "listtable",  "listoverridetable",
        "rsidtbl",      "generator", "filetbl",    "revtbl",
        "xmlnstbl",     "pgdsctbl",  "mmathPr",    "nonshppict",
        "bkmkstart",    "bkmkend"};
    for (const char* destination : kDestinations) {
        if (word == destination) return true;
    }
    return false;
}

class RtfReader {
  public:
    explicit RtfReader(const QByteArray& rtf) : in_(rtf) {}

    std::optional<RtfDocument> read() {
        // The size and the "{\rtf" prefix are checked before any parsing; bytes after the
        // outermost closing brace are never read.
        if (in_.size() > kMaxRtfBytes || !in_.startsWith("{\\rtf")) return std::nullopt;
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
                // Becomes true only when the popped group was the outermost: in "{\rtf1 {\b x} y}"
                // that happens at the last brace.
                closed = stack.empty();
            } else if (c == '\\') {
                readControl(state);
            } else if (c == '\r' || c == '\n') {
                // Raw line ends are only layout in RTF; paragraphs come from \par or an escaped
                // line end.
                continue;
            } else {
                appendByte(state, static_cast<unsigned char>(c));
            }
        }
        // A document whose outer group never closes is refused rather than returned in part.
        if (!closed) return std::nullopt;
        // Text after the last paragraph mark becomes a paragraph only if it holds a run.
        endParagraph(/*keepEmpty=*/false);
        return document_;
    }

  private:
    void readControl(GroupState& state) {
        // A backslash at the very end of the input is dropped.
        if (pos_ >= in_.size()) return;
        const char c = in_[pos_];
        if (!IsLetter(c)) {
            ++pos_;
            readControlSymbol(state, c);
            return;
        }
        std::string word;
        while (pos_ < in_.size() && IsLetter(in_[pos_]) && word.size() < 32) word += in_[pos_++];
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
        // A single space after a control word is its delimiter, not text.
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
            case '\'': {
                // \'hh needs two hex digits; if they are missing or not hex, the escape shows
                // nothing and the following bytes are read as text.
                if (pos_ + 1 < in_.size()) {
                    const int high = HexValue(in_[pos_]);
                    const int low = HexValue(in_[pos_ + 1]);
                    if (high >= 0 && low >= 0) {
                        pos_ += 2;
                        // The value is treated as a Windows-1252 byte, so \'e9 appends byte 233.
                        appendByte(state, static_cast<unsigned char>(high * 16 + low));
                    }
                }
                break;
            }
            case '~':
                appendChar(state, QChar(0x00A0));
                break;
            case '_':
                appendChar(state, QLatin1Char('-'));
                break;
            case '*':
                // Marks the enclosing group as skipped; the '}' that closes it restores the outer
                // state and ends the skipping.
                state.skip = true;
                break;
            case '\r':
            case '\n':
                // A backslash before a raw line end is a paragraph mark, like \par.
                if (!state.skip) endParagraph(/*keepEmpty=*/true);
                break;
            default:  // \- (optional hyphen), \| and the other symbols show nothing
                break;
        }
    }

    void controlWord(GroupState& state, const std::string& word, bool hasParameter,
                     long parameter) {
        if (word == "uc") {
            state.unicodeSkip = hasParameter && parameter >= 0 ? static_cast<int>(parameter) : 1;
            return;
        }
        // Checked before state.skip, so a destination nested in a skipped group is also marked as
        // skipped.
        if (IsSkippedDestination(word)) {
            state.skip = true;
            return;
        }
        if (state.skip) return;
        if (word == "par" || word == "sect" || word == "page") {
            endParagraph(/*keepEmpty=*/true);
        } else if (word == "line") {
            appendChar(state, QChar(kLineSeparator));
        } else if (word == "tab") {
            appendChar(state, QLatin1Char('\t'));
        } else if (word == "b") {
            // \b and \b1 turn bold on; \b0 turns it off.
            state.bold = !hasParameter || parameter != 0;
        } else if (word == "plain") {
            state.bold = false;
        } else if (word == "u" && hasParameter) {
            const long code = parameter < 0 ? parameter + 65536 : parameter;
            appendChar(state, QChar(static_cast<char16_t>(code & 0xFFFF)));
            // Set after the character is appended, so the next unicodeSkip characters, whether
            // bytes or escapes, are swallowed by appendChar.
            pendingSkip_ = state.unicodeSkip;
        } else if (word == "emdash") {
            appendChar(state, QChar(0x2014));
        } else if (word == "endash") {
            appendChar(state, QChar(0x2013));
        } else if (word == "bullet") {
            appendChar(state, QChar(0x2022));
        } else if (word == "lquote") {
            appendChar(state, QChar(0x2018));
        } else if (word == "rquote") {
            appendChar(state, QChar(0x2019));
        } else if (word == "ldblquote") {
            appendChar(state, QChar(0x201C));
        } else if (word == "rdblquote") {
            appendChar(state, QChar(0x201D));
        } else if (word == "emspace" || word == "enspace" || word == "qmspace") {
            appendChar(state, QLatin1Char(' '));
        }
        // Every other control word changes nothing that the view shows.
    }

    void appendByte(const GroupState& state, unsigned char byte) {
        const char raw = static_cast<char>(byte);
        // Each byte is decoded on its own; Windows-1252 maps every byte to exactly one character.
        const QString text = FromWindows1252(std::string_view(&raw, 1));
        appendChar(state, text.at(0));
    }

    void appendChar(const GroupState& state, QChar ch) {
        // Fallback characters are consumed before the skip test, so they are counted even inside
        // skipped groups.
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (state.skip) return;
        std::vector<RtfRun>& runs = current_.runs;
        // A new run starts only when boldness changes: "a{\b b}c" gives the three runs a, bold b
        // and c.
        if (runs.empty() || runs.back().bold != state.bold) runs.push_back(RtfRun{{}, state.bold});
        runs.back().text.append(ch);
    }

    // A paragraph mark always ends a paragraph, even an empty one; the text after
    // the last mark becomes a paragraph only when it holds something.
    void endParagraph(bool keepEmpty) {
        if (keepEmpty || !current_.runs.empty()) document_.paragraphs.push_back(current_);
        current_ = RtfParagraph{};
    }

    // A reference, so the byte array must outlive the reader; ConvertRtf reads at once within the
    // same expression.
    const QByteArray& in_;
    qsizetype pos_ = 0;
    int pendingSkip_ = 0;
    RtfParagraph current_;
    RtfDocument document_;
};

}  // namespace

QString RtfParagraph::plainText() const {
    QString text;
    for (const RtfRun& run : runs) text += run.text;
    return text;
}

QString RtfDocument::plainText() const {
    QStringList lines;
    for (const RtfParagraph& paragraph : paragraphs) lines << paragraph.plainText();
    // Line breaks inside a paragraph stay as U+2028; only paragraphs are separated by '\n'.
    return lines.join(QLatin1Char('\n'));
}

std::optional<RtfDocument> ConvertRtf(const QByteArray& rtf) {
    // Uses a new reader for each call, because the cursor and the collected document belong to a
    // single pass.
    return RtfReader(rtf).read();
}

}  // namespace k3::launcher
