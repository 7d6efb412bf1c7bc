/*
 * Loads every launcher picture once and serves it by index. Button faces get their key colour
 * turned into transparent pixels, while the background picture is stored as loaded. The getters
 * check their index and hand back the empty `none_` image when it is out of range, so callers
 * always receive a valid reference.
 */
#include "launcher/launcher_pictures.h"

#include "launcher/data_path.h"
#include "shared/launcher_data_names.h"

namespace k3::launcher {

namespace {

// A button face with its key colour made transparent.
QImage WithoutKeyColour(const QImage& face) {
    // A face that failed to load stays null instead of being converted.
    if (face.isNull()) return face;
    QImage keyed = face.convertToFormat(QImage::Format_ARGB32);
    const QRgb key =
        qRgb(data_names::kButtonKeyRed, data_names::kButtonKeyGreen, data_names::kButtonKeyBlue);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            // Only the RGB bits are compared, so a key-coloured pixel matches whatever its alpha.
            // A match becomes fully transparent black, which reads the same in the premultiplied
            // form produced below.
            if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

QString ButtonPictureName(int index) {
    return QString::fromStdString(data_names::ButtonPicture(index));
}

QString FramePictureName(int index) {
    return QString::fromStdString(data_names::FramePicture(index));
}

QString EnglishBackgroundName() {
    return QString::fromStdString(
        data_names::EnglishForm(data_names::ButtonPicture(button_picture::Background)));
}

LauncherPictures LauncherPictures::load(const QString& launcherDir) {
    LauncherPictures pictures;
    for (int i = 0; i < button_picture::Count; ++i) {
        const QImage picture = LoadDataPicture(FindDataFile(launcherDir, ButtonPictureName(i)));
        pictures.setButton(i,
                           i == button_picture::Background ? picture : WithoutKeyColour(picture));
    }
    for (int i = 0; i < kFramePictureCount; ++i) {
        pictures.setFrame(i, LoadDataPicture(FindDataFile(launcherDir, FramePictureName(i))));
    }
    pictures.setEnglishBackground(
        LoadDataPicture(FindDataFile(launcherDir, EnglishBackgroundName())));
    return pictures;
}

const QImage& LauncherPictures::button(int index) const {
    // Returning the member `none_` rather than a temporary keeps the returned reference alive for
    // as long as the pictures object.
    if (index < 0 || index >= button_picture::Count) return none_;
    return buttons_[static_cast<size_t>(index)];
}

const QImage& LauncherPictures::frame(int index) const {
    if (index < 0 || index >= kFramePictureCount) return none_;
    return frames_[static_cast<size_t>(index)];
}

const QImage& LauncherPictures::background(records::Language language) const {
    if (language == records::Language::English && !englishBackground_.isNull()) {
        return englishBackground_;
    }
    return button(button_picture::Background);
}

void LauncherPictures::setButton(int index, const QImage& image) {
    // An index out of range is silently ignored.
    if (index >= 0 && index < button_picture::Count) buttons_[static_cast<size_t>(index)] = image;
}

void LauncherPictures::setFrame(int index, const QImage& image) {
    if (index >= 0 && index < kFramePictureCount) frames_[static_cast<size_t>(index)] = image;
}

}  // namespace k3::launcher
