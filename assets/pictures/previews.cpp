/*
 * Draws the small framed preview pictures for board designs and tile sets. A board preview copies
 * the full board, lays ten stones from the matching tile sheet on fixed fields, shrinks the whole
 * screen by area averaging and frames the result. A tile set preview fills a gradient from a board
 * theme's colours, lays six stone cells in a 3 by 2 grid and frames it. The frame is drawn last in
 * both, so it stays sharp after the reduction.
 */
#include <algorithm>
#include <cmath>

#include "assets/common/draw.h"
#include "assets/pictures/boards.h"
#include "assets/pictures/menu_pieces.h"
#include "assets/pictures/text.h"
#include "assets/pictures/themes.h"
#include "shared/layout/data_files.h"
#include "shared/layout/screen.h"

namespace k3::assets::pictures {
namespace {

namespace screen = layout::screen;
constexpr int kW = screen::PreviewWidth;
constexpr int kH = screen::PreviewHeight;

// Area-averaged reduction of the part src of image to w x h.
Image Reduce(const Image& image, const Rect& src, int w, int h) {
    Image out(w, h);
    // sx and sy are source pixels per output pixel; output x covers source columns x0 up to x1.
    // With a 640-wide source reduced to 160, sx is 4 and x 2 averages columns 8 to 11.
    const double sx = double(src.w) / w, sy = double(src.h) / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int x0 = src.x + static_cast<int>(x * sx),
                      x1 = src.x + static_cast<int>((x + 1) * sx);
            const int y0 = src.y + static_cast<int>(y * sy),
                      y1 = src.y + static_cast<int>((y + 1) * sy);
            double r = 0, g = 0, b = 0, n = 0;
            // The max keeps at least one source pixel per output pixel, so n is never zero even
            // when a step is below one pixel.
            for (int yy = y0; yy < std::max(y1, y0 + 1); ++yy)
                for (int xx = x0; xx < std::max(x1, x0 + 1); ++xx) {
                    const Colour c = image.Get(xx, yy);
                    r += c.r, g += c.g, b += c.b, n += 1;
                }
            out.Set(x, y, Colour{ClampByte(r / n), ClampByte(g / n), ClampByte(b / n)});
        }
    return out;
}

void Frame(Image& image) {
    // A 2-pixel bevel along the picture's outer edge.
    Bevel(image, image.bounds(), 2, house::GoldLight, house::GoldDark);
}

}  // namespace

Image BuildBoardPreview(const Image& board, const std::vector<Image>& tileSheets, int design) {
    // The board with a few of its own stones laid, reduced to the preview size.
    Image laid = board;
    // Designs 1 to 8 use the tile set of the same number, design 9 uses set 14 and any later
    // design set 15. So tileSheets must hold at least 15 sheets for those designs.
    const int tileSet = design <= 8 ? design : design == 9 ? 14 : 15;
    const Image& sheet = tileSheets[static_cast<std::size_t>(tileSet - 1)];
    struct Placed {
        int column, row, stone;
    };
    for (const Placed& p : {Placed{3, 3, 0}, Placed{4, 3, 1}, Placed{5, 3, 13}, Placed{5, 4, 25},
                            Placed{5, 2, 37}, Placed{6, 3, 38}, Placed{7, 3, 50}, Placed{7, 4, 62},
                            Placed{2, 3, 4}, Placed{6, 2, 41}}) {
        // Each stone is pasted at the screen corner of its field, then the whole screen is
        // reduced.
        const Point at = screen::FieldCorner(p.column, p.row);
        laid.Paste(sheet, layout::files::StoneCell(p.stone), at.x, at.y);
    }
    Image preview = Reduce(laid, Rect{0, 0, screen::Width, screen::Height}, kW, kH);
    Frame(preview);
    return preview;
}

Image BuildTileSetPreview(const FontSet&, const Image& tileSheet, const Image& specialSheet,
                          int tileSet) {
    Image preview(kW, kH);
    // Tile sets 1 to 8 use their own theme, 14 uses theme 9, 15 uses theme 10, and any other set,
    // such as 11, uses theme 3.
    const BoardTheme& t = BoardThemeOf(tileSet <= 8    ? tileSet
                                       : tileSet == 14 ? 9
                                       : tileSet == 15 ? 10
                                                       : 3);
    VerticalGradient(preview, preview.bounds(), Darken(t.mid, 0.3), Darken(t.deep, 0.4));
    // Six stones: three motifs in different colours and one special stone.
    const int stones[5] = {0, 13, 26, 39, 52};
    const int gap = 4;
    // Three 52-pixel cells with two 4-pixel gaps make 164 pixels across and two rows make 108
    // down; the rest of kW and kH is split evenly around them.
    const int left = (kW - 3 * 52 - 2 * gap) / 2, top = (kH - 2 * 52 - gap) / 2;
    for (int k = 0; k < 6; ++k) {
        // k % 3 picks the column and k / 3 the row: k 4 lies in column 1 of row 1.
        const int x = left + (k % 3) * (52 + gap), y = top + (k / 3) * (52 + gap);
        if (k == 5)
            preview.Paste(specialSheet, layout::files::StoneCell(1), x, y);  // the joker
        else
            preview.Paste(tileSheet, layout::files::StoneCell(stones[k] + (k == 4 ? 10 : 0)), x, y);
    }
    Frame(preview);
    return preview;
}

}  // namespace k3::assets::pictures
