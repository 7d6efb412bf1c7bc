// Names of the launcher's data files below its folder, shared by the launcher and
// the data generator that writes them. Standard C++ only.
#pragma once

#include <string>

namespace k3::launcher::data_names {

// The tool texts: the Dutch file, always shipped and the one read by default, and
// the English file beside it with the same numbers.
inline constexpr char kToolTextFolder[] = "DATA";
inline constexpr char kToolTextFile[] = "K3TOOL.NL";
inline constexpr char kToolTextFileEnglish[] = "K3TOOL.EN";

// The wait window's picture (a BMP file).
inline constexpr char kWaitPicture[] = "DATA/INTRO.DAT";

// The picture list of the buttons and the main window's background, and the
// eight frame pieces of the frame windows (BMP files).
inline constexpr int kButtonPictureCount = 5;
inline constexpr int kFramePictureCount = 8;
inline std::string ButtonPicture(int index) {
    return "DATA/TOOL/BUTTON" + std::to_string(index) + ".BMP";
}
inline std::string FramePicture(int index) {
    return "DATA/TOOL/FRAME" + std::to_string(index) + ".BMP";
}

// Pictures that carry words (the main window's background and the wait picture) have
// an English form under the same file name in the subfolder "en" of the Dutch file's
// folder: "DATA/TOOL/BUTTON4.BMP" -> "DATA/TOOL/en/BUTTON4.BMP". The Dutch files keep
// their names and stay the ones read by default.
inline constexpr int kBackgroundPicture = 4;
inline std::string EnglishForm(const std::string& name) {
    const std::string::size_type slash = name.rfind('/');
    if (slash == std::string::npos) return "en/" + name;
    return name.substr(0, slash + 1) + "en/" + name.substr(slash + 1);
}

// Pixels of this colour in a button face are transparent, so the rounded face
// shows whatever lies behind the button.
inline constexpr unsigned char kButtonKeyRed = 255;
inline constexpr unsigned char kButtonKeyGreen = 0;
inline constexpr unsigned char kButtonKeyBlue = 255;

}  // namespace k3::launcher::data_names
