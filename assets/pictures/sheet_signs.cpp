/*
 * Draws the menu sheet's pictures that lie outside the panels: badges for game choices, the frame
 * bars and columns of the screens, the title lettering, the credits emblem, the game-screen signs
 * and marks, the animation frames, the digits and the pause button. Each shape is built as a
 * coverage mask sized to its target rect and painted at the rect's origin. Most shapes are first
 * filled dilated in a dark ink to make an outline, then filled with a gradient over it. Positions
 * come from layout::menu and layout::screen constants, so each picture lands in the sheet cell
 * those constants describe. DrawScreenFrames and DrawSigns fill a whole sheet, while the badge,
 * marker, pause and digit functions draw into any image at a given rect.
 */
#include "assets/pictures/sheet_signs.h"

#include <algorithm>
#include <cmath>

#include "assets/common/draw.h"
#include "assets/pictures/menu_pieces.h"
#include "assets/pictures/stones.h"
#include "assets/pictures/text.h"
#include "shared/layout/menu_sheet.h"
#include "shared/layout/screen.h"

namespace k3::assets::pictures {
namespace {

namespace menu = layout::menu;
constexpr double kPi = 3.14159265358979;

// A small stone for badges and emblems: colour c, with a lit top edge.
void MiniStone(Image& image, double x, double y, double size, int c) {
    // The mask side is the size rounded up plus 2, so the body offset by half a pixel and its 0.8
    // dilation still fit; size 17 gives a 19 x 19 mask.
    const int n = static_cast<int>(std::ceil(size)) + 2;
    const Mask body = RoundedRectMask(n, n, 0.5, 0.5, size, size, size * 0.18);
    // Floored so the integer paste origin is consistent for negative positions too; the fractional
    // part of x and y is dropped here.
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    // The dilated outline goes down first and the body over it, leaving only a thin ink rim
    // visible.
    FillMask(image, body.Dilated(0.8), ix, iy, house::Ink);
    FillMaskGradient(image, body, ix, iy, Lighten(StoneColour(c), 0.35),
                     Darken(StoneColour(c), 0.15));
}

// The frame every badge shares: a gold rounded square with a dark inside.
Rect BadgeFrame(Image& image, const Rect& r) {
    // The corner radius comes from the shorter side: a 40 x 30 badge gets 6.
    const double radius = std::min(r.w, r.h) * 0.2;
    FillMask(image, RoundedRectMask(r.w, r.h, 1, 1, r.w - 2, r.h - 2, radius), r.x, r.y,
             house::Ink);
    // The gold ring sits one pixel inside the ink edge, with the radius reduced by one to stay
    // concentric.
    FillMaskGradient(image, RoundedRectMask(r.w, r.h, 2, 2, r.w - 4, r.h - 4, radius - 1), r.x, r.y,
                     house::GoldLight, house::GoldDark);
    // Integer inset of a tenth of the shorter side, never under 4: 60 x 50 gives 5, 30 x 30 gives
    // 4.
    const int inset = std::max(4, std::min(r.w, r.h) / 10);
    FillMaskGradient(
        image,
        RoundedRectMask(r.w, r.h, inset, inset, r.w - 2 * inset, r.h - 2 * inset, radius * 0.6),
        r.x, r.y, Colour{30, 44, 96}, Colour{10, 14, 40});
    // The returned rect is the dark field; every badge function places its content in it.
    return Rect{r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
}

// A five-pointed star centred at c, with inner points at 0.45 of the outer radius.
void DrawStar(Image& image, Vec2 c, double outer, Colour top, Colour bottom, double rotation = 0) {
    // The mask spans the star's diameter plus a 2-pixel margin on each side for the dilated
    // outline.
    const int n = static_cast<int>(outer * 2 + 4);
    // The centre is expressed relative to the floored mask origin, so the star keeps its subpixel
    // position: c.x 30.4 with outer 6 gives origin 22 and local x 8.4.
    const Vec2 local{c.x - std::floor(c.x - outer - 2), c.y - std::floor(c.y - outer - 2)};
    const int ox = static_cast<int>(std::floor(c.x - outer - 2)),
              oy = static_cast<int>(std::floor(c.y - outer - 2));
    const Mask star = PolygonMask(n, n, StarPoints(local, 5, outer, outer * 0.45, rotation));
    FillMask(image, star.Dilated(0.8), ox, oy, house::Ink);
    FillMaskGradient(image, star, ox, oy, top, bottom);
}

void BarAt(Image& image, const Rect& r, Colour tint) {
    // The same metal bar that FrameColumn draws with false.
    DrawMetalBar(image, r, tint, true);
}

void Rivets(Image& image, int x0, int x1, int y, int step, Colour tint) {
    // x0 and x1 are absolute sheet columns, not offsets into a rect, and x1 is included when it
    // falls on a step: 20 to 780 by 76 gives 11 rivets.
    for (int x = x0; x <= x1; x += step) {
        // A dark disc of radius 2.6 centred on (x, y), then a smaller light disc shifted up-left
        // by 0.4 as its highlight.
        FillMask(image, DiscMask(8, 8, {4, 4}, 2.6), x - 4, y - 4, Darken(tint, 0.6));
        FillMask(image, DiscMask(8, 8, {3.6, 3.6}, 1.8), x - 4, y - 4, Lighten(tint, 0.5));
    }
}

// A horizontal frame bar: metal band over rows [top, top + h) with a gold trim line on
// both edges; the rest of r stays black (transparent where the bar is drawn keyed).
void FrameBand(Image& image, const Rect& r, int top, int h, Colour tint) {
    // top is measured from r.y. The lines below overwrite the bar's first row and its last two
    // rows: with top 3 and h 26, the bar covers rows 3 to 28, gold goes on 27 and dark gold on 28.
    BarAt(image, Rect{r.x, r.y + top, r.w, h}, tint);
    image.FillRect(Rect{r.x, r.y + top, r.w, 1}, Lighten(tint, 0.6));
    image.FillRect(Rect{r.x, r.y + top + h - 2, r.w, 1}, house::Gold);
    image.FillRect(Rect{r.x, r.y + top + h - 1, r.w, 1}, house::GoldDark);
}

// A vertical frame column of width w centred in r.
void FrameColumn(Image& image, const Rect& r, int w, Colour tint) {
    // Integer halving, so an odd leftover width puts the extra pixel on the right.
    const int x = r.x + (r.w - w) / 2;
    DrawMetalBar(image, Rect{x, r.y, w, r.h}, tint, false);
    image.FillRect(Rect{x, r.y, 1, r.h}, house::GoldDark);
    image.FillRect(Rect{x + w - 1, r.y, 1, r.h}, house::GoldDark);
    // Gems start 30 px below the top and repeat every 64 px while they start at least 10 px above
    // the bottom.
    for (int y = r.y + 30; y < r.Bottom() - 10; y += 64) {
        // A diamond 14 px tall, 3 px in from each column edge at its widest row.
        const Mask gem =
            PolygonMask(w, 14, {{w / 2.0, 0.5}, {w - 3.0, 7}, {w / 2.0, 13.5}, {3.0, 7}});
        FillMask(image, gem.Dilated(1.0), x, y, house::Ink);
        FillMaskGradient(image, gem, x, y, house::GoldLight, house::GoldDark);
    }
}

// A collar clamped round a frame column of width w (as FrameColumn draws it) at the
// rows where the help and credits button strips rest: it fills the side frame's width,
// so a strip that slides under the right frame visibly ends against the collar instead of
// being cut off by the black margin beside the column.
void StripCollar(Image& image, const Rect& r, int w, Colour tint) {
    // The top is 4 px above the higher of the two strip rest rows. It is taken relative to
    // InfoSideFrameTop and then added to r.y, so r is expected to start at that row.
    const int top = std::min(layout::screen::RulesBarRest.y, layout::screen::CreditsStripRest.y) -
                    4 - layout::screen::InfoSideFrameTop;
    // The bottom is 4 px below the end of the help button strip at its rest row.
    const int bottom = layout::screen::RulesBarRest.y + menu::HelpButtonBar.h + 4 -
                       layout::screen::InfoSideFrameTop;
    const Rect collar{r.x, r.y + top, r.w, bottom - top};
    DrawMetalBar(image, collar, tint, false);
    image.FillRect(Rect{collar.x, collar.y, collar.w, 1}, house::GoldLight);
    image.FillRect(Rect{collar.x, collar.Bottom() - 1, collar.w, 1}, house::GoldDark);
    // A dark slot on each side where a strip goes in, and the column's edges over it.
    for (int x : {collar.x, collar.Right() - 2})
        image.FillRect(Rect{x, collar.y + 3, 2, collar.h - 6}, Colour{20, 12, 6});
    // The same centring as FrameColumn, so the column's gold edges run on across the collar; w
    // must match the width that column was drawn with.
    const int cx = r.x + (r.w - w) / 2;
    image.FillRect(Rect{cx, collar.y, 1, collar.h}, house::GoldDark);
    image.FillRect(Rect{cx + w - 1, collar.y, 1, collar.h}, house::GoldDark);
    // Four small bolts, 8 px from the collar's ends and 6 or 7 px in from r's sides.
    for (int y : {collar.y + 8, collar.Bottom() - 9})
        for (int x : {r.x + 6, r.Right() - 7}) {
            FillMask(image, DiscMask(6, 6, {3, 3}, 2.4), x - 3, y - 3, house::Ink);
            FillMask(image, DiscMask(6, 6, {2.6, 2.6}, 1.6), x - 3, y - 3, Lighten(tint, 0.5));
        }
}

void TitleLettering(Image& sheet, const FontSet& fonts) {
    const Rect& r = menu::TitleLettering;
    InkStyle s;
    s.fillTop = Colour{255, 246, 190};
    s.fillBottom = Colour{214, 128, 20};
    s.outline = Colour{40, 20, 8};
    s.outlineWidth = 2.0;
    s.shadow = Colour{20, 10, 40};
    s.shadowOffset = {3, 3};
    s.hardEdge = 0.35f;
    // The text box keeps 2 px clear on the left, top and right, and 4 px at the bottom.
    DrawTextInBox(sheet, fonts.serif, "KORVANE 3", Rect{r.x + 2, r.y + 2, r.w - 4, r.h - 6},
                  TextLayout{40, 3, 1.0}, s);
}

void CreditsEmblem(Image& sheet) {
    const Rect& r = menu::CreditsEmblem;
    const double cx = r.x + r.w / 2.0, cy = r.y + r.h / 2.0;
    // Laurel: two arcs of leaves rising from the bottom on both sides.
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 6; ++k) {
            // Six angles, 95 to 190 degrees in steps of 19.
            const double a = (95 + k * 19) * kPi / 180;
            // Leaves sit on an ellipse with half-axes 56 and 24. For side +1, 95 degrees lands
            // just right of centre near the bottom, and 190 degrees lands about 55 px right and 4
            // px above centre.
            const double lx = cx - side * 56 * std::cos(a), ly = cy + 24 * std::sin(a);
            // This is the derivative of the position with respect to a, i.e. the direction of the
            // arc at that leaf.
            const double tx = side * 56 * std::sin(a), ty = 24 * std::cos(a);  // along the arc
            const double len = std::hypot(tx, ty);
            // The capsule runs 4 px back and 4 px forward along the unit tangent from the middle
            // of a 16 x 16 mask, so each leaf lies along the arc.
            const Vec2 from{8 - 4 * tx / len, 8 - 4 * ty / len},
                to{8 + 4 * tx / len, 8 + 4 * ty / len};
            const Mask leaf = CapsuleMask(16, 16, from, to, 4.2);
            const int ox = static_cast<int>(lx) - 8, oy = static_cast<int>(ly) - 8;
            FillMask(sheet, leaf.Dilated(0.8), ox, oy, Colour{30, 24, 10});
            FillMaskGradient(sheet, leaf, ox, oy, house::GoldLight, house::GoldDark);
        }
    }
    // Four stones in a diamond.
    MiniStone(sheet, cx - 9, cy - 27, 17, 1);
    MiniStone(sheet, cx - 27, cy - 9, 17, 3);
    MiniStone(sheet, cx + 9, cy - 9, 17, 2);
    MiniStone(sheet, cx - 9, cy + 9, 17, 4);
}

void MainMenuBars(Image& sheet, const FontSet& fonts) {
    const Colour gold{196, 160, 84};
    const Rect& top = menu::MainMenuTopBar;
    FrameBand(sheet, top, 0, 40, gold);
    // Rivets sit on the band's middle row: a 40-row band starting at 0 gives y + 20.
    Rivets(sheet, 20, 780, top.y + 20, 76, gold);
    // The heading plaque over the menu panel; black around it lets the panel show.
    const Rect& head = menu::MainMenuHeading;
    // Only the rows below the first 40 are cleared; the plaque is then drawn over the whole rect.
    sheet.FillRect(Rect{head.x, head.y + 40, head.w, head.h - 40}, kBlack);
    // The plaque is inset 14 px at the sides, 3 px at the top and 2 px at the bottom.
    const Mask plaque = RoundedRectMask(head.w, head.h, 14, 3, head.w - 28, head.h - 5, 12);
    FillMask(sheet, plaque.Dilated(1.5), head.x, head.y, house::Ink);
    FillMaskGradient(sheet, plaque, head.x, head.y, house::GoldLight, house::GoldDark);
    // The blue field is a further 6 px in at the sides, with 5 px of gold above it and 5 px below.
    FillMaskGradient(sheet, RoundedRectMask(head.w, head.h, 20, 8, head.w - 40, head.h - 15, 8),
                     head.x, head.y, Colour{40, 60, 120}, Colour{12, 20, 52});
    DrawTextInBox(sheet, fonts.sans, "KORVANE",
                  Rect{head.x + 24, head.y + 8, head.w - 48, head.h - 15}, TextLayout{17, 5, 1},
                  TitleInk());
    const Rect& bottom = menu::BottomBar;
    // The bottom band leaves its first 3 rows untouched and fills rows 3 to 28; the rivets below
    // sit on its middle row, 16.
    FrameBand(sheet, bottom, 3, 26, gold);
    Rivets(sheet, 30, 770, bottom.y + 16, 74, gold);
    FrameColumn(sheet, menu::MainMenuSideBar, 24, gold);
}

}  // namespace

void DrawVariantBadge(Image& image, const Rect& r, int variant) {
    const Rect in = BadgeFrame(image, r);
    // u and v are tenths of the field, so at() maps a 10 x 10 grid position, which may be
    // fractional, to sheet pixels.
    const double u = in.w / 10.0, v = in.h / 10.0;
    // Stone size is 2.6 grid units of the shorter axis.
    const double cell = std::min(u, v) * 2.6;
    auto at = [&](double gx, double gy) { return Vec2{in.x + gx * u, in.y + gy * v}; };
    // A 3 x 3 grid at 0.6, 3.7 and 6.8 units: even cells (five of nine) get stones and odd cells
    // (four) get cyan rings.
    if (variant == 1) {  // CONSTRUCT: fill the marked fields
        for (int gy = 0; gy < 3; ++gy)
            for (int gx = 0; gx < 3; ++gx) {
                const Vec2 p = at(0.6 + gx * 3.1, 0.6 + gy * 3.1);
                if ((gx + gy) % 2 == 0) {
                    // The colour index is 1 + (gx + 2 * gy) mod 6: the corners give 1, 3, 5 and 1,
                    // and the middle gives 4.
                    MiniStone(image, p.x, p.y, cell, 1 + (gx + 2 * gy) % 6);
                } else {
                    // The ring mask is just larger than the cell. The ring has radius 0.38 of the
                    // cell and width 1.2, with the mask's top-left at p truncated.
                    const int n = static_cast<int>(cell) + 2;
                    FillMask(image, RingMask(n, n, {n / 2.0, n / 2.0}, cell * 0.38, 1.2),
                             static_cast<int>(p.x), static_cast<int>(p.y), Colour{120, 230, 255});
                }
            }
    } else if (variant == 2) {  // CONTINUE: stones on and on
        // Three stones in a row at height 1.2, coloured 2, 3 and 4.
        for (int k = 0; k < 3; ++k)
            MiniStone(image, at(0.6 + k * 3.1, 1.2).x, at(0, 1.2).y, cell, 2 + k);
        // A square mask of the larger field side holds shapes given in field-relative coordinates.
        const int n = std::max(in.w, in.h);
        const Vec2 c{at(5, 7.0).x - in.x, at(5, 7.0).y - in.y};
        // The ring radius is 2.2 units of the shorter axis; its thickness is 0.7 u, but never
        // under 1.5.
        Mask loop = RingMask(n, n, c, std::min(u, v) * 2.2, std::max(1.5, u * 0.7));
        // A triangle above and to the right of the ring centre, united with the ring so both get
        // one outline.
        Unite(loop, PolygonMask(n, n,
                                {{c.x + u * 1.2, c.y - v * 3.2},
                                 {c.x + u * 3.2, c.y - v * 2.2},
                                 {c.x + u * 1.2, c.y - v * 1.0}}));
        FillMask(image, loop.Dilated(1.0), in.x, in.y, house::Ink);
        FillMaskGradient(image, loop, in.x, in.y, house::GoldLight, Colour{230, 150, 40});
    } else if (variant == 3) {  // CLEAR: marked stones leave the board
        // Three stones at height 3.4, coloured 5, 4 and 3, each with a white L at its top-left
        // made of two 2-pixel bars 0.35 of the cell long.
        for (int k = 0; k < 3; ++k) {
            const Vec2 p = at(0.6 + k * 3.1, 3.4);
            MiniStone(image, p.x, p.y, cell, 5 - k);
            const int m = static_cast<int>(cell * 0.35);
            image.FillRect(Rect{static_cast<int>(p.x), static_cast<int>(p.y), m, 2},
                           Colour{255, 255, 255});
            image.FillRect(Rect{static_cast<int>(p.x), static_cast<int>(p.y), 2, m},
                           Colour{255, 255, 255});
        }
        // Five single-pixel sparkles in a zigzag across the top, alternating between heights 1.2
        // and 2.0.
        for (int k = 0; k < 5; ++k) {
            const Vec2 p = at(1.5 + k * 1.8, 1.2 + (k % 2) * 0.8);
            image.Blend(static_cast<int>(p.x), static_cast<int>(p.y), Colour{255, 255, 200}, 1.0);
        }
        // One 1-pixel cyan dash under each column, 0.45 of the cell wide.
        for (int k = 0; k < 3; ++k) {
            const Vec2 p = at(1.7 + k * 3.1, 8.4);
            image.FillRect(Rect{static_cast<int>(p.x), static_cast<int>(p.y),
                                static_cast<int>(cell * 0.45), 1},
                           Colour{120, 230, 255});
        }
    } else {  // CLASSIC: the stock of 72 stones
        // Any variant other than 1, 2 or 3 lands here. Three larger stones step down diagonally,
        // coloured 6, 5 and 4, each drawn over the one before.
        for (int k = 0; k < 3; ++k)
            MiniStone(image, at(1.0 + k * 0.7, 0.8 + k * 0.7).x, at(0, 0.8 + k * 0.7).y,
                      cell * 1.25, 6 - k);
        const int n = std::max(in.w, in.h);
        // Three gold dots near the bottom, 2.2 u apart from 28% of the width, with a radius of at
        // least 1.2.
        const double dot = std::max(1.2, u * 0.45);
        for (int k = 0; k < 3; ++k) {
            const Mask d = DiscMask(n, n, {in.w * 0.28 + k * u * 2.2, in.h * 0.86}, dot);
            FillMask(image, d, in.x, in.y, house::GoldLight);
        }
    }
}

void DrawDifficultyBadge(Image& image, const Rect& r, int difficulty) {
    const Rect in = BadgeFrame(image, r);
    // 1 takes green and 2 takes amber; any other value takes red.
    const Colour tint = difficulty == 1   ? Colour{60, 200, 90}
                        : difficulty == 2 ? Colour{255, 190, 40}
                                          : Colour{240, 60, 50};
    // A coloured strip from 72% of the field height, 20% tall, 1 px in from each side.
    FillMaskGradient(image, RoundedRectMask(in.w, in.h, 1, in.h * 0.72, in.w - 2, in.h * 0.2, 1.5),
                     in.x, in.y, Lighten(tint, 0.3), Darken(tint, 0.3));
    // The radius lets difficulty stars fit side by side at 2.1 radii apart, capped at 34% of the
    // height. A 40 x 40 field at difficulty 3 gives 40 / 7 = 5.7.
    const double outer = std::min(in.w / (difficulty * 2.2 + 0.4), in.h * 0.34);
    for (int k = 0; k < difficulty; ++k) {
        // Centres are symmetric about the middle: difficulty 3 gives offsets of -2.1, 0 and +2.1
        // radii.
        const double cx = in.x + in.w / 2.0 + (k - (difficulty - 1) / 2.0) * outer * 2.1;
        DrawStar(image, {cx, in.y + in.h * 0.38}, outer, Colour{255, 250, 210}, tint);
    }
}

void DrawTableBadge(Image& image, const Rect& r, bool worldwide) {
    const Rect in = BadgeFrame(image, r);
    // Coordinates are local to the field; s is half its shorter side less one.
    const double cx = in.w / 2.0, cy = in.h / 2.0, s = std::min(in.w, in.h) / 2.0 - 1;
    Mask m(in.w, in.h);
    if (worldwide) {
        // Globe: a blue disc with a half-radius ring and two diameters drawn at 0.8 strength, then
        // the outer ring in ink on top.
        m = DiscMask(in.w, in.h, {cx, cy}, s);
        FillMaskGradient(image, m, in.x, in.y, Colour{110, 190, 255}, Colour{20, 70, 160});
        Mask lines = RingMask(in.w, in.h, {cx, cy}, s * 0.5, 1.0);
        Unite(lines, CapsuleMask(in.w, in.h, {cx, cy - s}, {cx, cy + s}, 1.0));
        Unite(lines, CapsuleMask(in.w, in.h, {cx - s, cy}, {cx + s, cy}, 1.0));
        FillMask(image, lines, in.x, in.y, Colour{220, 250, 255}, 0.8);
        FillMask(image, RingMask(in.w, in.h, {cx, cy}, s, 1.0), in.x, in.y, house::Ink);
    } else {
        // House: the roof peak at the top, eaves at full radius on the centre row, and walls at
        // 0.7 s down to the base.
        m = PolygonMask(in.w, in.h,
                        {{cx, cy - s},
                         {cx + s, cy},
                         {cx + s * 0.7, cy},
                         {cx + s * 0.7, cy + s},
                         {cx - s * 0.7, cy + s},
                         {cx - s * 0.7, cy},
                         {cx - s, cy}});
        FillMask(image, m.Dilated(0.8), in.x, in.y, house::Ink);
        FillMaskGradient(image, m, in.x, in.y, house::GoldLight, Colour{200, 120, 40});
        // The door is 0.4 s wide (at least 2 px), starts 0.2 s left of centre and 0.3 s below it,
        // and is 0.7 s tall, reaching the base.
        image.FillRect(
            Rect{in.x + static_cast<int>(cx - s * 0.2), in.y + static_cast<int>(cy + s * 0.3),
                 std::max(2, static_cast<int>(s * 0.4)), static_cast<int>(s * 0.7)},
            house::Ink);
    }
}

void DrawRowMarker(Image& image, const Rect& r, bool on) {
    // The outer diamond touches points 1 px inside each edge; the inner one, 2.5 px in, takes the
    // bright or dim fill.
    const Mask diamond = PolygonMask(
        r.w, r.h, {{r.w / 2.0, 1}, {r.w - 1.0, r.h / 2.0}, {r.w / 2.0, r.h - 1.0}, {1, r.h / 2.0}});
    FillMask(image, diamond, r.x, r.y, house::Ink);
    const Mask inner = PolygonMask(
        r.w, r.h,
        {{r.w / 2.0, 2.5}, {r.w - 2.5, r.h / 2.0}, {r.w / 2.0, r.h - 2.5}, {2.5, r.h / 2.0}});
    if (on)
        FillMaskGradient(image, inner, r.x, r.y, Colour{255, 255, 210}, Colour{255, 160, 30});
    else
        FillMaskGradient(image, inner, r.x, r.y, Colour{70, 84, 120}, Colour{34, 42, 70});
}

void DrawPauseButton(Image& image, const Rect& r, bool highlighted) {
    // Corner radius is half the height, giving a pill; the gold fill shows as a 1-pixel rim around
    // the blue inside.
    const Mask body = RoundedRectMask(r.w, r.h, 0, 0, r.w, r.h, r.h / 2.0);
    FillMask(image, body, r.x, r.y, highlighted ? house::GoldLight : house::Gold);
    FillMaskGradient(image, RoundedRectMask(r.w, r.h, 1, 1, r.w - 2, r.h - 2, r.h / 2.0 - 1), r.x,
                     r.y, highlighted ? Colour{130, 170, 240} : Colour{70, 96, 170},
                     highlighted ? Colour{50, 80, 170} : Colour{24, 36, 90});
    // Two 3-pixel bars with a 2-pixel gap about the middle, 3 px clear at the top and bottom.
    for (int k = 0; k < 2; ++k)
        image.FillRect(Rect{r.x + r.w / 2 - 4 + k * 5, r.y + 3, 3, r.h - 6}, Colour{255, 255, 240});
}

void DrawPanelDigit(Image& image, const FontSet& fonts, int x, int y, int d) {
    // The cell is always 11 x 16 and is filled with the window colour first.
    const Rect cell{x, y, 11, 16};
    image.FillRect(cell, house::DigitWindow);
    InkStyle s;
    s.fillTop = Colour{190, 255, 255};
    s.fillBottom = Colour{60, 200, 255};
    s.outlineWidth = 0;
    // The glyph is the character '0' + d, so d must be 0 to 9 to give a digit.
    DrawTextInBox(image, fonts.sans, std::string(1, static_cast<char>('0' + d)), cell,
                  TextLayout{12, 0, 1.0}, s);
}

void DrawScreenFrames(Image& sheet, const FontSet& fonts) {
    // Order matters where pictures overlap: each call paints over what came before. The title
    // lettering and emblem come last.
    MainMenuBars(sheet, fonts);
    const Colour steel{120, 140, 180};
    FrameBand(sheet, menu::OptionsTopFrame, 0, 38, steel);
    Rivets(sheet, 24, 772, menu::OptionsTopFrame.y + 19, 62, steel);
    FrameColumn(sheet, menu::SideFrame, 22, steel);
    FrameBand(sheet, menu::OptionsBottomFrame, 3, 25, steel);
    FrameBand(sheet, menu::SetupBottomFrame, 3, 25, steel);
    Rivets(sheet, 30, 770, menu::SetupBottomFrame.y + 15, 74, steel);
    const Colour bronze{176, 112, 64};
    FrameBand(sheet, menu::InfoTopFrame, 0, 40, bronze);
    Rivets(sheet, 24, 772, menu::InfoTopFrame.y + 20, 62, bronze);
    FrameColumn(sheet, menu::InfoSideFrame, 24, bronze);
    // The collar is drawn after its column and covers it over the strip rows, so it takes the same
    // width of 24.
    StripCollar(sheet, menu::InfoSideFrame, 24, bronze);
    FrameBand(sheet, menu::InfoBottomFrame, 3, 25, bronze);
    TitleLettering(sheet, fonts);
    CreditsEmblem(sheet);
}

void DrawSigns(Image& sheet, const FontSet& fonts, const SheetLabels& words) {
    // Wait sign: an hourglass with a line of text, black around it (transparent).
    {
        const Rect& r = menu::WaitSign;
        // The outline uses fixed pixels: wide rows 14 to 22 and 96 to 104 narrow to a neck between
        // x 42 and 50 at row 58. With the caps and text, r needs at least 78 x 142.
        const Mask glass = PolygonMask(r.w, r.h,
                                       {{22, 14},
                                        {70, 14},
                                        {70, 22},
                                        {50, 58},
                                        {70, 96},
                                        {70, 104},
                                        {22, 104},
                                        {22, 96},
                                        {42, 58},
                                        {22, 22}});
        FillMask(sheet, glass.Dilated(1.5), r.x, r.y, house::Ink);
        FillMaskGradient(sheet, glass, r.x, r.y, Colour{200, 230, 255}, Colour{120, 160, 220});
        // Upper sand tapers to a 2-pixel tip at row 50; the lower heap fills rows 62 to 100.
        Mask sand = PolygonMask(r.w, r.h, {{30, 24}, {62, 24}, {47, 50}, {45, 50}});
        Unite(sand, PolygonMask(r.w, r.h, {{46, 62}, {66, 100}, {26, 100}}));
        FillMaskGradient(sheet, sand, r.x, r.y, Colour{255, 220, 120}, Colour{210, 140, 40});
        // Gold caps 64 x 8 at rows 8 and 104 cover the glass's top and bottom edges.
        for (int y : {8, 104}) {
            const Mask cap = RoundedRectMask(r.w, r.h, 14, y, 64, 8, 3);
            FillMask(sheet, cap.Dilated(1.0), r.x, r.y, house::Ink);
            FillMaskGradient(sheet, cap, r.x, r.y, house::GoldLight, house::GoldDark);
        }
        InkStyle s = TitleInk();
        s.hardEdge = 0.35f;
        DrawTextInBox(sheet, fonts.sans, words.waitFirstLine, Rect{r.x, r.y + 116, r.w, 12},
                      TextLayout{9, 1, 1}, s);
        DrawTextInBox(sheet, fonts.sans, words.waitSecondLine, Rect{r.x, r.y + 130, r.w, 12},
                      TextLayout{9, 1, 1}, s);
    }
    // Not-installed banner.
    {
        const Rect& r = menu::NotInstalledBanner;
        // The ribbon's ends are notched 8 px inward at mid-height.
        const Mask ribbon = PolygonMask(r.w, r.h,
                                        {{0, 1},
                                         {r.w, 1},
                                         {r.w - 8.0, r.h / 2.0},
                                         {r.w, r.h - 1.0},
                                         {0, r.h - 1.0},
                                         {8, r.h / 2.0}});
        FillMask(sheet, ribbon, r.x, r.y, Colour{60, 8, 8});
        // A red field 10 px in from the notches and 3 px from the top and bottom.
        FillMaskGradient(sheet, RoundedRectMask(r.w, r.h, 10, 3, r.w - 20, r.h - 6, 2), r.x, r.y,
                         Colour{236, 70, 56}, Colour{150, 20, 16});
        InkStyle s = LabelInk(ButtonState::Normal);
        s.hardEdge = 0.35f;
        DrawTextInBox(sheet, fonts.sans, words.notInstalled, Rect{r.x + 10, r.y, r.w - 20, r.h},
                      TextLayout{8, 0.5, 1}, s);
    }
    // Highlight around the middle name line of the design choice (blended at 180 of
    // 255): a thin frame, transparent inside so the name shows.
    {
        const Rect& r = menu::DesignHighlight;
        // The outer frame covers rows 26 to 49. Subtracting the inner shape, 1.6 px in on each
        // side, leaves a thin ring.
        Mask ring = RoundedRectMask(r.w, r.h, 0, 26, r.w, 24, 5);
        ring.Subtract(RoundedRectMask(r.w, r.h, 1.6, 27.6, r.w - 3.2, 20.8, 3.5), 0, 0);
        FillMaskGradient(sheet, ring, r.x, r.y, house::GoldLight, Colour{240, 150, 30});
    }
    // Marker of an empty marked field: a bright target frame (black inside is transparent).
    {
        const Rect& r = menu::MarkedFieldMarker;
        // The stroke is 3 px thick: the outer shape is inset 3 px at the sides and 1 px at the top
        // and bottom, the inner one a further 3 px.
        Mask ring = RoundedRectMask(r.w, r.h, 3, 1, r.w - 6, r.h - 2, 7);
        ring.Subtract(RoundedRectMask(r.w, r.h, 6, 4, r.w - 12, r.h - 8, 5), 0, 0);
        FillMask(sheet, ring.Dilated(1.0), r.x, r.y, Colour{10, 40, 60});
        FillMaskGradient(sheet, ring, r.x, r.y, Colour{190, 250, 255}, Colour{40, 170, 230});
        const Mask dot = DiscMask(r.w, r.h, {r.w / 2.0, r.h / 2.0}, 4);
        FillMask(sheet, dot.Dilated(1.0), r.x, r.y, Colour{10, 40, 60});
        FillMaskGradient(sheet, dot, r.x, r.y, Colour{190, 250, 255}, Colour{40, 170, 230});
    }
    // Corner marks of a marked stone: red L shapes pointing into the four corners, ringed
    // white and then near-black. They lie on the stone's colour band, so at least one ring
    // contrasts with every stone colour, red ones included.
    for (int c = 0; c < 4; ++c) {
        const Rect& r = menu::MarkedStoneCorners[static_cast<std::size_t>(c)];
        // Index order is top-left, top-right, bottom-left, bottom-right.
        const bool right = c % 2 == 1, bottom = c >= 2;
        // The corner of each L sits 3.5 px from its cell corner, and its arms run to 1.5 px from
        // the opposite edges.
        const double x0 = right ? r.w - 3.5 : 3.5, y0 = bottom ? r.h - 3.5 : 3.5;
        const double x1 = right ? 1.5 : r.w - 1.5, y1 = bottom ? 1.5 : r.h - 1.5;
        Mask l = CapsuleMask(r.w, r.h, {x0, y0}, {x1, y0}, 1.2);
        Unite(l, CapsuleMask(r.w, r.h, {x0, y0}, {x0, y1}, 1.2));
        // Three layers from wide to narrow: the 2.4 dilation in near-black, the 1.2 dilation in
        // white, then the red core.
        FillMask(sheet, l.Dilated(2.4).Thresholded(0.35f), r.x, r.y, Colour{16, 12, 20});
        FillMask(sheet, l.Dilated(1.2).Thresholded(0.35f), r.x, r.y, Colour{255, 255, 255});
        FillMask(sheet, l, r.x, r.y, Colour{236, 24, 60});
    }
    // Hint sign: a green disc with a tick.
    {
        const Rect& r = menu::HintSign;
        const Vec2 c{r.w / 2.0, r.h / 2.0};
        // The dark disc is 1.5 px wider than the gradient disc and shows as its rim.
        FillMask(sheet, DiscMask(r.w, r.h, c, 13.5), r.x, r.y, Colour{10, 50, 20});
        FillMaskGradient(sheet, DiscMask(r.w, r.h, c, 12), r.x, r.y, Colour{140, 250, 140},
                         Colour{20, 140, 50});
        // The two strokes meet at (12.5, 20), the bottom of the tick.
        Mask tick = CapsuleMask(r.w, r.h, {8, 15}, {12.5, 20}, 3.2);
        Unite(tick, CapsuleMask(r.w, r.h, {12.5, 20}, {21, 9.5}, 3.2));
        FillMask(sheet, tick, r.x, r.y, Colour{255, 255, 250});
    }
    // Wrong-click sign: a red disc with a white cross.
    {
        const Rect& r = menu::WarningSign;
        const Vec2 c{r.w / 2.0, r.h / 2.0};
        FillMask(sheet, DiscMask(r.w, r.h, c, 14), r.x, r.y, Colour{60, 6, 6});
        FillMaskGradient(sheet, DiscMask(r.w, r.h, c, 12.5), r.x, r.y, Colour{255, 110, 90},
                         Colour{170, 16, 16});
        // Two diagonals crossing at (15, 15).
        Mask cross = CapsuleMask(r.w, r.h, {10, 10}, {20, 20}, 3.6);
        Unite(cross, CapsuleMask(r.w, r.h, {10, 20}, {20, 10}, 3.6));
        FillMask(sheet, cross, r.x, r.y, Colour{255, 255, 250});
    }
    // Star removal animation: a burst that grows, turns and fades; black is transparent.
    for (int k = 0; k < menu::StarFrameCount; ++k) {
        const Rect r = menu::StarFrame(k);
        // t runs 0, 1/9, 2/9 and so on, reaching 1 at frame 9.
        const double t = k / 9.0;
        // The radius rises from 6 to its peak of 24 near t = 0.59, then falls back to about 14.2
        // at t = 1.
        const double outer = 6 + 18 * std::sin(t * kPi * 0.85);
        const Colour top = Mix(Colour{255, 255, 230}, Colour{200, 120, 30}, t);
        const Colour bottom = Mix(Colour{255, 190, 40}, Colour{120, 50, 10}, t);
        const Vec2 c{r.x + 26.0, r.y + 25.5};
        for (int s = 0; s < 8; ++s) {  // sparks flying out
            // Eight sparks 45 degrees apart, turned 9 degrees more each frame, flying out from 6
            // to 36 px.
            const double a = (s * 45 + k * 9) * kPi / 180, d = 6 + 30 * t;
            const int sx = static_cast<int>(c.x + d * std::cos(a)),
                      sy = static_cast<int>(c.y + d * std::sin(a));
            // A spark is drawn only if its whole 2 x 2 block lies in this frame's rect, so none
            // spill into a neighbouring frame.
            if (r.Contains(sx, sy) && r.Contains(sx + 1, sy + 1)) {
                sheet.Set(sx, sy, Mix(Colour{255, 255, 200}, Colour{160, 90, 20}, t));
                sheet.Set(sx + 1, sy, Mix(Colour{255, 220, 120}, Colour{120, 60, 10}, t));
                sheet.Set(sx, sy + 1, Mix(Colour{255, 220, 120}, Colour{120, 60, 10}, t));
            }
        }
        // The star is drawn after the sparks, covering any that lie on it; its rotation grows by
        // 12 per frame.
        DrawStar(sheet, c, outer, top, bottom, k * 12.0);
    }
    // Stone-time gauge filling: a blue tube, lighter at the top.
    {
        const Rect& r = menu::SpeedGaugeFill;
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                // 0 at the side edges and 1 at the middle column, so the middle is lit and the
                // sides are shaded like a tube.
                const double across = std::sin((x + 0.5) / r.w * kPi);
                // Light at the top and deep at the bottom; dividing by h - 1 makes the last row
                // take exactly the bottom colour.
                const Colour base =
                    Mix(Colour{120, 220, 255}, Colour{20, 70, 210}, y / (r.h - 1.0));
                // The darkened edges come close to black, which this sheet treats as transparent,
                // so each colour passes through AvoidBlackKey.
                sheet.Set(r.x + x, r.y + y,
                          AvoidBlackKey(Mix(Darken(base, 0.6), Lighten(base, 0.15), across)));
            }
    }
    // The ten digits 0 to 9, each in its layout cell.
    for (int d = 0; d < 10; ++d) {
        const Rect cell = menu::PanelDigit(d);
        DrawPanelDigit(sheet, fonts, cell.x, cell.y, d);
    }
    // The time's colon in the digits' colour, and the dimmed dash of an unused number.
    sheet.FillRect(menu::PanelColon, house::DigitWindow);
    // Two 2 x 2 dots at rows 4 and 10 over the window background.
    for (int dy : {4, 10})
        sheet.FillRect(Rect{menu::PanelColon.x + 2, menu::PanelColon.y + dy, 2, 2},
                       Colour{90, 200, 255});
    sheet.FillRect(menu::PanelDash, house::DigitWindow);
    sheet.FillRect(Rect{menu::PanelDash.x + 2, menu::PanelDash.y + 7, 7, 2}, Colour{50, 90, 120});
    // The window colour goes under each button first, so the corners the pill leaves bare are
    // filled.
    sheet.FillRect(menu::PauseButtonNormal, house::DigitWindow);
    sheet.FillRect(menu::PauseButtonHover, house::DigitWindow);
    DrawPauseButton(sheet, menu::PauseButtonNormal, false);
    DrawPauseButton(sheet, menu::PauseButtonHover, true);
    // Shine over a stone of a crossing: a light streak sweeping across.
    for (int k = 0; k < menu::ShineFrameCount; ++k) {
        const Rect r = menu::ShineFrame(k);
        // The streak's position moves 11 px per frame from -10, so frame 0 lies mostly outside the
        // cell.
        const double pos = -10 + k * 11.0;
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                // (x + y) times 0.7071 is the pixel's position along the diagonal, so d is its
                // distance from the streak's line. The streak is 9 px wide, white at its centre
                // and warm at its edges. Pixels farther than 4.5 are left as they were.
                const double d = std::fabs((x + y) * 0.7071 - pos);
                if (d < 4.5)
                    sheet.Set(r.x + x, r.y + y,
                              Mix(Colour{255, 255, 255}, Colour{255, 236, 170}, d / 4.5));
            }
    }
}

}  // namespace k3::assets::pictures
