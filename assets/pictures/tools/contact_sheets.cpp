// Review aid: draws one contact sheet per tile set, its 72 stones on a dark board
// background at the size the player sees them (52 x 52, 3 pixels apart) and twice that
// size below, so pairs of motifs that could be confused are easy to spot by eye; and the
// same sheet as seen with deuteranopia, protanopia and tritanopia.
// Usage: k3contact_sheets <output folder>; writes tiles_<n>_<vision>.png for n = 1..15.
#include <png.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "assets/common/colour_vision.h"
#include "assets/pictures/font_files.h"
#include "assets/pictures/stones.h"
#include "shared/layout/screen.h"

namespace {

using k3::assets::Colour;
using k3::assets::Image;
using k3::assets::Vision;

// A stone is cut from the tile sheet as a kCell square; kPitch is one stone plus the 3-pixel gap
// to its neighbour on the contact sheet.
constexpr int kCell = 52;
constexpr int kPitch = 55;
constexpr int kMargin = 10;
constexpr Colour kBoard{22, 26, 34};

// Lays out the 72 stones of a tile sheet, read as 12 columns by 6 rows of kCell squares, twice: at
// true size in a kPitch grid on top, then doubled with 6-pixel gaps below. The sheet is as wide as
// the doubled grid plus margins (12 × 110 + 20 = 1340), and the small grid is shifted right by
// (1320 − 660) / 2 = 330 so it sits centred above the doubled one.
Image ContactSheet(const Image& tiles) {
    const int small = 12 * kPitch;
    const int large = 12 * (2 * kCell + 6);
    Image sheet(large + 2 * kMargin, 6 * kPitch + 6 * (2 * kCell + 6) + 3 * kMargin, kBoard);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 12; ++col) {
            const int sx = col * kCell, sy = row * kCell;
            sheet.Paste(tiles, k3::assets::Rect{sx, sy, kCell, kCell},
                        kMargin + (large - small) / 2 + col * kPitch, kMargin + row * kPitch);
            // Each doubled stone is 2 × kCell wide with 6 pixels after it, and the lower grid
            // starts one extra margin below the small grid.
            const int ox = kMargin + col * (2 * kCell + 6);
            const int oy = 2 * kMargin + 6 * kPitch + row * (2 * kCell + 6);
            // Nearest-neighbour doubling: every source pixel becomes a 2 × 2 block, so edges stay
            // exactly as hard as the player sees them.
            for (int y = 0; y < 2 * kCell; ++y)
                for (int x = 0; x < 2 * kCell; ++x)
                    sheet.Set(ox + x, oy + y, tiles.Get(sx + x / 2, sy + y / 2));
        }
    return sheet;
}

// Passes every pixel through Simulated for the given vision into a new image of the same size,
// leaving the input unchanged.
Image AsSeenWith(const Image& image, Vision vision) {
    Image out(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.Set(x, y, k3::assets::Simulated(image.Get(x, y), vision));
    return out;
}

// Writes 8-bit RGB rows with no alpha. On a libpng error, control jumps back to the setjmp branch,
// which frees the write structures and returns false. The unique_ptr closes the file on every
// path.
bool WritePng(const Image& image, const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // One row buffer of three bytes per pixel is refilled for each line.
    std::vector<png_byte> row(static_cast<std::size_t>(image.width()) * 3);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Colour c = image.Get(x, y);
            const auto i = static_cast<std::size_t>(x) * 3;
            row[i] = c.r, row[i + 1] = c.g, row[i + 2] = c.b;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Success also requires that the buffered bytes are flushed to the file.
    return std::fflush(file.get()) == 0;
}

}  // namespace

// Exit codes: 2 for a wrong argument count, 1 when the fonts are missing or a file cannot be
// written. The run stops at the first failed write.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const k3::assets::pictures::FontSet fonts;
    if (!fonts.ok()) {
        std::fprintf(stderr, "k3contact_sheets: fonts missing\n");
        return 1;
    }
    for (int n = 1; n <= k3::layout::screen::TileSetCount; ++n) {
        // Each tile set's contact sheet is built once and reused for every vision.
        const Image sheet = ContactSheet(k3::assets::pictures::BuildTileSheet(fonts, n));
        for (Vision vision : k3::assets::kAllVisions) {
            const std::string path = std::string(argv[1]) + "/tiles_" + std::to_string(n) + "_" +
                                     k3::assets::VisionName(vision) + ".png";
            // Normal vision writes the sheet itself; every other vision writes a simulated copy.
            if (!WritePng(vision == Vision::Normal ? sheet : AsSeenWith(sheet, vision), path)) {
                std::fprintf(stderr, "k3contact_sheets: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    }
    return 0;
}
