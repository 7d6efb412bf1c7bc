// The generated picture files: names, format, sizes, reproducible bytes, and the pieces
// of the board pictures that must match the menu sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <unistd.h>

#include "assets/pictures/board_panel.h"
#include "assets/pictures/menu_pieces.h"
#include "assets/pictures/picture_set.h"
#include "assets/pictures/sheet_labels.h"
#include "assets/pictures/tests/bmp_reader.h"
#include "shared/layout/menu_sheet.h"
#include "shared/layout/option_sheet.h"
#include "shared/layout/screen.h"

namespace k3::assets::pictures {
namespace {

namespace fs = std::filesystem;
using testing::ReadBmp24;
const std::string kData = K3_PICTURES_DIR;

struct SizeRule {
    std::string prefix;
    int minWidth, minHeight, maxWidth, maxHeight;
};

const SizeRule& RuleFor(const std::string& name) {
    static const std::vector<SizeRule> rules{
        {"Menu.dat", layout::menu::MinWidth, layout::menu::MinHeight, 4000, 4000},
        {"Option.dat", layout::option::MinWidth, layout::option::MinHeight, 4000, 4000},
        {"SPECIAL", 624, 312, 624, 312},
        {"TILE/", 624, 312, 624, 312},
        {"BOARD/", 800, 600, 800, 600},
        {"LOGO/", 1, 1, layout::screen::LogoMaxWidth, layout::screen::LogoMaxHeight},
        {"preview/", 176, 130, 176, 130},
    };
    const std::string english = std::string(kEnglishFolder) + "/";
    const std::string dutchName = name.rfind(english, 0) == 0 ? name.substr(english.size()) : name;
    for (const auto& r : rules)
        if (dutchName.rfind(r.prefix, 0) == 0) return r;
    static const SizeRule none{"", 0, 0, 0, 0};
    return none;
}

std::vector<std::string> AllPictureFileNames() {
    std::vector<std::string> names = PictureFileNames();
    for (const std::string& name : EnglishPictureFileNames()) names.push_back(name);
    return names;
}

TEST(PictureFiles, EveryFileExistsWithItsExactNameFormatAndSize) {
    EXPECT_EQ(PictureFileNames().size(), 4u + 10 + 15 + 10 + 10 + 15);
    EXPECT_EQ(EnglishPictureFileNames().size(), 2u + 10 + 4);  // 4 logos: other names
    const auto names = AllPictureFileNames();
    for (const std::string& name : names) {
        // The exact case must be on disk (the game looks the exact name up first).
        const fs::path path = fs::path(kData) / name;
        bool exactCase = false;
        if (fs::exists(path.parent_path()))
            for (const auto& entry : fs::directory_iterator(path.parent_path()))
                exactCase |= entry.path().filename() == path.filename();
        EXPECT_TRUE(exactCase) << name;
        const auto file = ReadBmp24(path.string());
        ASSERT_TRUE(file.ok) << file.error;
        const SizeRule& rule = RuleFor(name);
        EXPECT_GE(file.image.width(), rule.minWidth) << name;
        EXPECT_GE(file.image.height(), rule.minHeight) << name;
        EXPECT_LE(file.image.width(), rule.maxWidth) << name;
        EXPECT_LE(file.image.height(), rule.maxHeight) << name;
    }
}

// A temporary path of this test process only (test programs of several build folders
// may run at the same time).
fs::path PrivateTemporary(const std::string& stem) {
    return fs::temp_directory_path() / (stem + "_" + std::to_string(::getpid()));
}

std::vector<unsigned char> Bytes(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(f)), {});
}

// Every logo's visible part (all but the black key) is centred under the title
// lettering of the main menu screen at the logo's place, and design 10 (GOLD) has a
// logo of its own.
// Every logo shows the same medallion (the same ink width), centred under the title
// lettering where its place leaves room for it; the places far to the right (SPACE at
// x 475, XMAS at 460) cannot, so those start at their place's left edge, as near to the
// middle as they can be.
TEST(LogoPictures, OneSizeCentredUnderTheTitleLetteringAndGoldHasItsOwn) {
    const int middle =
        layout::screen::TitleLetteringMainMenu.x + layout::menu::TitleLettering.w / 2;
    int inkWidth = -1;
    for (int n = 1; n <= layout::screen::LogoCount; ++n) {
        const auto logo = ReadBmp24(kData + "/LOGO/L" + std::to_string(n) + ".DAT");
        ASSERT_TRUE(logo.ok) << logo.error;
        int left = logo.image.width(), right = -1;
        for (int y = 0; y < logo.image.height(); ++y)
            for (int x = 0; x < logo.image.width(); ++x)
                if (!IsKeyBlack(logo.image.Get(x, y)))
                    left = std::min(left, x), right = std::max(right, x);
        ASSERT_GE(right, left) << "logo " << n << " is empty";
        const int at = layout::screen::LogoPlaces[static_cast<std::size_t>(n - 1)].at.x;
        const int width = right - left + 1;
        if (inkWidth < 0) inkWidth = width;
        EXPECT_LE(std::abs(width - inkWidth), 1) << "logo " << n;
        if (2 * (middle - at) >= width)
            EXPECT_LE(std::abs(at + (left + right + 1) / 2 - middle), 1) << "logo " << n;
        else
            EXPECT_LE(left, 4) << "logo " << n;
    }
    const auto plants = ReadBmp24(kData + "/LOGO/L8.DAT");
    const auto gold = ReadBmp24(kData + "/LOGO/L10.DAT");
    ASSERT_TRUE(plants.ok && gold.ok);
    EXPECT_EQ(layout::screen::LogoPlaces[9].logo, 10);
    EXPECT_FALSE(plants.image.pixels() == gold.image.pixels()) << "GOLD shows the PLANTEN logo";
}

// The build drew the pictures on one worker per hardware thread; drawn again on two
// workers they are the same bytes (no file depends on the order the workers finish in).
TEST(PictureFiles, GeneratingAgainOnOtherWorkersGivesIdenticalBytes) {
    const fs::path again = PrivateTemporary("k3_pictures_again");
    fs::remove_all(again);
    const std::string command = std::string("K3_GENERATOR_THREADS=2 \"") + K3_PICTURES_PROGRAM +
                                "\" \"" + again.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const std::string& name : AllPictureFileNames())
        EXPECT_TRUE(Bytes(fs::path(kData) / name) == Bytes(again / name)) << name;
    fs::remove_all(again);
}

TEST(PictureFiles, GeneratorReportsAnUnwritableFolder) {
    const fs::path blocker = PrivateTemporary("k3_pictures_blocker");
    fs::remove_all(blocker);
    std::ofstream(blocker) << "a file where a folder should be";
    std::string error;
    EXPECT_FALSE(WriteAllPictures(blocker.string(), &error));
    EXPECT_FALSE(error.empty());
    fs::remove_all(blocker);
}

// An English form is its Dutch picture with other words: the same size, the same pixels
// where no words are (the board below its panel), other pixels where the words differ.
TEST(EnglishPictures, DifferFromTheDutchOnlyInTheirWords) {
    for (const std::string& english : EnglishPictureFileNames()) {
        const std::string dutch = english.substr(std::string(kEnglishFolder).size() + 1);
        const auto en = ReadBmp24(kData + "/" + english);
        const auto nl = ReadBmp24(kData + "/" + dutch);
        ASSERT_TRUE(en.ok && nl.ok) << english;
        ASSERT_EQ(en.image.width(), nl.image.width()) << english;
        ASSERT_EQ(en.image.height(), nl.image.height()) << english;
        EXPECT_FALSE(en.image.pixels() == nl.image.pixels()) << english << " shows Dutch words";
    }
    const Rect time = layout::screen::TimeMinutesNumber.Area();
    for (int design = 1; design <= layout::screen::BoardDesignCount; ++design) {
        const std::string name = "BOARD/B" + std::to_string(design) + ".DAT";
        const auto en = ReadBmp24(kData + "/" + kEnglishFolder + "/" + name);
        const auto nl = ReadBmp24(kData + "/" + name);
        ASSERT_TRUE(en.ok && nl.ok) << name;
        int differentBelowPanel = 0, differentOverTime = 0;
        for (int y = 0; y < nl.image.height(); ++y)
            for (int x = 0; x < nl.image.width(); ++x) {
                if (en.image.Get(x, y) == nl.image.Get(x, y)) continue;
                differentBelowPanel += y >= kBoardPanelHeight;
                differentOverTime +=
                    y >= time.y - 20 && y < time.y && x >= time.x - 4 && x < time.x + 60;
            }
        EXPECT_EQ(differentBelowPanel, 0) << name;
        EXPECT_GT(differentOverTime, 0) << name << ": the time label is the Dutch one";
    }
}

// In both languages: the board pictures of a folder against the menu sheet of that folder.
TEST(BoardPictures, PanelPiecesMatchTheMenuSheet) {
    for (const std::string& folder : {std::string("/"), "/" + std::string(kEnglishFolder) + "/"}) {
        SCOPED_TRACE(folder);
        const auto menu = ReadBmp24(kData + folder + "Menu.dat");
        ASSERT_TRUE(menu.ok) << menu.error;
        const Colour digitBackground =
            menu.image.Get(layout::menu::PanelDigit(0).x, layout::menu::PanelDigit(0).y);
        for (int design = 1; design <= layout::screen::BoardDesignCount; ++design) {
            const auto board =
                ReadBmp24(kData + folder + "BOARD/B" + std::to_string(design) + ".DAT");
            ASSERT_TRUE(board.ok) << board.error;
            // The pause button is drawn there exactly as its normal picture.
            const Rect& pause = layout::screen::PauseButton;
            for (int y = 0; y < pause.h; ++y)
                for (int x = 0; x < pause.w; ++x)
                    ASSERT_EQ(board.image.Get(pause.x + x, pause.y + y),
                              menu.image.Get(layout::menu::PauseButtonNormal.x + x,
                                             layout::menu::PauseButtonNormal.y + y))
                        << "design " << design << " at " << x << "," << y;
            // Digit windows have the digits' own background, also in the gaps between digits.
            for (const auto& number :
                 {layout::screen::ScoreNumber, layout::screen::CreditsNumber,
                  layout::screen::LevelNumber, layout::screen::TimeSecondsNumber}) {
                const Rect area = number.Area();
                EXPECT_EQ(board.image.Get(area.x + 11, area.y + 8), digitBackground) << design;
                EXPECT_EQ(board.image.Get(area.x, area.y), digitBackground) << design;
            }
            // The indicator and clock boxes, empty until a function key fills them, show the
            // panel's face, clearly lighter than the black the game writes their texts on.
            const Colour face = PanelFace(BoardThemeOf(design));
            EXPECT_GT(Lightness(face), 40.0) << "design " << design;
            for (const Rect& box : {layout::screen::IndicatorArea, layout::screen::ClockArea}) {
                for (const Point inside : {Point{box.x + 4, box.y + 4},
                                           Point{box.x + box.w / 2, box.y + 8},
                                           Point{box.Right() - 5, box.y + 12}})
                    EXPECT_EQ(board.image.Get(inside.x, inside.y), face)
                        << "design " << design << " box at " << box.x << "," << box.y;
            }
            // The field places show artwork (not black), so the field-picture option matters.
            const Point corner = layout::screen::FieldCorner(5, 4);
            EXPECT_FALSE(IsKeyBlack(board.image.Get(corner.x + 20, corner.y + 20))) << design;
        }
    }
}

}  // namespace
}  // namespace k3::assets::pictures
