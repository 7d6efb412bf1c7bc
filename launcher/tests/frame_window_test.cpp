// The frame window: where the frame pieces go, the title size rule, the close box
// and dragging by the frame.
#include "launcher/frame_window.h"

#include <QSignalSpy>
#include <QTest>

using k3::launcher::CloseBoxRect;
using k3::launcher::FramePiecePlacement;
using k3::launcher::FramePiecePlacements;
using k3::launcher::LauncherPictures;
using k3::launcher::TitlePointSize;
using k3::launcher::FrameWindow;
namespace piece = k3::launcher::frame_piece;

namespace {

// Each frame picture a plain colour of its own, so a painted pixel names its piece.
QColor PieceColour(int picture) {
    // Red grows by 30 per picture and stays within 0..255 for pictures 0 to 7, so each of those
    // pictures gets a different colour; picture 3, for example, is (110, 140, 21).
    return QColor(20 + picture * 30, 200 - picture * 20, 7 * picture);
}

// Builds a full picture set in which picture i has the size FramePieceSize(i) and only the colour
// PieceColour(i), so a pixel covered by a placed piece, and by no later one, shows that piece's
// colour.
LauncherPictures ColouredFramePictures() {
    LauncherPictures pictures;
    for (int i = 0; i < k3::launcher::kFramePictureCount; ++i) {
        QImage image(k3::launcher::FramePieceSize(i), QImage::Format_RGB32);
        image.fill(PieceColour(i));
        pictures.setFrame(i, image);
    }
    return pictures;
}

}  // namespace

class FrameWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void piecesForClientWidth300();
    void narrowWindowStillGetsEveryPieceOnce();
    void titlePointSize_data();
    void titlePointSize();
    void paintedPixelsShowThePieces();
    void closeBoxClosesWithoutDragging();
    void pressOnFrameAndMoveDragsTheWindow();
    void contentPanelDoesNotDrag();
};

// Edge tiles repeat at a fixed step from their first position and stop once a tile would start at
// or past the next corner: the top edge goes 24, 159 (step 135) and stops before the top-right
// corner at 165; the sides go 47, 94, 141 (step 47) and stop before the bottom row at 174.
void FrameWindowTest::piecesForClientWidth300() {
    // The client of a message with three lines: 300 x 198.
    const std::vector<FramePiecePlacement> expected = {
        {piece::TopEdge, 24, 0},        {piece::TopEdge, 159, 0},  // 159 < 165, 294 is not
        {piece::TopLeft, 0, 0},         {piece::TopRight, 165, 0},     {piece::LeftEdge, 0, 47},
        {piece::RightEdge, 277, 47},    {piece::LeftEdge, 0, 94},      {piece::RightEdge, 277, 94},
        {piece::LeftEdge, 0, 141},      {piece::RightEdge, 277, 141},  // 188 is not below 174
        {piece::BottomEdge, 23, 174},   {piece::BottomEdge, 182, 174}, {piece::BottomLeft, 0, 174},
        {piece::BottomRight, 277, 174},
    };
    // Vector equality compares element by element, so the order of the placements is checked as
    // well as their positions: the top and bottom edges come before their corners, and each left
    // edge before its right edge.
    QVERIFY(FramePiecePlacements(300, 198) == expected);
}

// At a client of 100 x 60, each of the pictures 0 to 7 must still be placed exactly once, so no
// edge is dropped and no tile repeats when there is little room between the corners.
void FrameWindowTest::narrowWindowStillGetsEveryPieceOnce() {
    const auto pieces = FramePiecePlacements(100, 60);
    for (int picture = 0; picture < 8; ++picture) {
        const auto count = std::count_if(pieces.begin(), pieces.end(),
                                         [&](const auto& p) { return p.picture == picture; });
        QVERIFY2(count == 1,
                 qPrintable(QString("picture %1 drawn %2 times").arg(picture).arg(count)));
    }
}

// 96 and 100 dpi both keep 12 points although 1152 / 100 is 11.52; from 101 on, the rows follow
// 1152 / dpi cut toward zero, so 101 gives 11.4 → 11, 120 gives 9.6 → 9 and 192 gives 6.
void FrameWindowTest::titlePointSize_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("points");
    QTest::newRow("96") << 96 << 12;
    QTest::newRow("100 stays") << 100 << 12;
    QTest::newRow("101") << 101 << 11;
    QTest::newRow("120 cut from 9.6") << 120 << 9;
    QTest::newRow("144") << 144 << 8;
    QTest::newRow("192") << 192 << 6;
}

void FrameWindowTest::titlePointSize() {
    QFETCH(int, dpi);
    QFETCH(int, points);
    QCOMPARE(TitlePointSize(dpi), points);
}

void FrameWindowTest::paintedPixelsShowThePieces() {
    const LauncherPictures pictures = ColouredFramePictures();
    FrameWindow window(pictures);
    // A content of 254 x 127 gives the 300 x 198 window whose placements piecesForClientWidth300
    // lists, so the frame adds 46 across and 71 down.
    window.setContentSize(QSize(254, 127));
    QCOMPARE(window.size(), QSize(300, 198));
    const QImage shot = window.grab().toImage();

    struct Probe {
        int x, y, picture;
    };
    const Probe probes[] = {
        {2, 2, piece::TopLeft},         {24, 2, piece::TopEdge},      {164, 2, piece::TopEdge},
        {165, 2, piece::TopRight},      {299, 2, piece::TopRight},    {1, 60, piece::LeftEdge},
        {298, 190, piece::BottomRight}, {298, 150, piece::RightEdge}, {100, 190, piece::BottomEdge},
        {5, 190, piece::BottomLeft},
    };
    for (const Probe& probe : probes) {
        QCOMPARE(shot.pixelColor(probe.x, probe.y), PieceColour(probe.picture));
    }
    // The top-right corner is drawn after the top edge that runs under it.
    QCOMPARE(shot.pixelColor(200, 2), PieceColour(piece::TopRight));
}

void FrameWindowTest::closeBoxClosesWithoutDragging() {
    LauncherPictures pictures;
    FrameWindow window(pictures);
    window.setContentSize(QSize(254, 127));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // CloseBoxRect(300) spans x 258 to 274 and y 18 to 34, so the press at (266, 26) falls in its
    // middle.
    QCOMPARE(CloseBoxRect(300), QRect(258, 18, 17, 17));

    const QPoint before = window.pos();
    QSignalSpy rejected(&window, &QDialog::rejected);
    // A press alone, without a release, is enough to close the window.
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(266, 26));
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!window.isVisible());
    // The press is taken by the close box, so no drag starts and the position stays where it was.
    QVERIFY(!window.dragging());
    QCOMPARE(window.pos(), before);
}

void FrameWindowTest::pressOnFrameAndMoveDragsTheWindow() {
    LauncherPictures pictures;
    FrameWindow window(pictures);
    window.setWindowTitle("Titel");
    window.setContentSize(QSize(254, 127));
    window.move(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QPoint before = window.pos();
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(60, 25));  // in the title
    QVERIFY(window.dragging());
    // Moving by (30, 20) while dragging shifts the window by the same amount; QTRY_COMPARE polls
    // because the window system applies the move later.
    QTest::mouseMove(&window, QPoint(90, 45));
    QTRY_COMPARE(window.pos(), before + QPoint(30, 20));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(90, 45));
    QVERIFY(!window.dragging());
    QVERIFY(window.isVisible());
}

void FrameWindowTest::contentPanelDoesNotDrag() {
    LauncherPictures pictures;
    FrameWindow window(pictures);
    window.setContentSize(QSize(254, 127));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The press goes to the content widget at its own coordinates, so the frame never sees it and
    // does not start a drag.
    QTest::mousePress(window.content(), Qt::LeftButton, {}, QPoint(50, 50));
    QVERIFY(!window.dragging());
}

QTEST_MAIN(FrameWindowTest)
#include "frame_window_test.moc"
