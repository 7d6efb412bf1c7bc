// The main window's picture (516 x 409): a deep blue field with scattered playing
// stones, the title, a panel behind the three buttons, a dark strip for the
// window-mode box and the maker's emblem in the corner where the link area lies.
// The subtitle under the title is the one word-carrying part that differs by language.
#include "assets/common/draw.h"
#include "assets/common/glyph_rasteriser.h"
#include "assets/launcher/launcher_art.h"

#include <cmath>

namespace k3::assets::launcher_art {
namespace {

constexpr int kWidth = 516;
constexpr int kHeight = 409;

// The six stone colours of the game, each with a motif drawn on it.
struct StoneLook {
    Colour colour;
    char32_t motif;
};
constexpr StoneLook kStones[6] = {
    {{206, 64, 52}, U'\u2665'},  {{232, 184, 48}, U'\u2605'}, {{64, 164, 84}, U'\u2663'},
    {{64, 112, 214}, U'\u2666'}, {{156, 84, 186}, U'\u2660'}, {{44, 176, 196}, U'\u25CF'},
};

// The emblem starts at y 359, one row above the bottom strip at 360, so it covers the strip's top
// gold line across its width.
constexpr Rect kButtonPanel{146, 175, 225, 173};
constexpr int kBottomStripTop = 360;
constexpr Rect kEmblem{392, 359, 112, 40};

// Each pixel gets a vertical gradient, then a glow centred at (258, 110) whose distance is
// stretched 1.3 times sideways and scaled by 300, then grain. The glow is (1 - d) squared, times
// 0.55. At the centre it mixes in 0.55 of the light blue, at d = 0.5 only about 0.14, and past d =
// 1 nothing.
void Background(Image& image) {
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Colour c = Mix(Colour{22, 38, 92}, Colour{5, 9, 30}, y / double(kHeight - 1));
            const double d = std::hypot((x - 258) / 1.3, y - 110.0) / 300.0;
            const double glow = std::pow(std::max(0.0, 1.0 - d), 2.0);
            c = Mix(c, Colour{60, 104, 190}, glow * 0.55);
            // The noise is measured from 0.5. Above it the pixel lightens by 0.08 times the
            // excess, and below it darkens by 0.10 times the shortfall. The fixed seed gives the
            // same grain on every run.
            const double grain = FractalNoise(x, y, 48, 3, 7u) - 0.5;
            c = grain > 0 ? Lighten(c, grain * 0.08) : Darken(c, -grain * 0.10);
            image.Set(x, y, c);
        }
    }
}

// A playing stone: bevelled rounded square in its colour with its motif.
// Without `symbols` the stone stays plain.
void DrawStone(Image& image, const GlyphRasteriser* symbols, int x, int y, int size,
               const StoneLook& look) {
    const Mask body = RoundedRectMask(size, size, 0, 0, size, size, size * 0.16);
    FillMask(image, body, x, y, Darken(look.colour, 0.55));
    const Mask face = RoundedRectMask(size, size, 2, 2, size - 4, size - 4, size * 0.12);
    // The face gradient runs on the row inside the stone (py - y), so it looks the same wherever
    // the stone lies.
    FillMaskWith(image, face, x, y, [&](int, int py) {
        const double t = (py - y) / double(size);
        return Mix(Lighten(look.colour, 0.25), Darken(look.colour, 0.25), t);
    });
    // The motif is rendered at 0.62 of the stone size and centred by its ink box rather than the
    // mask origin. A glyph with no ink gives an empty box and draws nothing.
    if (symbols != nullptr && symbols->ok()) {
        int baseline = 0;
        const Mask motif =
            symbols->RenderLine(std::u32string(1, look.motif), size * 0.62, 0, &baseline);
        const Rect ink = motif.InkBox(0.05f);
        if (!ink.Empty()) {
            const int mx = x + (size - ink.w) / 2 - ink.x;
            const int my = y + (size - ink.h) / 2 - ink.y;
            FillMask(image, motif, mx, my, Lighten(look.colour, 0.75), 0.9);
        }
    }
}

void ScatteredStones(Image& image, const GlyphRasteriser* symbols) {
    // Stones laid on a hidden grid, as on a board in play, fading into the field.
    constexpr int kCell = 43;
    constexpr int kSize = 38;
    for (int row = 0; row < 10; ++row) {
        for (int col = 0; col < 12; ++col) {
            // The grid has 12 x 10 cells of 43 pixels starting at (6, 8). Each 38-pixel stone
            // leaves a 5-pixel gap to the next.
            const int x = 6 + col * kCell;
            const int y = 8 + row * kCell;
            const double chance = Hash01(col, row, 31u);
            const double cx = x + kSize / 2.0 - kWidth / 2.0;
            const double cy = y + kSize / 2.0 - 150.0;
            const double fromCentre = std::hypot(cx / 260.0, cy / 220.0);
            // fromCentre is 0 at (258, 150) and 1 on an ellipse with half-axes 260 and 220. A cell
            // keeps its stone when its hash is at most 0.30 + 0.25 × fromCentre, so stones thin
            // towards the middle and stop past 1.25. For cell (5, 3) the offset is (-18, 6),
            // giving fromCentre ≈ 0.074 and a threshold of about 0.32.
            if (chance > 0.30 + 0.25 * fromCentre || fromCentre > 1.25) continue;
            // Different seeds for keeping, look and strength make the three choices independent
            // per cell but fixed between runs. The % 6 keeps the index within 0..5.
            const StoneLook& look = kStones[static_cast<int>(Hash01(col, row, 77u) * 6) % 6];
            // Each stone is painted into its own image and then blended through the shape mask
            // with low opacity, so its square corners never reach the field.
            Image stone(kSize, kSize, kBlack);
            DrawStone(stone, symbols, 0, 0, kSize, look);
            const Mask shape = RoundedRectMask(kSize, kSize, 0, 0, kSize, kSize, kSize * 0.16);
            const double strength = 0.16 + 0.10 * Hash01(col, row, 5u);
            for (int sy = 0; sy < kSize; ++sy) {
                for (int sx = 0; sx < kSize; ++sx) {
                    image.Blend(x + sx, y + sy, stone.Get(sx, sy), shape.Get(sx, sy) * strength);
                }
            }
        }
    }
}

// The title is laid out as one centred group: the word's ink width, a 16-pixel gap and the
// 66-pixel tile. The word's baseline is at y 104 with a 48-pixel cap height.
void Title(Image& image, const GlyphRasteriser& bold, const char* subtitle) {
    const double size = bold.SizeForCapHeight(48);
    int baseline = 0;
    const Mask word = bold.RenderLine(Utf32("KORVANE"), size, 2, &baseline);
    const Rect ink = word.InkBox(0.05f);
    constexpr int kTile = 66;
    constexpr int kGap = 16;
    const int total = ink.w + kGap + kTile;
    const int left = (kWidth - total) / 2;
    const int titleBaseline = 104;

    InkStyle gold;
    gold.fillTop = Colour{255, 240, 176};
    gold.fillBottom = Colour{196, 132, 36};
    gold.outline = Colour{40, 22, 6};
    gold.outlineWidth = 2.2;
    gold.shadow = Colour{0, 0, 0};
    gold.shadowOffset = Point{3, 4};
    gold.shadowOpacity = 0.65;
    DrawInk(image, word, left - ink.x, titleBaseline - baseline, gold, titleBaseline - 48,
            titleBaseline);

    // The "3" sits on a stone of its own, slightly raised.
    const int tileX = left + ink.w + kGap;
    // The tile runs from y 47 to 113, which is 9 pixels beyond the cap top (56) and 9 beyond the
    // baseline (104). Its middle therefore matches the middle of the letters.
    const int tileY = titleBaseline - 48 - 9;
    const Mask shadow = RoundedRectMask(kTile, kTile, 0, 0, kTile, kTile, 11);
    FillMask(image, shadow, tileX + 4, tileY + 5, kBlack, 0.55);
    DrawStone(image, nullptr, tileX, tileY, kTile, StoneLook{Colour{200, 52, 44}, U' '});
    Mask rim = RoundedRectMask(kTile, kTile, 0, 0, kTile, kTile, 11);
    rim.Subtract(RoundedRectMask(kTile, kTile, 2, 2, kTile - 4, kTile - 4, 9), 0, 0);
    FillMask(image, rim, tileX, tileY, kGoldLight);
    const Mask three = bold.RenderLine(Utf32("3"), bold.SizeForCapHeight(44), 0, &baseline);
    const Rect threeInk = three.InkBox(0.05f);
    // Copies the gold style, so the outline width, shadow colour and shadow opacity carry over.
    InkStyle cream = gold;
    cream.fillTop = Colour{255, 255, 230};
    cream.fillBottom = Colour{255, 226, 150};
    cream.outline = Colour{90, 14, 10};
    cream.shadowOffset = Point{2, 2};
    DrawInk(image, three, tileX + (kTile - threeInk.w) / 2 - threeInk.x,
            tileY + (kTile - threeInk.h) / 2 - threeInk.y, cream);

    // A gold rule with the subtitle under the title.
    const Mask sub =
        bold.RenderLine(Utf32(subtitle), bold.SizeForCapHeight(11), 4, &baseline);
    const Rect subInk = sub.InkBox(0.05f);
    const int subX = (kWidth - subInk.w) / 2 - subInk.x;
    // The subtitle's baseline is 138 with an 11-pixel cap height, so its letters cover about rows
    // 127 to 138 and cross the rule at 133.
    const int subY = 138 - baseline;
    InkStyle small;
    small.fillTop = kCream;
    small.fillBottom = Colour{230, 214, 160};
    small.outline = Colour{8, 14, 36};
    small.outlineWidth = 1.2;
    DrawInk(image, sub, subX, subY, small);
    const int ruleY = 133;
    for (int x = 96; x < kWidth - 96; ++x) {
        // Leaves a 12-pixel gap on each side of the subtitle's ink, so the rule does not run
        // through the letters.
        if (x > subX + subInk.x - 12 && x < subX + subInk.x + subInk.w + 12) continue;
        // fade is 1 at the centre column and 0 at x 96. For example, at x 177 fade is 0.5, and the
        // square root makes the top line's opacity 0.9 × 0.71 ≈ 0.64.
        const double fade = 1.0 - std::fabs(x - kWidth / 2.0) / (kWidth / 2.0 - 96);
        image.Blend(x, ruleY, kGold, 0.9 * std::sqrt(std::max(0.0, fade)));
        image.Blend(x, ruleY + 1, kGoldDark, 0.6 * std::sqrt(std::max(0.0, fade)));
    }
}

// A black copy of the panel at 45%, offset (4, 6), goes down first as the panel's shadow.
void ButtonPanel(Image& image) {
    const Mask shadow =
        RoundedRectMask(kButtonPanel.w, kButtonPanel.h, 0, 0, kButtonPanel.w, kButtonPanel.h, 14);
    FillMask(image, shadow, kButtonPanel.x + 4, kButtonPanel.y + 6, kBlack, 0.45);
    PanelStyle style;
    style.top = Colour{18, 30, 72};
    style.bottom = Colour{8, 14, 40};
    style.border = kGold;
    style.highlight = Colour{120, 150, 220};
    style.radius = 14;
    style.borderWidth = 2;
    style.shade = 0.30;
    DrawPanel(image, kButtonPanel, style);
}

void BottomStrip(Image& image, const GlyphRasteriser& bold, const GlyphRasteriser& regular) {
    // Rows 360 to 408 are darkened at 88% opacity, so stones under the strip barely show. t runs
    // from 0 at row 360 to 1 at row 408.
    for (int y = kBottomStripTop; y < kHeight; ++y) {
        const double t = (y - kBottomStripTop) / double(kHeight - kBottomStripTop - 1);
        for (int x = 0; x < kWidth; ++x) {
            image.Blend(x, y, Mix(Colour{10, 18, 48}, Colour{3, 6, 20}, t), 0.88);
        }
    }
    for (int x = 0; x < kWidth; ++x) {
        image.Set(x, kBottomStripTop, kGoldDark);
        image.Set(x, kBottomStripTop + 1, kGold);
    }

    // The maker's emblem: where the invisible link area lies.
    PanelStyle style;
    style.top = Colour{40, 64, 128};
    style.bottom = Colour{16, 28, 70};
    style.border = kGold;
    style.highlight = Colour{160, 190, 240};
    style.radius = 8;
    style.borderWidth = 1.5;
    DrawPanel(image, kEmblem, style);
    int baseline = 0;
    const Mask name = bold.RenderLine(Utf32("DAVLO"), bold.SizeForCapHeight(13), 2.5, &baseline);
    const Rect nameInk = name.InkBox(0.05f);
    InkStyle gold;
    gold.fillTop = kGoldLight;
    gold.fillBottom = kGold;
    gold.outline = Colour{20, 12, 4};
    gold.outlineWidth = 1.2;
    DrawInk(image, name, kEmblem.x + (kEmblem.w - nameInk.w) / 2 - nameInk.x,
            kEmblem.y + 20 - baseline, gold);
    const Mask web =
        regular.RenderLine(Utf32("website"), regular.SizeForCapHeight(7), 1.2, &baseline);
    const Rect webInk = web.InkBox(0.05f);
    FillMask(image, web, kEmblem.x + (kEmblem.w - webInk.w) / 2 - webInk.x,
             kEmblem.y + 33 - baseline, kCream, 0.85);
}

// Draws a three-pixel rim: dark gold outermost, then gold, then near-black inside. The columns are
// set after the rows, so at the corners the side colours win.
void OuterRim(Image& image) {
    for (int x = 0; x < kWidth; ++x) {
        for (int e = 0; e < 3; ++e) {
            const Colour c = e == 1 ? kGold : (e == 0 ? kGoldDark : Colour{4, 8, 24});
            image.Set(x, e, c);
            image.Set(x, kHeight - 1 - e, c);
        }
    }
    for (int y = 0; y < kHeight; ++y) {
        for (int e = 0; e < 3; ++e) {
            const Colour c = e == 1 ? kGold : (e == 0 ? kGoldDark : Colour{4, 8, 24});
            image.Set(e, y, c);
            image.Set(kWidth - 1 - e, y, c);
        }
    }
}

}  // namespace

// Draws the layers in this order, each over the last: field, stones, title, panel, strip, rim.
Image MakeMainBackground(const std::string& boldFont, const std::string& regularFont,
                         const PictureWords& words) {
    Image image(kWidth, kHeight);
    Background(image);
    const GlyphRasteriser symbols("/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf");
    const GlyphRasteriser* motifs = symbols.ok() ? &symbols : nullptr;
    ScatteredStones(image, motifs);
    const GlyphRasteriser bold(boldFont);
    const GlyphRasteriser regular(regularFont);
    // Without the bold font the title is left out, and without either font the whole bottom strip
    // is left out. The picture keeps its size either way.
    if (bold.ok()) Title(image, bold, words.subtitle);
    ButtonPanel(image);
    if (bold.ok() && regular.ok()) BottomStrip(image, bold, regular);
    OuterRim(image);
    return image;
}

}  // namespace k3::assets::launcher_art
