/*
 * Keeps a copy of the last presented frame and, for each new frame, compares only the rows written
 * since the last comparison. The differing spans are collected as bands of rows, then joined down
 * to kMaxChangedRects. Changed pixels are copied into the kept copy as they are found, so it
 * matches what was last let through. UploadChanges invalidates the filter when sending a band
 * fails.
 */
#include "platform/present_filter.h"

#include <cstring>

namespace k3::platform {
namespace {

// The first and one-past-last column where rows a and b differ; false when equal.
bool RowDifference(const std::uint16_t* a, const std::uint16_t* b, int width, int* left,
                   int* right) {
    // Pixels are 16-bit, hence width * 2 bytes; once the rows are known to differ, both scans
    // below stop inside the row.
    if (std::memcmp(a, b, static_cast<std::size_t>(width) * 2) == 0) return false;
    int l = 0;
    while (a[l] == b[l]) ++l;
    int r = width;
    while (a[r - 1] == b[r - 1]) --r;
    *left = l;
    *right = r;
    return true;
}

Rect Union(const Rect& a, const Rect& b) {
    const int left = a.x < b.x ? a.x : b.x;
    const int top = a.y < b.y ? a.y : b.y;
    const int right = a.Right() > b.Right() ? a.Right() : b.Right();
    const int bottom = a.Bottom() > b.Bottom() ? a.Bottom() : b.Bottom();
    return Rect{left, top, right - left, bottom - top};
}

// Joins the two bands with the smallest gap of rows between them until at most
// `limit` are left. Bands are ordered top to bottom and stay so.
void JoinNearest(std::vector<Rect>& bands, std::size_t limit) {
    while (bands.size() > limit) {
        std::size_t best = 0;
        int best_gap = -1;
        for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
            const int gap = bands[i + 1].y - bands[i].Bottom();
            // Strict < keeps the first of equal gaps. A join also covers the gap rows, so bands
            // stay disjoint and ordered. Example: [0,3), [10,13) and [14,16) have gaps 7 and 1, so
            // the last two become [10,16).
            if (best_gap < 0 || gap < best_gap) {
                best_gap = gap;
                best = i;
            }
        }
        bands[best] = Union(bands[best], bands[best + 1]);
        bands.erase(bands.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    }
}

}  // namespace

bool PresentFilter::FindChanges(const Surface& frame, int top, int bottom) {
    changed_.clear();
    const int width = frame.width();
    bool in_band = false;
    for (int y = top; y < bottom; ++y) {
        int left = 0, right = 0;
        if (!RowDifference(frame.row(y), last_.row(y), width, &left, &right)) {
            in_band = false;
            continue;
        }
        // Only [left, right) differs, so copying it makes last_'s row equal the frame's.
        std::memcpy(last_.row(y) + left, frame.row(y) + left,
                    static_cast<std::size_t>(right - left) * 2);
        const Rect row{left, y, right - left, 1};
        // Consecutive differing rows form one band as wide as the union of their spans; an equal
        // row ends the band.
        if (in_band) {
            changed_.back() = Union(changed_.back(), row);
        } else {
            changed_.push_back(row);
            in_band = true;
        }
    }
    JoinNearest(changed_, kMaxChangedRects);
    return !changed_.empty();
}

bool PresentFilter::ShouldPresent(const Surface& frame) {
    const bool comparable =
        valid_ && last_.width() == frame.width() && last_.height() == frame.height();
    int top = 0, bottom = frame.height();
    // Rows not written since the last frame compared still equal last_.
    if (comparable && !frame.RowsWrittenSince(last_version_, &top, &bottom)) {
        // On false, every row is compared.
        top = 0;
        bottom = frame.height();
    }
    // When no rows were written or none differ, the frame is skipped. The new stamp is still
    // taken, so the next frame is compared only on rows written after this one.
    if (comparable && (top >= bottom || !FindChanges(frame, top, bottom))) {
        last_version_ = frame.version();
        changed_.clear();
        ++skipped_;
        return false;
    }
    last_version_ = frame.version();
    // A first frame, a frame of another size or one after Invalidate is copied and reported whole;
    // otherwise FindChanges has already updated last_.
    if (!comparable) {
        last_ = frame;
        changed_.assign(1, frame.bounds());
    }
    valid_ = true;
    ++presented_;
    return true;
}

bool UploadChanges(PresentFilter& filter, const std::function<bool(const Rect&)>& upload) {
    for (const Rect& changed : filter.changed()) {
        // Rectangles before the failing one stay sent; none is retried here, and the next frame
        // goes whole.
        if (!upload(changed)) {
            filter.Invalidate();
            return false;
        }
    }
    return true;
}

}  // namespace k3::platform
