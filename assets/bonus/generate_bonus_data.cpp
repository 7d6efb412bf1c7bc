// Writes every data file of the shooter into the given program folder:
//   data/*.bmp (pictures), data/en/*.bmp (English forms of the pictures with words),
//   data/shot.wav, data/load.wav, data/shuhn.mid, font.des.
// The names, sizes and colour keys come from the table the game loads them by.
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/bonus/screens_art.h"
#include "assets/bonus/sheet_words.h"
#include "assets/bonus/sound_art.h"
#include "assets/bonus/sprites.h"
#include "shared/bonus_sheets.h"

namespace {

using namespace bonus_assets;
using bonus::Sheet;

// The characters of the bitmap font: capitals, digits and a little punctuation.
constexpr const char* kFontCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-.!?:,'/+()";

// Maps the table's colour key to the one the writer takes; kNone and any value the switch does not
// list both give Key::kNone.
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

// The block must lie inside `from`; main cuts the 1280-wide landscape at x 0 and x 640.
Layer Crop(const Layer& from, int x0, int y0, int w, int h) {
    Layer out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) out.At(x, y) = from.At(x0 + x, y0 + y);
    }
    return out;
}

// Rows are variants (n / 4) and columns are steps (n % 4): picture 5 is variant 1, step 1, in
// column 1 of row 1.
Layer ParachutistSheet() {
    Layer sheet(4 * bonus::kParaWidth, 2 * bonus::kParaHeight);
    for (int n = 0; n < 8; ++n) {
        Layer cell(bonus::kParaWidth, bonus::kParaHeight);
        DrawParachutist(cell, 0, 0, n / 4, n % 4);
        sheet.Draw(cell, (n % 4) * bonus::kParaWidth, (n / 4) * bonus::kParaHeight);
    }
    return sheet;
}

// The top row holds the picture as drawn and the bottom row holds its mirror image.
Layer PlaneSheet() {
    const Layer right = PlanePicture();
    Layer sheet(bonus::kPlaneWidth, 2 * bonus::kPlaneHeight);
    sheet.Draw(right, 0, 0);
    sheet.Draw(right.Mirrored(), 0, bonus::kPlaneHeight);
    return sheet;
}

// Each picture is checked against the table before it is written; a size that differs throws with
// the table path, which main reports as exit code 1. englishForm switches the output to the
// table's English path, and the table's colour key is used to flatten the layer.
void WriteSheet(const std::filesystem::path& folder, Sheet sheet, const Layer& layer,
                bool englishForm = false) {
    const bonus::SheetFile& info = bonus::SheetInfo(sheet);
    if (layer.width() != info.width || layer.height() != info.height) {
        throw std::runtime_error(std::string("picture size differs from the table: ") + info.path);
    }
    const std::string path = englishForm ? bonus::EnglishFormPath(info) : info.path;
    WriteBmp((folder / path).string(), Flatten(layer, KeyOf(info.key)));
}

// The pictures that carry words, each with the words it shows.
struct WordedSheet {
    Sheet sheet;
    std::vector<std::string> (*words)(const SheetWords&);
    Layer (*draw)(const SheetWords&);
};
// The list is a function-local static, built once on the first call.
const std::vector<WordedSheet>& WordedSheets() {
    static const std::vector<WordedSheet> sheets{
        {Sheet::kHigh,
         [](const SheetWords& w) { return std::vector<std::string>{w.highscoreHeading}; },
         [](const SheetWords& w) { return HighscoreHeading(w.highscoreHeading); }},
        {Sheet::kLogo,
         [](const SheetWords& w) {
             return std::vector<std::string>{w.logoTitle, w.logoSubtitle};
         },
         [](const SheetWords& w) { return Logo(w.logoTitle, w.logoSubtitle); }},
        {Sheet::kButtonNewGame,
         [](const SheetWords& w) { return std::vector<std::string>{w.newGame}; },
         [](const SheetWords& w) { return ButtonSheet(w.newGame); }},
        {Sheet::kButtonQuit, [](const SheetWords& w) { return std::vector<std::string>{w.quit}; },
         [](const SheetWords& w) { return ButtonSheet(w.quit); }},
        {Sheet::kButtonCredits,
         [](const SheetWords& w) { return std::vector<std::string>{w.credits}; },
         [](const SheetWords& w) { return ButtonSheet(w.credits); }},
        {Sheet::kButtonHighscore,
         [](const SheetWords& w) { return std::vector<std::string>{w.highscore}; },
         [](const SheetWords& w) { return ButtonSheet(w.highscore); }},
    };
    return sheets;
}

// The German pictures into data/, the English forms into data/en/. A picture whose words
// differ in English but that has no English form in the table is a fault of the tables:
// the game would show German words in English.
void WriteWordedSheets(const std::filesystem::path& folder) {
    for (const WordedSheet& worded : WordedSheets()) {
        // The German form is always written, to the table's own path.
        WriteSheet(folder, worded.sheet, worded.draw(GermanWords()));
        // The two word lists are compared element by element; any string that differs marks the
        // picture as needing an English form.
        const bool differs = worded.words(GermanWords()) != worded.words(EnglishWords());
        if (differs && !bonus::HasEnglishForm(worded.sheet)) {
            throw std::runtime_error(std::string("English words without an English form: ") +
                                     bonus::SheetInfo(worded.sheet).path);
        }
        // An English form is written whenever the table has one, even if the words match.
        if (bonus::HasEnglishForm(worded.sheet)) {
            WriteSheet(folder, worded.sheet, worded.draw(EnglishWords()), true);
        }
    }
}

}  // namespace

// Exit codes: 2 for a wrong argument count, 1 for any exception thrown while writing, 0 for
// success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: generate_bonus_data PROGRAM_FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        // create_directories also makes the program folder and data/ if they are missing, so every
        // later write has its folder.
        std::filesystem::create_directories(folder / "data" / bonus::kEnglishFolder);

        const Layer land = Landscape();
        // Both halves come from one landscape, so side 1's right edge meets side 2's left edge
        // without a seam.
        WriteSheet(folder, Sheet::kSide1, Crop(land, 0, 0, 640, 480));
        WriteSheet(folder, Sheet::kSide2, Crop(land, 640, 0, 640, 480));
        WriteSheet(folder, Sheet::kTree, TreePicture());
        WriteSheet(folder, Sheet::kPlane, PlaneSheet());
        WriteSheet(folder, Sheet::kCursor, CursorPicture());
        WriteSheet(folder, Sheet::kAmmo, CartridgePicture());
        WriteSheet(folder, Sheet::kStatusPlates, StatusPlates());
        // Large hens are white and drawn with outline 2; small hens are brown and drawn with
        // outline 1.3. Each left sheet is the whole right sheet mirrored, not each cell on its
        // own.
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
        WriteWordedSheets(folder);

        // The number of glyph rows is the table's font height divided by the glyph height, so the
        // sheet height matches the table; WriteSheet still checks the width.
        const FontSheet font =
            MakeFontSheet(kFontCharacters, bonus::kFontGlyphWidth, bonus::kFontGlyphHeight,
                          bonus::kFontGlyphsPerRow,
                          bonus::SheetInfo(Sheet::kFont).height / bonus::kFontGlyphHeight);
        WriteSheet(folder, Sheet::kFont, font.sheet);
        // The font description is written as the raw bytes of its characters.
        WriteFile((folder / bonus::kFontDescriptionPath).string(),
                  std::vector<std::uint8_t>(font.description.begin(), font.description.end()));

        // Files are written one after another, so a failure here leaves the files already written
        // in place.
        WriteWave((folder / bonus::kShotSoundPath).string(), ShotSound());
        WriteWave((folder / bonus::kReloadSoundPath).string(), ReloadSound());
        WriteFile((folder / bonus::kMusicPath).string(), PolkaMidi());
    } catch (const std::exception& e) {
        std::cerr << "generate_bonus_data: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
