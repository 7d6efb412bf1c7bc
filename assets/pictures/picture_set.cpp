#include "assets/pictures/picture_set.h"

#include <functional>
#include <utility>

#include "assets/common/bmp_writer.h"
#include "assets/pictures/boards.h"
#include "assets/pictures/font_files.h"
#include "assets/pictures/menu_sheet.h"
#include "assets/pictures/option_sheet.h"
#include "assets/pictures/sheet_labels.h"
#include "assets/pictures/stones.h"
#include "shared/layout/screen.h"

namespace k3::assets::pictures {
namespace {

std::string N(const char* stem, int n, const char* ext) {
    return stem + std::to_string(n) + ext;
}

}  // namespace

std::vector<std::string> PictureFileNames() {
    std::vector<std::string> names{"Menu.dat", "Option.dat", "SPECIAL.DAT", "SPECIAL2.DAT"};
    for (int n = 1; n <= layout::screen::BoardDesignCount; ++n)
        names.push_back(N("BOARD/B", n, ".DAT"));
    for (int n = 1; n <= layout::screen::TileSetCount; ++n) names.push_back(N("TILE/S", n, ".DAT"));
    for (int n = 1; n <= layout::screen::LogoCount; ++n) names.push_back(N("LOGO/L", n, ".DAT"));
    for (int n = 1; n <= layout::screen::BoardDesignCount; ++n)
        names.push_back(N("preview/pb", n, ".dat"));
    for (int n = 1; n <= layout::screen::TileSetCount; ++n)
        names.push_back(N("preview/ps", n, ".dat"));
    return names;
}

bool LogoNameDiffersInEnglish(int logo) {
    const auto index = static_cast<std::size_t>(logo - 1);
    return std::string((*DutchLabels().designNames)[index]) !=
           (*EnglishLabels().designNames)[index];
}

std::vector<std::string> EnglishPictureFileNames() {
    const std::string folder = std::string(kEnglishFolder) + "/";
    std::vector<std::string> names{folder + "Menu.dat", folder + "Option.dat"};
    for (int n = 1; n <= layout::screen::BoardDesignCount; ++n)
        names.push_back(folder + N("BOARD/B", n, ".DAT"));
    for (int n = 1; n <= layout::screen::LogoCount; ++n)
        if (LogoNameDiffersInEnglish(n)) names.push_back(folder + N("LOGO/L", n, ".DAT"));
    return names;
}

bool WriteAllPictures(const std::string& dataFolder, std::string* error) {
    const FontSet fonts;
    if (!fonts.ok()) {
        if (error)
            *error = fonts.sans.ok()
                         ? (fonts.serif.ok() ? fonts.symbols.error() : fonts.serif.error())
                         : fonts.sans.error();
        return false;
    }
    const std::string base = dataFolder + "/";
    auto write = [&](const std::string& name, const Image& image) {
        return WriteBmp24(base + name, image, error);
    };
    const std::string english = std::string(kEnglishFolder) + "/";
    for (const auto& [folder, words] :
         {std::pair<std::string, const SheetLabels*>{"", &DutchLabels()},
          {english, &EnglishLabels()}}) {
        if (!write(folder + "Menu.dat", BuildMenuSheet(fonts, *words))) return false;
        if (!write(folder + "Option.dat", BuildOptionSheet(fonts, *words))) return false;
    }
    // Stones first: the previews show them.
    std::vector<Image> tileSheets;
    for (int n = 1; n <= layout::screen::TileSetCount; ++n) {
        tileSheets.push_back(BuildTileSheet(fonts, n));
        if (!write(N("TILE/S", n, ".DAT"), tileSheets.back())) return false;
    }
    const Image special = BuildSpecialSheet(fonts, 1);
    const Image special2 = BuildSpecialSheet(fonts, 2);
    if (!write("SPECIAL.DAT", special) || !write("SPECIAL2.DAT", special2)) return false;
    for (int n = 1; n <= layout::screen::BoardDesignCount; ++n) {
        const Image background = BuildBoardBackground(fonts, n);
        const Image board = BuildBoard(background, fonts, n, DutchLabels());
        if (!write(N("BOARD/B", n, ".DAT"), board)) return false;
        if (!write(english + N("BOARD/B", n, ".DAT"),
                   BuildBoard(background, fonts, n, EnglishLabels())))
            return false;
        if (!write(N("preview/pb", n, ".dat"), BuildBoardPreview(board, tileSheets, n)))
            return false;
    }
    for (int n = 1; n <= layout::screen::LogoCount; ++n) {
        if (!write(N("LOGO/L", n, ".DAT"), BuildLogo(fonts, n, DutchLabels()))) return false;
        if (LogoNameDiffersInEnglish(n) &&
            !write(english + N("LOGO/L", n, ".DAT"), BuildLogo(fonts, n, EnglishLabels())))
            return false;
    }
    for (int n = 1; n <= layout::screen::TileSetCount; ++n) {
        const Image& sheet = tileSheets[static_cast<std::size_t>(n - 1)];
        const Image& specials = n >= 9 && n <= 13 ? special2 : special;
        if (!write(N("preview/ps", n, ".dat"), BuildTileSetPreview(fonts, sheet, specials, n)))
            return false;
    }
    return true;
}

}  // namespace k3::assets::pictures
