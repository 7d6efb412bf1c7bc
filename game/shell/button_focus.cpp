#include "game/shell/button_focus.h"

#include <algorithm>
#include <limits>

namespace k3::shell {
namespace {

// A button off to the side counts this many times its sideways gap against one in line.
constexpr int kSidewaysWeight = 2;

// Twice the centre, so that odd sizes stay exact.
int Centre2(int start, int length) {
    return 2 * start + length;
}

// The gap between [a, a + la) and [b, b + lb); 0 when they overlap.
int Gap(int a, int la, int b, int lb) {
    return std::max({0, b - (a + la), a - (b + lb)});
}

}  // namespace

int FocusInOrder(int count, int from, int step) {
    if (count <= 0) return -1;
    if (from < 0 || from >= count) return step >= 0 ? 0 : count - 1;
    return ((from + step) % count + count) % count;
}

int FocusInDirection(const std::vector<geometry::Rect>& buttons, int from, int dx, int dy) {
    const int count = static_cast<int>(buttons.size());
    if (from < 0 || from >= count) return count > 0 ? 0 : -1;
    const geometry::Rect& f = buttons[static_cast<size_t>(from)];
    int best = from;
    long bestScore = std::numeric_limits<long>::max();
    for (int i = 0; i < count; ++i) {
        if (i == from) continue;
        const geometry::Rect& b = buttons[static_cast<size_t>(i)];
        // Distance along the arrow between the centres, and the sideways gap between the
        // rectangles (0 for a button in line).
        const int along = dx != 0 ? dx * (Centre2(b.x, b.w) - Centre2(f.x, f.w))
                                  : dy * (Centre2(b.y, b.h) - Centre2(f.y, f.h));
        // It lies that way only when its near edge is past the focused one's centre (a
        // wide button above is not to the right of a narrow one below it).
        const int nearEdge2 = dx > 0   ? 2 * b.x
                              : dx < 0 ? -2 * b.Right()
                              : dy > 0 ? 2 * b.y
                                       : -2 * b.Bottom();
        const int centre2 = dx > 0   ? Centre2(f.x, f.w)
                            : dx < 0 ? -Centre2(f.x, f.w)
                            : dy > 0 ? Centre2(f.y, f.h)
                                     : -Centre2(f.y, f.h);
        if (along <= 0 || nearEdge2 < centre2) continue;
        const int sideways = dx != 0 ? Gap(f.y, f.h, b.y, b.h) : Gap(f.x, f.w, b.x, b.w);
        // Nor when it lies further off to the side than that way (outside a quarter
        // turn around the arrow).
        if (2 * sideways > along) continue;
        const long score = along + 2L * kSidewaysWeight * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

}  // namespace k3::shell
