// 24-bit colours for the generated pictures, with the helpers that keep them exact
// when the game converts them to its 16-bit (RGB565) surfaces.
#pragma once

#include <algorithm>
#include <cstdint>

namespace k3::assets {

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

constexpr bool operator==(Colour a, Colour b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}
constexpr bool operator!=(Colour a, Colour b) {
    return !(a == b);
}

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};

constexpr std::uint8_t ClampByte(double v) {
    return static_cast<std::uint8_t>(v <= 0 ? 0 : v >= 255 ? 255 : v + 0.5);
}
constexpr Colour Rgb(int r, int g, int b) {
    return Colour{ClampByte(r), ClampByte(g), ClampByte(b)};
}

// The RGB565 value the game makes of this colour (it drops the low bits).
constexpr std::uint16_t ToRgb565(Colour c) {
    return static_cast<std::uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
}
// The colour an RGB565 value stands for (high bits repeated into the low bits).
constexpr Colour FromRgb565(std::uint16_t v) {
    const unsigned r5 = (v >> 11) & 0x1F;
    const unsigned g6 = (v >> 5) & 0x3F;
    const unsigned b5 = v & 0x1F;
    return Colour{static_cast<std::uint8_t>((r5 << 3) | (r5 >> 2)),
                  static_cast<std::uint8_t>((g6 << 2) | (g6 >> 4)),
                  static_cast<std::uint8_t>((b5 << 3) | (b5 >> 2))};
}
// The nearest colour that survives the trip to RGB565 and back unchanged.
constexpr Colour Rgb565Safe(Colour c) {
    auto q = [](int v, int bits) {
        const int levels = (1 << bits) - 1;
        const int n = (v * levels + 127) / 255;
        return n;
    };
    const int r5 = q(c.r, 5);
    const int g6 = q(c.g, 6);
    const int b5 = q(c.b, 5);
    return FromRgb565(static_cast<std::uint16_t>((r5 << 11) | (g6 << 5) | b5));
}
// True when the game would see this colour as the black colour key.
constexpr bool IsKeyBlack(Colour c) {
    return ToRgb565(c) == 0;
}
constexpr bool IsKeyWhite(Colour c) {
    return ToRgb565(c) == 0xFFFF;
}
// Lifts a colour that would turn into the black key to the darkest visible grey-blue,
// so opaque dark artwork never becomes transparent in the game.
constexpr Colour AvoidBlackKey(Colour c) {
    return IsKeyBlack(c) ? Colour{0, 4, 8} : c;
}
// Keeps a colour away from the white key (used on pictures keyed on white).
constexpr Colour AvoidWhiteKey(Colour c) {
    return IsKeyWhite(c) ? Colour{248, 252, 240} : c;
}

constexpr Colour Mix(Colour a, Colour b, double t) {
    return Colour{ClampByte(a.r + (b.r - a.r) * t), ClampByte(a.g + (b.g - a.g) * t),
                  ClampByte(a.b + (b.b - a.b) * t)};
}
constexpr Colour Scale(Colour c, double f) {
    return Colour{ClampByte(c.r * f), ClampByte(c.g * f), ClampByte(c.b * f)};
}
constexpr Colour Lighten(Colour c, double t) {
    return Mix(c, kWhite, t);
}
constexpr Colour Darken(Colour c, double t) {
    return Mix(c, kBlack, t);
}
// Relative luminance-like lightness 0..255 (Rec. 601 weights).
constexpr double Lightness(Colour c) {
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

}  // namespace k3::assets
