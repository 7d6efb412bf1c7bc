/*
 * Implements the Canvas over one 640 x 480 back buffer: sprites are copied from the SpriteBank's
 * surfaces, texts use the label font, and fitted texts pick a face through FittingFont, which
 * opens squeezed faces on demand and keeps them by width.
 */
#include "bonusgame/app/surface_canvas.h"

#include <utility>

namespace bonus {

using k3::platform::Rgb565;

namespace {

// Squeezing stops here: narrower glyphs are no longer read at a glance.
constexpr int kNarrowestCharWidth = 8;
// Taller than any line of the label font, for saving what lies beside a text.
constexpr int kTextBandHeight = 64;

}  // namespace

SurfaceCanvas::SurfaceCanvas(const SpriteBank& sprites,
                             std::unique_ptr<k3::platform::TextFont> label_font,
                             NarrowFontOpener narrow_fonts, int label_char_width)
    : sprites_(sprites),
      label_font_(std::move(label_font)),
      narrow_fonts_(std::move(narrow_fonts)),
      label_char_width_(label_char_width),
      back_buffer_(kScreenWidth, kScreenHeight) {}

void SurfaceCanvas::FillBlack() {
    back_buffer_.Fill(k3::platform::kBlack);
}

void SurfaceCanvas::Blit(Sheet sheet, const Rect& source, int x, int y, bool keyed) {
    // Surface copies cut everything that falls outside either surface.
    const k3::platform::Rect src{source.x, source.y, source.w, source.h};
    const k3::platform::Surface& from = sprites_.Get(sheet);
    if (keyed) {
        back_buffer_.CopyKeyed(from, src, x, y, sprites_.KeyOf(sheet));
    } else {
        back_buffer_.Copy(from, src, x, y);
    }
}

void SurfaceCanvas::DrawGdiText(const std::string& text, int x, int y, TextColour colour) {
    if (!label_font_) return;
    label_font_->Draw(back_buffer_, x, y, text, Rgb565(colour.r, colour.g, colour.b));
}

k3::platform::TextFont* SurfaceCanvas::FittingFont(const std::string& text, int max_width) {
    k3::platform::TextFont* best = label_font_.get();
    // With no opener there is nothing to squeeze, so the label font is returned even when it is
    // too wide.
    if (best->Measure(text) <= max_width || !narrow_fonts_) return best;
    // Widths run from one below the label width down to 8, so with label_char_width 0 (the
    // default) the loop never runs and the label font stays.
    for (int width = label_char_width_ - 1; width >= kNarrowestCharWidth; --width) {
        auto it = narrow_cache_.find(width);
        if (it == narrow_cache_.end()) {
            // A failed open is cached as null too, so it is not retried for later texts.
            it = narrow_cache_.emplace(width, narrow_fonts_(width)).first;
        }
        if (!it->second) continue;
        // best keeps the last face opened, so when none fits, the narrowest one tried is returned.
        best = it->second.get();
        if (best->Measure(text) <= max_width) break;
    }
    return best;
}

void SurfaceCanvas::DrawGdiTextFitted(const std::string& text, int x, int y, TextColour colour,
                                      int max_width) {
    if (!label_font_ || max_width <= 0) return;
    k3::platform::TextFont* font = FittingFont(text, max_width);
    const int width = font->Measure(text);
    // This is the part of the text past max_width, in a band taller than a line; it is saved
    // before drawing and copied back afterwards, which cuts the text off at max_width.
    const k3::platform::Rect beyond{x + max_width, y, width - max_width, kTextBandHeight};
    if (width <= max_width) {
        font->Draw(back_buffer_, x, y, text, Rgb565(colour.r, colour.g, colour.b));
        return;
    }
    // Even the narrowest glyphs stick out: what lies beyond the room is put back.
    k3::platform::Surface saved(beyond.w, beyond.h);
    saved.Copy(back_buffer_, beyond, 0, 0);
    font->Draw(back_buffer_, x, y, text, Rgb565(colour.r, colour.g, colour.b));
    back_buffer_.Copy(saved, k3::platform::Rect{0, 0, beyond.w, beyond.h}, beyond.x, beyond.y);
}

}  // namespace bonus
