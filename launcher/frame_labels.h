// The frame of three nested labels that the launcher's dialogs draw around a text:
// cream, panel blue, cream, each one pixel inside the one before. The text label
// then sits on the innermost (cream) one.
#pragma once

#include <QColor>
#include <QLabel>
#include <QRect>

#include <array>

namespace k3::launcher {

inline const QColor kPanelColour(88, 130, 173);
inline const QColor kCreamColour(255, 255, 203);

// Three labels named `name` + "1", "2", "3" below `parent`, the outermost covering
// `outer`; created before the text label, so they lie behind it.
std::array<QLabel*, 3> AddFrameLabels(QWidget* parent, const QRect& outer, const QString& name);

// Gives `widget` a filled background of `colour`.
void FillBackground(QWidget* widget, const QColor& colour);

// Sets the colour of a label's or check box's caption (the check mark keeps its own).
void SetTextColour(QWidget* widget, const QColor& colour);

}  // namespace k3::launcher
