/*
 * Draws into RGB565 surfaces: clipped copies, colour-keyed and alpha-blended copies,
 * nearest-neighbour scaling and rectangle fills. Each drawing method first calls Touch with the
 * rows it may cover, before any early return, so the version advances even when nothing is drawn.
 * Touch stamps the write from a process-wide counter and records its row span in a ring of the
 * last kRememberedWrites writes. RowsWrittenSince walks that ring back from a version a reader
 * kept and reports the union of rows written since then, or false when it can no longer tell.
 */
#include "platform/surface.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace k3::platform {
namespace {

// A copy of w x h pixels from (sx, sy) of the source to (dx, dy) of the
// destination, after clipping against both surfaces.
struct ClippedCopy {
    int sx = 0, sy = 0, dx = 0, dy = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
};

// Clips one axis at a time. A negative source start moves the destination forward by the same
// amount, and a negative destination start moves the source forward. For example, x = -3, w = 10,
// dx = 5 becomes s = 0, d = 8, len = 7, which is then cut to what fits in both surfaces.
ClippedCopy Clip(const Surface& src, const Rect& src_rect, const Surface& dst, int dx, int dy) {
    ClippedCopy c{src_rect.x, src_rect.y, dx, dy, src_rect.w, src_rect.h};
    if (c.w <= 0 || c.h <= 0) return ClippedCopy{};
    // Widen to 64 bits while clipping so that extreme coordinates cannot overflow.
    auto clip_axis = [](long long& s, long long& d, long long& len, long long src_len,
                        long long dst_len) {
        if (s < 0) {
            d -= s;
            len += s;
            s = 0;
        }
        if (d < 0) {
            s -= d;
            len += d;
            d = 0;
        }
        len = std::min(len, src_len - s);
        len = std::min(len, dst_len - d);
    };
    long long sx = c.sx, sy = c.sy, ddx = c.dx, ddy = c.dy, w = c.w, h = c.h;
    clip_axis(sx, ddx, w, src.width(), dst.width());
    clip_axis(sy, ddy, h, src.height(), dst.height());
    if (w <= 0 || h <= 0) return ClippedCopy{};
    return ClippedCopy{static_cast<int>(sx),  static_cast<int>(sy), static_cast<int>(ddx),
                       static_cast<int>(ddy), static_cast<int>(w),  static_cast<int>(h)};
}

// round(v / 255) for v in 0 .. 255 * 255 * 2, without a division.
inline unsigned Div255(unsigned v) {
    // Adding v >> 8 stands in for the division. For example, v = 31 * 255 = 7905 becomes 8033,
    // then (8033 + 31) >> 8 = 31.
    v += 128;
    return (v + (v >> 8)) >> 8;
}

// Blends each channel at its own 5-, 6- or 5-bit width without widening to 8 bits. A value of 0
// for a keeps d, and 255 gives s exactly.
inline std::uint16_t BlendPixel(std::uint16_t s, std::uint16_t d, unsigned a) {
    const unsigned na = 255 - a;
    const unsigned r = Div255(((s >> 11) & 0x1F) * a + ((d >> 11) & 0x1F) * na);
    const unsigned g = Div255(((s >> 5) & 0x3F) * a + ((d >> 5) & 0x3F) * na);
    const unsigned b = Div255((s & 0x1F) * a + (d & 0x1F) * na);
    return static_cast<std::uint16_t>((r << 11) | (g << 5) | b);
}

}  // namespace

namespace {

std::atomic<std::uint64_t> g_next_version{1};

}  // namespace

Surface::Surface(int width, int height) {
    Resize(width, height);
}

void Surface::Touch(long long top, long long bottom) {
    // Relaxed order is enough here: each fetch_add still returns a distinct, larger value, so
    // stamps are unique across all surfaces and increase over time.
    version_ = g_next_version.fetch_add(1, std::memory_order_relaxed);
    // The ring slot for this write overwrites the oldest remembered write once more than
    // kRememberedWrites have been made.
    Write& w = write_log_[writes_ % kRememberedWrites];
    w.stamp = version_;
    // Clamped to the surface, so a write wholly outside it is recorded with top equal to bottom,
    // an empty span.
    w.top = static_cast<int>(std::clamp<long long>(top, 0, height_));
    w.bottom = static_cast<int>(std::clamp<long long>(bottom, 0, height_));
    ++writes_;
}

// Walks from the newest write back, joining the spans of writes newer than since, until it reaches
// the write stamped since. It reports 0..0 when those writes covered no rows. It gives false when
// since has left the ring or was never stamped on this surface; the caller must then treat every
// row as changed.
bool Surface::RowsWrittenSince(std::uint64_t since, int* top, int* bottom) const {
    *top = *bottom = 0;
    if (since == version_) return true;
    int t = height_, b = 0;
    const std::uint64_t remembered = std::min<std::uint64_t>(writes_, kRememberedWrites);
    for (std::uint64_t i = 1; i <= remembered; ++i) {
        const Write& w = write_log_[(writes_ - i) % kRememberedWrites];
        if (w.stamp == since) {
            *top = t < b ? t : 0;
            *bottom = t < b ? b : 0;
            return true;
        }
        // Stamps fall going back through the ring, so passing below since means its entry is not
        // here.
        if (w.stamp < since) return false;
        if (w.top < w.bottom) {
            t = std::min(t, w.top);
            b = std::max(b, w.bottom);
        }
    }
    return false;
}

void Surface::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Negative sizes count as 0, and one zero side makes the surface 0 x 0. Resize also clears
    // every pixel to 0 and marks all rows written.
    if (width_ == 0 || height_ == 0) width_ = height_ = 0;
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
    Touch(0, height_);
}

Colour Surface::GetPixel(int x, int y) const {
    // Reading outside the surface gives 0 instead of failing.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return row(y)[x];
}

void Surface::SetPixel(int x, int y, Colour c) {
    // Touch comes before the bounds check, so even an off-surface SetPixel advances the version,
    // with an empty clamped span.
    Touch(y, static_cast<long long>(y) + 1);
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    WritableRow(y)[x] = c;
}

void Surface::Fill(Colour c) {
    Touch(0, height_);
    std::fill(pixels_.begin(), pixels_.end(), c);
}

void Surface::FillRect(const Rect& area, Colour c) {
    Touch(area.y, static_cast<long long>(area.y) + std::max(area.h, 0));
    const long long x0 = std::max<long long>(area.x, 0);
    const long long y0 = std::max<long long>(area.y, 0);
    const long long x1 = std::min<long long>(static_cast<long long>(area.x) + area.w, width_);
    const long long y1 = std::min<long long>(static_cast<long long>(area.y) + area.h, height_);
    if (area.w <= 0 || area.h <= 0 || x0 >= x1 || y0 >= y1) return;
    for (long long y = y0; y < y1; ++y) {
        std::uint16_t* p = WritableRow(static_cast<int>(y));
        std::fill(p + x0, p + x1, c);
    }
}

void Surface::Copy(const Surface& src, const Rect& src_rect, int dx, int dy) {
    Touch(dy, static_cast<long long>(dy) + std::max(src_rect.h, 0));
    const ClippedCopy c = Clip(src, src_rect, *this, dx, dy);
    if (c.empty()) return;
    const std::size_t bytes = static_cast<std::size_t>(c.w) * sizeof(std::uint16_t);
    // When the surface copies onto itself with the destination lower down, rows go bottom-up so no
    // source row is overwritten before it is read. memmove covers overlap within a row; a top-down
    // walk is right when dy <= sy.
    if (&src == this && c.dy > c.sy) {
        // Overlapping rows: walk bottom-up so no source row is overwritten first.
        for (int y = c.h - 1; y >= 0; --y) {
            std::memmove(WritableRow(c.dy + y) + c.dx, src.row(c.sy + y) + c.sx, bytes);
        }
        return;
    }
    for (int y = 0; y < c.h; ++y) {
        std::memmove(WritableRow(c.dy + y) + c.dx, src.row(c.sy + y) + c.sx, bytes);
    }
}

void Surface::CopyKeyed(const Surface& src, const Rect& src_rect, int dx, int dy, Colour key) {
    Touch(dy, static_cast<long long>(dy) + std::max(src_rect.h, 0));
    // A copy onto itself reads from a snapshot so every source pixel is seen before any write. The
    // recursive call runs Touch a second time.
    if (&src == this) {
        const Surface copy = src;
        CopyKeyed(copy, src_rect, dx, dy, key);
        return;
    }
    const ClippedCopy c = Clip(src, src_rect, *this, dx, dy);
    for (int y = 0; y < c.h; ++y) {
        const std::uint16_t* s = src.row(c.sy + y) + c.sx;
        std::uint16_t* d = WritableRow(c.dy + y) + c.dx;
        for (int x = 0; x < c.w; ++x) {
            const std::uint16_t p = s[x];
            d[x] = (p == key) ? d[x] : p;
        }
    }
}

void Surface::CopyBlended(const Surface& src, const Rect& src_rect, int dx, int dy, int strength) {
    Touch(dy, static_cast<long long>(dy) + std::max(src_rect.h, 0));
    // A strength of 0 or less draws nothing but still advances the version; 255 or more is a plain
    // Copy.
    if (strength <= 0) return;
    if (strength >= 255) {
        Copy(src, src_rect, dx, dy);
        return;
    }
    if (&src == this) {
        const Surface copy = src;
        CopyBlended(copy, src_rect, dx, dy, strength);
        return;
    }
    const unsigned a = static_cast<unsigned>(strength);
    const ClippedCopy c = Clip(src, src_rect, *this, dx, dy);
    for (int y = 0; y < c.h; ++y) {
        const std::uint16_t* s = src.row(c.sy + y) + c.sx;
        std::uint16_t* d = WritableRow(c.dy + y) + c.dx;
        for (int x = 0; x < c.w; ++x) d[x] = BlendPixel(s[x], d[x], a);
    }
}

void Surface::CopyBlendedKeyed(const Surface& src, const Rect& src_rect, int dx, int dy,
                               int strength, Colour key) {
    Touch(dy, static_cast<long long>(dy) + std::max(src_rect.h, 0));
    if (strength <= 0) return;
    if (strength >= 255) {
        CopyKeyed(src, src_rect, dx, dy, key);
        return;
    }
    if (&src == this) {
        const Surface copy = src;
        CopyBlendedKeyed(copy, src_rect, dx, dy, strength, key);
        return;
    }
    const unsigned a = static_cast<unsigned>(strength);
    const ClippedCopy c = Clip(src, src_rect, *this, dx, dy);
    for (int y = 0; y < c.h; ++y) {
        const std::uint16_t* s = src.row(c.sy + y) + c.sx;
        std::uint16_t* d = WritableRow(c.dy + y) + c.dx;
        for (int x = 0; x < c.w; ++x) {
            // Blend every pixel and select afterwards: branch-free, so it vectorises.
            const std::uint16_t mixed = BlendPixel(s[x], d[x], a);
            // Wherever the source pixel equals key, the destination pixel is kept.
            d[x] = s[x] == key ? d[x] : mixed;
        }
    }
}

void Surface::CopyScaled(const Surface& src, const Rect& src_rect, const Rect& dst_rect) {
    Touch(dst_rect.y, static_cast<long long>(dst_rect.y) + std::max(dst_rect.h, 0));
    if (src_rect.w <= 0 || src_rect.h <= 0 || dst_rect.w <= 0 || dst_rect.h <= 0) return;
    if (&src == this) {
        const Surface copy = src;
        CopyScaled(copy, src_rect, dst_rect);
        return;
    }
    // Destination pixels to visit, clipped to this surface.
    const long long x0 = std::max<long long>(dst_rect.x, 0);
    const long long y0 = std::max<long long>(dst_rect.y, 0);
    const long long x1 =
        std::min<long long>(static_cast<long long>(dst_rect.x) + dst_rect.w, width_);
    const long long y1 =
        std::min<long long>(static_cast<long long>(dst_rect.y) + dst_rect.h, height_);
    for (long long y = y0; y < y1; ++y) {
        // Sample at the centre of the destination pixel.
        const long long sy =
            src_rect.y + ((2 * (y - dst_rect.y) + 1) * src_rect.h) / (2LL * dst_rect.h);
        // Source rows or columns outside the source surface leave the destination pixel as it was.
        if (sy < 0 || sy >= src.height()) continue;
        const std::uint16_t* s = src.row(static_cast<int>(sy));
        std::uint16_t* d = WritableRow(static_cast<int>(y));
        for (long long x = x0; x < x1; ++x) {
            const long long sx =
                src_rect.x + ((2 * (x - dst_rect.x) + 1) * src_rect.w) / (2LL * dst_rect.w);
            if (sx < 0 || sx >= src.width()) continue;
            d[x] = s[sx];
        }
    }
}

}  // namespace k3::platform
