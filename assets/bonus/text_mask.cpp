/*
 * RenderText turns a string into an antialiased coverage mask with FreeType, and Dilate grows such
 * a mask for outlines and shadows. RenderText renders each byte of the text at the requested size
 * and horizontal stretch. It copies each glyph's bitmap while tracking the pen position and the
 * tallest ascent and deepest descent. Only after the font is released does it size the mask and
 * stamp every glyph in at its pen offset relative to a shared baseline. Dilate works on any mask,
 * keeping its size, so growth past the edges is lost unless the mask was padded.
 */
#include "assets/bonus/text_mask.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bonus_assets {

TextMask RenderText(const std::string& text, float pixel_size, float x_scale, int pad,
                    const std::string& font_path) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType did not start");
    FT_Face face = nullptr;
    if (FT_New_Face(library, font_path.c_str(), 0, &face) != 0) {
        FT_Done_FreeType(library);
        throw std::runtime_error("cannot load font " + font_path);
    }
    // The size is in 26.6 fixed point at 72 dpi, so points equal pixels: pixel_size 20 becomes
    // 1280.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(pixel_size * 64), 72, 72);
    // A 16.16 fixed-point matrix that scales only x: x_scale 1.5 gives 0x18000, and y stays at 1.0
    // (0x10000).
    FT_Matrix matrix{static_cast<FT_Fixed>(x_scale * 0x10000), 0, 0, 0x10000};
    FT_Set_Transform(face, &matrix, nullptr);

    // Each glyph's bits are copied out because the glyph slot is overwritten by the next
    // FT_Load_Char.
    struct Placed {
        std::vector<unsigned char> bits;
        int w, h, left, top, pen;
    };
    std::vector<Placed> glyphs;
    int pen = 0;
    int ascent = 0;
    int descent = 0;
    // Iterating as unsigned char passes bytes above 127 as codes 128..255. A character that fails
    // to load is skipped and does not advance the pen.
    for (unsigned char ch : text) {
        if (FT_Load_Char(face, ch, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) continue;
        const FT_GlyphSlot g = face->glyph;
        Placed p;
        p.w = static_cast<int>(g->bitmap.width);
        p.h = static_cast<int>(g->bitmap.rows);
        p.left = g->bitmap_left;
        p.top = g->bitmap_top;
        p.pen = pen;
        for (int y = 0; y < p.h; ++y) {
            for (int x = 0; x < p.w; ++x) {
                // Rows are addressed by pitch, which can exceed the width, and only the first w
                // bytes of each row are kept.
                p.bits.push_back(g->bitmap.buffer[y * g->bitmap.pitch + x]);
            }
        }
        ascent = std::max(ascent, p.top);
        // Descent is how far the glyph reaches below the baseline, so that 'g' or 'p' sets it.
        descent = std::max(descent, p.h - p.top);
        // The advance is in 26.6 units and is rounded to whole pixels, so 704 becomes 11.
        pen += static_cast<int>(std::lround(g->advance.x / 64.0));
        glyphs.push_back(std::move(p));
    }
    // This must be read before FT_Done_Face frees the face and its size metrics.
    const int ink_ascent = static_cast<int>(std::lround(face->size->metrics.ascender / 64.0));
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    // Text without tall letters, or empty text, still gets at least three quarters of the font's
    // ascender above the baseline: an ascender of 20 gives at least 15.
    ascent = std::max(ascent, ink_ascent * 3 / 4);
    TextMask mask;
    // The mask is the sum of advances plus pad on both sides plus two spare columns, so empty text
    // gives a width of 2 * pad + 2.
    mask.width = pen + 2 * pad + 2;
    mask.height = ascent + descent + 2 * pad;
    mask.baseline = pad + ascent;
    mask.cover.assign(static_cast<std::size_t>(mask.width) * mask.height, 0.0f);
    for (const Placed& p : glyphs) {
        for (int y = 0; y < p.h; ++y) {
            for (int x = 0; x < p.w; ++x) {
                const int mx = pad + p.pen + p.left + x;
                const int my = mask.baseline - p.top + y;
                // Ink that falls outside the mask, such as a negative bearing wider than the pad,
                // is clipped.
                if (mx < 0 || my < 0 || mx >= mask.width || my >= mask.height) continue;
                float& c = mask.cover[static_cast<std::size_t>(my) * mask.width + mx];
                // Taking the maximum instead of the sum keeps overlapping glyphs at a coverage of
                // no more than 1.
                c = std::max(c, p.bits[static_cast<std::size_t>(y) * p.w + x] / 255.0f);
            }
        }
    }
    return mask;
}

// Each pixel takes the strongest neighbour within radius + 0.5, weighted down linearly over the
// last pixel of that reach. With radius 1.5, r is 2: offset (1,0) weighs 1, (1,1) weighs about
// 0.59 and (2,0) weighs 0.
TextMask Dilate(const TextMask& mask, float radius) {
    // Copying keeps the width, height and baseline, so the result lines up with the source mask.
    TextMask out = mask;
    const int r = static_cast<int>(std::ceil(radius));
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            float best = 0;
            for (int oy = -r; oy <= r; ++oy) {
                for (int ox = -r; ox <= r; ++ox) {
                    const float d = std::sqrt(static_cast<float>(ox * ox + oy * oy));
                    if (d > radius + 0.5f) continue;
                    const float weight = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
                    best = std::max(best, mask.At(x + ox, y + oy) * weight);
                }
            }
            out.cover[static_cast<std::size_t>(y) * mask.width + x] = best;
        }
    }
    return out;
}

}  // namespace bonus_assets
