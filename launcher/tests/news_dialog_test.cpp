// The news dialog: the converted news text with its bold runs, an empty view for a
// missing, damaged or oversized news file.
#include "exchange/rtf_text.h"
#include "launcher/launcher_pictures.h"
#include "launcher/news_dialog.h"
#include "launcher/picture_button.h"
#include "launcher/tests/test_support.h"
#include "launcher/data_path.h"
#include "shared/testing/odd_files.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

using k3::launcher::LoadRtfInto;

namespace {

const QByteArray kNews =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Tahoma;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "{\\*\\generator Riched20 5.50;}\\viewkind4\\uc1\\pard\\f0\\fs20 "
    "{\\b Nieuwe versie!}\\par\r\n"
    "Versie 24 is er.\\line Download haar \\b nu\\b0  gratis.\\par\r\n"
    "Caf\\'e9 \\{open\\} \\\\ \\u8364?\\par\r\n"
    "}";

}  // namespace

class NewsDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void documentCarriesBoldFormat();
    void newsDialogShowsFileAndStaysEmptyOnFailure();
    void dataFilesThatAreNotRegularFilesReadAsDamaged();
};

void NewsDialogTest::documentCarriesBoldFormat() {
    QTextDocument document;
    // The \par splits the text into two blocks, and the bold group stays in the first.
    QVERIFY(LoadRtfInto(document, "{\\rtf1 Normaal {\\b vet}\\par tweede}"));
    QCOMPARE(document.blockCount(), 2);
    const QTextBlock first = document.firstBlock();
    QCOMPARE(first.text(), QStringLiteral("Normaal vet"));
    bool sawBold = false;
    // Each fragment of the first block must be bold exactly when its text is "vet"; sawBold then
    // proves that at least one bold fragment turned up.
    for (auto it = first.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const bool bold = fragment.charFormat().fontWeight() == QFont::Bold;
        QCOMPARE(bold, fragment.text() == QStringLiteral("vet"));
        sawBold = sawBold || bold;
    }
    QVERIFY(sawBold);
    // The document held two blocks before this call; a failed load leaves it empty instead of
    // keeping them.
    QVERIFY(!LoadRtfInto(document, "not rtf"));
    QVERIFY(document.isEmpty());
}

void NewsDialogTest::newsDialogShowsFileAndStaysEmptyOnFailure() {
    k3::launcher::LauncherPictures pictures;
    k3::launcher::ToolTextTable texts;
    texts.store(1001, "OK");
    QTemporaryDir saveDir;

    // The save directory is passed with a trailing slash, and loadNews reads k3info.rtf from it.
    k3::launcher::NewsDialog dialog(pictures, texts, saveDir.path() + "/");
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Info"));
    QCOMPARE(dialog.okButton()->text(), QStringLiteral("OK"));
    // The 425 by 274 content gets the same 46 and 71 added that the message dialog adds to its
    // own.
    QCOMPARE(dialog.size(), QSize(425 + 46, 274 + 71));
    QCOMPARE(dialog.newsView()->geometry(), QRect(13, 11, 398, 213));
    QVERIFY(dialog.newsView()->isReadOnly());
    QCOMPARE(dialog.newsView()->focusPolicy(), Qt::NoFocus);

    dialog.loadNews();  // no file
    QVERIFY(dialog.newsView()->document()->isEmpty());

    QVERIFY(k3::launcher::test::WriteBytes(saveDir.filePath("k3info.rtf"), kNews));
    dialog.loadNews();
    QVERIFY(dialog.newsView()->toPlainText().startsWith(QStringLiteral("Nieuwe versie!")));

    // Forty bytes end the file inside its header, so its groups never close. The view that just
    // showed the news goes empty, so a failed load also clears the earlier text.
    QVERIFY(k3::launcher::test::WriteBytes(saveDir.filePath("k3info.rtf"), kNews.left(40)));
    dialog.loadNews();
    QVERIFY(dialog.newsView()->document()->isEmpty());

    // Over the news cap: refused like a damaged file.
    const QByteArray large = "{\\rtf1 " +
                             QByteArray(static_cast<qsizetype>(k3::exchange::kMaxNewsBytes), 'x') +
                             "}";
    // The filler alone is kMaxNewsBytes, and the 8 bytes of wrapper put the file over the cap.
    QVERIFY(k3::launcher::test::WriteBytes(saveDir.filePath("k3info.rtf"), large));
    dialog.loadNews();
    QVERIFY(dialog.newsView()->document()->isEmpty());

    // OK closes the dialog with OK.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.okButton()->click(); });
    // The zero-delay timer clicks OK only once exec has started its loop, and exec returns
    // Accepted.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
}

// The news dialog capped its read on the size a file claims, which is 0 for a device,
// and waited on a FIFO for ever; the pictures were read the same way.
void NewsDialogTest::dataFilesThatAreNotRegularFilesReadAsDamaged() {
    k3::launcher::LauncherPictures pictures;
    k3::launcher::ToolTextTable texts;
    for (const auto kind : k3::test_support::AllOddFiles()) {
        // Each kind gets its own temporary directory, so a special file placed for one kind can't
        // stay behind for the next.
        QTemporaryDir saveDir;
        k3::test_support::PlaceOddFile((saveDir.path() + "/k3info.rtf").toStdString(), kind);
        // The picture file gets the same odd kind as the news file, so both readers are tested on
        // it.
        k3::test_support::PlaceOddFile((saveDir.path() + "/INTRO.DAT").toStdString(), kind);
        k3::launcher::NewsDialog dialog(pictures, texts, saveDir.path() + "/");
        dialog.loadNews();
        QVERIFY(dialog.newsView()->document()->isEmpty());
        // For every kind, the picture reader gives a null image, just as the news view stays
        // empty.
        QVERIFY(k3::launcher::LoadDataPicture(saveDir.path() + "/INTRO.DAT").isNull());
    }
}

QTEST_MAIN(NewsDialogTest)
#include "news_dialog_test.moc"
