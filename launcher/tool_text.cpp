/*
 * Keeps the launcher's numbered texts in a table indexed from kFirstToolTextId, fills it from one
 * language's text file, and prepares texts for display. ReadToolTexts finds the file, reads it
 * with a size cap, and passes the bytes to ParseToolTextLines. It converts each entry from
 * Windows-1252 and stores it, reporting bad lines, duplicate ids and out-of-range ids through the
 * BoxReporter. Ids outside the range read as empty and are never stored.
 */
#include "launcher/tool_text.h"

#include "launcher/data_path.h"
#include "launcher/windows1252.h"

#include <QFileInfo>

#include <vector>

namespace k3::launcher {
namespace {

bool IsValidId(int id) {
    return id >= kFirstToolTextId && id <= kLastToolTextId;
}

}  // namespace

// An id outside the range yields an empty string instead of indexing past slots_.
QString ToolTextTable::text(int id) const {
    if (!IsValidId(id)) return {};
    return slots_[static_cast<size_t>(id - kFirstToolTextId)];
}

// An entry stored as an empty string counts as not held, so storing it again raises no duplicate
// warning.
bool ToolTextTable::holdsText(int id) const {
    return !text(id).isEmpty();
}

void ToolTextTable::store(int id, const QString& text) {
    if (IsValidId(id)) slots_[static_cast<size_t>(id - kFirstToolTextId)] = text;
}

void ReadToolTexts(const QString& folder, const QString& fileName, ToolTextTable& table,
                   BoxReporter& reporter) {
    const QString path = FindDataFile(folder, fileName);
    const QFileInfo info(path);
    // A missing file, or a folder in its place, leaves the table untouched.
    if (!info.exists() || info.isDir()) {
        reporter.errorBox(QStringLiteral("File not found: ") + fileName);
        return;
    }

    // A FIFO or a device in the file's place, or a file beyond any text table, is a
    // damaged file: it is never waited for and never read without end.
    shared::FileProblem problem = shared::FileProblem::None;
    const QByteArray data = ReadDataFile(path, kMaxToolTextFileBytes, &problem);
    const bool readError = problem != shared::FileProblem::None;

    bool faultFlag = false;
    const std::vector<ToolTextLine> lines =
        readError ? std::vector<ToolTextLine>{}
                  : ParseToolTextLines(std::string_view(data.constData(), static_cast<size_t>(data.size())));
    for (const ToolTextLine& line : lines) {
        switch (line.kind) {
            case ToolTextLine::Kind::BadLine:
                reporter.messageBox(FromWindows1252(line.text) +
                                    QStringLiteral("Error! ToolText Line: ") +
                                    QString::number(line.lineNumber));
                break;
            case ToolTextLine::Kind::IdOutOfRange:
                reporter.errorBox(QString::number(line.id) + fileName);
                faultFlag = true;
                break;
            case ToolTextLine::Kind::Entry:
                if (table.holdsText(line.id)) {
                    reporter.messageBox(QString::number(line.id) +
                                        QString::fromUtf8(" ist möglicherweise doppelt belegt!"));
                }
                table.store(line.id, FromWindows1252(line.text));
                // A later entry clears the flag, so the closing error box appears only if no entry
                // follows the last out-of-range id.
                faultFlag = false;
                break;
        }
    }

    if (readError || faultFlag) reporter.errorBox(QStringLiteral("File-Error: ") + fileName);
}

// Only the first "###" is replaced: "Folder ###" with "C:/K3" gives "Folder C:/K3". Text without
// "###" is returned unchanged.
QString FillPlaceholder(const QString& text, const QString& value) {
    const qsizetype at = text.indexOf(QStringLiteral("###"));
    if (at < 0) return text;
    QString filled = text;
    filled.replace(at, 3, value);
    return filled;
}

QString ToolTextForDisplay(const QString& text) {
    QString shown = text;
    // CRLF pairs become one newline before lone CRs are converted; in the other order "a\r\nb"
    // would become "a\n\nb".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

}  // namespace k3::launcher
