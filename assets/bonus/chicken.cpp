// The chickens: a round cartoon hen with a beating wing, and a tumbling fall.
#include <cmath>

#include "assets/bonus/sprites.h"

namespace bonus_assets {
namespace {

constexpr float kPi = 3.14159265358979f;

// Five fills per kind: body_top and body_bottom are the two ends of the body gradient, wing fills
// the near wing, its highlight and the loose feathers, far_wing fills the wing behind the body,
// and tail fills the three tail feathers.
struct HenColours {
    Rgb body_top, body_bottom, wing, far_wing, tail;
};

// Only kWhite gets the first set; every other kind, including the kBrown that ChickenSheet passes
// for the small sheet, gets the second.
HenColours ColoursOf(HenKind kind) {
    if (kind == HenKind::kWhite) {
        return {Hex(0xFFFBF0), Hex(0xE6DCC8), Hex(0xF4EEE0), Hex(0xCFC5B0), Hex(0xF0E8D8)};
    }
    return {Hex(0xD98C3F), Hex(0xA85A22), Hex(0xC77632), Hex(0x8E4A1C), Hex(0x6B3A1A)};
}

// Returns the point length units from `from` in the direction angle_deg, given in degrees; for
// example Along({28, 62}, 125, 10) gives about (22.3, 70.2).
Vec Along(Vec from, float angle_deg, float length) {
    const float rad = angle_deg * kPi / 180.0f;
    return Vec{from.x + std::cos(rad) * length, from.y + std::sin(rad) * length};
}

}  // namespace

// Pictures 0 to 11 are one flight cycle and 12 upward are the fall, with step counting from 0 in
// each. Shapes are given in a 100-unit chicken space that `cell` scales into the layer. Each fill
// paints over the ones before, so the order of the calls below sets what lies in front.
void DrawChicken(Layer& layer, const Transform& cell, HenKind kind, int picture, float outline) {
    const HenColours colours = ColoursOf(kind);
    const Rgb ink = Hex(0x3C281E);
    const bool falling = picture >= 12;
    const int step = falling ? picture - 12 : picture;

    // Flight: the wing swings between up and down; the body bobs against it.
    const float phase = 2 * kPi * static_cast<float>(step) / 12.0f;
    // In flight the angle is 195 + 62·sin(phase), so it runs from 133 to 257 degrees; step 3 gives
    // phase π/2 and the top value 257. A falling wing only flicks between 250 on even steps and
    // 242 on odd ones.
    const float wing_angle =
        falling ? 250.0f - 8.0f * static_cast<float>(step % 2) : 195.0f + 62.0f * std::sin(phase);
    // The bob has the opposite sign to the wing swing: at step 3 the wing is at 257 and the body
    // sits 3 units up.
    const float bob = falling ? 0.0f : -3.0f * std::sin(phase);

    // The pose: falling chickens turn over more with every picture.
    Transform pose = Transform::Make(0, bob);
    if (falling) {
        // The turn grows by 28 degrees a picture: falling step 0 is at 30 degrees and step 5 at
        // 170.
        const float angle = 30.0f + 28.0f * static_cast<float>(step);
        // Rotate about the body's centre (50, 66) and shrink a little to stay in the cell.
        pose = Transform::Make(-50, -66).Then(Transform::Make(50, 64, 0.82f, angle));
    }
    const Transform t = pose.Then(cell);
    // The gradient is placed through `cell`, not `t`, so its ends stay at chicken y 46 and 94 of
    // the unposed cell while a falling hen rotates through it.
    const Paint body = VerticalGradient(cell.ToLayer({0, 46}).y, colours.body_top,
                                        cell.ToLayer({0, 94}).y, colours.body_bottom);
    const Rgb leg = Hex(0xF29B18);
    const Rgb red = Hex(0xE0281E);

    // Legs hang behind the body.
    for (float x : {44.0f, 56.0f}) {
        const Vec knee{x, 86};
        // Falling feet end 4 units higher than in flight.
        const Vec foot{x - 4, falling ? 100.0f : 104.0f};
        layer.FillOutlined(Capsule(knee, foot, 2.4f), Solid(leg), ink, outline, t);
        // Each foot gets two toes starting at the foot point, one forward and one back.
        layer.FillOutlined(Union(Capsule(foot, {foot.x + 7, foot.y + 1}, 1.8f),
                                 Capsule(foot, {foot.x - 3, foot.y + 4}, 1.8f)),
                           Solid(leg), ink, outline, t);
    }
    // Tail feathers fanned up and back.
    for (float a : {-55.0f, -30.0f, -8.0f}) {
        // Each feather is centred 10 units from (28, 62) at 180 + a degrees and is rotated by a,
        // so the three fan out at -55, -30 and -8 degrees.
        layer.FillOutlined(Ellipse(Along({28, 62}, 180 + a, 10), 14, 6.5f, a), Solid(colours.tail),
                           ink, outline, t);
    }
    // Far wing, behind the body.
    const Vec far_shoulder{52, 58};
    // The far wing leans 14 degrees further round than the near wing. It is drawn before the body
    // so the body covers its root.
    layer.FillOutlined(Ellipse(Along(far_shoulder, wing_angle + 14, 15), 18, 7.5f, wing_angle + 14),
                       Solid(colours.far_wing), ink, outline, t);
    // Body and neck.
    layer.FillOutlined(Union(Ellipse({50, 70}, 31, 23, -8), Ellipse({68, 54}, 11, 14, 20)), body,
                       ink, outline, t);
    // Head with comb, beak and wattle.
    layer.FillOutlined(Union(Union(Circle({68, 31}, 5), Circle({74, 28}, 6)), Circle({80, 31}, 5)),
                       Solid(red), ink, outline, t);
    layer.FillOutlined(Ellipse({84, 55}, 3.5f, 6.0f), Solid(red), ink, outline, t);
    // The beak opens only on odd falling steps. Then the upper tip rises from y 45 to 41 and a
    // lower jaw is added below it.
    const bool beak_open = falling && step % 2 == 1;
    layer.FillOutlined(Polygon({{85, 40}, {99, beak_open ? 41.0f : 45.0f}, {85, 45}}), Solid(leg),
                       ink, outline, t);
    if (beak_open) {
        layer.FillOutlined(Polygon({{85, 46}, {97, 51}, {85, 50}}), Solid(leg), ink, outline, t);
    }
    // The head is drawn after the comb, wattle and beak, so it covers their bases.
    layer.FillOutlined(Circle({75, 43}, 13.5f), body, ink, outline, t);
    if (falling) {
        // Dizzy crossed eyes.
        layer.Fill(Union(Capsule({76, 37}, {83, 44}, 1.3f), Capsule({83, 37}, {76, 44}, 1.3f)),
                   Solid(ink), t);
    } else {
        // The eye's outline is drawn at 0.6 of the normal width.
        layer.FillOutlined(Circle({79, 40}, 4.6f), Solid(Hex(0xFFFFFF)), ink, outline * 0.6f, t);
        layer.Fill(Circle({80.6f, 40}, 2.3f), Solid(Hex(0x201410)), t);
        layer.Fill(Circle({81.3f, 39}, 0.8f), Solid(Hex(0xFFFFFF)), t);
    }
    // Near wing in front, with a row of feather tips.
    const Vec shoulder{46, 62};
    // The wing ellipse is centred 16 units out along wing_angle and turned to match.
    const Vec tip_centre = Along(shoulder, wing_angle, 16);
    Sdf wing = Ellipse(tip_centre, 19, 8.5f, wing_angle);
    for (int i = -1; i <= 1; ++i) {
        // The three feather tips sit 28 units out along the wing and are spread 5 units to each
        // side at a right angle to it; each is tilted 8 degrees further per index.
        const Vec feather = Along(Along(shoulder, wing_angle, 28), wing_angle + 90, 5.0f * i);
        wing = Union(wing, Ellipse(feather, 8, 3.6f, wing_angle + 8.0f * i));
    }
    layer.FillOutlined(wing, Solid(colours.wing), ink, outline, t);
    // A lighter stripe along the wing, its colour blended 0.35 of the way from the wing colour
    // toward Hex(0xFFFFFF).
    layer.Fill(Ellipse(Along(shoulder, wing_angle, 10), 8, 2.5f, wing_angle),
               Solid(Mix(colours.wing, Hex(0xFFFFFF), 0.35f)), t);

    if (falling) {
        // Loose feathers drifting away from the tumbling hen (in cell coordinates).
        const Vec spots[5] = {{18, 24}, {86, 18}, {14, 92}, {90, 98}, {50, 12}};
        for (int i = 0; i < 5; ++i) {
            // One more feather shows with each step. Step 0 shows spots 0 and 1, and step 3 upward
            // shows all five.
            if (i > step + 1) continue;
            // The spots are pushed out from (50, 60) by spread; at step 5 the spread is 1.4, so
            // spot (18, 24) moves to (5.2, 9.6).
            const float spread = 1.0f + 0.08f * static_cast<float>(step);
            const Vec p{50 + (spots[i].x - 50) * spread, 60 + (spots[i].y - 60) * spread};
            // These use `cell` rather than `t`, so the feathers do not turn with the hen. Each
            // feather is rotated by 30 degrees per index plus step.
            layer.FillOutlined(Ellipse(p, 5, 2.2f, 30.0f * static_cast<float>(i + step)),
                               Solid(colours.wing), ink, outline * 0.7f, cell);
        }
    }
}

// Lays 18 pictures into 6 columns and 3 rows, row by row: picture 13 lands in column 1 of row 2.
// The scale comes from the width alone, on the basis that chicken space is 100 units wide, and
// height uses the same factor.
Layer ChickenSheet(int cell_w, int cell_h, HenKind kind, float outline) {
    Layer sheet(6 * cell_w, 3 * cell_h);
    const float scale = static_cast<float>(cell_w) / 100.0f;
    for (int n = 0; n < 18; ++n) {
        // Each picture is drawn into its own cell-sized layer and then placed on the sheet at its
        // column and row.
        Layer cell(cell_w, cell_h);
        DrawChicken(cell, Transform::Make(0, 0, scale), kind, n, outline);
        sheet.Draw(cell, (n % 6) * cell_w, (n / 6) * cell_h);
    }
    return sheet;
}

}  // namespace bonus_assets
