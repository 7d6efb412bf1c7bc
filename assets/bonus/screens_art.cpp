/*
 * Paints the pictures around play onto Layers: menu background, highscore heading, logo, button
 * animation sheet and font sheet. Each builder makes a fixed-size layer and fills shapes with
 * identity transforms, so shape coordinates are layer pixels. Text goes through DrawText, which
 * renders a cover mask with RenderText and a wider copy with Dilate for the rim, then paints
 * shadow, rim and fill in that order so each covers the one before. The hen, the cursor, the
 * button cells and the glyphs are painted into their own layers and pasted with Draw.
 */
#include "assets/bonus/screens_art.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "assets/bonus/sprites.h"
#include "assets/bonus/text_mask.h"

namespace bonus_assets {
namespace {

constexpr float kPi = 3.14159265358979f;
const Rgb kInk = Hex(0x2E2620);

// Writes text centred on centre_x with its baseline at baseline_y: a drop shadow,
// an outline of `outline` pixels and the fill.
void DrawText(Layer& layer, const std::string& text, float size, float x_scale, float centre_x,
              float baseline_y, const Paint& fill, Rgb outline_colour, float outline,
              float shadow = 0) {
    const TextMask mask = RenderText(text, size, x_scale, static_cast<int>(outline) + 4);
    const TextMask rim = Dilate(mask, outline);
    // The mask is centred on its full width; y subtracts the mask's baseline row so that row lands
    // on baseline_y.
    const int x = static_cast<int>(std::lround(centre_x - mask.width / 2.0f));
    const int y = static_cast<int>(std::lround(baseline_y)) - mask.baseline;
    // The shadow reuses the rim, shifted down and right by the truncated shadow size at half
    // opacity, and is drawn first so rim and fill cover it.
    if (shadow > 0) {
        const int s = static_cast<int>(shadow);
        layer.FillMask(rim.cover, rim.width, rim.height, x + s, y + s, Solid(Hex(0x101010)), 0.5f);
    }
    layer.FillMask(rim.cover, rim.width, rim.height, x, y, Solid(outline_colour));
    layer.FillMask(mask.cover, mask.width, mask.height, x, y, fill);
}

Paint Golden(float top, float bottom) {
    return VerticalGradient(top, Hex(0xFFF4A0), bottom, Hex(0xF08A18));
}

}  // namespace

Layer MenuBackground() {
    Layer layer(640, 480);
    const Transform t;
    const Vec centre{320, 520};
    // The angle seen from a centre below the screen is cut into bands of pi/16 in two alternating
    // colours. Every screen pixel lies above that centre, so angle and band are negative, band % 2
    // is 0 or -1, and -1 takes the second colour, which still alternates. Beyond 250 pixels the
    // colour shifts toward a darker tone, capped at 0.7 at 600 pixels.
    const Paint rays = [centre](float x, float y) {
        const float a = std::atan2(y - centre.y, x - centre.x);
        const int band = static_cast<int>(std::floor(a / (kPi / 16)));
        const float dist = std::hypot(x - centre.x, y - centre.y);
        const Rgb base = band % 2 == 0 ? Hex(0xFCEEC0) : Hex(0xF6DE9C);
        return Mix(base, Hex(0xE8B868), std::clamp((dist - 250) / 500.0f, 0.0f, 0.7f));
    };
    // A rectangle over the whole layer, so Fill paints every pixel with the rays.
    layer.Fill(Polygon({{0, 0}, {640, 0}, {640, 480}, {0, 480}}), rays, t);
    // Hills and grass along the bottom.
    const auto hill = [](float x) { return 452 - 10 * std::sin(x * 0.012f + 0.4f); };
    // The vertical gap to the curve divided by sqrt(1 + slope squared) approximates the
    // perpendicular distance, with the slope taken as a central difference over plus and minus 1
    // pixel. The value is negative below the curve, so the hill fills down to the bottom edge.
    const auto sdf_hill = [hill](Vec p) {
        const float slope = (hill(p.x + 1) - hill(p.x - 1)) * 0.5f;
        return (hill(p.x) - p.y) / std::sqrt(1 + slope * slope);
    };
    layer.FillOutlined(sdf_hill, VerticalGradient(440, Hex(0x7CC848), 480, Hex(0x3E8E28)),
                       Hex(0x2E6A20), 2, t);
    for (int i = 0; i < 40; ++i) {
        // 40 tufts spaced 16 pixels apart, shifted by a fmod offset of up to 9 pixels in x and
        // raised by up to 10 pixels, so the row looks irregular yet comes out the same on every
        // run.
        const float x = 8.0f + 16.0f * i + std::fmod(i * 7.7f, 9.0f);
        const float y = 470 - std::fmod(i * 5.3f, 10.0f);
        layer.Fill(
            Union(Capsule({x, y}, {x - 3, y - 8}, 1.1f), Capsule({x, y}, {x + 3, y - 9}, 1.1f)),
            Solid(Hex(0x2C7A22)), t);
    }
    // A wooden frame around the screen.
    const Sdf frame = Subtract(Polygon({{0, 0}, {640, 0}, {640, 480}, {0, 480}}),
                               RoundRect({320, 240}, 312, 232, 10));
    // The frame is the whole screen minus a rounded rectangle inset by 8 pixels on each side.
    layer.Fill(frame, VerticalGradient(0, Hex(0xA8703C), 480, Hex(0x7A4A22)), t);
    // A 2-pixel ring between the 313/233 and 311/231 rounded rectangles, straddling the frame's
    // inner edge at 312/232.
    layer.Fill(Subtract(RoundRect({320, 240}, 313, 233, 11), RoundRect({320, 240}, 311, 231, 9)),
               Solid(Hex(0x4A2C14)), t);
    return layer;
}

Layer HighscoreHeading(const std::string& heading) {
    Layer layer(280, 56);
    const Transform t;
    // The grain follows a sine of y bent by x; rows are grouped into 19-pixel planks, and every
    // second plank is shifted 0.2 toward the darker colour.
    const Paint planks = [](float x, float y) {
        const float grain = 0.5f + 0.5f * std::sin(y * 0.9f + std::sin(x * 0.05f) * 2);
        return Mix(Hex(0xB07A44), Hex(0x8A5A2C),
                   grain * 0.5f + (static_cast<int>(y) / 19 % 2) * 0.2f);
    };
    layer.Fill(Polygon({{0, 0}, {280, 0}, {280, 56}, {0, 56}}), planks, t);
    // A 3-pixel border: the full rectangle minus the one inset by 3.
    layer.Fill(Subtract(Polygon({{0, 0}, {280, 0}, {280, 56}, {0, 56}}),
                        Polygon({{3, 3}, {277, 3}, {277, 53}, {3, 53}})),
               Solid(Hex(0x4A2C14)), t);
    for (Vec nail : {Vec{10, 10}, Vec{270, 10}, Vec{10, 46}, Vec{270, 46}}) {
        layer.FillOutlined(Circle(nail, 2.5f), Solid(Hex(0xC8C8C8)), kInk, 1, t);
    }
    // The heading is centred on the 280-wide layer at x = 140, with its baseline at 42 of the 56
    // rows.
    DrawText(layer, heading, 34, 1.0f, 140, 42, Golden(14, 42), Hex(0x4A1E08), 2.2f, 2);
    return layer;
}

Layer Logo(const std::string& title, const std::string& subtitle) {
    Layer layer(400, 226);
    const Transform t;
    // A round night-blue badge behind the title.
    layer.FillOutlined(Ellipse({200, 118}, 192, 100),
                       VerticalGradient(20, Hex(0x3A78C8), 220, Hex(0x163A78)), Hex(0xF6C040), 4,
                       t);
    // A faint 6 % white wash over the inner part of the badge, leaving the outlined rim untouched.
    layer.Fill(Ellipse({200, 118}, 182, 90), Solid(Hex(0xFFFFFF)), t, 0.06f);
    // A hen flying across with the cross-hair on it.
    Layer hen(100, 120);
    // The hen is painted into its own layer and pasted at (280, 8); the cursor picture is pasted
    // after it so it sits on top.
    DrawChicken(hen, Transform::Make(0, 0, 1), HenKind::kWhite, 3, 2.0f);
    layer.Draw(hen, 280, 8);
    Layer cross = CursorPicture();
    layer.Draw(cross, 300, 40);
    DrawText(layer, title, 50, 0.92f, 196, 140, Golden(100, 140), Hex(0x5A1A08), 3.0f, 3);
    DrawText(layer, subtitle, 22, 1.0f, 200, 178,
             VerticalGradient(160, Hex(0xFFFFFF), 180, Hex(0xD6E4F0)), Hex(0x102040), 2.0f);
    return layer;
}

Layer ButtonSheet(const std::string& label) {
    Layer sheet(450, 424);
    // Cells of 225 by 53, two per row, fill 8 rows of a 450 by 424 sheet; the last row holds only
    // cell 14.
    for (int n = 0; n < 15; ++n) {
        Layer cell(225, 53);
        const Transform t;
        const Sdf body = RoundRect({112.5f, 26.5f}, 108, 23, 15);
        cell.FillOutlined(body, VerticalGradient(4, Hex(0xF8B44A), 50, Hex(0xC0600E)), kInk, 2.2f,
                          t);
        // A white gloss at quarter opacity over the upper part, intersected with the body so it
        // stays inside the button.
        cell.Fill(Intersect(RoundRect({112.5f, 16}, 100, 9, 9), body), Solid(Hex(0xFFFFFF)), t,
                  0.25f);
        const float progress = static_cast<float>(n) / 14.0f;
        if (n > 0) {
            // A shine band sweeping from left to right.
            const float x = -30 + progress * 290;
            // The band moves about 20.7 pixels per frame, from x of about -9.3 at n = 1 to 260 at
            // n = 14, and slants left toward the bottom; intersecting with the body clips it to
            // the button.
            cell.Fill(Intersect(Polygon({{x, 0}, {x + 26, 0}, {x + 6, 53}, {x - 20, 53}}), body),
                      Solid(Hex(0xFFFFFF)), t, 0.5f);
        }
        // swell is 1 at n = 0 and n = 14 and peaks at 1.1 at n = 7, where the text size is 27.5
        // and the baseline drops 2 pixels to 37.
        const float swell = 1.0f + 0.1f * std::sin(kPi * progress);
        DrawText(cell, label, 25 * swell, 1.0f, 112.5f, 35 + 2 * (swell - 1) * 10,
                 VerticalGradient(12, Hex(0xFFFFFF), 36, Hex(0xFFE070)), Hex(0x4A1E08), 2.0f);
        // Cell n goes to column n % 2 and row n / 2.
        sheet.Draw(cell, 225 * (n % 2), 53 * (n / 2));
    }
    return sheet;
}

FontSheet MakeFontSheet(const std::string& characters, int cell_w, int cell_h, int per_row,
                        int rows) {
    FontSheet out;
    // Replaces the default 1 by 1 layer with the full sheet size.
    out.sheet = Layer(cell_w * per_row, cell_h * rows);
    std::ostringstream description;
    description << characters.size() << ' ' << cell_w << ' ' << cell_h << '\n';
    const float size = 21.5f;
    const int baseline = cell_h - 4;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char ch = characters[i];
        // rows only sizes the sheet. Characters past per_row * rows still get a description line,
        // but their cells fall below the sheet and Draw clips them away.
        const int row = static_cast<int>(i) / per_row;
        const int column = static_cast<int>(i) % per_row;
        // Codes pass through unsigned char, so bytes above 127 are written as 128 to 255 rather
        // than as negative numbers.
        description << static_cast<int>(static_cast<unsigned char>(ch)) << ' ' << row << ' '
                    << column << '\n';
        // Squeeze wide glyphs so that the ink and its outline fit the cell.
        TextMask mask = RenderText(std::string(1, ch), size, 1.0f, 2);
        // Returns the first and last columns with cover above 0.05; a blank mask gives lo = width
        // and hi = -1, a negative span that never triggers squeezing.
        auto ink_width = [](const TextMask& m) {
            int lo = m.width;
            int hi = -1;
            for (int y = 0; y < m.height; ++y) {
                for (int x = 0; x < m.width; ++x) {
                    if (m.At(x, y) > 0.05f) {
                        lo = std::min(lo, x);
                        hi = std::max(hi, x);
                    }
                }
            }
            return std::make_pair(lo, hi);
        };
        auto [lo, hi] = ink_width(mask);
        const int max_ink = cell_w - 3;
        // Example: cell_w 24 gives max_ink 21, so a 28-column glyph is rendered again at x scale
        // 0.75 and then measured afresh.
        if (hi - lo + 1 > max_ink) {
            mask = RenderText(std::string(1, ch), size,
                              static_cast<float>(max_ink) / static_cast<float>(hi - lo + 1), 2);
            std::tie(lo, hi) = ink_width(mask);
        }
        const TextMask rim = Dilate(mask, 1.3f);
        const int cell_x = column * cell_w;
        const int cell_y = row * cell_h;
        // Shifts the mask so that its ink columns lo..hi, rather than the whole mask, are centred
        // in the cell.
        const int x = cell_x + (cell_w - (hi - lo + 1)) / 2 - lo;
        const int y = cell_y + baseline - mask.baseline;
        // Each glyph is drawn into its own cell-sized layer, so its rim cannot spill into
        // neighbouring cells. The gradient also runs in cell coordinates, which gives every glyph
        // the same colours from row 3 down to the baseline.
        Layer glyph(cell_w, cell_h);
        glyph.FillMask(rim.cover, rim.width, rim.height, x - cell_x, y - cell_y,
                       Solid(Hex(0x3A1806)));
        glyph.FillMask(
            mask.cover, mask.width, mask.height, x - cell_x, y - cell_y,
            VerticalGradient(3, Hex(0xFFF6B0), static_cast<float>(baseline), Hex(0xF07A10)));
        out.sheet.Draw(glyph, cell_x, cell_y);
    }
    out.description = description.str();
    return out;
}

}  // namespace bonus_assets
