/*
 * Paints a button from four state pictures that a LauncherPictures reference holds, so the
 * pictures must outlive the button. enterEvent and leaveEvent track the hover in mouseOver_ and
 * repaint. paintEvent asks faceIndex which picture the current state needs. If that picture is
 * missing it draws a flat filled rectangle; otherwise DrawStretchedFace slices the picture into
 * the button rectangle. The caption is drawn last, on top of either face.
 */
#include "launcher/picture_button.h"

#include "launcher/launcher_fonts.h"

#include <QPainter>

#include <algorithm>

namespace k3::launcher {

namespace {
constexpr int kFaceCorner = 10;
const QColor kFallbackFace(42, 74, 128);
const QColor kFallbackPressed(28, 52, 96);
}  // namespace

PictureButton::PictureButton(const LauncherPictures& pictures, QWidget* parent)
    : QAbstractButton(parent), pictures_(pictures) {
    // No focus, so a click never moves the keyboard focus away from the window's other widgets.
    setFocusPolicy(Qt::NoFocus);
    setFont(TahomaFont(11));
    setAttribute(Qt::WA_Hover);
}

// The order sets the priority: disabled beats pressed, and pressed beats hover, so a disabled
// button under the mouse still shows the disabled face.
int PictureButton::faceIndex() const {
    if (!isEnabled()) return button_picture::Disabled;
    if (isDown()) return button_picture::Pressed;
    if (mouseOver_) return button_picture::MouseOver;
    return button_picture::Normal;
}

QSize PictureButton::sizeHint() const {
    return QSize(114, 25);
}

void PictureButton::enterEvent(QEnterEvent* event) {
    mouseOver_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    mouseOver_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int face = faceIndex();
    const QImage& picture = pictures_.button(face);
    // A picture that failed to load gives a flat face, darker when pressed, with a one-pixel white
    // border; the adjusted rectangle keeps the border's right and bottom lines inside the widget.
    if (picture.isNull()) {
        painter.fillRect(rect(),
                         face == button_picture::Pressed ? kFallbackPressed : kFallbackFace);
        painter.setPen(Qt::white);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
        DrawStretchedFace(painter, picture, rect(), kFaceCorner);
    }
    painter.setFont(font());
    painter.setPen(isEnabled() ? QColor(Qt::white) : QColor(190, 190, 200));
    // While pressed, the caption moves one pixel right and down.
    const int shift = face == button_picture::Pressed ? 1 : 0;
    painter.drawText(rect().translated(shift, shift), Qt::AlignCenter | Qt::TextShowMnemonic,
                     text());
}

void DrawStretchedFace(QPainter& painter, const QImage& picture, const QRect& target, int corner) {
    // The corner is clamped to half the picture, then to half the target, so the three slices
    // never overlap: corner 10 on a 114 by 25 button gives tc = min(10, 57, 12) = 10.
    const int sc = std::min({corner, picture.width() / 2, picture.height() / 2});
    const int tc = std::min({sc, target.width() / 2, target.height() / 2});
    const int sw = picture.width();
    const int sh = picture.height();
    const int tx = target.x();
    const int ty = target.y();
    const int tw = target.width();
    const int th = target.height();
    // Columns and rows of the source and the target: corner, middle, corner.
    const int sxs[3] = {0, sc, sw - sc};
    const int sws[3] = {sc, sw - 2 * sc, sc};
    const int sys[3] = {0, sc, sh - sc};
    const int shs[3] = {sc, sh - 2 * sc, sc};
    const int txs[3] = {tx, tx + tc, tx + tw - tc};
    const int tws[3] = {tc, tw - 2 * tc, tc};
    const int tys[3] = {ty, ty + tc, ty + th - tc};
    const int ths[3] = {tc, th - 2 * tc, tc};
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // A slice of zero or negative size is skipped, for example the middle column when a
            // picture is exactly two corners wide.
            if (tws[col] <= 0 || ths[row] <= 0 || sws[col] <= 0 || shs[row] <= 0) continue;
            painter.drawImage(QRect(txs[col], tys[row], tws[col], ths[row]), picture,
                              QRect(sxs[col], sys[row], sws[col], shs[row]));
        }
    }
}

}  // namespace k3::launcher
