// Draws the game's frames into an RGB565 back buffer of 640 x 480.
#pragma once

#include <memory>
#include <string>

#include "bonusgame/app/sprite_bank.h"
#include "bonusgame/core/canvas.h"
#include "platform/surface.h"
#include "platform/text_font.h"

namespace bonus {

class SurfaceCanvas : public Canvas {
  public:
    // label_font may be null: texts in it are then left out.
    SurfaceCanvas(const SpriteBank& sprites, std::unique_ptr<k3::platform::TextFont> label_font);

    void FillBlack() override;
    void Blit(Sheet sheet, const Rect& source, int x, int y, bool keyed) override;
    void DrawGdiText(const std::string& text, int x, int y, TextColour colour) override;

    const k3::platform::Surface& backBuffer() const { return back_buffer_; }

  private:
    const SpriteBank& sprites_;
    std::unique_ptr<k3::platform::TextFont> label_font_;
    k3::platform::Surface back_buffer_;
};

}  // namespace bonus
