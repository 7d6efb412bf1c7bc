/*
 * Builds the exchange window's widgets already named, placed and styled. MakeLabel and MakeButton
 * each create a child of the given parent, so Qt's parent ownership deletes them with it. They set
 * the object name from a Latin-1 C string and give the widget a fixed geometry. SetUpPage turns an
 * existing widget into a panel placed at the origin.
 */
#include "launcher/page_parts.h"

#include "launcher/frame_labels.h"
#include "launcher/launcher_fonts.h"
#include "launcher/picture_button.h"

namespace k3::launcher {

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour,
                  Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    // Plain text, so a caption that looks like markup is shown exactly as written.
    label->setTextFormat(Qt::PlainText);
    label->setFont(TahomaFont(11));
    // The colour goes through SetTextColour and not a style sheet argument, so callers choose it
    // per label.
    SetTextColour(label, colour);
    return label;
}

PictureButton* MakeButton(const LauncherPictures& pictures, QWidget* parent, const char* name,
                          const QRect& geometry) {
    auto* button = new PictureButton(pictures, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFont(TahomaFont(11, /*bold=*/true));
    return button;
}

void SetUpPage(QWidget* page, const char* name, QSize size) {
    page->setObjectName(QString::fromLatin1(name));
    page->setGeometry(QRect(QPoint(0, 0), size));
    FillBackground(page, kPanelColour);
}

}  // namespace k3::launcher
