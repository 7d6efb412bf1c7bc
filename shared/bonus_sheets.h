// The picture files of the shooter: their names, sizes, colour keys, load order and
// English forms.
// The data generator writes exactly these files and the program loads them, so the
// two share this one table.
#pragma once

#include <array>
#include <string>

namespace bonus {

// Every picture the game draws from. The order is the load order of the program.
enum class Sheet {
    kSide2,
    kSide1,
    kTree,
    kPlane,
    kCursor,
    kAmmo,
    kLargeRight,
    kLargeLeft,
    kSmallRight,
    kSmallLeft,
    kPara,
    kMenu,
    kHigh,
    kFont,
    kLogo,
    kButtonNewGame,
    kButtonQuit,
    kButtonCredits,
    kButtonHighscore,
    kStatusPlates,
};
constexpr int kSheetCount = 20;

// Which colour of a picture is transparent when it is drawn keyed.
enum class ColourKey { kNone, kBlack, kWhite };

struct SheetFile {
    Sheet sheet;
    const char* path;  // relative to the program folder
    int width;         // the size the generator writes; the game takes what it loads
    int height;
    ColourKey key;
};

// Cell sizes of the multi-picture sheets.
constexpr int kLargeChickenWidth = 100;
constexpr int kLargeChickenHeight = 120;
constexpr int kSmallChickenWidth = 50;
constexpr int kSmallChickenHeight = 60;
constexpr int kChickenPicturesPerRow = 6;
constexpr int kChickenPictures = 18;  // 0..11 flight, 12..17 fall
constexpr int kPlaneWidth = 220;
constexpr int kPlaneHeight = 60;
constexpr int kParaWidth = 150;
constexpr int kParaHeight = 180;
constexpr int kParaPicturesPerRow = 4;
constexpr int kButtonWidth = 225;
constexpr int kButtonHeight = 53;
constexpr int kButtonPictures = 15;
constexpr int kButtonPicturesPerRow = 2;
constexpr int kTreeWidth = 344;
constexpr int kTreeHeight = 402;
// The plates behind the numbers of the play screen: the seconds' plate (3 glyphs) at
// (0, 0), the score's plate (5 glyphs) below it, each kStatusPlateHeight high.
constexpr int kSecondsPlateWidth = 52;
constexpr int kScorePlateWidth = 80;
constexpr int kStatusPlateHeight = 28;
// The cross-hair picture is aimed at this point of itself.
constexpr int kCursorHotSpot = 25;

// The bitmap font's cell size as the generator writes it (font.des states it too).
constexpr int kFontGlyphWidth = 14;
constexpr int kFontGlyphHeight = 22;
constexpr int kFontGlyphsPerRow = 10;

constexpr std::array<SheetFile, kSheetCount> kSheetFiles{{
    {Sheet::kSide2, "data/side2.bmp", 640, 480, ColourKey::kNone},
    {Sheet::kSide1, "data/side1.bmp", 640, 480, ColourKey::kNone},
    {Sheet::kTree, "data/baum.bmp", kTreeWidth, kTreeHeight, ColourKey::kWhite},
    {Sheet::kPlane, "data/plane.bmp", kPlaneWidth, 2 * kPlaneHeight, ColourKey::kWhite},
    {Sheet::kCursor, "data/cursor.bmp", 51, 51, ColourKey::kBlack},
    {Sheet::kAmmo, "data/ammo.bmp", 24, 58, ColourKey::kBlack},
    {Sheet::kLargeRight, "data/huhn.bmp", 6 * kLargeChickenWidth, 3 * kLargeChickenHeight,
     ColourKey::kBlack},
    {Sheet::kLargeLeft, "data/huhn2.bmp", 6 * kLargeChickenWidth, 3 * kLargeChickenHeight,
     ColourKey::kBlack},
    {Sheet::kSmallRight, "data/mhuhn.bmp", 6 * kSmallChickenWidth, 3 * kSmallChickenHeight,
     ColourKey::kBlack},
    {Sheet::kSmallLeft, "data/mhuhn2.bmp", 6 * kSmallChickenWidth, 3 * kSmallChickenHeight,
     ColourKey::kBlack},
    {Sheet::kPara, "data/para.bmp", 4 * kParaWidth, 2 * kParaHeight, ColourKey::kWhite},
    {Sheet::kMenu, "data/menu.bmp", 640, 480, ColourKey::kNone},
    {Sheet::kHigh, "data/high.bmp", 280, 56, ColourKey::kNone},
    {Sheet::kFont, "data/font.bmp", kFontGlyphsPerRow* kFontGlyphWidth, 5 * kFontGlyphHeight,
     ColourKey::kBlack},
    {Sheet::kLogo, "data/logo.bmp", 400, 226, ColourKey::kNone},
    {Sheet::kButtonNewGame, "data/newgame.bmp", 2 * kButtonWidth, 8 * kButtonHeight,
     ColourKey::kBlack},
    {Sheet::kButtonQuit, "data/beenden.bmp", 2 * kButtonWidth, 8 * kButtonHeight,
     ColourKey::kBlack},
    {Sheet::kButtonCredits, "data/credits.bmp", 2 * kButtonWidth, 8 * kButtonHeight,
     ColourKey::kBlack},
    {Sheet::kButtonHighscore, "data/highscore.bmp", 2 * kButtonWidth, 8 * kButtonHeight,
     ColourKey::kBlack},
    {Sheet::kStatusPlates, "data/status.bmp", kScorePlateWidth, 2 * kStatusPlateHeight,
     ColourKey::kBlack},
}};

constexpr const SheetFile& SheetInfo(Sheet sheet) {
    return kSheetFiles[static_cast<int>(sheet)];
}

// The pictures whose words differ in English (the logo's subtitle, two menu buttons)
// have English forms with the same names one folder deeper: "data/en/logo.bmp". The
// others read the same in both languages.
constexpr bool HasEnglishForm(Sheet sheet) {
    return sheet == Sheet::kLogo || sheet == Sheet::kButtonNewGame || sheet == Sheet::kButtonQuit;
}
constexpr const char* kEnglishFolder = "en";
inline std::string EnglishFormPath(const SheetFile& file) {
    const std::string path = file.path;
    const std::size_t slash = path.rfind('/');
    const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, name) + kEnglishFolder + "/" + path.substr(name);
}

// Other files of the program folder.
constexpr const char* kShotSoundPath = "data/shot.wav";
constexpr const char* kReloadSoundPath = "data/load.wav";
constexpr const char* kMusicPath = "data/shuhn.mid";
constexpr const char* kFontDescriptionPath = "font.des";
constexpr const char* kHighscorePath = "high.dat";
constexpr const char* kLogPath = "log.txt";

}  // namespace bonus
