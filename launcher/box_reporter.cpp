#include "launcher/box_reporter.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace k3::launcher {

void ScreenBoxReporter::messageBox(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);  // a tool text line is shown as it is
    box.exec();
}

void ScreenBoxReporter::errorBox(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);  // a tool text line is shown as it is
    box.exec();
}

}  // namespace k3::launcher
