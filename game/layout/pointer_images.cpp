#include "game/layout/pointer_images.h"

#include <algorithm>
#include <cmath>

namespace k3::layout::pointer {
namespace {

// Outline of the arrow, tip at (0, 0), in pixel units.
struct Vertex {
    double x;
    double y;
};
constexpr std::array<Vertex, 7> kArrow{{
    {0.5, 0.5},
    {0.5, 17.5},
    {4.6, 13.6},
    {8.2, 20.5},
    {11.2, 19.0},
    {7.8, 12.4},
    {13.5, 12.4},
}};

bool InsideArrow(double px, double py) {
    // Even-odd rule against the polygon.
    bool inside = false;
    for (std::size_t i = 0, j = kArrow.size() - 1; i < kArrow.size(); j = i++) {
        const Vertex& a = kArrow[i];
        const Vertex& b = kArrow[j];
        if ((a.y > py) != (b.y > py)) {
            const double cross = a.x + (py - a.y) * (b.x - a.x) / (b.y - a.y);
            if (px < cross) inside = !inside;
        }
    }
    return inside;
}

std::uint16_t Pack(int r, int g, int b) {
    r = std::clamp(r, 0, 255);
    g = std::clamp(g, 0, 255);
    b = std::clamp(b, 0, 255);
    return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// Which pixels belong to the arrow body, which of them form its light rim (body pixels
// next to anything outside the body) and which form the dark outline around it. A light
// ring inside a dark one keeps the pointer visible over any background, including
// stones and texts of its own golden colour.
struct Mask {
    std::array<bool, Size * Size> body{};
    std::array<bool, Size * Size> rim{};
    std::array<bool, Size * Size> outline{};
};

Mask BuildMask() {
    Mask m;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) m.body[y * Size + x] = InsideArrow(x + 0.5, y + 0.5);
    auto bodyAt = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < Size && y < Size && m.body[y * Size + x];
    };
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            if (!m.body[y * Size + x]) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (!bodyAt(x + dx, y + dy)) m.rim[y * Size + x] = true;
        }
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            if (m.body[y * Size + x]) continue;
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy)
                for (int dx = -1; dx <= 1 && !touches; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < Size && ny < Size && m.body[ny * Size + nx])
                        touches = true;
                }
            m.outline[y * Size + x] = touches;
        }
    }
    return m;
}

PointerPicture Shadow(const Mask& m) {
    PointerPicture p{"schatten", WhiteKey, {}};
    for (int i = 0; i < Size * Size; ++i)
        p.pixels[i] = (m.body[i] || m.outline[i]) ? Pack(24, 24, 32) : WhiteKey;
    return p;
}

// Frame k (1..13): a golden arrow, rimmed light and outlined dark, with a light band that runs from the tip to the tail
// and round again, so the pointer glints while it waits.
PointerPicture Frame(const Mask& m, int k) {
    static constexpr std::array<const char*, 8> kNames{"", "1", "2", "3", "4", "5", "6", "7"};
    PointerPicture p{k <= 7 ? kNames[k] : "", BlackKey, {}};
    const double band = (k - 1) * 1.8 - 2.0;  // position of the glint along (x + y) / 2
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const int i = y * Size + x;
            if (m.outline[i]) {
                p.pixels[i] = Pack(40, 28, 16);  // dark brown, never the black key
            } else if (m.rim[i]) {
                p.pixels[i] = Pack(255, 252, 240);
            } else if (m.body[i]) {
                const double t = (x + y) / 30.0;  // gradient from tip to tail
                const double glint = std::exp(-std::pow((x + y) * 0.5 - band, 2) / 5.0) * 0.85;
                const double r = 250 - 30 * t, g = 205 - 90 * t, b = 60 - 40 * t;
                p.pixels[i] = Pack(static_cast<int>(r + (255 - r) * glint),
                                   static_cast<int>(g + (255 - g) * glint),
                                   static_cast<int>(b + (235 - b) * glint));
            } else {
                p.pixels[i] = BlackKey;
            }
        }
    }
    return p;
}

std::array<PointerPicture, PictureCount> Build() {
    const Mask m = BuildMask();
    std::array<PointerPicture, PictureCount> all{};
    all[ShadowPicture] = Shadow(m);
    for (int k = FirstFrame; k <= LastFrame; ++k) all[k] = Frame(m, k);
    return all;
}

}  // namespace

const std::array<PointerPicture, PictureCount>& PointerPictures() {
    static const std::array<PointerPicture, PictureCount> pictures = Build();
    return pictures;
}

}  // namespace k3::layout::pointer
