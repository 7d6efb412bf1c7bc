// Building blocks of the exchange window's pages: labels, picture buttons and the
// page panels in the launcher's fonts and colours.
#pragma once

#include "launcher/launcher_pictures.h"

#include <QColor>
#include <QLabel>
#include <QRect>
#include <QSize>

namespace k3::launcher {

class PictureButton;

inline const QColor kNavy(0, 0, 128);

// A word-wrapped plain-text label in Tahoma 11.
QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A picture button with a bold Tahoma 11 caption.
PictureButton* MakeButton(const LauncherPictures& pictures, QWidget* parent, const char* name,
                          const QRect& geometry);
// Gives `page` its name and size at 0,0 on the panel colour.
void SetUpPage(QWidget* page, const char* name, QSize size);

}  // namespace k3::launcher
