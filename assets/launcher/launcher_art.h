// The launcher's pictures: the main window's background, the button faces, the
// eight frame pieces of the dialogs and the wait picture. One palette for all, so
// main window and dialogs look like one program.
#pragma once

#include "assets/common/colour.h"
#include "assets/common/image.h"

#include <array>
#include <string>

namespace k3::assets::launcher_art {

// Colours the launcher's windows use as well (panel and frame labels of the
// dialogs, title colour), repeated in the artwork so it matches them.
constexpr Colour kNavy{0, 0, 128};
constexpr Colour kPanel{88, 130, 173};
constexpr Colour kCream{255, 255, 203};
constexpr Colour kGold{214, 176, 92};
constexpr Colour kGoldLight{255, 232, 160};
constexpr Colour kGoldDark{120, 86, 30};
constexpr Colour kDeepBlue{12, 22, 58};

// Where the fonts come from.
inline const std::string kBoldFont =
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
inline const std::string kRegularFont =
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

// Faces of the buttons (185 x 49): normal, pressed, mouse-over, disabled. Outside
// the rounded face the key colour magenta marks transparency.
enum class ButtonFace { Normal, Pressed, MouseOver, Disabled };
Image MakeButtonFace(ButtonFace face);

// The eight frame pieces in the order of the launcher's frame picture list:
// 0 top-left, 1 right edge, 2 top edge, 3 top-right with close box, 4 bottom-left,
// 5 bottom edge, 6 bottom-right, 7 left edge.
std::array<Image, 8> MakeFramePieces();

// The words drawn into the pictures, one set per language; everything else in the
// pictures (the name "KORVANE 3", the maker's emblem) is the same in both.
struct PictureWords {
    const char* subtitle;  // under the title of the main window's background
    const char* waitLine;  // under the title of the wait picture
};
inline constexpr PictureWords kDutchWords{"HET TEGELSPEL", "Het spel wordt gestart\u2026"};
inline constexpr PictureWords kEnglishWords{"THE TILE GAME", "The game is starting\u2026"};

// The main window's background, 516 x 409.
Image MakeMainBackground(const std::string& boldFont, const std::string& regularFont,
                         const PictureWords& words);

// The wait window's picture, 353 x 153.
Image MakeWaitPicture(const std::string& boldFont, const std::string& regularFont,
                      const PictureWords& words);

}  // namespace k3::assets::launcher_art
