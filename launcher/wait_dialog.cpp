/*
 * Builds the borderless wait window. The constructor picks the picture for the language and loads
 * it from the data folder. It then either shows the picture at its own size, centred on the
 * primary screen, or reports the failure and leaves the window at its design size. pictureLoaded
 * tells only whether a picture was set.
 */
#include "launcher/wait_dialog.h"

#include "launcher/data_path.h"

#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>

namespace k3::launcher {

QString WaitPictureError(const QString& path) {
    return QStringLiteral("Cannot load the picture file \"%1\".").arg(path);
}

// Without a language, the Dutch picture is used.
WaitDialog::WaitDialog(const QString& launcherDir, ErrorBox showError, QWidget* parent)
    : WaitDialog(launcherDir, records::Language::Dutch, std::move(showError), parent) {}

WaitDialog::WaitDialog(const QString& launcherDir, records::Language language,
                       ErrorBox showError, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Window), picture_(new QLabel(this)) {
    picture_->setObjectName(QStringLiteral("bild"));
    picture_->move(0, 0);
    resize(kWaitDesignWidth, kWaitDesignHeight);

    QImage picture;
    // Only English tries the English picture first; for any other language `picture` stays null
    // here and the Dutch picture is loaded next.
    if (language == records::Language::English) {
        picture = LoadDataPicture(FindDataFile(
            launcherDir, QString::fromStdString(data_names::EnglishForm(kWaitPictureName))));
    }
    const QString path = FindDataFile(launcherDir, QString::fromLatin1(kWaitPictureName));
    if (picture.isNull()) picture = LoadDataPicture(path);
    if (picture.isNull()) {
        const QString message = WaitPictureError(path);
        if (showError) {
            showError(message);
        } else {
            QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                            message, QMessageBox::Ok);
            // Plain text keeps the path from being read as rich text.
            box.setTextFormat(Qt::PlainText);
            box.exec();
        }
        // Leaves loaded_ false and the window neither fixed in size nor centred.
        return;
    }

    loaded_ = true;
    picture_->setPixmap(QPixmap::fromImage(picture));
    picture_->resize(picture.size());
    setFixedSize(picture.size());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize area = screen->geometry().size();
        // Centred on the full screen geometry: a 1920x1080 screen and a 353x153 picture give (783,
        // 463).
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
}

}  // namespace k3::launcher
