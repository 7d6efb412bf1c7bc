/*
 * Builds the frames that the launcher's dialogs draw around texts, and colours widgets by changing
 * their palettes. AddFrameLabels stacks three labels, each filled through FillBackground.
 */
#include "launcher/frame_labels.h"

namespace k3::launcher {

void FillBackground(QWidget* widget, const QColor& colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

std::array<QLabel*, 3> AddFrameLabels(QWidget* parent, const QRect& outer, const QString& name) {
    std::array<QLabel*, 3> labels{};
    const QColor colours[3] = {kCreamColour, kPanelColour, kCreamColour};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(parent);
        label->setObjectName(name + QString::number(i + 1));
        // Each side shrinks by i. For outer 10,10 100x50 the third label (i = 2) gets 12,12 96x46.
        label->setGeometry(outer.adjusted(i, i, -i, -i));
        FillBackground(label, colours[i]);
        labels[static_cast<size_t>(i)] = label;
    }
    return labels;
}

}  // namespace k3::launcher
