/*
 * Turns characters into coverage masks with FreeType. The constructor opens one FreeType library
 * and one face, kept in Impl and released in reverse order by the destructor. Render is the core:
 * it sets the size, loads the unhinted outline, applies the scale and shear matrix, moves the
 * outline so its pixel-rounded box starts at the origin, and rasterises it into an 8-bit buffer
 * that becomes a Mask. InkBox, SizeForCapHeight, RenderLine and LineAdvance all go through Render,
 * which resets the face's size on every call, so every call changes the same face.
 */
#include "assets/common/glyph_rasteriser.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <vector>

namespace k3::assets {

struct GlyphRasteriser::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

GlyphRasteriser::GlyphRasteriser(const std::string& fontPath) : impl_(std::make_unique<Impl>()) {
    // On failure the library stays null, so the destructor skips FT_Done_FreeType and ok() stays
    // false because no face was opened.
    if (FT_Init_FreeType(&impl_->library) != 0) {
        error_ = "FreeType cannot start";
        impl_->library = nullptr;
        return;
    }
    if (FT_New_Face(impl_->library, fontPath.c_str(), 0, &impl_->face) != 0) {
        error_ = "cannot open font " + fontPath;
        impl_->face = nullptr;
    }
}

GlyphRasteriser::~GlyphRasteriser() {
    if (impl_->face) FT_Done_Face(impl_->face);
    if (impl_->library) FT_Done_FreeType(impl_->library);
}

bool GlyphRasteriser::ok() const {
    return impl_->face != nullptr;
}

// FreeType returns glyph index 0 for characters the font does not map.
bool GlyphRasteriser::HasGlyph(char32_t character) const {
    return ok() && FT_Get_Char_Index(impl_->face, character) != 0;
}

RenderedGlyph GlyphRasteriser::Render(char32_t character, double pixelSize, double scaleX,
                                      double shear, double scaleY) const {
    RenderedGlyph out;
    if (!ok()) return out;
    FT_Face face = impl_->face;
    const FT_UInt index = FT_Get_Char_Index(face, character);
    // Rendering goes on with index 0, so a missing character still gets the font's fallback glyph,
    // with found left false.
    out.found = index != 0;
    // The size is in 26.6 fixed point at 72 dpi, so one point is one pixel: pixelSize 12.5 becomes
    // 800.
    if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * 64)), 72, 72) !=
        0)
        return out;
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return out;
    // The advance is in 26.6 units, and the matrix below does not touch it, so it is scaled here:
    // 640 gives 10 px, and with scaleX 0.8 it gives 8.
    out.advance = face->glyph->advance.x / 64.0 * scaleX;
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return out;
    FT_Outline* outline = &face->glyph->outline;
    FT_Matrix m;
    // The matrix is in 16.16 fixed point and maps x to scaleX * x + shear * y, so points above the
    // baseline (y > 0) move right.
    m.xx = static_cast<FT_Fixed>(std::lround(scaleX * 65536));
    m.xy = static_cast<FT_Fixed>(std::lround(shear * 65536));
    m.yx = 0;
    m.yy = static_cast<FT_Fixed>(std::lround(scaleY * 65536));
    FT_Outline_Transform(outline, &m);
    FT_BBox box;
    FT_Outline_Get_CBox(outline, &box);
    // The control box in 26.6 units is rounded outward to whole pixels so the bitmap holds the
    // whole outline: an xMin of -70 gives floor(-1.09) = -2.
    const long xMin = static_cast<long>(std::floor(box.xMin / 64.0));
    const long yMin = static_cast<long>(std::floor(box.yMin / 64.0));
    const long xMax = static_cast<long>(std::ceil(box.xMax / 64.0));
    const long yMax = static_cast<long>(std::ceil(box.yMax / 64.0));
    const int w = static_cast<int>(xMax - xMin);
    const int h = static_cast<int>(yMax - yMin);
    // A glyph without outline points, such as a space, returns here with an empty mask but its
    // advance set.
    if (w <= 0 || h <= 0) return out;
    // Shifting by whole pixels puts the box's bottom-left corner at the bitmap origin, so no
    // coverage is clipped.
    FT_Outline_Translate(outline, -xMin * 64, -yMin * 64);
    std::vector<unsigned char> buffer(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    FT_Bitmap bitmap{};
    bitmap.rows = static_cast<unsigned>(h);
    bitmap.width = static_cast<unsigned>(w);
    // A positive pitch makes buffer row 0 the top row, with no padding between rows.
    bitmap.pitch = w;
    bitmap.buffer = buffer.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    if (FT_Outline_Get_Bitmap(impl_->library, outline, &bitmap) != 0) return out;
    out.mask = Mask(w, h);
    // FreeType rows run from the top of the bitmap.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.mask.Set(x, y, buffer[static_cast<std::size_t>(y) * w + x] / 255.0f);
    out.left = static_cast<int>(xMin);
    // Mask row 0 lies yMax pixels above the baseline: for a box from y = -3 to 10, h is 13, top is
    // 10 and the last row lies 3 pixels below the baseline.
    out.top = static_cast<int>(yMax);
    return out;
}

Rect GlyphRasteriser::InkBox(char32_t character, double pixelSize) const {
    const RenderedGlyph g = Render(character, pixelSize);
    // The 0.1 threshold drops faint edge pixels. Subtracting the ink row from top turns a mask row
    // into a height above the baseline.
    const Rect ink = g.mask.InkBox(0.1f);
    if (ink.Empty()) return Rect{};
    return Rect{g.left + ink.x, g.top - ink.y, ink.w, ink.h};
}

double GlyphRasteriser::SizeForCapHeight(double capHeight) const {
    // Cap height grows linearly with the size; measure it once at a large size.
    const double probe = 200.0;
    // For example, if H is 140 px tall at size 200, a cap height of 20 gives 200 * 20 / 140 ≈
    // 28.6. The 0.5 threshold counts half-covered edge rows once. Without ink for H, the size is
    // taken as 1.4 times the cap height.
    const RenderedGlyph g = Render(U'H', probe);
    const Rect ink = g.mask.InkBox(0.5f);
    if (ink.h <= 0) return capHeight * 1.4;
    return probe * capHeight / ink.h;
}

Mask GlyphRasteriser::RenderLine(const std::u32string& text, double pixelSize, double tracking,
                                 int* baseline, double scaleX) const {
    struct Placed {
        RenderedGlyph glyph;
        int x;
    };
    std::vector<Placed> placed;
    double pen = 0;
    // Bounds start at 0, so the mask always includes pen position 0 and the baseline row, whatever
    // the glyphs reach.
    int ascent = 0, descent = 0, right = 0, left = 0;
    for (char32_t c : text) {
        RenderedGlyph g = Render(c, pixelSize, scaleX);
        // Each glyph's position is rounded, but pen keeps the fraction, so rounding errors do not
        // add up along the line.
        const int x = static_cast<int>(std::lround(pen));
        if (!g.mask.Empty()) {
            ascent = std::max(ascent, g.top);
            descent = std::max(descent, g.mask.height() - g.top);
            right = std::max(right, x + g.left + g.mask.width());
            left = std::min(left, x + g.left);
        }
        pen += g.advance + tracking;
        placed.push_back({std::move(g), x});
    }
    // When no glyph has ink, every bound stays 0 and the result is a 0 x 0 mask.
    Mask line(right - left, ascent + descent);
    for (const auto& p : placed) {
        const Mask& m = p.glyph.mask;
        for (int y = 0; y < m.height(); ++y)
            for (int x = 0; x < m.width(); ++x)
                line.Max(p.x + p.glyph.left - left + x, ascent - p.glyph.top + y, m.Get(x, y));
    }
    if (baseline) *baseline = ascent;
    return line;
}

double GlyphRasteriser::LineAdvance(const std::u32string& text, double pixelSize, double tracking,
                                    double scaleX) const {
    double pen = 0;
    for (char32_t c : text) pen += Render(c, pixelSize, scaleX).advance + tracking;
    // Tracking follows every glyph, and only the last one is taken back: two 10 px glyphs with
    // tracking 2 give 24 - 2 = 22. Empty text gives 0.
    return pen - (text.empty() ? 0 : tracking);
}

std::u32string Utf32(const std::string& utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The lead byte sets the number of continuation bytes: 0xxxxxxx takes 0, 110xxxxx takes 1,
        // 1110xxxx takes 2 and 11110xxx takes 3. A stray continuation byte or a byte of 0xF8 or
        // above gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A sequence that runs past the end, such as a lone 0xC3 as the last byte, gives U+FFFD
        // and consumes only that byte.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = extra == 0   ? c
                      : extra == 1 ? (c & 0x1F)
                      : extra == 2 ? (c & 0x0F)
                                   : (c & 0x07);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc =
                static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((cc >> 6) != 2) valid = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Only the lead byte is consumed, so the byte that broke the sequence is decoded again as
        // a possible new start.
        if (!valid) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace k3::assets
