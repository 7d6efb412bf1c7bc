// The keyboard's field cursor on the board: a frame around one of the 12 x 8 fields that
// the arrow keys move (it stops at the edges) and on which Enter or the space bar lays
// the offered stone. It starts on the board's centre field and follows every laid stone,
// so that it comes up on the field of the last laid stone.
//
// The frame is drawn onto the screen only, like the pointer, and its area is restored
// from sceneLayer (which mirrors the screen without pointer and cursor) before it is
// drawn elsewhere or hidden, so it never leaves a trace in the layers.
#pragma once

#include "shared/geometry.h"
#include "game/shell/surfaces.h"

namespace k3::screens {

class BoardCursor {
  public:
    static constexpr int kHomeColumn = 5;
    static constexpr int kHomeRow = 4;

    int Column() const { return column_; }
    int Row() const { return row_; }
    // Back to the board's centre (a new game).
    void Home() { PlaceOn(kHomeColumn, kHomeRow); }
    // One field in a direction; at an edge it stays.
    void Step(int dx, int dy);
    // A stone was laid on (column, row): the cursor comes up there next.
    void PlaceOn(int column, int row);

    // Once per presented frame: the frame is drawn on the cursor's field when `shown`,
    // and the area it covered before is restored from sceneLayer first.
    void Draw(shell::TSurfaces& surfaces, bool shown);

    // The screen area the frame covers around field (column, row).
    static geometry::Rect FrameArea(int column, int row);

  private:
    int column_ = kHomeColumn;
    int row_ = kHomeRow;
    bool drawn_ = false;
    int drawnColumn_ = 0;
    int drawnRow_ = 0;
};

}  // namespace k3::screens
