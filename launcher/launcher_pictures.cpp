#include "launcher/launcher_pictures.h"

#include "launcher/data_path.h"

namespace k3::launcher {

QString ButtonPictureName(int index) {
    return QStringLiteral("DATA/TOOL/BUTTON%1.BMP").arg(index);
}

QString FramePictureName(int index) {
    return QStringLiteral("DATA/TOOL/FRAME%1.BMP").arg(index);
}

LauncherPictures LauncherPictures::Load(const QString& launcherDir) {
    LauncherPictures pictures;
    for (int i = 0; i < button_picture::Count; ++i) {
        pictures.setButton(i, QImage(FindDataFile(launcherDir, ButtonPictureName(i)), "BMP"));
    }
    for (int i = 0; i < kFramePictureCount; ++i) {
        pictures.setFrame(i, QImage(FindDataFile(launcherDir, FramePictureName(i)), "BMP"));
    }
    return pictures;
}

const QImage& LauncherPictures::button(int index) const {
    if (index < 0 || index >= button_picture::Count) return none_;
    return buttons_[static_cast<size_t>(index)];
}

const QImage& LauncherPictures::frame(int index) const {
    if (index < 0 || index >= kFramePictureCount) return none_;
    return frames_[static_cast<size_t>(index)];
}

void LauncherPictures::setButton(int index, const QImage& image) {
    if (index >= 0 && index < button_picture::Count) buttons_[static_cast<size_t>(index)] = image;
}

void LauncherPictures::setFrame(int index, const QImage& image) {
    if (index >= 0 && index < kFramePictureCount) frames_[static_cast<size_t>(index)] = image;
}

}  // namespace k3::launcher
