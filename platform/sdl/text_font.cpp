// TrueType text through SDL2_ttf, blended into RGB565 surfaces.
#include "platform/text_font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "shared/windows1252.h"

namespace k3::platform {
namespace {

class TtfTextFont : public TextFont {
  public:
    TtfTextFont(TTF_Font* font, double x_scale) : font_(font), x_scale_(x_scale) {}
    ~TtfTextFont() override {
        TTF_CloseFont(font_);
        TTF_Quit();  // balanced with the TTF_Init of Open
    }

    int Draw(Surface& target, int x, int y, const std::string& text_cp1252,
             Colour colour) override {
        if (text_cp1252.empty()) return 0;
        // Text arrives in Windows-1252 and is converted for SDL_ttf, with kAsNoCharacter passed
        // for its undefined bytes.
        const std::string utf8 = k3::text::Windows1252ToUtf8(text_cp1252, k3::text::UndefinedBytes::kAsNoCharacter);
        SDL_Surface* rendered =
            TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered) return 0;
        // Converting to ARGB8888 puts coverage in the top byte of each 32-bit pixel, which the
        // loop reads as src[sx] >> 24, whatever format SDL_ttf returned.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (!argb) return 0;
        // Output width is the rendered width times x_scale_. For example, 100 rendered pixels at a
        // scale of 0.9 give 90 columns.
        const int width = static_cast<int>(std::lround(argb->w * x_scale_));
        const Rgb ink = ExpandRgb565(colour);
        SDL_LockSurface(argb);
        for (int row = 0; row < argb->h; ++row) {
            const int ty = y + row;
            if (ty < 0 || ty >= target.height()) continue;
            const auto* src =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                static_cast<std::ptrdiff_t>(row) * argb->pitch);
            std::uint16_t* dst = target.row(ty);
            for (int col = 0; col < width; ++col) {
                const int tx = x + col;
                if (tx < 0 || tx >= target.width()) continue;
                // Nearest-neighbour horizontal scaling: output column col reads source column col
                // / x_scale_ (at 0.9, column 89 reads 98). The min keeps the index inside the row.
                const int sx = std::min(argb->w - 1, static_cast<int>(col / x_scale_));
                const unsigned a = src[sx] >> 24;
                if (a == 0) continue;
                const Rgb bg = ExpandRgb565(dst[tx]);
                auto mix = [a](unsigned f, unsigned b) {
                    // Alpha-weighted average with +127 to round. For example, ink 200 over
                    // background 0 at a = 128 gives (25600 + 127) / 255 = 100.
                    return (f * a + b * (255 - a) + 127) / 255;
                };
                dst[tx] = Rgb565(static_cast<std::uint8_t>(mix(ink.r, bg.r)),
                                 static_cast<std::uint8_t>(mix(ink.g, bg.g)),
                                 static_cast<std::uint8_t>(mix(ink.b, bg.b)));
            }
        }
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
        // Returns the full scaled width even when part of the text was clipped off the target.
        return width;
    }

    // Uses the same conversion and x_scale_ as Draw. Returns 0 when SDL_ttf cannot size the text.
    int Measure(const std::string& text_cp1252) override {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font_, k3::text::Windows1252ToUtf8(text_cp1252, k3::text::UndefinedBytes::kAsNoCharacter).c_str(), &w, &h) != 0) return 0;
        return static_cast<int>(std::lround(w * x_scale_));
    }

  private:
    TTF_Font* font_;
    double x_scale_;
};

}  // namespace

// Returns the first candidate that exists, or empty when none does. The error_code overload makes
// a filesystem error count as absent instead of throwing.
std::string DefaultSansFontPath() {
    static const char* const kCandidates[] = {
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    };
    std::error_code ec;
    for (const char* path : kCandidates) {
        if (std::filesystem::exists(path, ec)) return path;
    }
    return {};
}

// Each successful Open leaves one TTF_Init that the returned font's destructor balances. Every
// failure after TTF_Init calls TTF_Quit itself.
std::unique_ptr<TextFont> TextFont::Open(const std::string& path, int pixel_height, int char_width,
                                         std::string* error) {
    if (pixel_height <= 0 || pixel_height > 1000) {
        if (error) *error = "font height out of range";
        return nullptr;
    }
    if (TTF_Init() != 0) {
        if (error) *error = std::string("cannot start font rendering: ") + TTF_GetError();
        return nullptr;
    }
    // Point size and pixel height differ per font: open once, measure, correct.
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixel_height);
    if (font) {
        const int measured = TTF_FontHeight(font);
        if (measured > 0 && measured != pixel_height) {
            // One proportional correction, with no second check. For example, asked for 16 and
            // measuring 19, the size becomes 16 * 16 / 19 = 13 by integer division.
            const int size = std::max(1, pixel_height * pixel_height / measured);
            TTF_CloseFont(font);
            font = TTF_OpenFont(path.c_str(), size);
        }
    }
    if (!font) {
        if (error) *error = path + ": cannot open font (" + TTF_GetError() + ")";
        TTF_Quit();
        return nullptr;
    }
    double x_scale = 1.0;
    if (char_width > 0) {
        const char* sample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, sample, &w, &h) == 0 && w > 0) {
            // char_width is the wanted average width per letter over the 52-letter sample. For
            // example, char_width 8 with a 468-pixel sample gives 416 / 468 ≈ 0.89.
            x_scale = char_width * 52.0 / w;
        }
    }
    return std::make_unique<TtfTextFont>(font, x_scale);
}

}  // namespace k3::platform
