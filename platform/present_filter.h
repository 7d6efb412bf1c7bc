// Decides which frames a display really shows. A frame tick that changed nothing on
// the back buffer must not cost a present: showing an unchanged 800 x 600 picture
// sixty times a second is what keeps an idle program busy.
//
// Contract: ShouldPresent(frame) is true for the first frame, for every frame whose
// size or pixels differ from the last frame it was true for, and for the first
// frame after Invalidate() (the window was uncovered, resized or recreated and its
// contents are lost). Otherwise it is false. The comparison is of whole pixel
// buffers, so any drawing, however small, reaches the screen on the same tick; a
// frame whose version stamp (surface.h) equals that of the last frame compared is
// known to be unchanged without comparing, which makes a still screen nearly free;
// of a frame drawn on since, only the rows written since are compared (a pointer
// drawn again at its place costs a few rows, not the whole frame).
//
// changed() then names the parts of a presented frame that differ from the frame
// presented before it: disjoint bands of rows, each as wide as the changes on its
// rows, at most kMaxChangedRects of them (the nearest bands are joined beyond
// that); the whole frame when nothing earlier can be relied on (first frame, other
// size, after Invalidate()). Pixels outside these rectangles equal the previous
// frame's, so a display may redraw only them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/surface.h"

namespace k3::platform {

class PresentFilter {
  public:
    bool ShouldPresent(const Surface& frame);
    void Invalidate() { valid_ = false; }

    static constexpr std::size_t kMaxChangedRects = 8;
    // What the last frame passed changed (see above); empty before the first.
    const std::vector<Rect>& changed() const { return changed_; }

    // The frame last passed (empty before the first).
    const Surface& last() const { return last_; }
    // Frames that were shown / left out so far.
    std::uint64_t presented() const { return presented_; }
    std::uint64_t skipped() const { return skipped_; }

  private:
    // Compares rows [top, bottom) of frame with last_, fills changed_ and copies the
    // changed pixels into last_. False when nothing differs.
    bool FindChanges(const Surface& frame, int top, int bottom);

    Surface last_;
    std::vector<Rect> changed_;
    std::uint64_t last_version_ = 0;  // stamp of the last frame known to equal last_
    bool valid_ = false;
    std::uint64_t presented_ = 0;
    std::uint64_t skipped_ = 0;
};

// Sends the changed parts of a frame the filter has just let through: `upload` for
// each rectangle of filter.changed(), in order, until one fails. A failed upload
// leaves rows on the screen that the filter takes for shown; the filter is then
// invalidated, so the next frame is sent whole whatever it holds. False when an
// upload failed.
bool UploadChanges(PresentFilter& filter, const std::function<bool(const Rect&)>& upload);

}  // namespace k3::platform
