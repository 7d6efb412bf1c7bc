#include "game/screens/play/board_cursor.h"

#include <algorithm>

#include "shared/layout/screen.h"

namespace k3::screens {
namespace {

namespace scr = layout::screen;

// The frame reaches 2 pixels into the gaps around the field and 2 pixels onto the stone:
// a black line, two white lines, a black line, so it shows on every stone colour and on
// the board picture alike.
constexpr int kOutside = 2;
constexpr int kSize = scr::StoneSize + 2 * kOutside;

void FrameLines(platform::Surface& screen, const geometry::Rect& area, int inset, int width,
                platform::Colour colour) {
    const int x = area.x + inset;
    const int y = area.y + inset;
    const int w = area.w - 2 * inset;
    const int h = area.h - 2 * inset;
    screen.FillRect(platform::Rect{x, y, w, width}, colour);
    screen.FillRect(platform::Rect{x, y + h - width, w, width}, colour);
    screen.FillRect(platform::Rect{x, y, width, h}, colour);
    screen.FillRect(platform::Rect{x + w - width, y, width, h}, colour);
}

}  // namespace

geometry::Rect BoardCursor::FrameArea(int column, int row) {
    const geometry::Point corner = scr::FieldCorner(column, row);
    return geometry::Rect{corner.x - kOutside, corner.y - kOutside, kSize, kSize};
}

void BoardCursor::Step(int dx, int dy) {
    column_ = std::clamp(column_ + dx, 0, scr::BoardColumns - 1);
    row_ = std::clamp(row_ + dy, 0, scr::BoardRows - 1);
}

void BoardCursor::PlaceOn(int column, int row) {
    column_ = std::clamp(column, 0, scr::BoardColumns - 1);
    row_ = std::clamp(row, 0, scr::BoardRows - 1);
}

void BoardCursor::Draw(shell::TSurfaces& surfaces, bool shown) {
    if (drawn_ && (!shown || drawnColumn_ != column_ || drawnRow_ != row_)) {
        surfaces.RestoreScreenFromScene(FrameArea(drawnColumn_, drawnRow_));
        drawn_ = false;
    }
    if (!shown) return;
    const geometry::Rect area = FrameArea(column_, row_);
    // Animations below the frame draw onto the screen too: the frame is put back on top
    // at every frame.
    FrameLines(surfaces.screen, area, 0, 1, platform::kBlack);
    FrameLines(surfaces.screen, area, 1, 2, platform::kWhite);
    FrameLines(surfaces.screen, area, 3, 1, platform::kBlack);
    drawn_ = true;
    drawnColumn_ = column_;
    drawnRow_ = row_;
}

}  // namespace k3::screens
