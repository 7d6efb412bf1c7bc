// The plane, the parachutist, the tree, the cross-hair and the cartridge.
#include <cmath>

#include "assets/bonus/sprites.h"
#include "shared/bonus_sheets.h"

namespace bonus_assets {
namespace {

constexpr float kPi = 3.14159265358979f;
const Rgb kInk = Hex(0x2E2620);

}  // namespace

// A 220 × 60 biplane drawn back to front, so each part covers the ones listed before it; the
// generator uses it as-is and mirrored.
Layer PlanePicture() {
    Layer layer(220, 60);
    const Transform t;
    const float o = 1.6f;
    const Rgb red = Hex(0xD8342A);
    const Paint fuselage = VerticalGradient(18, Hex(0xF05A48), 46, Hex(0xA8221C));
    const Rgb wing = Hex(0xF2C230);
    const Rgb strut = Hex(0x6B5A48);
    // Lower wing (far side), wheels and struts.
    layer.FillOutlined(Capsule({112, 47}, {132, 56}, 1.6f), Solid(strut), kInk, o, t);
    layer.FillOutlined(Capsule({142, 47}, {132, 56}, 1.6f), Solid(strut), kInk, o, t);
    layer.FillOutlined(Circle({132, 53}, 5.5f), Solid(Hex(0x3A3A3A)), kInk, o, t);
    layer.Fill(Circle({132, 53}, 2), Solid(Hex(0xB0B0B0)), t);
    // Tail fin and stabiliser.
    layer.FillOutlined(Polygon({{18, 6}, {34, 8}, {52, 26}, {22, 28}}), Solid(red), kInk, o, t);
    layer.FillOutlined(Ellipse({34, 30}, 20, 4, -4), Solid(wing), kInk, o, t);
    // Fuselage.
    layer.FillOutlined(
        Polygon(
            {{24, 24}, {60, 19}, {150, 17}, {186, 22}, {190, 40}, {150, 44}, {60, 40}, {26, 33}}),
        fuselage, kInk, o, t);
    layer.Fill(Capsule({40, 30}, {180, 30}, 1.4f), Solid(Hex(0xF6E6C8)), t);
    // Pilot in the open cockpit: leather cap, goggles and a scarf.
    layer.FillOutlined(Polygon({{104, 19}, {84, 13}, {82, 19}, {104, 23}}), Solid(Hex(0xF0F0E6)),
                       kInk, 1.2f, t);
    layer.FillOutlined(Circle({110, 14}, 7), Solid(Hex(0xF1C7A0)), kInk, o, t);
    // The cap is a circle cut off below y 12, so it covers only the top of the head.
    layer.FillOutlined(
        Intersect(Circle({110, 13}, 7.6f), Polygon({{100, 0}, {120, 0}, {120, 12}, {100, 12}})),
        Solid(Hex(0x7A4A22)), kInk, o, t);
    layer.FillOutlined(Circle({115, 13}, 2.8f), Solid(Hex(0x9CD8F0)), kInk, 1.0f, t);
    layer.Fill(Capsule({104, 12}, {113, 12}, 0.9f), Solid(kInk), t);
    layer.FillOutlined(Ellipse({120, 21}, 15, 3), Solid(Hex(0x5E4030)), kInk, o, t);
    // Upper wing with struts.
    layer.FillOutlined(Capsule({118, 6}, {118, 20}, 1.5f), Solid(strut), kInk, 1.2f, t);
    layer.FillOutlined(Capsule({152, 6}, {152, 20}, 1.5f), Solid(strut), kInk, 1.2f, t);
    layer.FillOutlined(Ellipse({135, 4.5f}, 40, 3.6f), Solid(wing), kInk, o, t);
    // Lower wing in front.
    layer.FillOutlined(Ellipse({130, 38}, 38, 4.2f, 2), Solid(wing), kInk, o, t);
    // Engine cowling, spinner and the blur of the propeller.
    layer.FillOutlined(Ellipse({188, 31}, 8, 12), Solid(Hex(0x8A8A92)), kInk, o, t);
    // The propeller blur is a tall, thin ellipse filled at strength 0.75, so the parts behind it
    // show through.
    layer.Fill(Ellipse({203, 31}, 3.5f, 26), Solid(Hex(0xC8C8D0)), t, 0.75f);
    layer.FillOutlined(Ellipse({198, 31}, 7, 5), Solid(Hex(0xE8D040)), kInk, o, t);
    return layer;
}

// Draws one parachutist in a 150-unit-wide space placed at left and top. Variant 0 or 1 picks the
// colours and whether the figure is mirrored, and step sets the damage. Step must not exceed 3,
// the number of hole positions below. For the mirrored variant the origin moves to left + 150 so
// the flipped figure stays inside the cell.
void DrawParachutist(Layer& layer, int left, int top, int variant, int step) {
    const Rgb stripe_a = variant == 0 ? Hex(0xE23A2E) : Hex(0x2E6FD8);
    const Rgb stripe_b = variant == 0 ? Hex(0xF4F0E8) : Hex(0xF6CC2E);
    // Variant 1 drifts left: it is drawn leaning the other way.
    const bool mirror = variant == 1;
    // The canopy leans 4 degrees at step 0 and 9 more per step: 31 degrees at step 3.
    const float tilt = 4.0f + 9.0f * static_cast<float>(step);
    const Transform cell = Transform::Make(mirror ? left + 150.0f : static_cast<float>(left),
                                           static_cast<float>(top), 1, 0, mirror);
    // The canopy sags and tips over once it is torn.
    const float height_scale = 1.0f - 0.16f * static_cast<float>(step);
    const Transform canopy_t =
        Transform::Make(-75, -60).Then(Transform::Make(75, 60 + 6.0f * step, 1, tilt)).Then(cell);
    const float dome_ry = 50.0f * height_scale;
    const float dome_rx = 68.0f - 5.0f * static_cast<float>(step);
    // The rectangle keeps only the part of the ellipse above y 60: the upper half-dome.
    Sdf dome = Intersect(Ellipse({75, 60}, dome_rx, dome_ry),
                         Polygon({{0, 0}, {150, 0}, {150, 60}, {0, 60}}));
    // Scalloped lower edge.
    for (int i = 0; i < 6; ++i) {
        // Six scallops spaced rx/3 apart, the first at 75 − rx + rx/6; for rx 68 they run from
        // about 18.3 to 131.7, each 68/6 wide.
        const float x = 75 - dome_rx + dome_rx / 3.0f * (static_cast<float>(i) + 0.5f);
        dome = Subtract(dome, Ellipse({x, 62}, dome_rx / 6.0f, 5));
    }
    const float rx = dome_rx;
    // Each layer pixel is mapped back into canopy space, and its angle about (75, 70) is taken
    // with x scaled to a fixed width of 60, so the 14 bands of π/7 keep their shape as the canopy
    // narrows. The shading darkens up to 0.25 toward the second colour between local y 20 and 80.
    const Paint stripes = [&, rx](float x, float y) {
        const Vec local = canopy_t.ToLocal({x, y});
        const float a = std::atan2(local.y - 70, (local.x - 75) / rx * 60);
        const int band = static_cast<int>(std::floor((a + kPi) / (kPi / 7)));
        const Rgb base = band % 2 == 0 ? stripe_a : stripe_b;
        const float shade = std::clamp((local.y - 20) / 60.0f, 0.0f, 1.0f) * 0.25f;
        return Mix(base, Hex(0x202040), shade);
    };

    // Lines from the canopy edge to the harness.
    const Vec harness = cell.ToLayer({75, 128 + 2.0f * step});
    for (float x : {-0.95f, -0.5f, 0.5f, 0.95f}) {
        // The line ends are found in layer coordinates, at 0.95 and 0.5 of the half-width on each
        // side, so the Fill below needs no transform.
        const Vec edge = canopy_t.ToLayer({75 + x * dome_rx, 58});
        layer.Fill(Capsule(edge, harness, 0.7f), Solid(Hex(0x4A4440)));
    }
    // The jumper: arms up to the lines, legs kicking more after the fright.
    const Transform body_t = Transform::Make(0, 2.0f * step).Then(cell);
    // Legs and shoes use the same multiples of kick, so each shoe stays 3 units below its leg's
    // end.
    const float kick = static_cast<float>(step) * 7.0f;
    const Rgb suit = variant == 0 ? Hex(0x4C8C3A) : Hex(0x8C4CA8);
    const Rgb skin = Hex(0xF1C7A0);
    layer.FillOutlined(Capsule({70, 150}, {66 - kick * 0.4f, 172 - kick * 0.3f}, 4.2f), Solid(suit),
                       kInk, 1.4f, body_t);
    layer.FillOutlined(Capsule({80, 150}, {84 + kick * 0.5f, 172 - kick * 0.6f}, 4.2f), Solid(suit),
                       kInk, 1.4f, body_t);
    layer.FillOutlined(Ellipse({66 - kick * 0.4f, 175 - kick * 0.3f}, 5, 3), Solid(Hex(0x3A2A20)),
                       kInk, 1.2f, body_t);
    layer.FillOutlined(Ellipse({86 + kick * 0.5f, 175 - kick * 0.6f}, 5, 3), Solid(Hex(0x3A2A20)),
                       kInk, 1.2f, body_t);
    layer.FillOutlined(Capsule({68, 132}, {60, 112}, 3.4f), Solid(suit), kInk, 1.4f, body_t);
    layer.FillOutlined(Capsule({82, 132}, {90, 112}, 3.4f), Solid(suit), kInk, 1.4f, body_t);
    layer.FillOutlined(RoundRect({75, 140}, 9, 14, 6), Solid(suit), kInk, 1.4f, body_t);
    layer.Fill(Capsule({66, 136}, {84, 136}, 1.4f), Solid(Hex(0x2A2A2A)), body_t);
    layer.FillOutlined(Circle({75, 118}, 8.5f), Solid(skin), kInk, 1.4f, body_t);
    layer.FillOutlined(
        Intersect(Circle({75, 117}, 9.5f), Polygon({{60, 100}, {90, 100}, {90, 116}, {60, 116}})),
        Solid(stripe_a), kInk, 1.4f, body_t);
    // Face: calm, then round-eyed and open-mouthed.
    if (step == 0) {
        layer.Fill(Circle({72, 119}, 1.1f), Solid(kInk), body_t);
        layer.Fill(Circle({78, 119}, 1.1f), Solid(kInk), body_t);
        layer.Fill(Capsule({72.5f, 123}, {77.5f, 123}, 0.7f), Solid(kInk), body_t);
    } else {
        layer.FillOutlined(Circle({72, 119}, 2.0f), Solid(Hex(0xFFFFFF)), kInk, 0.8f, body_t);
        layer.FillOutlined(Circle({78, 119}, 2.0f), Solid(Hex(0xFFFFFF)), kInk, 0.8f, body_t);
        layer.Fill(Ellipse({75, 124}, 1.8f, 2.4f), Solid(kInk), body_t);
    }
    // The canopy with its holes (the holes show the sky behind).
    layer.FillOutlined(dome, stripes, kInk, 1.8f, canopy_t);
    // One hole per step. Older holes are larger: at step 3, hole 0 has radius 9.5 and hole 2 has
    // 6.5. Erase clears the layer inside each hole, so whatever lies behind the sheet shows
    // through.
    for (int i = 0; i < step; ++i) {
        const Vec holes[3] = {{56, 36}, {96, 28}, {80, 48}};
        const float r = 5.0f + 1.5f * static_cast<float>(step - i);
        layer.Erase(Ellipse(holes[i], r, r * 0.8f, 30.0f * i), canopy_t);
    }
}

Layer TreePicture() {
    Layer layer(344, 402);
    const Transform t;
    const Rgb bark = Hex(0x7A4E2C);
    // The bark shade depends on x alone, giving vertical streaks about 18 units apart.
    const Paint bark_paint = [](float x, float) {
        const float s = 0.5f + 0.5f * std::sin(x * 0.35f);
        return Mix(Hex(0x8A5A32), Hex(0x5E3A1E), s * 0.6f);
    };
    // Trunk with roots and two branches reaching into the crown.
    const Sdf trunk =
        Union(Polygon({{146, 402}, {154, 360}, {160, 200}, {188, 200}, {192, 360}, {204, 402}}),
              Union(Polygon({{118, 402}, {156, 372}, {160, 394}}),
                    Polygon({{230, 402}, {188, 370}, {186, 394}})));
    layer.FillOutlined(trunk, bark_paint, kInk, 2.5f, t);
    layer.FillOutlined(Capsule({168, 250}, {104, 178}, 9), Solid(bark), kInk, 2.5f, t);
    layer.FillOutlined(Capsule({180, 240}, {250, 170}, 8), Solid(bark), kInk, 2.5f, t);
    layer.Fill(Ellipse({176, 300}, 5, 9), Solid(Hex(0x3E2614)), t);
    // The crown: clusters of leaves, dark ones behind, light ones in front.
    struct Blob {
        float x, y, r;
    };
    const Blob back[] = {{70, 150, 58},  {130, 90, 66},  {210, 80, 66},  {280, 140, 58},
                         {250, 210, 56}, {100, 215, 54}, {172, 180, 70}, {172, 50, 48}};
    const Blob front[] = {{92, 140, 44},  {150, 100, 46}, {220, 115, 46}, {262, 170, 38},
                          {130, 190, 42}, {205, 195, 40}, {175, 140, 40}, {186, 66, 30}};
    Sdf crown_back = Circle({back[0].x, back[0].y}, back[0].r);
    for (const Blob& b : back) crown_back = Union(crown_back, Circle({b.x, b.y}, b.r));
    layer.FillOutlined(crown_back, VerticalGradient(10, Hex(0x3C8C32), 270, Hex(0x1E5A22)), kInk,
                       2.5f, t);
    // Each front blob gets its own gradient and a highlight up and to the left at strength 0.7, so
    // the clusters stay apart rather than merging like the back layer.
    for (const Blob& b : front) {
        layer.FillOutlined(Circle({b.x, b.y}, b.r),
                           VerticalGradient(b.y - b.r, Hex(0x7CC850), b.y + b.r, Hex(0x3C9636)),
                           Hex(0x245A20), 1.8f, t);
        layer.Fill(Circle({b.x - b.r * 0.3f, b.y - b.r * 0.35f}, b.r * 0.35f), Solid(Hex(0x9ADC6A)),
                   t, 0.7f);
    }
    // A few apples.
    const Vec apples[] = {{70, 170}, {150, 60}, {245, 95}, {290, 190}, {120, 230}, {210, 240}};
    for (const Vec& a : apples) {
        layer.FillOutlined(Circle(a, 7), Solid(Hex(0xE02A20)), kInk, 1.5f, t);
        layer.Fill(Circle({a.x - 2.5f, a.y - 2.5f}, 2), Solid(Hex(0xFF9A8A)), t);
    }
    return layer;
}

// A 51 × 51 cross-hair. The ring lies between radius 14 and 17. The four arms run from the image
// edge at 2 (or 49) in to the ring's outer edge at 17 (or 34), and the centre holds only the small
// dot.
Layer CursorPicture() {
    Layer layer(51, 51);
    const Transform t;
    const Vec c{25.5f, 25.5f};
    const Rgb red = Hex(0xF03020);
    const Rgb dark = Hex(0x282828);
    const Sdf ring = Subtract(Circle(c, 17), Circle(c, 14));
    Sdf cross = Capsule({25.5f, 2}, {25.5f, 17}, 1.3f);
    cross = Union(cross, Capsule({25.5f, 34}, {25.5f, 49}, 1.3f));
    cross = Union(cross, Capsule({2, 25.5f}, {17, 25.5f}, 1.3f));
    cross = Union(cross, Capsule({34, 25.5f}, {49, 25.5f}, 1.3f));
    layer.FillOutlined(Union(ring, cross), Solid(red), dark, 1.2f, t);
    layer.FillOutlined(Circle(c, 1.6f), Solid(red), dark, 1.0f, t);
    return layer;
}

Layer CartridgePicture() {
    Layer layer(24, 58);
    const Transform t;
    // The shading is centred on x 9, left of the body's centre at 12, so the lighter side lies to
    // the left.
    const Paint shell = [](float x, float) {
        const float s = std::fabs(x - 9.0f) / 9.0f;
        return Mix(Hex(0xF04438), Hex(0x901C16), std::clamp(s, 0.0f, 1.0f));
    };
    const Paint brass = [](float x, float) {
        const float s = std::fabs(x - 9.0f) / 10.0f;
        return Mix(Hex(0xFFE27A), Hex(0xA87818), std::clamp(s, 0.0f, 1.0f));
    };
    layer.FillOutlined(RoundRect({12, 25}, 8.5f, 21, 3), shell, kInk, 1.4f, t);
    layer.Fill(Capsule({12, 6}, {12, 8}, 3), Solid(Hex(0x701410)), t);
    layer.FillOutlined(RoundRect({12, 49}, 10, 6.5f, 1.5f), brass, kInk, 1.4f, t);
    layer.Fill(Capsule({8, 10}, {8, 38}, 1.2f), Solid(Hex(0xFF9A90)), t, 0.8f);
    return layer;
}

// Two plates stacked one above the other: the seconds plate on top and the score plate below. The
// layer is as wide as the score plate.
Layer StatusPlates() {
    Layer layer(bonus::kScorePlateWidth, 2 * bonus::kStatusPlateHeight);
    const Transform t;
    const float h = static_cast<float>(bonus::kStatusPlateHeight);
    const Paint face = VerticalGradient(0, Hex(0x4A2A14), h, Hex(0x24120A));
    for (int plate = 0; plate < 2; ++plate) {
        const float w = static_cast<float>(plate == 0 ? bonus::kSecondsPlateWidth
                                                      : bonus::kScorePlateWidth);
        const float top = h * static_cast<float>(plate);
        // The gradient is shifted by each plate's top, so both plates shade the same way from
        // their own top edge.
        const Paint shifted = [face, top](float x, float y) { return face(x, y - top); };
        // The half-sizes are inset by 1.5 units, so the outline stays inside the plate.
        layer.FillOutlined(RoundRect({w / 2, top + h / 2}, w / 2 - 1.5f, h / 2 - 1.5f, 6),
                           shifted, Hex(0xE8B040), 1.5f, t);
    }
    return layer;
}

}  // namespace bonus_assets
