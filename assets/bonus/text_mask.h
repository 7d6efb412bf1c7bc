// Text rendered with FreeType into coverage masks, for headings, buttons, the logo
// and the bitmap font's glyph cells.
#pragma once

#include <string>
#include <vector>

namespace bonus_assets {

constexpr const char* kBoldFontPath =
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";

struct TextMask {
    int width = 0;
    int height = 0;
    int baseline = 0;  // row of the baseline
    std::vector<float> cover;

    float At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return cover[static_cast<std::size_t>(y) * width + x];
    }
};

// Renders text (ASCII) at a pixel size, glyphs stretched horizontally by x_scale,
// with `pad` empty pixels around. Throws when the font cannot be loaded.
TextMask RenderText(const std::string& text, float pixel_size, float x_scale = 1.0f, int pad = 4,
                    const std::string& font_path = kBoldFontPath);

// The mask grown by `radius` pixels (for outlines and shadows).
TextMask Dilate(const TextMask& mask, float radius);

}  // namespace bonus_assets
