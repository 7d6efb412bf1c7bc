// The 1280 x 480 landscape behind play: sky, sun, clouds, hills, a farm, a fence
// and a meadow. Drawn in one piece so that the two halves join without a seam.
#include <cmath>
#include <functional>

#include "assets/bonus/sprites.h"

namespace bonus_assets {
namespace {

const Rgb kInk = Hex(0x2E2620);

// The area below the curve y = h(x): distance measured across the slope.
Sdf BelowCurve(std::function<float(float)> h) {
    return [h](Vec p) {
        const float y = h(p.x);
        const float slope = (h(p.x + 1) - h(p.x - 1)) * 0.5f;
        return (y - p.y) / std::sqrt(1 + slope * slope);
    };
}

// A base ellipse 1.6·size wide and three round puffs over it; at size 30 the base reaches 48 units
// to each side of x.
Sdf Cloud(float x, float y, float size) {
    Sdf s = Ellipse({x, y + size * 0.2f}, size * 1.6f, size * 0.55f);
    s = Union(s, Circle({x - size * 0.7f, y}, size * 0.6f));
    s = Union(s, Circle({x, y - size * 0.25f}, size * 0.8f));
    s = Union(s, Circle({x + size * 0.75f, y}, size * 0.55f));
    return s;
}

// x is the barn's left wall and ground its base line; every point is given in layer coordinates
// with an identity transform. The wall pentagon peaks 95 above ground, the roof band overhangs it
// by 8 at each side, and the silo stands at x + 115.
void DrawBarn(Layer& layer, float x, float ground) {
    const Transform t;
    const Rgb red = Hex(0xB8322A);
    layer.FillOutlined(Polygon({{x, ground},
                                {x, ground - 60},
                                {x + 45, ground - 95},
                                {x + 90, ground - 60},
                                {x + 90, ground}}),
                       VerticalGradient(ground - 95, Hex(0xD04436), ground, Hex(0x8E241E)), kInk, 2,
                       t);
    layer.FillOutlined(Polygon({{x - 8, ground - 58},
                                {x + 45, ground - 102},
                                {x + 98, ground - 58},
                                {x + 90, ground - 52},
                                {x + 45, ground - 90},
                                {x, ground - 52}}),
                       Solid(Hex(0x5A4A40)), kInk, 2, t);
    layer.FillOutlined(RoundRect({x + 45, ground - 22}, 17, 22, 1), Solid(Hex(0xF2EAD8)), kInk, 2,
                       t);
    layer.Fill(RoundRect({x + 45, ground - 22}, 13, 18, 1), Solid(red), t);
    // Two crossing capsules make the X across the door.
    layer.Fill(Union(Capsule({x + 33, ground - 39}, {x + 57, ground - 5}, 2),
                     Capsule({x + 57, ground - 39}, {x + 33, ground - 5}, 2)),
               Solid(Hex(0xF2EAD8)), t);
    layer.FillOutlined(Circle({x + 45, ground - 68}, 8), Solid(Hex(0xF2EAD8)), kInk, 1.5f, t);
    // A silo beside it.
    layer.FillOutlined(RoundRect({x + 115, ground - 50}, 16, 50, 2),
                       VerticalGradient(ground - 100, Hex(0xC8CCD4), ground, Hex(0x8A909C)), kInk,
                       2, t);
    layer.FillOutlined(Ellipse({x + 115, ground - 100}, 17, 12), Solid(Hex(0x9A3A30)), kInk, 2, t);
}

void DrawHaystack(Layer& layer, float x, float ground, float size) {
    // The rectangle keeps only the part of the ellipse above ground, so the stack sits on the hill
    // as a dome. It is 2 units wider than the ellipse on each side, so the dome's sides are not
    // cut off.
    layer.FillOutlined(
        Intersect(Ellipse({x, ground}, size, size * 0.9f), Polygon({{x - size - 2, ground - size},
                                                                    {x + size + 2, ground - size},
                                                                    {x + size + 2, ground},
                                                                    {x - size - 2, ground}})),
        VerticalGradient(ground - size, Hex(0xF6D66A), ground, Hex(0xC89A32)), Hex(0x6A5020), 1.6f,
        Transform{});
}

void DrawBush(Layer& layer, float x, float ground, float size) {
    Sdf s = Circle({x, ground - size * 0.6f}, size * 0.7f);
    s = Union(s, Circle({x - size * 0.6f, ground - size * 0.35f}, size * 0.5f));
    s = Union(s, Circle({x + size * 0.65f, ground - size * 0.35f}, size * 0.55f));
    // The clip removes everything below ground, so the bush sits flat on the meadow.
    s = Intersect(s, Polygon({{x - 2 * size, ground - 3 * size},
                              {x + 2 * size, ground - 3 * size},
                              {x + 2 * size, ground},
                              {x - 2 * size, ground}}));
    layer.FillOutlined(s,
                       VerticalGradient(ground - size * 1.3f, Hex(0x64B844), ground, Hex(0x2E7A2C)),
                       Hex(0x1E4A1C), 1.6f, Transform{});
}

}  // namespace

// Layers are painted from back to front: sky, sun, clouds, far hills, middle hills with the farm,
// meadow, bushes, fence, then tufts.
Layer Landscape() {
    constexpr int kW = 1280;
    constexpr int kH = 480;
    Layer layer(kW, kH);
    const Transform t;
    // Sky.
    layer.Fill(Polygon({{0, 0}, {kW, 0}, {kW, kH}, {0, kH}}),
               VerticalGradient(0, Hex(0x4C9AE6), 300, Hex(0xCDE8F8)), t);
    // Sun with a soft glow.
    for (int i = 4; i >= 1; --i) {
        layer.Fill(Circle({1010, 78}, 34.0f + 14.0f * i), Solid(Hex(0xFFF6C8)), t, 0.12f);
    }
    layer.FillOutlined(Circle({1010, 78}, 34), Solid(Hex(0xFFE45A)), Hex(0xF0A830), 2.5f, t);
    // Clouds.
    const float clouds[][3] = {{120, 70, 34}, {380, 120, 26},  {600, 50, 30},  {820, 140, 22},
                               {880, 60, 28}, {1180, 110, 32}, {260, 190, 18}, {720, 200, 16}};
    for (const auto& c : clouds) {
        const Sdf cloud = Cloud(c[0], c[1], c[2]);
        // Each cloud's gradient runs from y − size to y + size, so every cloud is shaded the same
        // way at any height.
        layer.FillOutlined(cloud,
                           VerticalGradient(c[1] - c[2], Hex(0xFFFFFF), c[1] + c[2], Hex(0xD6E4F0)),
                           Hex(0x8AA4C0), 1.5f, t);
    }
    // Far hills, bluish.
    layer.FillOutlined(
        BelowCurve([](float x) {
            // The two waves keep the far ridge between y 241 and 329.
            return 285 - 28 * std::sin(x * 0.011f + 0.5f) - 16 * std::sin(x * 0.027f + 2);
        }),
        VerticalGradient(240, Hex(0x8CC0A0), 330, Hex(0x6EA486)), Hex(0x4E7A64), 1.5f, t);
    // Middle hills with fields.
    const auto mid = [](float x) {
        return 335 - 24 * std::sin(x * 0.008f + 1.3f) - 10 * std::sin(x * 0.021f);
    };
    // The row is the depth below the mid curve in 14-unit bands, so the fields follow the hill.
    // Patches are 170 wide and shift half a patch per row. The double modulo keeps a negative
    // patch in range: patch -1 gives colour 3.
    const Paint fields = [&](float x, float y) {
        const float row = std::floor((y - mid(x)) / 14.0f);
        const int patch = static_cast<int>(std::floor(x / 170.0f + row * 0.5f));
        const Rgb colours[] = {Hex(0x86C846), Hex(0xB8D456), Hex(0x6CB23E), Hex(0xD8CC62)};
        return colours[(patch % 4 + 4) % 4];
    };
    layer.FillOutlined(BelowCurve(mid), fields, Hex(0x3E7A2E), 1.5f, t);
    // The farm on the middle hills, and haystacks.
    DrawBarn(layer, 860, mid(905) + 6);
    DrawHaystack(layer, 700, mid(700) + 8, 16);
    DrawHaystack(layer, 735, mid(735) + 10, 12);
    DrawHaystack(layer, 130, mid(130) + 9, 14);
    // Near meadow.
    const auto near = [](float x) {
        return 392 - 10 * std::sin(x * 0.006f + 0.7f) - 5 * std::sin(x * 0.03f);
    };
    layer.FillOutlined(BelowCurve(near), VerticalGradient(370, Hex(0x72C43E), 480, Hex(0x3E8E28)),
                       Hex(0x2E6A20), 2, t);
    for (float x : {60.0f, 420.0f, 640.0f, 1000.0f, 1220.0f}) DrawBush(layer, x, near(x) + 6, 26);
    // A wooden fence across the meadow.
    const Rgb wood = Hex(0xC08A52);
    for (float x = 10; x < kW; x += 46) {
        const float ground = near(x) + 44;
        layer.FillOutlined(RoundRect({x, ground - 22}, 4, 22, 2), Solid(wood), Hex(0x4A3020), 1.5f,
                           t);
    }
    for (float rail : {14.0f, 30.0f}) {
        // Each rail is the band between two curves 7 units apart that follow the meadow: for rail
        // 14 it runs from 18 to 11 units above the post ground.
        const auto top = [&, rail](float x) { return near(x) + 44 - rail - 4; };
        const auto bottom = [&, rail](float x) { return near(x) + 44 - rail + 3; };
        layer.FillOutlined(Subtract(BelowCurve(top), BelowCurve(bottom)), Solid(Hex(0xD49C62)),
                           Hex(0x4A3020), 1.5f, t);
    }
    // Grass tufts and flowers in front.
    for (int i = 0; i < 70; ++i) {
        // The positions repeat the same way on every run: x = fmod(270.1·i, 1280) and y is between
        // 440 and 476. For i = 1, x is 270.1 and y is 453.7.
        const float x = std::fmod(37.0f * i * 7.3f, kW);
        const float y = 440 + std::fmod(i * 13.7f, 36.0f);
        const Sdf tuft = Union(
            Capsule({x, y}, {x - 4, y - 9}, 1.2f),
            Union(Capsule({x, y}, {x + 1, y - 11}, 1.2f), Capsule({x, y}, {x + 5, y - 8}, 1.2f)));
        layer.Fill(tuft, Solid(Hex(0x2C7A22)), t);
        // Every third tuft gets a flower, and the petal colour alternates by parity: i = 0 and 6
        // get the first colour, and i = 3 and 9 the second.
        if (i % 3 == 0) {
            const Rgb petals = i % 2 == 0 ? Hex(0xFFF4F0) : Hex(0xF6D030);
            layer.FillOutlined(Circle({x + 9, y - 6}, 3.2f), Solid(petals), Hex(0x6A5A40), 1, t);
            layer.Fill(Circle({x + 9, y - 6}, 1.3f), Solid(Hex(0xE89A20)), t);
        }
    }
    return layer;
}

}  // namespace bonus_assets
