// Review aid: draws one contact sheet per tile set, its 72 stones on a dark board
// background at the size the player sees them (52 x 52, 3 pixels apart) and twice that
// size below, so pairs of motifs that could be confused are easy to spot by eye.
// Usage: k3contact_sheets <output folder>; writes tiles_<n>.bmp for n = 1..15.
#include <cstdio>
#include <string>

#include "assets/common/bmp_writer.h"
#include "assets/pictures/font_files.h"
#include "assets/pictures/stones.h"
#include "shared/layout/screen.h"

namespace {

using k3::assets::Colour;
using k3::assets::Image;

constexpr int kCell = 52;
constexpr int kPitch = 55;
constexpr int kMargin = 10;
constexpr Colour kBoard{22, 26, 34};

Image ContactSheet(const Image& tiles) {
    const int small = 12 * kPitch;
    const int large = 12 * (2 * kCell + 6);
    Image sheet(large + 2 * kMargin, 6 * kPitch + 6 * (2 * kCell + 6) + 3 * kMargin, kBoard);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 12; ++col) {
            const int sx = col * kCell, sy = row * kCell;
            sheet.Paste(tiles, k3::assets::Rect{sx, sy, kCell, kCell},
                        kMargin + (large - small) / 2 + col * kPitch, kMargin + row * kPitch);
            const int ox = kMargin + col * (2 * kCell + 6);
            const int oy = 2 * kMargin + 6 * kPitch + row * (2 * kCell + 6);
            for (int y = 0; y < 2 * kCell; ++y)
                for (int x = 0; x < 2 * kCell; ++x)
                    sheet.Set(ox + x, oy + y, tiles.Get(sx + x / 2, sy + y / 2));
        }
    return sheet;
}

}  // namespace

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
        std::string error;
        const std::string path = std::string(argv[1]) + "/tiles_" + std::to_string(n) + ".bmp";
        if (!k3::assets::WriteBmp24(
                path, ContactSheet(k3::assets::pictures::BuildTileSheet(fonts, n)), &error)) {
            std::fprintf(stderr, "k3contact_sheets: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
