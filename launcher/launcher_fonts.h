// Fonts of the launcher. The windows were laid out for Tahoma and Arial; where
// those are not installed the metric-compatible Liberation Sans stands in.
#pragma once

#include <QFont>

namespace k3::launcher {

// Tahoma at a size in pixels (captions of buttons and check boxes: 11 px).
QFont TahomaFont(int pixelSize, bool bold = false);

// Arial at a size in points (titles of frame windows).
QFont ArialFont(int pointSize, bool bold);

}  // namespace k3::launcher
