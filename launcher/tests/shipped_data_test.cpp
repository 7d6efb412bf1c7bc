// The data the generator ships is what the launcher loads: every text the launcher
// uses is in the text file and reads without a box, every picture loads at the
// size the windows are laid out for, the edge pieces repeat without a seam and the
// button faces are transparent around their rounded shape.
#include "launcher/K3_ToolText.h"
#include "launcher/wait_dialog.h"
#include "launcher/k3_own.h"
#include "launcher/launcher_pictures.h"
#include "launcher/tests/test_support.h"

#include <QTest>
#include <QUrl>

using namespace k3::launcher;

namespace {
const QString kDist = QStringLiteral(K3_DIST_FOLDER) + "/";

const int kUsedTextIds[] = {1001, 1002, 1009, 1010, 1012, 1013, 1014, 1020, 1201, 1202,
                            1212, 1215, 1301, 1302, 1303, 1305, 1308, 1309, 1312, 1315, 1320,
                            1321, 1329, 1330, 1333, 1335, 1338, 1339, 1340, 1341, 1342,
                            1343, 1344, 1345, 1346, 1522, 1542, 1810};

// Whether every column (or every row) of the picture is the same.
bool SameAlong(const QImage& image, bool columns) {
    const int count = columns ? image.width() : image.height();
    const int length = columns ? image.height() : image.width();
    for (int i = 1; i < count; ++i) {
        for (int j = 0; j < length; ++j) {
            const QRgb first = columns ? image.pixel(0, j) : image.pixel(j, 0);
            const QRgb other = columns ? image.pixel(i, j) : image.pixel(j, i);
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
};

void ShippedDataTest::textFileHoldsEveryUsedText() {
    ToolTextTable texts;
    test::RecordingBoxes boxes;
    ReadToolTexts(kDist + "DATA", "K3TOOL.NL", texts, boxes);
    QCOMPARE(boxes.boxes, QStringList{});
    for (const int id : kUsedTextIds) {
        QVERIFY2(!texts.ToolText(id).isEmpty(), qPrintable(QString("text %1 missing").arg(id)));
    }
    QVERIFY(texts.ToolText(1305).contains("###"));
    QVERIFY(texts.ToolText(1341).contains("###"));
    const QUrl address(texts.ToolText(1020));
    QVERIFY(address.isValid());
    QVERIFY(address.scheme() == "https" || address.scheme() == "http");
}

void ShippedDataTest::picturesLoadAtTheirLayoutSizes() {
    const LauncherPictures pictures = LauncherPictures::Load(kDist);
    QCOMPARE(pictures.button(button_picture::Background).size(), QSize(516, 409));
    for (int face = 0; face < button_picture::Background; ++face) {
        QCOMPARE(pictures.button(face).size(), QSize(185, 49));
    }
    for (int i = 0; i < kFramePictureCount; ++i) {
        QCOMPARE(pictures.frame(i).size(), FramePieceSize(i));
    }
}

void ShippedDataTest::edgePiecesRepeatWithoutSeam() {
    const LauncherPictures pictures = LauncherPictures::Load(kDist);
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
    const LauncherPictures pictures = LauncherPictures::Load(kDist);
    for (int face = 0; face < button_picture::Background; ++face) {
        const QImage image = pictures.button(face);
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(184, 48)), 0);
        QCOMPARE(qAlpha(image.pixel(92, 24)), 255);
        QCOMPARE(qAlpha(image.pixel(92, 0)), 255);
    }
}

void ShippedDataTest::waitPictureLoads() {
    QStringList errors;
    WaitDialog wait(kDist, [&](const QString& e) { errors << e; });
    QCOMPARE(errors, QStringList{});
    QVERIFY(wait.pictureLoaded());
    QCOMPARE(wait.size(), QSize(353, 153));
}

QTEST_MAIN(ShippedDataTest)
#include "shipped_data_test.moc"
