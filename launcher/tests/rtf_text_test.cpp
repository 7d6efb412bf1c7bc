// The news text reader: paragraphs, line breaks and bold survive; everything else
// is skipped; input that is not a complete document gives nothing; random and cut
// input never crashes. Also the news dialog that shows the result.
#include "launcher/rtf_text.h"
#include "launcher/launcher_pictures.h"
#include "launcher/news_dialog.h"
#include "launcher/picture_button.h"
#include "launcher/tests/test_support.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

using k3::launcher::ConvertRtf;
using k3::launcher::LoadRtfInto;
using k3::launcher::RtfDocument;

namespace {

const QByteArray kNews =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Tahoma;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "{\\*\\generator Riched20 5.50;}\\viewkind4\\uc1\\pard\\f0\\fs20 "
    "{\\b Nieuwe versie!}\\par\r\n"
    "Versie 24 is er.\\line Download haar \\b nu\\b0  gratis.\\par\r\n"
    "Caf\\'e9 \\{open\\} \\\\ \\u8364?\\par\r\n"
    "}";

// Paragraph texts of a conversion, with bold runs marked by asterisks.
QStringList Marked(const RtfDocument& document) {
    QStringList paragraphs;
    for (const auto& paragraph : document.paragraphs) {
        QString text;
        for (const auto& run : paragraph.runs) {
            // Each bold run is wrapped on its own, so two adjacent bold runs read "*a**b*" rather
            // than "*ab*"; empty paragraphs stay as empty strings, so the list compares one to
            // one.
            text += run.bold ? QStringLiteral("*") + run.text + QStringLiteral("*") : run.text;
        }
        paragraphs << text;
    }
    return paragraphs;
}

}  // namespace

class RtfTextTest : public QObject {
    Q_OBJECT
  private slots:
    void convertsParagraphsLineBreaksAndBold();
    void conversions_data();
    void conversions();
    void refusesWhatIsNotACompleteDocument_data();
    void refusesWhatIsNotACompleteDocument();
    void randomAndCutInputNeverCrashes();
    void documentCarriesBoldFormat();
    void newsDialogShowsFileAndStaysEmptyOnFailure();
};

void RtfTextTest::convertsParagraphsLineBreaksAndBold() {
    const auto document = ConvertRtf(kNews);
    QVERIFY(document.has_value());
    const QStringList expected = {
        "*Nieuwe versie!*",
        QString::fromUtf8("Versie 24 is er.\u2028Download haar *nu* gratis."),
        QString::fromUtf8("Café {open} \\ €"),
    };
    QCOMPARE(Marked(*document), expected);
}

void RtfTextTest::conversions_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("paragraphs");
    QTest::newRow("text after the last par kept")
        << QByteArray("{\\rtf1 a\\par b}") << QStringList{"a", "b"};
    QTest::newRow("empty paragraphs kept")
        << QByteArray("{\\rtf1 a\\par\\par b\\par}") << QStringList{"a", "", "b"};
    QTest::newRow("bold ends with its group")
        << QByteArray("{\\rtf1 {\\b x}y}") << QStringList{"*x*y"};
    QTest::newRow("plain resets bold")
        << QByteArray("{\\rtf1 \\b x\\plain y}") << QStringList{"*x*y"};
    QTest::newRow("unknown words and their parameters skipped")
        << QByteArray("{\\rtf1 \\fs24\\cf1\\qc\\sa200 Hallo\\foo-12 !}") << QStringList{"Hallo!"};
    QTest::newRow("star destinations skipped")
        << QByteArray("{\\rtf1 {\\*\\unknown hidden {nested}}shown}") << QStringList{"shown"};
    QTest::newRow("unicode fallback skipped per uc")
        << QByteArray("{\\rtf1\\uc2 \\u233xx!}") << QStringList{QString::fromUtf8("é!")};
    QTest::newRow("negative unicode")
        << QByteArray("{\\rtf1 \\u-4064?}") << QStringList{QString(QChar(0xF020))};
    QTest::newRow("pictures skipped")
        << QByteArray("{\\rtf1 a{\\pict\\pngblip 89504e47}b}") << QStringList{"ab"};
    QTest::newRow("raw line ends ignored") << QByteArray("{\\rtf1 a\r\nb}") << QStringList{"ab"};
    QTest::newRow("typographic words") << QByteArray("{\\rtf1 \\ldblquote x\\rdblquote\\emdash}")
                                       << QStringList{QString::fromUtf8("“x”—")};
    QTest::newRow("nothing after the closing brace")
        << QByteArray("{\\rtf1 a}trailing") << QStringList{"a"};
}

void RtfTextTest::conversions() {
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, paragraphs);
    const auto document = ConvertRtf(rtf);
    QVERIFY(document.has_value());
    QCOMPARE(Marked(*document), paragraphs);
}

void RtfTextTest::refusesWhatIsNotACompleteDocument_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("plain text") << QByteArray("Nieuwe versie!");
    // Half of kNews ends inside the document with its outer group still open.
    QTest::newRow("cut off") << kNews.left(kNews.size() / 2);
    QTest::newRow("group not closed") << QByteArray("{\\rtf1 {\\b x}");
    QTest::newRow("html") << QByteArray("<html><body>x</body></html>");
    // The braces balance, so this input is refused only for its nesting depth.
    QTest::newRow("too deep") << QByteArray("{\\rtf1 ") + QByteArray(600, '{') +
                                     QByteArray(601, '}');
    // The text alone is exactly kMaxRtfBytes long; with the 7-byte header and the closing brace,
    // the input is 8 bytes over.
    QTest::newRow("too large") << QByteArray("{\\rtf1 ") +
                                      QByteArray(k3::launcher::kMaxRtfBytes, 'x') + "}";
}

void RtfTextTest::refusesWhatIsNotACompleteDocument() {
    QFETCH(QByteArray, input);
    QVERIFY(!ConvertRtf(input).has_value());
}

void RtfTextTest::randomAndCutInputNeverCrashes() {
    // A fixed seed makes every run feed the same 2000 inputs, so a failure can be repeated.
    QRandomGenerator random(20240601);
    for (int round = 0; round < 2000; ++round) {
        // bounded(n + 1) yields 0..n, so lengths from empty up to the whole document occur.
        QByteArray input = kNews.left(random.bounded(kNews.size() + 1));
        const int flips = random.bounded(6);
        for (int i = 0; i < flips && !input.isEmpty(); ++i) {
            input[random.bounded(input.size())] = static_cast<char>(random.bounded(256));
        }
        const auto document = ConvertRtf(input);
        // Only successful conversions are checked; a paragraph count above the input's byte count
        // would mean the output is not bounded by the input.
        if (document) QVERIFY(document->paragraphs.size() <= size_t(input.size()));
    }
}

void RtfTextTest::documentCarriesBoldFormat() {
    QTextDocument document;
    QVERIFY(LoadRtfInto(document, "{\\rtf1 Normaal {\\b vet}\\par tweede}"));
    QCOMPARE(document.blockCount(), 2);
    const QTextBlock first = document.firstBlock();
    QCOMPARE(first.text(), QStringLiteral("Normaal vet"));
    bool sawBold = false;
    for (auto it = first.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // A fragment is bold exactly when its text is "vet", so bold neither leaks into "Normaal "
        // nor gets lost.
        const bool bold = fragment.charFormat().fontWeight() == QFont::Bold;
        QCOMPARE(bold, fragment.text() == QStringLiteral("vet"));
        sawBold = sawBold || bold;
    }
    QVERIFY(sawBold);
    // A failed load leaves the document empty even though it held two blocks before, so no stale
    // text remains.
    QVERIFY(!LoadRtfInto(document, "not rtf"));
    QVERIFY(document.isEmpty());
}

void RtfTextTest::newsDialogShowsFileAndStaysEmptyOnFailure() {
    k3::launcher::LauncherPictures pictures;
    k3::launcher::ToolTextTable texts;
    // The dialog's OK caption is taken from text 1001 of this table.
    texts.store(1001, "OK");
    QTemporaryDir saveDir;

    // The dialog looks for k3info.rtf in this folder; the trailing slash is part of the path
    // handed over.
    k3::launcher::NewsDialog dialog(pictures, texts, saveDir.path() + "/");
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Info"));
    QCOMPARE(dialog.okbutton()->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.size(), QSize(425 + 46, 274 + 71));
    QCOMPARE(dialog.Rich()->geometry(), QRect(13, 11, 398, 213));
    QVERIFY(dialog.Rich()->isReadOnly());
    QCOMPARE(dialog.Rich()->focusPolicy(), Qt::NoFocus);

    dialog.loadNews();  // no file
    QVERIFY(dialog.Rich()->document()->isEmpty());

    QVERIFY(k3::launcher::test::WriteBytes(saveDir.filePath("k3info.rtf"), kNews));
    dialog.loadNews();
    QVERIFY(dialog.Rich()->toPlainText().startsWith(QStringLiteral("Nieuwe versie!")));

    // A 40-byte prefix is an incomplete document; loading it must clear the text shown by the
    // previous load, not keep it.
    QVERIFY(k3::launcher::test::WriteBytes(saveDir.filePath("k3info.rtf"), kNews.left(40)));
    dialog.loadNews();
    QVERIFY(dialog.Rich()->document()->isEmpty());

    // OK closes the dialog with OK.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.okbutton()->click(); });
    // The zero-delay timer fires only once exec's event loop runs, so the click reaches the modal
    // dialog and exec returns Accepted.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
}

QTEST_MAIN(RtfTextTest)
#include "rtf_text_test.moc"
