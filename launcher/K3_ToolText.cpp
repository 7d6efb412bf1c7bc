/*
 * Reads a tool text file into a table of texts indexed by identifier. The first line is only a
 * header: if it lacks the plain marker, each later line has every byte shifted back by the
 * scramble amount before it is read. Each remaining line is decoded, skipped if empty or starting
 * with '[', and otherwise split into a four-character identifier and the text from its sixth
 * character on, which is stored after conversion from Windows-1252. Problems go to the BoxReporter
 * as they occur, and read errors or a leftover range fault end with one closing error box. The
 * helpers after the reader fill a "###" placeholder, turn stored CR marks into line breaks for
 * display, and apply the scramble shift that the reader removes.
 */
#include "launcher/K3_ToolText.h"

#include "launcher/data_path.h"
#include "launcher/windows1252.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

namespace k3::launcher {
namespace {

// Looked for only in the header line; if it is absent, every later line is treated as scrambled.
const char kPlainMarker[] = "ERSTE ZEILE";

// Both ends are inclusive, and the table slot is the id minus kFirstToolTextId.
bool IsValidId(int id) {
    return id >= kFirstToolTextId && id <= kLastToolTextId;
}

// Splits at CR LF, LF or CR. A final line end does not start another line.
std::vector<std::string> SplitLines(const QByteArray& data) {
    std::vector<std::string> lines;
    std::string current;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            // A CR LF pair ends only one line, so "a\r\nb" gives {"a","b"}, while "a\r\rb" gives
            // {"a","","b"}.
            if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
        } else {
            current.push_back(c);
        }
    }
    // Text after the last line end is kept, but an empty remainder is dropped, so a file ending in
    // a line break gets no extra empty line.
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
        if (scrambled) {
            c = static_cast<char>(static_cast<unsigned char>(c) - kToolTextScrambleAmount);
        }
    }
    for (char& c : line) {
        if (c == '|') {
            // CR stands for a line break inside one text; ToolTextForDisplay later turns it into
            // '\n'.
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
    // An empty field, or one that is only blanks and a sign, is not a number.
    if (pos == field.size()) return false;
    int value = 0;
    for (; pos < field.size(); ++pos) {
        // Blanks after the digits also fail. With the four-character field, "0012" and "  12" give
        // 12, but "12 T" is rejected.
        if (field[pos] < '0' || field[pos] > '9') return false;
        value = value * 10 + (field[pos] - '0');
    }
    number = negative ? -value : value;
    return true;
}

}  // namespace

QString ToolTextTable::ToolText(int id) const {
    if (!IsValidId(id)) return {};
    // Out-of-range ids give an empty string, which callers cannot tell apart from an unused slot.
    return slots_[static_cast<size_t>(id - kFirstToolTextId)];
}

bool ToolTextTable::holdsText(int id) const {
    // A slot that holds an empty text counts as free, so storing over it later raises no duplicate
    // warning.
    return !ToolText(id).isEmpty();
}

void ToolTextTable::store(int id, const QString& text) {
    // Ids outside the range are dropped silently; the reader reports them before it gets here.
    if (IsValidId(id)) slots_[static_cast<size_t>(id - kFirstToolTextId)] = text;
}

void ReadToolTexts(const QString& folder, const QString& fileName, ToolTextTable& table,
                   BoxReporter& reporter) {
    const QString path = FindDataFile(folder, fileName);
    const QFileInfo info(path);
    if (!info.exists() || info.isDir()) {
        reporter.errorBox(QStringLiteral("File not found: ") + fileName);
        return;
    }

    QFile file(path);
    // A failed open or read is only recorded here. It leaves the line list empty, and the closing
    // "File-Error" box reports it.
    bool readError = !file.open(QIODevice::ReadOnly);
    QByteArray data;
    if (!readError) {
        data = file.readAll();
        readError = file.error() != QFileDevice::NoError;
        file.close();
    }

    bool faultFlag = false;
    const std::vector<std::string> lines =
        readError ? std::vector<std::string>{} : SplitLines(data);
    if (!lines.empty()) {
        // The header line decides the mode for the whole file and is never parsed as an entry, so
        // the loop starts at index 1.
        const bool scrambled = lines.front().find(kPlainMarker) == std::string::npos;
        int lineCounter = 0;
        for (size_t i = 1; i < lines.size(); ++i) {
            // The counter advances for every line, skipped ones included, so the reported number
            // is the line's position after the header.
            ++lineCounter;
            std::string line = lines[i];
            if (!line.empty()) DecodeLine(line, scrambled);
            // Skipping is checked after decoding, so a scrambled line whose first decoded byte is
            // '[' is skipped too.
            if (line.empty() || line.front() == '[') continue;

            int id = 0;
            // Lines that cannot be parsed only get a message; they leave faultFlag as it was.
            if (!ParseIdentifier(std::string_view(line).substr(0, 4), id)) {
                reporter.messageBox(FromWindows1252(line) +
                                    QStringLiteral("Error! ToolText Line: ") +
                                    QString::number(lineCounter));
                continue;
            }
            if (!IsValidId(id)) {
                reporter.errorBox(QString::number(id) + fileName);
                // A later stored line clears this flag, so the closing box appears only for a
                // range fault with no stored entry after it.
                faultFlag = true;
                continue;
            }
            // A duplicate is only warned about; the later line still replaces the earlier text.
            if (table.holdsText(id)) {
                reporter.messageBox(QString::number(id) +
                                    QString::fromUtf8(" ist möglicherweise doppelt belegt!"));
            }
            const std::string text =
                line.size() > 5 ? line.substr(5, kMaxToolTextLength) : std::string();
            table.store(id, FromWindows1252(text));
            faultFlag = false;
        }
    }

    if (readError || faultFlag) reporter.errorBox(QStringLiteral("File-Error: ") + fileName);
}

QString FillPlaceholder(const QString& text, const QString& value) {
    // Only the first "###" is replaced: "### of ###" filled with "3" gives "3 of ###".
    const qsizetype at = text.indexOf(QStringLiteral("###"));
    if (at < 0) return text;
    QString filled = text;
    filled.replace(at, 3, value);
    return filled;
}

QString ToolTextForDisplay(const QString& text) {
    QString shown = text;
    // CR LF pairs are replaced first so they become a single '\n'; if lone CRs were replaced
    // first, each pair would become two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

std::string ScrambleToolTextLine(std::string_view line) {
    std::string stored(line);
    for (char& c : stored) {
        c = static_cast<char>(static_cast<unsigned char>(c) + kToolTextScrambleAmount);
    }
    return stored;
}

}  // namespace k3::launcher
