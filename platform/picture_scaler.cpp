/*
 * Precomputes, for each output column and row of the picture's rectangle, which one or two picture
 * pixels it reads and with what weight. The same tap tables then serve two jobs: mapping a changed
 * picture rectangle to the output pixels it affects, and drawing any output rectangle. Configure
 * must run before OutputArea or Draw, because both index the tables and the scratch row it sizes.
 * Smooth drawing first mixes each needed pair of rows vertically into the scratch row, then mixes
 * two entries of that row horizontally for each output pixel.
 */
#include "platform/picture_scaler.h"

#include <algorithm>

namespace k3::platform {
namespace {

// Mixes two 0x00RRGGBB pixels: a * (256 - w) / 256 + b * w / 256 per channel. Red
// and blue travel together in one word (each product stays below 2^16 in its lane).
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    // Weight 0 comes from taps that read a single pixel; the formula would also return a here,
    // since v is then 256.
    if (w == 0) return a;
    const std::uint32_t v = 256 - w;
    // Example: a = 0x000000, b = 0xFFFFFF, w = 128 gives 255 * 128 >> 8 = 0x7F in each lane, so
    // the result is 0x7F7F7F.
    const std::uint32_t rb = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
    const std::uint32_t g = (((a & 0x00FF00u) * v + (b & 0x00FF00u) * w) >> 8) & 0x00FF00u;
    return rb | g;
}

}  // namespace

std::vector<PictureScaler::Tap> PictureScaler::Taps(int out_len, int logical_len, bool sharp) {
    std::vector<Tap> taps(static_cast<std::size_t>(std::max(out_len, 0)));
    const std::int64_t n = logical_len;
    const std::int64_t size = out_len;
    for (std::int64_t i = 0; i < size; ++i) {
        Tap& t = taps[static_cast<std::size_t>(i)];
        if (sharp) {
            // The picture pixel holding the output pixel's centre.
            t.first = t.second = static_cast<int>(std::min((2 * i + 1) * n / (2 * size), n - 1));
            continue;
        }
        // The centre in picture pixels, minus half a pixel, in 1/256 steps:
        // ((i + 0.5) * n / size - 0.5) * 256.
        const std::int64_t pos = ((2 * i + 1) * n * 128) / size - 128;
        // Centres left of pixel 0's centre, or right of the last pixel's centre, clamp to that
        // edge pixel. Example: n = 2, size = 3 gives pos -43, 128, 298, so the outputs read pixel
        // 0, then pixels 0 and 1 at weight 128, then pixel 1.
        if (pos <= 0) {
            t.first = t.second = 0;
        } else if (pos >= (n - 1) * 256) {
            t.first = t.second = static_cast<int>(n - 1);
        } else {
            t.first = static_cast<int>(pos >> 8);
            t.weight = static_cast<int>(pos & 0xFF);
            // A zero weight keeps second equal to first, so Covering does not count a neighbour
            // that is never read.
            t.second = t.weight == 0 ? t.first : t.first + 1;
        }
    }
    return taps;
}

void PictureScaler::Configure(const ScreenFit& fit, ScaleFilter filter) {
    fit_ = fit;
    // Either condition gives single-pixel taps, so Draw copies pixels and never mixes.
    sharp_ = fit.whole_scale || filter == ScaleFilter::kSharp;
    columns_ = Taps(fit.w, fit.logical_w, sharp_);
    rows_ = Taps(fit.h, fit.logical_h, sharp_);
    // Scratch row indexed by source column; Draw fills only the span its area reads.
    mixed_row_.assign(static_cast<std::size_t>(std::max(fit.logical_w, 0)), 0);
}

Rect PictureScaler::Clip(const Rect& area) const {
    return geometry::Intersection(area, Rect{fit_.x, fit_.y, fit_.w, fit_.h});
}

namespace {

// The first and one-past-last index of taps reading any source index in [lo, hi).
template <typename TapVector>
bool Covering(const TapVector& taps, int lo, int hi, int* begin, int* end) {
    const int n = static_cast<int>(taps.size());
    // Taps never decrease in first or second, so once a tap's second reaches lo every later one
    // does too. Likewise every tap before e has first below hi. The result is therefore exactly
    // the taps whose [first, second] meets [lo, hi).
    int b = 0;
    while (b < n && taps[static_cast<std::size_t>(b)].second < lo) ++b;
    int e = n;
    while (e > b && taps[static_cast<std::size_t>(e - 1)].first >= hi) --e;
    *begin = b;
    *end = e;
    return e > b;
}

}  // namespace

Rect PictureScaler::OutputArea(const Rect& changed) const {
    const Rect c = geometry::Intersection(changed, Rect{0, 0, fit_.logical_w, fit_.logical_h});
    if (c.Empty()) return Rect{};
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    // Columns and rows are found independently. A change that falls only on pixels a downscale
    // never samples covers no output: sharp 4 onto 2 reads only pixels 1 and 3, so a change to
    // pixel 0 alone gives an empty rectangle.
    if (!Covering(columns_, c.x, c.Right(), &x0, &x1)) return Rect{};
    if (!Covering(rows_, c.y, c.Bottom(), &y0, &y1)) return Rect{};
    return Rect{fit_.x + x0, fit_.y + y0, x1 - x0, y1 - y0};
}

Rect PictureScaler::Draw(const std::uint32_t* picture, int picture_pitch, const Rect& area,
                         std::uint32_t* out, int out_pitch) const {
    const Rect a = Clip(area);
    if (a.Empty()) return a;
    // Offsets into the tap tables; out already points at the clipped corner, so dst indexes from
    // 0.
    const int cx0 = a.x - fit_.x;
    const int cy0 = a.y - fit_.y;
    // The source columns this area reads, for the vertical mix of smooth rows.
    const int src_lo = columns_[static_cast<std::size_t>(cx0)].first;
    // Taps rise with the column, so every column the area reads lies in [src_lo, src_hi), and only
    // that span is mixed.
    const int src_hi = columns_[static_cast<std::size_t>(cx0 + a.w - 1)].second + 1;
    for (int y = 0; y < a.h; ++y) {
        const Tap& row = rows_[static_cast<std::size_t>(cy0 + y)];
        std::uint32_t* dst = out + static_cast<std::ptrdiff_t>(y) * out_pitch;
        const std::uint32_t* top =
            picture + static_cast<std::ptrdiff_t>(row.first) * picture_pitch;
        if (sharp_) {
            for (int x = 0; x < a.w; ++x)
                dst[x] = top[columns_[static_cast<std::size_t>(cx0 + x)].first];
            continue;
        }
        const std::uint32_t* line = top;
        // A weight-0 row reads the top row directly, which is what mixing would give, so a pixel
        // never depends on the area it is drawn through.
        if (row.weight != 0) {
            const std::uint32_t* bottom =
                picture + static_cast<std::ptrdiff_t>(row.second) * picture_pitch;
            const auto w = static_cast<std::uint32_t>(row.weight);
            // mixed_row_ is member state written by this const method, so Draw calls on one scaler
            // must not overlap.
            for (int s = src_lo; s < src_hi; ++s)
                mixed_row_[static_cast<std::size_t>(s)] = Mix(top[s], bottom[s], w);
            line = mixed_row_.data();
        }
        for (int x = 0; x < a.w; ++x) {
            const Tap& col = columns_[static_cast<std::size_t>(cx0 + x)];
            dst[x] = Mix(line[col.first], line[col.second], static_cast<std::uint32_t>(col.weight));
        }
    }
    return a;
}

void WidenToXrgb(const Surface& frame, const Rect& area, std::uint32_t* out, int out_pitch) {
    // Unlike Draw, out is indexed in frame coordinates, not from the area's corner.
    const Rect a = geometry::Intersection(area, frame.bounds());
    for (int y = a.y; y < a.Bottom(); ++y) {
        const std::uint16_t* src = frame.row(y);
        std::uint32_t* dst = out + static_cast<std::ptrdiff_t>(y) * out_pitch;
        for (int x = a.x; x < a.Right(); ++x) dst[x] = Xrgb(src[x]);
    }
}

}  // namespace k3::platform
