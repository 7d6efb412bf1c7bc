// FrameWindow: the frame window every launcher dialog derives from. A borderless
// dialog that paints its own frame from its eight frame pictures, draws its
// caption as a title inside the frame, closes through the close box in the
// top-right corner piece and is dragged by any spot that no control covers.
//
// Content convention: the panel content() sits at 23,47; the client area is the content plus
// 23 + 23 pixels in width and 47 + 24 pixels in height.
#pragma once

#include "launcher/launcher_pictures.h"

#include <QDialog>
#include <QPoint>
#include <QRect>

#include <vector>

namespace k3::launcher {

namespace frame_piece {
constexpr int TopLeft = 0;
constexpr int RightEdge = 1;
constexpr int TopEdge = 2;
constexpr int TopRight = 3;  // holds the close box
constexpr int BottomLeft = 4;
constexpr int BottomEdge = 5;
constexpr int BottomRight = 6;
constexpr int LeftEdge = 7;
}  // namespace frame_piece

// One copy of a frame picture at full size.
struct FramePiecePlacement {
    int picture;
    int x;
    int y;
    bool operator==(const FramePiecePlacement& other) const {
        return picture == other.picture && x == other.x && y == other.y;
    }
};

constexpr int kFrameLeft = 23;
constexpr int kFrameTop = 47;
constexpr int kFrameRight = 23;
constexpr int kFrameBottom = 24;

// Frame sizes of the pieces (width x height), indexed by picture number.
QSize FramePieceSize(int picture);

// Every frame piece of a client area of the given size, in painting order: top
// edge, top corners, side edges, bottom edge, bottom corners. Repeated pieces are
// drawn at least once and may run under the corners drawn after them.
std::vector<FramePiecePlacement> FramePiecePlacements(int clientWidth, int clientHeight);

// The title's point size: 12, or 12 * 96 / dpi with the fraction cut off when the
// screen has more than 100 pixels per inch.
int TitlePointSize(int dotsPerInch);

// The 17 x 17 close box of the top-right corner piece.
QRect CloseBoxRect(int clientWidth);

// Where the window caption is drawn.
constexpr QPoint kTitlePosition(27, 19);

class FrameWindow : public QDialog {
    Q_OBJECT
  public:
    FrameWindow(const LauncherPictures& pictures, QWidget* parent = nullptr);

    // The content panel at 23,47.
    QWidget* content() const { return content_; }

    // Gives the content the size `contentSize` and sizes the client area around it.
    void setContentSize(QSize contentSize);

    // left := (screen width - width) / 2, top := (screen height - height) / 2.
    void centreOnScreen();

    bool dragging() const { return dragging_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    const LauncherPictures& pictures_;
    QWidget* content_;
    bool dragging_ = false;
    QPoint dragOffset_;  // pointer position relative to the window's top-left corner
};

}  // namespace k3::launcher
