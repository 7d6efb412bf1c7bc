/*
 * Paints and moves the launcher's borderless dialogs. FramePiecePlacements lays out the frame
 * pictures for the current window size, and paintEvent draws them with the caption on top. The
 * mouse handlers close the window through the close box or drag it by any spot the content panel
 * does not cover. The content panel sits inside the frame borders, and setContentSize fixes the
 * window size around it.
 */
#include "launcher/frame_window.h"

#include "launcher/launcher_fonts.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace k3::launcher {

namespace {
const QColor kTitleColour(255, 255, 203);
const QColor kFallbackFrame(34, 58, 104);
}  // namespace

QSize FramePieceSize(int picture) {
    switch (picture) {
        case frame_piece::TopLeft:
            // These sizes matter only when a picture is missing and paintEvent fills its area. The
            // top pieces are 47 high, matching kFrameTop, and the bottom ones 24, matching
            // kFrameBottom.
            return {24, 47};
        case frame_piece::TopEdge:
        case frame_piece::TopRight:
            return {135, 47};
        case frame_piece::LeftEdge:
        case frame_piece::RightEdge:
            return {23, 47};
        case frame_piece::BottomEdge:
            return {159, 24};
        case frame_piece::BottomLeft:
        case frame_piece::BottomRight:
            return {23, 24};
        default:
            return {};
    }
}

std::vector<FramePiecePlacement> FramePiecePlacements(int clientWidth, int clientHeight) {
    std::vector<FramePiecePlacement> pieces;
    // Every edge loop is a do-while, so each edge gets at least one piece even in a tiny window.
    // For width 400, top edges go to 24 and 159, and x = 294 stops the loop because 294 < 265 is
    // false.
    int x = 24;
    do {
        pieces.push_back({frame_piece::TopEdge, x, 0});
        x += 135;
    } while (x < clientWidth - 135);

    // The corners are pushed after the edges so they are painted over any edge piece that runs
    // under them.
    pieces.push_back({frame_piece::TopLeft, 0, 0});
    pieces.push_back({frame_piece::TopRight, clientWidth - 135, 0});

    int y = 47;
    do {
        pieces.push_back({frame_piece::LeftEdge, 0, y});
        pieces.push_back({frame_piece::RightEdge, clientWidth - 23, y});
        y += 47;
    } while (y < clientHeight - 24);

    x = 23;
    do {
        pieces.push_back({frame_piece::BottomEdge, x, clientHeight - 24});
        x += 159;
    } while (x < clientWidth - 23);

    pieces.push_back({frame_piece::BottomLeft, 0, clientHeight - 24});
    pieces.push_back({frame_piece::BottomRight, clientWidth - 23, clientHeight - 24});
    return pieces;
}

int TitlePointSize(int dotsPerInch) {
    // Integer division cuts the size: at 120 dpi, 12 * 96 / 120 = 9.
    if (dotsPerInch > 100) return 12 * 96 / dotsPerInch;
    return 12;
}

QRect CloseBoxRect(int clientWidth) {
    // The box lies 42 pixels in from the right edge and 18 down, inside the top-right piece, which
    // starts at clientWidth - 135.
    return QRect(clientWidth - 42, 18, 17, 17);
}

FrameWindow::FrameWindow(const LauncherPictures& pictures, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog),
      pictures_(pictures),
      content_(new QWidget(this)) {
    content_->setObjectName(QStringLiteral("content"));
    content_->move(kFrameLeft, kFrameTop);
    // Placed at the frame's left and top border widths, so the content never covers the top or
    // left frame pieces.
    content_->setAutoFillBackground(true);
    // Presses on the content do not drag the window: only the frame does.
    content_->setAttribute(Qt::WA_NoMousePropagation);
}

void FrameWindow::setContentSize(QSize contentSize) {
    content_->setGeometry(kFrameLeft, kFrameTop, contentSize.width(), contentSize.height());
    setFixedSize(contentSize.width() + kFrameLeft + kFrameRight,
                 contentSize.height() + kFrameTop + kFrameBottom);
}

void FrameWindow::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the window keeps its position.
    if (screen == nullptr) return;
    const QSize area = screen->geometry().size();
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
}

void FrameWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const FramePiecePlacement& piece : FramePiecePlacements(width(), height())) {
        const QImage& picture = pictures_.frame(piece.picture);
        // A missing picture becomes a plain dark rectangle of the piece's size, so the frame
        // outline still shows.
        if (picture.isNull()) {
            painter.fillRect(QRect(QPoint(piece.x, piece.y), FramePieceSize(piece.picture)),
                             kFallbackFrame);
        } else {
            painter.drawImage(piece.x, piece.y, picture);
        }
    }
    painter.setFont(ArialFont(TitlePointSize(logicalDpiY()), /*bold=*/true));
    painter.setPen(kTitleColour);
    // The title area ends 60 pixels before the right edge, clear of the close box; a longer
    // caption is clipped to one line.
    painter.drawText(QRect(kTitlePosition, QSize(width() - kTitlePosition.x() - 60, 30)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, windowTitle());
}

void FrameWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    // The close box is tested before a drag starts, so a click on it closes the dialog with a
    // Rejected result instead.
    if (CloseBoxRect(width()).contains(event->position().toPoint())) {
        reject();
        return;
    }
    dragging_ = true;
    // Kept relative to the window, so that subtracting it from the global pointer position keeps
    // the same spot of the window under the pointer.
    dragOffset_ = event->position().toPoint();
}

void FrameWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragging_ = false;
    QDialog::mouseReleaseEvent(event);
}

void FrameWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    // Let the window system move the window when it can (it then owns the
    // pointer until the button is released); otherwise follow the pointer.
    QWindow* handle = windowHandle();
    if (handle != nullptr && handle->startSystemMove()) {
        // Once the window system has taken over the move, later move events must not also move the
        // window.
        dragging_ = false;
        return;
    }
    move(event->globalPosition().toPoint() - dragOffset_);
}

}  // namespace k3::launcher
