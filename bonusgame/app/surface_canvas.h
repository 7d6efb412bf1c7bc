// Draws the game's frames into an RGB565 back buffer of 640 x 480.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "bonusgame/app/sprite_bank.h"
#include "bonusgame/core/canvas.h"
#include "platform/surface.h"
#include "platform/text_font.h"

namespace bonus {

class SurfaceCanvas : public Canvas {
  public:
    // Opens the label font's face squeezed to an average character width (pixels);
    // null when it cannot.
    using NarrowFontOpener = std::function<std::unique_ptr<k3::platform::TextFont>(int char_width)>;

    // label_font may be null: texts in it are then left out. Without an opener,
    // fitted texts that are too wide are only cut off.
    SurfaceCanvas(const SpriteBank& sprites, std::unique_ptr<k3::platform::TextFont> label_font,
                  NarrowFontOpener narrow_fonts = {}, int label_char_width = 0);

    void FillBlack() override;
    void Blit(Sheet sheet, const Rect& source, int x, int y, bool keyed) override;
    void DrawGdiText(const std::string& text, int x, int y, TextColour colour) override;
    void DrawGdiTextFitted(const std::string& text, int x, int y, TextColour colour,
                           int max_width) override;

    const k3::platform::Surface& backBuffer() const { return back_buffer_; }

  private:
    const SpriteBank& sprites_;
    // The face that writes `text` within max_width: the label font when it fits,
    // else the widest squeezed face that fits, else the narrowest one tried.
    k3::platform::TextFont* FittingFont(const std::string& text, int max_width);

    std::unique_ptr<k3::platform::TextFont> label_font_;
    NarrowFontOpener narrow_fonts_;
    int label_char_width_;
    // Squeezed faces by character width, opened when first needed (null: failed).
    std::map<int, std::unique_ptr<k3::platform::TextFont>> narrow_cache_;
    k3::platform::Surface back_buffer_;
};

}  // namespace bonus
