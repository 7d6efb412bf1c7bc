/*
 * Reads the tool texts for a language. English is tried through a reporter that only collects
 * messages, so that any problem can trigger the Dutch fallback without showing a box. The table is
 * cleared before each reading, so no English text remains after a fallback.
 */
#include "launcher/launcher_language.h"

#include "shared/launcher_data_names.h"

#include <QStringList>

namespace k3::launcher {
namespace {

// Keeps the boxes of a trial reading instead of showing them.
class CollectedBoxes : public BoxReporter {
  public:
    // Both kinds of box count as a problem; the first text collected becomes the reason written to
    // the notes.
    void messageBox(const QString& text) override { texts << text; }
    void errorBox(const QString& text) override { texts << text; }
    QStringList texts;
};

}  // namespace

QString ToolTextFileName(records::Language language) {
    return QString::fromLatin1(language == records::Language::English
                                   ? data_names::kToolTextFileEnglish
                                   : data_names::kToolTextFile);
}

records::Language ReadToolTextsFor(const QString& folder, records::Language language,
                                   ToolTextTable& table, BoxReporter& reporter,
                                   std::ostream& notes) {
    // The table is cleared first so that texts from an earlier language do not remain when this
    // file lacks them.
    table = ToolTextTable{};
    if (language == records::Language::English) {
        CollectedBoxes problems;
        ReadToolTexts(folder, ToolTextFileName(language), table, problems);
        // The English table is kept only when the reader reported nothing at all.
        if (problems.texts.isEmpty()) return language;
        notes << "k3: " << data_names::kToolTextFileEnglish
              << " is missing or damaged; the Dutch texts of " << data_names::kToolTextFile
              << " are shown instead (" << problems.texts.first().simplified().toStdString()
              << ")\n";
        // Discards the partly filled English entries before the Dutch file is read into the same
        // table.
        table = ToolTextTable{};
    }
    // Reached both for Dutch and after a fallback; here the caller's reporter shows every problem.
    ReadToolTexts(folder, ToolTextFileName(records::Language::Dutch), table, reporter);
    return records::Language::Dutch;
}

QString LanguageDisplayName(records::Language language) {
    return language == records::Language::English ? QStringLiteral("English")
                                                  : QStringLiteral("Nederlands");
}

}  // namespace k3::launcher
