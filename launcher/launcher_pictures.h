// The launcher's pictures, loaded once at start from DATA/TOOL/:
//  - the button pictures of the main window and every dialog button:
//    BUTTON0.BMP normal face, BUTTON1.BMP pressed face, BUTTON2.BMP mouse-over face,
//    BUTTON3.BMP disabled face, BUTTON4.BMP the main window's background (516 x 409);
//  - the eight frame pieces of the frame windows: FRAME0.BMP .. FRAME7.BMP.
// The button faces use magenta as their transparent colour (launcher_data_names.h).
// The background carries words, so it has an English form, DATA/TOOL/en/BUTTON4.BMP,
// shown instead of BUTTON4.BMP while the launcher speaks English.
// A picture that cannot be loaded stays null; its users then paint plain colours,
// so the launcher stays usable without its artwork.
#pragma once

#include "records/language.h"
#include "shared/launcher_data_names.h"

#include <QImage>
#include <QString>

#include <array>

namespace k3::launcher {

namespace button_picture {
constexpr int Normal = 0;
constexpr int Pressed = 1;
constexpr int MouseOver = 2;
constexpr int Disabled = 3;
constexpr int Background = 4;
constexpr int Count = data_names::kButtonPictureCount;
}  // namespace button_picture

constexpr int kFramePictureCount = data_names::kFramePictureCount;

class LauncherPictures {
  public:
    // Loads every picture found below `launcherDir`.
    static LauncherPictures load(const QString& launcherDir);

    const QImage& button(int index) const;  // a null image when absent
    const QImage& frame(int index) const;   // a null image when absent
    // The main window's background for `language`: the English form for English when
    // it loaded, else the Dutch picture of the list (a null image when both are absent).
    const QImage& background(records::Language language) const;

    void setButton(int index, const QImage& image);
    void setFrame(int index, const QImage& image);
    void setEnglishBackground(const QImage& image) { englishBackground_ = image; }

  private:
    std::array<QImage, button_picture::Count> buttons_;
    std::array<QImage, kFramePictureCount> frames_;
    QImage englishBackground_;
    QImage none_;
};

// Relative names, shared with the data generator's documentation.
QString ButtonPictureName(int index);  // "DATA/TOOL/BUTTON<n>.BMP"
QString FramePictureName(int index);   // "DATA/TOOL/FRAME<n>.BMP"
QString EnglishBackgroundName();       // "DATA/TOOL/en/BUTTON4.BMP"

}  // namespace k3::launcher
