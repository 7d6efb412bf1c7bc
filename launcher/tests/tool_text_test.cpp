// The tool text reader: decoding rules, boxes in the order of the lines, the
// fault flag at the end, plain and scrambled files, and FillPlaceholder.
#include "launcher/tool_text.h"
#include "launcher/tests/test_support.h"
#include "shared/testing/odd_files.h"

#include <QApplication>
#include <QMap>
#include <QMessageBox>
#include <QTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using k3::launcher::FillPlaceholder;
using k3::launcher::ReadToolTexts;
using k3::launcher::ScrambleToolTextLine;
using k3::launcher::ToolTextTable;
using k3::launcher::test::RecordingBoxes;
using k3::launcher::test::WriteBytes;

using TextMap = QMap<int, QString>;
// Lets QTest data columns hold the expected texts per identifier.
Q_DECLARE_METATYPE(TextMap)

namespace {

QByteArray ToolTextFile(const QList<QByteArray>& lines, bool scrambled) {
    QByteArray file = scrambled ? QByteArray("K3 texts, stored\r\n")
                                : QByteArray("[K3] ERSTE ZEILE - do not change\r\n");
    for (const QByteArray& line : lines) {
        if (scrambled) {
            const std::string stored =
                ScrambleToolTextLine(std::string_view(line.constData(), size_t(line.size())));
            file += QByteArray(stored.data(), qsizetype(stored.size()));
        } else {
            file += line;
        }
        file += "\r\n";
    }
    return file;
}

}  // namespace

class ToolTextTest : public QObject {
    Q_OBJECT
  private slots:
    void decodesLinesAndReportsInOrder_data();
    void decodesLinesAndReportsInOrder();
    void missingFileReportsNotFoundAndLeavesTableEmpty();
    void anythingButARegularFileIsAFileError();
    void fileNameMatchesWithoutRegardToCase();
    void lineEndsMayBeLfOnly();
    void lookupOutsideRangeIsEmpty();
    void randomFilesNeverCrash();
    void fillPlaceholder_data();
    void fillPlaceholder();
    void screenBoxesShowTheirTextAsPlainText();
};

void ToolTextTest::decodesLinesAndReportsInOrder_data() {
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<TextMap>("texts");
    QTest::addColumn<QStringList>("boxes");

    // One row per case: the file lines, the texts expected by identifier, and the boxes expected
    // in order, "M:" for message boxes and "E:" for error boxes.
    struct Row {
        const char* name;
        QList<QByteArray> lines;
        TextMap texts;
        QStringList boxes;
    };
    const QString doubled = QString::fromUtf8(" ist möglicherweise doppelt belegt!");
    // Worked cases: "12a1 Text" is the third line after the header, so its box ends in "Line: 3",
    // and "0999" is read and shown as 999. The closing "File-Error" box appears only when the last
    // line is out of range, as the rows with a valid entry after the fault show. Identifiers 1001
    // and 2001 are both accepted.
    const QList<Row> rows = {
        {"plain entry", {"1201 Start"}, {{1201, "Start"}}, {}},
        {"underscore as separator", {"1201_Start"}, {{1201, "Start"}}, {}},
        {"any separator is skipped", {"1201xStart"}, {{1201, "Start"}}, {}},
        {"bar is a line break", {"1321 Line one|Line two"}, {{1321, "Line one\rLine two"}}, {}},
        {"dollar and underscore are blanks",
         {"1338 Bezoek$onze_site"},
         {{1338, "Bezoek onze site"}},
         {}},
        {"comment cut and trimmed", {"1202 Stop   /* old wording"}, {{1202, "Stop"}}, {}},
        {"trailing blanks kept without comment", {"1202 Stop  "}, {{1202, "Stop  "}}, {}},
        {"section and comment lines skipped",
         {"[Main]", "/* only a comment", "", "1001 OK"},
         {{1001, "OK"}},
         {}},
        {"text cut to 255 characters",
         {"1315 " + QByteArray(300, 'x')},
         {{1315, QString(255, QLatin1Char('x'))}},
         {}},
        {"identifier only gives an empty text", {"1201"}, {{1201, ""}}, {}},
        {"Windows-1252 characters",
         {"1201 Caf\xe9 \x80"},
         {{1201, QString::fromUtf8("Café €")}},
         {}},
        {"bad number reported with line counter",
         {"1201 Start", "1202 Stop", "12a1 Text", "1212 Highscores"},
         {{1201, "Start"}, {1202, "Stop"}, {1212, "Highscores"}},
         {"M:12a1 TextError! ToolText Line: 3"}},
        {"empty lines count as lines", {"", "[S]", "x"}, {}, {"M:xError! ToolText Line: 3"}},
        {"duplicate warned, second text wins",
         {"1009 Begin", "1009 Start nu"},
         {{1009, "Start nu"}},
         {"M:1009" + doubled}},
        {"out of range as last line sets the fault",
         {"1201 Start", "0999 Text"},
         {{1201, "Start"}},
         {"E:999K3TOOL.NL", "E:File-Error: K3TOOL.NL"}},
        {"out of range followed by a valid entry",
         {"0999 Text", "1201 Start"},
         {{1201, "Start"}},
         {"E:999K3TOOL.NL"}},
        {"above 2001 and negative",
         {"2002 Hoog", "-999 Laag"},
         {},
         {"E:2002K3TOOL.NL", "E:-999K3TOOL.NL", "E:File-Error: K3TOOL.NL"}},
        {"bounds are valid",
         {"1001 Eerste", "2001 Laatste"},
         {{1001, "Eerste"}, {2001, "Laatste"}},
         {}},
        {"several faults reported one by one",
         {"abcd", "1201 A", "1201 B", "0000 C", "1202 D", "1203"},
         {{1201, "B"}, {1202, "D"}, {1203, ""}},
         {"M:abcdError! ToolText Line: 1", "M:1201" + doubled, "E:0K3TOOL.NL"}},
    };
    for (const Row& row : rows) {
        // addRow takes a format string, so the row name is passed as an argument to it.
        QTest::addRow("%s", row.name) << row.lines << row.texts << row.boxes;
    }
}

void ToolTextTest::decodesLinesAndReportsInOrder() {
    QFETCH(QList<QByteArray>, lines);
    QFETCH(TextMap, texts);
    QFETCH(QStringList, boxes);

    // The same lines must give the same result whether stored plain or scrambled.
    for (const bool scrambled : {false, true}) {
        QTemporaryDir folder;
        QVERIFY(WriteBytes(folder.filePath("K3TOOL.NL"), ToolTextFile(lines, scrambled)));
        ToolTextTable table;
        RecordingBoxes recorder;
        // The folder is passed with a trailing slash here and without one in later tests; both
        // must work.
        ReadToolTexts(folder.path() + "/", "K3TOOL.NL", table, recorder);

        QCOMPARE(recorder.boxes, boxes);
        // Every identifier in 1001..2001 is checked, so texts that should be absent must read
        // empty; value() gives an empty string for keys missing from the map.
        for (int id = 1001; id <= 2001; ++id) {
            if (table.text(id) != texts.value(id)) {
                QFAIL(qPrintable(QStringLiteral("%1 file, text %2: \"%3\", expected \"%4\"")
                                     .arg(scrambled ? "scrambled" : "plain")
                                     .arg(id)
                                     .arg(table.text(id), texts.value(id))));
            }
        }
    }
}

void ToolTextTest::missingFileReportsNotFoundAndLeavesTableEmpty() {
    QTemporaryDir folder;
    ToolTextTable table;
    RecordingBoxes recorder;
    // Neither the DATA folder nor the file exists, and the single box names only the file.
    ReadToolTexts(folder.path() + "/DATA/", "K3TOOL.NL", table, recorder);
    QCOMPARE(recorder.boxes, QStringList{"E:File not found: K3TOOL.NL"});
    for (int id = 1001; id <= 2001; ++id) QVERIFY(table.text(id).isEmpty());
}

// A FIFO used to block the launcher in open() with no window, /dev/zero to be read up
// to gigabytes: both are a damaged file now (a folder stays "not found").
void ToolTextTest::anythingButARegularFileIsAFileError() {
    // Each odd file kind is placed where the text file should be. A folder counts as not found and
    // the others give a file error, while the table stays empty either way.
    for (const auto kind : k3::test_support::AllOddFiles()) {
        QTemporaryDir folder;
        k3::test_support::PlaceOddFile((folder.path() + "/DATA/K3TOOL.NL").toStdString(), kind);
        ToolTextTable table;
        RecordingBoxes recorder;
        ReadToolTexts(folder.path() + "/DATA/", "K3TOOL.NL", table, recorder);
        const QString expected = kind == k3::test_support::OddFile::Folder
                                     ? QStringLiteral("E:File not found: K3TOOL.NL")
                                     : QStringLiteral("E:File-Error: K3TOOL.NL");
        QCOMPARE(recorder.boxes, QStringList{expected});
        QVERIFY(table.text(1001).isEmpty());
    }
}

void ToolTextTest::fileNameMatchesWithoutRegardToCase() {
    QTemporaryDir folder;
    // The file on disk is lower case while the name asked for is upper case.
    QVERIFY(WriteBytes(folder.filePath("k3tool.nl"), ToolTextFile({"1201 Start"}, false)));
    ToolTextTable table;
    RecordingBoxes recorder;
    ReadToolTexts(folder.path(), "K3TOOL.NL", table, recorder);
    QCOMPARE(recorder.boxes, QStringList{});
    QCOMPARE(table.text(1201), QStringLiteral("Start"));
}

void ToolTextTest::lineEndsMayBeLfOnly() {
    QTemporaryDir folder;
    // The first line is taken as the header whatever its wording, the others end in LF only, and
    // the last has no line end at all.
    QVERIFY(WriteBytes(folder.filePath("K3TOOL.NL"), "ERSTE ZEILE\n1201 Start\n1202 Stop"));
    ToolTextTable table;
    RecordingBoxes recorder;
    ReadToolTexts(folder.path(), "K3TOOL.NL", table, recorder);
    QCOMPARE(recorder.boxes, QStringList{});
    QCOMPARE(table.text(1201), QStringLiteral("Start"));
    QCOMPARE(table.text(1202), QStringLiteral("Stop"));
}

void ToolTextTest::lookupOutsideRangeIsEmpty() {
    ToolTextTable table;
    table.store(1001, "OK");
    // Texts stored outside 1001..2001 are never readable back.
    table.store(1000, "never");
    table.store(2002, "never");
    QCOMPARE(table.text(1001), QStringLiteral("OK"));
    QVERIFY(table.text(1000).isEmpty());
    QVERIFY(table.text(2002).isEmpty());
}

void ToolTextTest::randomFilesNeverCrash() {
    // Damaged files give boxes, never a crash; whatever the reader keeps stays
    // within the table's limits.
    QRandomGenerator random(4711);
    QTemporaryDir folder;
    // Starts from a scrambled file holding a line break, a comment and plain entries, so damage
    // can hit several decoding rules.
    const QByteArray good = ToolTextFile({"1201 Start", "1321 a|b", "1202 Stop /* x"}, true);
    for (int round = 0; round < 300; ++round) {
        // Each round cuts the file to a random prefix, then overwrites 0 to 7 bytes with random
        // values.
        QByteArray bytes = good.left(random.bounded(good.size() + 1));
        for (int i = random.bounded(8); i > 0 && !bytes.isEmpty(); --i) {
            bytes[random.bounded(bytes.size())] = static_cast<char>(random.bounded(256));
        }
        // In every third round the bytes are replaced by 0 to 599 random bytes instead; resize
        // keeps old content, but the loop then overwrites every byte.
        if (round % 3 == 0) {
            bytes.resize(random.bounded(600));
            for (char& c : bytes) c = static_cast<char>(random.bounded(256));
        }
        QVERIFY(WriteBytes(folder.filePath("K3TOOL.NL"), bytes));
        ToolTextTable table;
        RecordingBoxes recorder;
        ReadToolTexts(folder.path(), "K3TOOL.NL", table, recorder);
        // The only checks are no crash and no text over 255 characters; boxes are not compared.
        for (int id = 1001; id <= 2001; ++id) QVERIFY(table.text(id).size() <= 255);
    }
}

void ToolTextTest::fillPlaceholder_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("filled");
    QTest::newRow("in the middle") << "Teken ### niet toegestaan"
                                   << "&"
                                   << "Teken & niet toegestaan";
    // Only the first ### is replaced.
    QTest::newRow("only the first") << "### en ###"
                                    << "A"
                                    << "A en ###";
    QTest::newRow("without placeholder") << "Geen naam"
                                         << "ANNA"
                                         << "Geen naam";
    QTest::newRow("two hashes are no placeholder") << "## x"
                                                   << "A"
                                                   << "## x";
    // A value that itself holds ### is inserted as is and not filled again.
    QTest::newRow("value holding hashes") << "Naam: ###."
                                          << "###"
                                          << "Naam: ###.";
    QTest::newRow("empty value") << "[###]"
                                 << ""
                                 << "[]";
    QTest::newRow("at the end") << "Speler ###"
                                << "ANNA & CO"
                                << "Speler ANNA & CO";
}

void ToolTextTest::fillPlaceholder() {
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(QString, filled);
    QCOMPARE(FillPlaceholder(text, value), filled);
}

void ToolTextTest::screenBoxesShowTheirTextAsPlainText() {
    // A faulty line of the text file is shown in a box as it is, markup included.
    QList<Qt::TextFormat> formats;
    QStringList texts;
    // messageBox and errorBox block until their box closes. This timer fires every 10 ms inside
    // the box's modal loop, records the active box's format and text, and accepts it.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            formats << box->textFormat();
            texts << box->text();
            box->accept();
        }
    });
    closer.start(10);
    k3::launcher::ScreenBoxReporter boxes;
    boxes.messageBox("<img src=\"x.png\">Error! ToolText Line: 3");
    boxes.errorBox("<font size=9>File-Error</font>");
    // A plain-text format means tags such as img or font are shown literally, not rendered.
    QCOMPARE(formats, (QList<Qt::TextFormat>{Qt::PlainText, Qt::PlainText}));
    QCOMPARE(texts, (QStringList{"<img src=\"x.png\">Error! ToolText Line: 3",
                                 "<font size=9>File-Error</font>"}));
}

QTEST_MAIN(ToolTextTest)
#include "tool_text_test.moc"
