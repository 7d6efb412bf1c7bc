/*
 * Builds a points label picture in two passes. The text is drawn centred into scratch; then each
 * canvas pixel becomes fill where scratch has a glyph pixel and rim where one of its eight
 * neighbours has one, and it stays black elsewhere.
 */
#include "game/shell/points_label.h"

#include "game/shell/text.h"
#include "shared/layout/screen.h"

namespace k3::shell {

void WritePointsLabel(Surface& canvas, Surface& scratch, const Surface& menuSheet,
                      const std::string& text) {
    namespace scr = layout::screen;
    // Both surfaces are resized and blacked on every call, so black means no glyph and nothing of
    // a longer earlier text remains.
    canvas.Resize(scr::PointsLabelWidth, scr::PointsLabelHeight);
    scratch.Resize(scr::PointsLabelWidth, scr::PointsLabelHeight);
    canvas.Fill(platform::kBlack);
    scratch.Fill(platform::kBlack);
    const int width = TextWidth(FontId::Medium, text, 0);
    DrawGlyphs(scratch, menuSheet, FontId::Medium, text, (scr::PointsLabelWidth - width) / 2, 0, 0,
               false, true);
    const int w = canvas.width(), h = canvas.height();
    // Pixels outside the canvas count as no glyph, so edge pixels take their rim only from
    // neighbours inside.
    const auto glyph = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && scratch.GetPixel(x, y) != platform::kBlack;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (glyph(x, y)) {
                canvas.SetPixel(x, y, kPointsLabelFill);
                continue;
            }
            bool beside = false;
            for (int dy = -1; dy <= 1 && !beside; ++dy)
                for (int dx = -1; dx <= 1 && !beside; ++dx) beside = glyph(x + dx, y + dy);
            if (beside) canvas.SetPixel(x, y, kPointsLabelRim);
        }
    }
}

}  // namespace k3::shell
