// The data the generator ships is what the launcher loads: every text the launcher
// uses is in the text file and reads without a box, every picture loads at the
// size the windows are laid out for, the edge pieces repeat without a seam and the
// button faces are transparent around their rounded shape.
#include "launcher/tool_text.h"
#include "launcher/wait_dialog.h"
#include "launcher/frame_window.h"
#include "launcher/launcher_main_window.h"
#include "launcher/picture_button.h"
#include "records/registry.h"
#include "launcher/launcher_pictures.h"
#include "launcher/tests/test_support.h"

#include <QDir>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace k3::launcher;

namespace {
// Root of the shipped data, set at build time through K3_DIST_FOLDER; the trailing slash lets file
// names be appended directly.
const QString kDist = QStringLiteral(K3_DIST_FOLDER) + "/";

// Identifiers whose texts must be non-empty in the Dutch text file.
const int kUsedTextIds[] = {1001, 1002, 1009, 1010, 1012, 1013, 1014, 1020, 1201, 1202,
                            1212, 1215, 1301, 1302, 1303, 1305, 1308, 1309, 1312, 1315, 1320,
                            1321, 1329, 1330, 1333, 1335, 1338, 1339, 1340, 1341, 1342,
                            1343, 1344, 1345, 1346, 1522, 1542, 1810};

// Whether every column (or every row) of the picture is the same.
bool SameAlong(const QImage& image, bool columns) {
    // With columns true, every column is compared with column 0, so the picture can repeat
    // sideways; with false, every row is compared with row 0, for repeating downwards. A picture
    // one pixel wide (or high) in that direction has nothing to compare and counts as repeating.
    const int count = columns ? image.width() : image.height();
    const int length = columns ? image.height() : image.width();
    for (int i = 1; i < count; ++i) {
        for (int j = 0; j < length; ++j) {
            const QRgb first = columns ? image.pixel(0, j) : image.pixel(j, 0);
            const QRgb other = columns ? image.pixel(i, j) : image.pixel(j, i);
            // Stops at the first pixel that differs.
            if (first != other) return false;
        }
    }
    return true;
}
}  // namespace

class ShippedDataTest : public QObject {
    Q_OBJECT
  private slots:
    void textFileHoldsEveryUsedText();
    void picturesLoadAtTheirLayoutSizes();
    void edgePiecesRepeatWithoutSeam();
    void buttonFacesAreTransparentAroundTheirShape();
    void waitPictureLoads();
    void englishFileMatchesTheDutchOne();
    void mainWindowCaptionsFitInBothLanguages_data();
    void mainWindowCaptionsFitInBothLanguages();
    // Runs after each test function and after each data row, so the language chosen by one row
    // never leaks into another test.
    void cleanup() { qunsetenv("K3_LANGUAGE"); }
};

void ShippedDataTest::textFileHoldsEveryUsedText() {
    ToolTextTable texts;
    test::RecordingBoxes boxes;
    // ReadToolTexts reports faults through the recorder, so an empty box list means every line was
    // decoded without a fault.
    ReadToolTexts(kDist + "DATA", "K3TOOL.NL", texts, boxes);
    QCOMPARE(boxes.boxes, QStringList{});
    for (const int id : kUsedTextIds) {
        QVERIFY2(!texts.text(id).isEmpty(), qPrintable(QString("text %1 missing").arg(id)));
    }
    // Texts 1305 and 1341 must keep the ### placeholder that FillPlaceholder replaces.
    QVERIFY(texts.text(1305).contains("###"));
    QVERIFY(texts.text(1341).contains("###"));
    // Text 1020 must parse as a valid URL with an http or https scheme.
    const QUrl address(texts.text(1020));
    QVERIFY(address.isValid());
    QVERIFY(address.scheme() == "https" || address.scheme() == "http");
}

void ShippedDataTest::picturesLoadAtTheirLayoutSizes() {
    const LauncherPictures pictures = LauncherPictures::load(kDist);
    QCOMPARE(pictures.button(button_picture::Background).size(), QSize(516, 409));
    // Every index below Background is a button face and must be 185 by 49.
    for (int face = 0; face < button_picture::Background; ++face) {
        QCOMPARE(pictures.button(face).size(), QSize(185, 49));
    }
    for (int i = 0; i < kFramePictureCount; ++i) {
        // Each frame piece must match FramePieceSize, the size the frame layout uses for that
        // index.
        QCOMPARE(pictures.frame(i).size(), FramePieceSize(i));
    }
}

void ShippedDataTest::edgePiecesRepeatWithoutSeam() {
    const LauncherPictures pictures = LauncherPictures::load(kDist);
    // Top and bottom edges must repeat sideways, left and right edges downwards.
    QVERIFY(SameAlong(pictures.frame(frame_piece::TopEdge), true));
    QVERIFY(SameAlong(pictures.frame(frame_piece::BottomEdge), true));
    QVERIFY(SameAlong(pictures.frame(frame_piece::LeftEdge), false));
    QVERIFY(SameAlong(pictures.frame(frame_piece::RightEdge), false));
    // The top-left corner continues into the top edge: same last column / first column.
    const QImage corner = pictures.frame(frame_piece::TopLeft);
    const QImage edge = pictures.frame(frame_piece::TopEdge);
    for (int y = 0; y < 47; ++y) QCOMPARE(corner.pixel(23, y), edge.pixel(0, y));
}

void ShippedDataTest::buttonFacesAreTransparentAroundTheirShape() {
    const LauncherPictures pictures = LauncherPictures::load(kDist);
    for (int face = 0; face < button_picture::Background; ++face) {
        const QImage image = pictures.button(face);
        QVERIFY(image.hasAlphaChannel());
        // The opposite corners of the 185 by 49 face, (0,0) and (184,48), must be fully
        // transparent, while the centre and the middle of the top row are fully opaque. The shape
        // reaches the top edge but not the corners.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(184, 48)), 0);
        QCOMPARE(qAlpha(image.pixel(92, 24)), 255);
        QCOMPARE(qAlpha(image.pixel(92, 0)), 255);
    }
}

void ShippedDataTest::waitPictureLoads() {
    QStringList errors;
    // Load errors are collected through the callback instead of shown, so an empty list proves the
    // picture came in.
    WaitDialog wait(kDist, [&](const QString& e) { errors << e; });
    QCOMPARE(errors, QStringList{});
    QVERIFY(wait.pictureLoaded());
    QCOMPARE(wait.size(), QSize(353, 153));
}

void ShippedDataTest::englishFileMatchesTheDutchOne() {
    ToolTextTable dutch;
    ToolTextTable english;
    test::RecordingBoxes boxes;
    ReadToolTexts(kDist + "DATA", "K3TOOL.NL", dutch, boxes);
    // Both files share one recorder, so a box from either file fails the check.
    ReadToolTexts(kDist + "DATA", "K3TOOL.EN", english, boxes);
    QCOMPARE(boxes.boxes, QStringList{});
    int translated = 0;
    for (int id = kFirstToolTextId; id <= kLastToolTextId; ++id) {
        const QString context = QString("text %1").arg(id);
        // Each identifier must be present in both files or in neither.
        QVERIFY2(dutch.holdsText(id) == english.holdsText(id), qPrintable(context));
        if (!dutch.holdsText(id)) continue;
        // Placeholders and line breaks stand where the launcher expects them.
        QVERIFY2(dutch.text(id).count("###") == english.text(id).count("###"),
                 qPrintable(context));
        // Counting '\r' counts line breaks, since the reader turns '|' into '\r'.
        QVERIFY2(dutch.text(id).count('\r') == english.text(id).count('\r'),
                 qPrintable(context));
        // Counts the texts that differ between the languages; more than 40 must differ, so a
        // copied file fails.
        if (dutch.text(id) != english.text(id)) ++translated;
    }
    // Only words both languages share (OK, Start, Highscores, Limit, E-mail, the address)
    // may read the same.
    for (const int id : {1002, 1201, 1202, 1215, 1309, 1321, 1339, 1810}) {
        QVERIFY2(dutch.text(id) != english.text(id), qPrintable(QString::number(id)));
    }
    QVERIFY(translated > 40);
}

void ShippedDataTest::mainWindowCaptionsFitInBothLanguages_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("startCaption");
    QTest::newRow("Dutch") << QByteArray("nl") << "Spel starten";
    QTest::newRow("English") << QByteArray("en") << "Start game";
}

// Opens the main window on the shipped data and checks that every caption fits its
// control. With K3_SCREENSHOT_DIR set, the window is also saved there as a picture.
void ShippedDataTest::mainWindowCaptionsFitInBothLanguages() {
    QFETCH(QByteArray, language);
    QFETCH(QString, startCaption);
    qputenv("K3_LANGUAGE", language);
    QTemporaryDir registryDir;
    // A fresh registry in a temporary folder, so no state from earlier runs reaches the window.
    const k3::records::Registry registry(
        std::filesystem::path((registryDir.path() + "/registry").toStdString()));
    ToolTextTable texts;
    test::RecordingBoxes boxes;
    const LauncherPictures pictures = LauncherPictures::load(kDist);
    // The table passed in is empty and the expected start caption differs per row, so the caption
    // check shows which language file the window read.
    LauncherMainWindow window(kDist, texts, pictures, LauncherSettings{}, boxes, registry);
    window.show();
    // Sizes are measured only after the window is exposed, when layout and fonts are settled.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(boxes.boxes, QStringList{});
    QCOMPARE(window.startButton()->text(), startCaption);

    for (PictureButton* button : {window.startButton(), window.highscoresButton(),
                                  window.quitButton()}) {
        const int textWidth = QFontMetrics(button->font()).horizontalAdvance(button->text());
        // A caption needs its text width plus 24 pixels of margin inside its button.
        QVERIFY2(textWidth + 24 <= button->width(), qPrintable(button->text()));
    }
    for (QWidget* box : {static_cast<QWidget*>(window.windowModeBox()),
                         static_cast<QWidget*>(window.languageChoice())}) {
        // Each box must be at least as wide as its size hint, or its content would be cut.
        QVERIFY2(box->sizeHint().width() <= box->width(),
                 qPrintable(box->objectName() + QString(" needs %1").arg(box->sizeHint().width())));
    }
    // The language choice and the window-mode box lie side by side inside the window.
    QVERIFY(!window.languageChoice()->geometry().intersects(window.windowModeBox()->geometry()));
    QVERIFY(window.rect().contains(window.languageChoice()->geometry()));

    const QByteArray shots = qgetenv("K3_SCREENSHOT_DIR");
    // A picture is saved only when K3_SCREENSHOT_DIR is set, one per language, named after the
    // language code.
    if (!shots.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(shots));
        QVERIFY(window.grab().save(QString::fromLocal8Bit(shots) + "/launcher-main-" +
                                   QString::fromLatin1(language) + ".png"));
    }
    window.close();
}

QTEST_MAIN(ShippedDataTest)
#include "shipped_data_test.moc"
