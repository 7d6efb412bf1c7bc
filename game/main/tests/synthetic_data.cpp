/*
 * Builds a tiny program folder for tests: BMP pictures whose regions, glyphs and stone cells carry
 * known RGB565 colours, and silent RIFF waves. PutLe assembles the little-endian headers of both
 * formats. WriteBmp turns any Surface into a bottom-up 24-bit file. WriteSyntheticProgramDir picks
 * from SyntheticDataOptions which pictures and waves to write. Inside each picture builder the
 * order of fills matters, because later rectangles paint over earlier ones.
 */
#include "game/main/tests/synthetic_data.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "shared/layout/data_files.h"
#include "shared/layout/fonts.h"
#include "shared/layout/menu_sheet.h"
#include "shared/layout/option_sheet.h"
#include "shared/layout/region_catalogue.h"
#include "game/shell/surfaces.h"
#include "game/sound/cue_table.h"

namespace k3::program::testing {
namespace {

namespace fs = std::filesystem;
using platform::Colour;
using platform::Surface;

void PutLe(std::vector<uint8_t>& bytes, uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

Surface Filled(int w, int h, Colour c) {
    Surface s(w, h);
    s.Fill(c);
    return s;
}

// A short silent RIFF wave, 22050 Hz, 16 bits, stereo.
std::vector<uint8_t> SilentWave() {
    // There are 441 frames of 4 bytes each (two 16-bit channels), so the data chunk holds 1764
    // zero bytes and the RIFF size field is 36 + 1764 = 1800.
    const uint32_t samples = 441;
    const uint32_t dataBytes = samples * 4;
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
    PutLe(b, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<uint8_t>(c));
    PutLe(b, 16, 4);
    PutLe(b, 1, 2);
    PutLe(b, 2, 2);
    PutLe(b, 22050, 4);
    PutLe(b, 22050 * 4, 4);
    PutLe(b, 4, 2);
    PutLe(b, 16, 2);
    for (char c : std::string("data")) b.push_back(static_cast<uint8_t>(c));
    PutLe(b, dataBytes, 4);
    b.resize(b.size() + dataBytes, 0);
    return b;
}

Surface MenuSheetPicture(const SyntheticDataOptions& options) {
    namespace menu = layout::menu;
    Surface sheet(menu::Width, menu::Height);
    // Every named region in a colour of its own (darkish), then the regions tests look at.
    Colour next = 0x1082;
    // Each region gets the previous colour plus 0x0841. When the sum wraps to zero the sequence
    // restarts, so no region is filled with zero.
    for (const layout::NamedRegion& region : layout::MenuSheetRegions()) {
        sheet.FillRect(region.rect, next);
        next = static_cast<Colour>(next + 0x0841);
        if (next == 0) next = 0x1082;
    }
    // These fills come after the loop so that the regions tests check keep their fixed colours
    // even where named regions overlap them.
    sheet.FillRect(menu::MainMenuTopBar, options.DarkTopBar ? platform::kBlack : kTopBarColour);
    sheet.FillRect(menu::MainMenuPanel, kPanelColour);
    sheet.FillRect(menu::MessageBox, kMessageBoxColour);
    sheet.FillRect(menu::MessageBoxClean, kMessageBoxColour);
    sheet.FillRect(menu::PanelDigits, kDigitColour);
    for (const layout::fonts::FontStrip* strip :
         {&layout::fonts::Large, &layout::fonts::LargeHeading, &layout::fonts::Medium,
          &layout::fonts::Small}) {
        for (int g = 0; g < layout::fonts::GlyphCount; ++g) {
            // The blank glyph keeps whatever colour lies under it. Strips with a second-colour
            // offset get both copies of each glyph filled.
            if (g == layout::fonts::BlankGlyph) continue;
            sheet.FillRect(strip->Glyph(g), kGlyphColour);
            if (strip->secondColourOffset) sheet.FillRect(strip->Glyph(g, true), kGlyphColour);
        }
    }
    return sheet;
}

Surface StoneSheet(int first) {
    // The sheet is 12 columns by 6 rows of 52-pixel cells. Stone k sits at column k % 12 and row k
    // / 12, so k = 13 lands at (52, 52) in colour StoneColour(first + 13).
    Surface sheet(624, 312);
    for (int k = 0; k < 72; ++k) {
        sheet.FillRect({52 * (k % 12), 52 * (k / 12), 52, 52}, StoneColour(first + k));
    }
    return sheet;
}

}  // namespace

// Stone 0 gives 0x4000 and each next stone adds 0x0101. The highest index used, 143, gives 0xCF8F,
// so no stone wraps past 16 bits.
Colour StoneColour(int stone) {
    // Distinct, never black, never equal to the board colour.
    return static_cast<Colour>(0x4000 + stone * 0x0101);
}

bool WriteBmp(const Surface& surface, const std::string& path) {
    const int w = surface.width();
    const int h = surface.height();
    // Rows are padded to a multiple of 4 bytes: w = 5 needs 15 bytes, which rounds up to 16.
    const int rowBytes = (w * 3 + 3) & ~3;
    std::vector<uint8_t> b = {'B', 'M'};
    // A 14-byte file header plus a 40-byte info header gives the 54-byte pixel offset. A positive
    // height means the rows are stored bottom-up.
    PutLe(b, static_cast<uint32_t>(54 + rowBytes * h), 4);
    PutLe(b, 0, 4);
    PutLe(b, 54, 4);
    PutLe(b, 40, 4);
    PutLe(b, static_cast<uint32_t>(w), 4);
    PutLe(b, static_cast<uint32_t>(h), 4);
    PutLe(b, 1, 2);
    PutLe(b, 24, 2);
    PutLe(b, 0, 4);
    PutLe(b, static_cast<uint32_t>(rowBytes * h), 4);
    PutLe(b, 2835, 4);
    PutLe(b, 2835, 4);
    PutLe(b, 0, 4);
    PutLe(b, 0, 4);
    // Rows go out from the bottom up, each pixel expanded from RGB565 and written blue, green,
    // red. The resize then pads the row with zeros to rowBytes.
    for (int y = h - 1; y >= 0; --y) {
        const size_t start = b.size();
        for (int x = 0; x < w; ++x) {
            const platform::Rgb c = platform::ExpandRgb565(surface.GetPixel(x, y));
            b.push_back(c.b);
            b.push_back(c.g);
            b.push_back(c.r);
        }
        b.resize(start + static_cast<size_t>(rowBytes), 0);
    }
    std::error_code ignored;
    // The error_code overload does not throw, so a failed directory creation shows only through
    // the stream state returned below.
    fs::create_directories(fs::path(path).parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return static_cast<bool>(out);
}

void WriteSyntheticProgramDir(const std::string& programDir, const SyntheticDataOptions& options) {
    namespace files = layout::files;
    const std::string base = programDir + "/";
    fs::create_directories(base + "DATA/SAVE");
    if (options.MenuSheet) {
        WriteBmp(MenuSheetPicture(options), base + files::MenuSheet);
        WriteBmp(Filled(layout::option::Width, layout::option::Height, 0x8410),
                 base + files::OptionSheet);
    }
    WriteBmp(StoneSheet(72), base + files::SpecialSheet);
    WriteBmp(StoneSheet(72), base + files::SpecialSheet2);
    // AllDesigns widens only the board pictures (1 or 10) and the tile sheets (1 or 15).
    const int designs = options.AllDesigns ? 10 : 1;
    const int tileSets = options.AllDesigns ? 15 : 1;
    for (int n = 1; n <= designs; ++n)
        WriteBmp(Filled(800, 600, kBoardColour), base + files::BoardFile(n));
    // The previews of every design ship with the program, installed or not.
    for (int n = 1; n <= 10; ++n)
        WriteBmp(Filled(176, 130, 0x4208), base + files::BoardPreviewFile(n));
    for (int n = 1; n <= 15; ++n)
        WriteBmp(Filled(176, 130, 0x4208), base + files::TileSetPreviewFile(n));
    for (int n = 1; n <= 9; ++n) WriteBmp(Filled(200, 100, 0xC618), base + files::LogoFile(n));
    for (int n = 1; n <= tileSets; ++n) {
        // Tile sheets use stone colours 0..71 and both special sheets use 72..143, so a pixel's
        // colour shows which kind of sheet it came from.
        WriteBmp(StoneSheet(0), base + files::TileFile(n));
    }
    if (options.Waves) {
        const std::vector<uint8_t> wave = SilentWave();
        for (const sound::TCueChannel& channel : sound::ChannelsInLoadOrder()) {
            WriteFile(base + "DATA/SOUND/" + channel.file, wave);
        }
    }
}

}  // namespace k3::program::testing
