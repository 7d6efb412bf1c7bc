#include "bonusgame/app/surface_canvas.h"

#include <utility>

namespace bonus {

using k3::platform::Rgb565;

SurfaceCanvas::SurfaceCanvas(const SpriteBank& sprites,
                             std::unique_ptr<k3::platform::TextFont> label_font)
    : sprites_(sprites),
      label_font_(std::move(label_font)),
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

}  // namespace bonus
