// Writes every data file of the shooter into the given program folder:
//   data/*.bmp (pictures), data/shot.wav, data/load.wav, data/shuhn.mid, font.des.
// The names, sizes and colour keys come from the table the game loads them by.
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "assets/bonus/screens_art.h"
#include "assets/bonus/sound_art.h"
#include "assets/bonus/sprites.h"
#include "shared/bonus_sheets.h"

namespace {

using namespace bonus_assets;
using bonus::Sheet;

// The characters of the bitmap font: capitals, digits and a little punctuation.
constexpr const char* kFontCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-.!?:,'/+()";

Key KeyOf(bonus::ColourKey key) {
    switch (key) {
        case bonus::ColourKey::kBlack:
            return Key::kBlack;
        case bonus::ColourKey::kWhite:
            return Key::kWhite;
        case bonus::ColourKey::kNone:
            break;
    }
    return Key::kNone;
}

Layer Crop(const Layer& from, int x0, int y0, int w, int h) {
    Layer out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) out.At(x, y) = from.At(x0 + x, y0 + y);
    }
    return out;
}

Layer ParachutistSheet() {
    Layer sheet(4 * bonus::kParaWidth, 2 * bonus::kParaHeight);
    for (int n = 0; n < 8; ++n) {
        Layer cell(bonus::kParaWidth, bonus::kParaHeight);
        DrawParachutist(cell, 0, 0, n / 4, n % 4);
        sheet.Draw(cell, (n % 4) * bonus::kParaWidth, (n / 4) * bonus::kParaHeight);
    }
    return sheet;
}

Layer PlaneSheet() {
    const Layer right = PlanePicture();
    Layer sheet(bonus::kPlaneWidth, 2 * bonus::kPlaneHeight);
    sheet.Draw(right, 0, 0);
    sheet.Draw(right.Mirrored(), 0, bonus::kPlaneHeight);
    return sheet;
}

void WriteSheet(const std::filesystem::path& folder, Sheet sheet, const Layer& layer) {
    const bonus::SheetFile& info = bonus::SheetInfo(sheet);
    if (layer.width() != info.width || layer.height() != info.height) {
        throw std::runtime_error(std::string("picture size differs from the table: ") + info.path);
    }
    WriteBmp((folder / info.path).string(), Flatten(layer, KeyOf(info.key)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: generate_bonus_data PROGRAM_FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder / "data");

        const Layer land = Landscape();
        WriteSheet(folder, Sheet::kSide1, Crop(land, 0, 0, 640, 480));
        WriteSheet(folder, Sheet::kSide2, Crop(land, 640, 0, 640, 480));
        WriteSheet(folder, Sheet::kTree, TreePicture());
        WriteSheet(folder, Sheet::kPlane, PlaneSheet());
        WriteSheet(folder, Sheet::kCursor, CursorPicture());
        WriteSheet(folder, Sheet::kAmmo, CartridgePicture());
        const Layer large = ChickenSheet(bonus::kLargeChickenWidth, bonus::kLargeChickenHeight,
                                         HenKind::kWhite, 2.0f);
        WriteSheet(folder, Sheet::kLargeRight, large);
        WriteSheet(folder, Sheet::kLargeLeft, large.Mirrored());
        const Layer small = ChickenSheet(bonus::kSmallChickenWidth, bonus::kSmallChickenHeight,
                                         HenKind::kBrown, 1.3f);
        WriteSheet(folder, Sheet::kSmallRight, small);
        WriteSheet(folder, Sheet::kSmallLeft, small.Mirrored());
        WriteSheet(folder, Sheet::kPara, ParachutistSheet());
        WriteSheet(folder, Sheet::kMenu, MenuBackground());
        WriteSheet(folder, Sheet::kHigh, HighscoreHeading());
        WriteSheet(folder, Sheet::kLogo, Logo());
        WriteSheet(folder, Sheet::kButtonNewGame, ButtonSheet("NEUES SPIEL"));
        WriteSheet(folder, Sheet::kButtonQuit, ButtonSheet("BEENDEN"));
        WriteSheet(folder, Sheet::kButtonCredits, ButtonSheet("CREDITS"));
        WriteSheet(folder, Sheet::kButtonHighscore, ButtonSheet("HIGHSCORE"));

        const FontSheet font =
            MakeFontSheet(kFontCharacters, bonus::kFontGlyphWidth, bonus::kFontGlyphHeight,
                          bonus::kFontGlyphsPerRow,
                          bonus::SheetInfo(Sheet::kFont).height / bonus::kFontGlyphHeight);
        WriteSheet(folder, Sheet::kFont, font.sheet);
        WriteFile((folder / bonus::kFontDescriptionPath).string(),
                  std::vector<std::uint8_t>(font.description.begin(), font.description.end()));

        WriteWave((folder / bonus::kShotSoundPath).string(), ShotSound());
        WriteWave((folder / bonus::kReloadSoundPath).string(), ReloadSound());
        WriteFile((folder / bonus::kMusicPath).string(), PolkaMidi());
    } catch (const std::exception& e) {
        std::cerr << "generate_bonus_data: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
