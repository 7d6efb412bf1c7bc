// A push button drawn from the launcher's picture list: normal, pressed,
// mouse-over and disabled faces, stretched to the button's size with fixed
// corners, and a white caption. It never takes the keyboard focus, so the keys
// always reach the window that holds it.
#pragma once

#include "launcher/launcher_pictures.h"

#include <QAbstractButton>

class QPainter;

namespace k3::launcher {

class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    PictureButton(const LauncherPictures& pictures, QWidget* parent);

    // The index of the button picture drawn in the current state.
    int faceIndex() const;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    const LauncherPictures& pictures_;
    bool mouseOver_ = false;
};

// Draws `picture` into `target`, keeping corners of `corner` pixels unscaled and
// stretching the edges and the middle.
void DrawStretchedFace(QPainter& painter, const QImage& picture, const QRect& target, int corner);

}  // namespace k3::launcher
