/*
 * Draws the shared pieces of the menu and board pictures: house panels, inset windows, capsule,
 * label, round and arrow buttons, check boxes, lamps and brushed metal bars, plus the ink styles
 * for titles and labels. Most pieces are built from masks of the piece's own size, filled from the
 * outside in, so each inner fill paints over the previous one and leaves a thin rim of it showing.
 * A button's state picks its colours through CapsuleColours and LabelInk. CommonCapsuleLayout and
 * CommonLabelLayout measure a whole set of labels and return one TextLayout, so that every button
 * in a group is drawn with the same letter size and squeeze.
 */
#include "assets/pictures/menu_pieces.h"

#include <algorithm>
#include <cmath>

namespace k3::assets::pictures {
namespace {

// Colours of a capsule button in each state: body top, body bottom, label.
struct ButtonColours {
    // rim is the colour of the outermost ring of capsule, round and arrow buttons.
    Colour top, bottom, rim;
};
// Normal is the default branch, so any state other than Hover and Pressed gets the normal colours;
// Pressed has a dark top and a lighter bottom, which reverses the gradient so the body looks sunk.
ButtonColours CapsuleColours(ButtonState s) {
    switch (s) {
        case ButtonState::Hover:
            return {{120, 162, 236}, {44, 76, 168}, house::GoldLight};
        case ButtonState::Pressed:
            return {{22, 34, 84}, {56, 84, 160}, house::Gold};
        default:
            return {{76, 104, 180}, {28, 44, 108}, house::Gold};
    }
}

// Each icon is scaled by s, half the smaller side, around the centre. For example, a 20 x 16
// button gives s = 8, centre (10, 8), and a Close cross with arms from 3.36 pixels before the
// centre to 3.36 pixels after it, 2.08 pixels thick.
Mask IconMask(int w, int h, Icon icon) {
    const double cx = w / 2.0, cy = h / 2.0;
    const double s = std::min(w, h) / 2.0;
    switch (icon) {
        case Icon::Close: {
            Mask m = CapsuleMask(w, h, {cx - s * 0.42, cy - s * 0.42},
                                 {cx + s * 0.42, cy + s * 0.42}, s * 0.26);
            Unite(m, CapsuleMask(w, h, {cx - s * 0.42, cy + s * 0.42},
                                 {cx + s * 0.42, cy - s * 0.42}, s * 0.26));
            return m;
        }
        case Icon::Power: {
            // The ring is moved down by 0.06 s; the pixels above the centre within 0.28 s of the
            // middle column are cleared, and the stroke capsule is drawn through that gap.
            const double r = s * 0.5;
            Mask ring = RingMask(w, h, {cx, cy + s * 0.06}, r, s * 0.2);
            // Open the ring at the top where the stroke goes.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (y < cy && std::fabs(x + 0.5 - cx) < s * 0.28) ring.Set(x, y, 0);
            Unite(ring, CapsuleMask(w, h, {cx, cy - s * 0.62}, {cx, cy - s * 0.05}, s * 0.2));
            return ring;
        }
        case Icon::Pause: {
            // Two bars, each 0.45 s wide and 1.24 s tall: the left bar spans cx - 0.7 s to cx -
            // 0.25 s and the right bar mirrors it, so the pair is centred with a 0.5 s gap.
            Mask m = RoundedRectMask(w, h, cx - s * 0.7, cy - s * 0.62, s * 0.45, s * 1.24, 0.5);
            Unite(m, RoundedRectMask(w, h, cx + s * 0.25, cy - s * 0.62, s * 0.45, s * 1.24, 0.5));
            return m;
        }
        // Each arrow is a triangle with its tip 0.45 s from the centre and its base 0.35 s behind
        // the centre, 1.1 s wide.
        case Icon::Left:
            return PolygonMask(w, h,
                               {{cx - s * 0.45, cy},
                                {cx + s * 0.35, cy - s * 0.55},
                                {cx + s * 0.35, cy + s * 0.55}});
        case Icon::Right:
            return PolygonMask(w, h,
                               {{cx + s * 0.45, cy},
                                {cx - s * 0.35, cy - s * 0.55},
                                {cx - s * 0.35, cy + s * 0.55}});
        case Icon::Up:
            return PolygonMask(w, h,
                               {{cx, cy - s * 0.45},
                                {cx - s * 0.55, cy + s * 0.35},
                                {cx + s * 0.55, cy + s * 0.35}});
        case Icon::Down:
            return PolygonMask(w, h,
                               {{cx, cy + s * 0.45},
                                {cx - s * 0.55, cy - s * 0.35},
                                {cx + s * 0.55, cy - s * 0.35}});
    }
    // An Icon value matched by no case gets an empty mask of the requested size.
    return Mask(w, h);
}

}  // namespace

// The body gradient spans 500 rows, clamped at both ends. Row 250 is the half-way mix, and any row
// from 500 down is PanelBottom.
Colour PanelBodyAt(int y) {
    return Mix(house::PanelTop, house::PanelBottom, std::clamp(y / 500.0, 0.0, 1.0));
}

// The colour of row 434, a mix of 0.868 toward PanelBottom, used wherever a panel body must be one
// flat colour.
Colour UniformPanelBody() {
    return PanelBodyAt(434);
}

// Layering from the outside in: a gold gradient, an ink ring inset 3 pixels, and the body inset 5
// pixels. This leaves a 3-pixel gold border and a 2-pixel ink line, and each corner radius shrinks
// by the inset so the curves stay parallel. A non-uniform body takes its shade from the row inside
// the panel, not from the image row.
void DrawHousePanel(Image& image, const Rect& r, bool uniformBody, double radius) {
    const Mask outer = RoundedRectMask(r.w, r.h, 0, 0, r.w, r.h, radius);
    const Mask ring = RoundedRectMask(r.w, r.h, 3, 3, r.w - 6, r.h - 6, radius - 3);
    const Mask body = RoundedRectMask(r.w, r.h, 5, 5, r.w - 10, r.h - 10, radius - 5);
    FillMaskGradient(image, outer, r.x, r.y, house::GoldLight, house::GoldDark);
    FillMask(image, ring, r.x, r.y, house::Ink);
    const Colour uniform = UniformPanelBody();
    FillMaskWith(image, body, r.x, r.y,
                 [&](int, int y) { return uniformBody ? uniform : PanelBodyAt(y - r.y); });
    // A faint light line under the top border.
    for (int x = r.x + static_cast<int>(radius); x < r.Right() - radius; ++x)
        image.Blend(x, r.y + 5, house::GoldLight, 0.25);
}

// The frame is drawn outside r: a 2-pixel dark gold edge, then a 1-pixel ink line. The fill keeps
// the full size of r, which is why the board panel passes each window's own area.
void DrawInset(Image& image, const Rect& r, Colour fill) {
    image.FillRect(Rect{r.x - 2, r.y - 2, r.w + 4, r.h + 4}, house::GoldDark);
    image.FillRect(Rect{r.x - 1, r.y - 1, r.w + 2, r.h + 2}, house::Ink);
    image.FillRect(r, fill);
}

InkStyle TitleInk() {
    InkStyle s;
    s.fillTop = house::GoldLight;
    s.fillBottom = Colour{228, 150, 40};
    s.outline = house::Ink;
    s.outlineWidth = 1.2;
    s.shadow = Colour{4, 4, 12};
    s.shadowOffset = {2, 2};
    return s;
}

// Hover and Pressed share the gold fill; only Normal is white fading to blue.
InkStyle LabelInk(ButtonState state) {
    InkStyle s;
    s.outline = house::Ink;
    s.outlineWidth = 1.0;
    s.shadowOffset = {1, 1};
    s.shadow = Colour{4, 4, 12};
    if (state == ButtonState::Normal) {
        s.fillTop = Colour{255, 255, 255};
        s.fillBottom = Colour{196, 212, 245};
    } else {
        s.fillTop = Colour{255, 250, 200};
        s.fillBottom = Colour{255, 196, 64};
    }
    return s;
}

// A radius of half the smaller side makes the ends semicircles. The rim, the ink at inset 1 and
// the gradient at inset 2 leave one pixel of each. The label box is inset 6 pixels on each side,
// and a pressed button moves its label one pixel down.
void DrawCapsuleButton(Image& image, const FontSet& fonts, const Rect& r, const std::string& label,
                       ButtonState state, const TextLayout& layout) {
    const ButtonColours c = CapsuleColours(state);
    const double radius = std::min(r.w, r.h) / 2.0;
    const Mask outer = RoundedRectMask(r.w, r.h, 0, 0, r.w, r.h, radius);
    const Mask inner = RoundedRectMask(r.w, r.h, 2, 2, r.w - 4, r.h - 4, radius - 2);
    FillMask(image, outer, r.x, r.y, c.rim);
    FillMask(image, RoundedRectMask(r.w, r.h, 1, 1, r.w - 2, r.h - 2, radius - 1), r.x, r.y,
             house::Ink);
    FillMaskGradient(image, inner, r.x, r.y, c.top, c.bottom);
    // Gloss on the upper half (not when pressed).
    if (state != ButtonState::Pressed) {
        const Mask gloss = RoundedRectMask(r.w, r.h, 6, 3, r.w - 12, r.h / 2.0 - 3, r.h / 4.0);
        FillMask(image, gloss, r.x, r.y, Colour{255, 255, 255}, 0.18);
    }
    const int push = state == ButtonState::Pressed ? 1 : 0;
    DrawTextInBox(image, fonts.sans, label, Rect{r.x + 6, r.y + push, r.w - 12, r.h}, layout,
                  LabelInk(state));
}

// Shorthand with tracking 0.6 and no horizontal squeeze.
void DrawCapsuleButton(Image& image, const FontSet& fonts, const Rect& r, const std::string& label,
                       ButtonState state, double capHeight) {
    DrawCapsuleButton(image, fonts, r, label, state, TextLayout{capHeight, 0.6, 1.0});
}

// Gives one layout for buttons that are all w wide. The available room is w minus the 12-pixel
// text inset, the outline on both sides and the shadow. Any label that would overflow lowers
// scaleX to room / advance, never below 0.5, so the widest label decides. For example, w = 100
// with outline 1 and shadow offset 1 gives room 85, and a label with advance 100 sets scaleX to
// 0.85. Labels with zero advance are skipped.
TextLayout CommonCapsuleLayout(const FontSet& fonts, const std::vector<std::string>& labels, int w,
                               double capHeight) {
    TextLayout layout{capHeight, 0.6, 1.0};
    const double size = fonts.sans.SizeForCapHeight(capHeight);
    const InkStyle ink = LabelInk(ButtonState::Normal);
    const double room = (w - 12) - (2 * ink.outlineWidth + std::abs(ink.shadowOffset.x));
    for (const std::string& label : labels) {
        const double advance = fonts.sans.LineAdvance(Utf32(label), size, layout.tracking, 1.0);
        if (advance > 0 && advance * layout.scaleX > room)
            layout.scaleX = std::max(0.5, room / advance);
    }
    return layout;
}

void DrawLabelButton(Image& image, const FontSet& fonts, const Rect& r, const std::string& label,
                     ButtonState state, double capHeight, Align align) {
    DrawLabelButton(image, fonts, r, label, state, TextLayout{capHeight, 0.4, 1.0}, align);
}

namespace {
// Insets the text 2 pixels on each side; CommonLabelLayout measures room with this same box, so
// the measured and drawn widths agree.
Rect LabelTextBox(const Rect& r) {
    return Rect{r.x + 2, r.y, r.w - 4, r.h};
}
}  // namespace

void DrawLabelButton(Image& image, const FontSet& fonts, const Rect& r, const std::string& label,
                     ButtonState state, const TextLayout& text, Align align, int indentLeft,
                     int indentRight) {
    // Only Hover and Pressed get a highlight bar, at opacity 0.3 and 0.45; the bar leaves the top
    // and bottom rows free and has fully round ends.
    if (state != ButtonState::Normal) {
        const Mask bar = RoundedRectMask(r.w, r.h, 0, 1, r.w, r.h - 2, (r.h - 2) / 2.0);
        FillMask(image, bar, r.x, r.y, Colour{120, 170, 255},
                 state == ButtonState::Pressed ? 0.45 : 0.3);
    }
    const Rect box{r.x + indentLeft, r.y, r.w - indentLeft - indentRight, r.h};
    DrawTextInBox(image, fonts.sans, label, LabelTextBox(box), text, LabelInk(state), align);
}

// Always drawn with the gold bar and hover ink, whatever the state of the row.
void DrawChosenLabel(Image& image, const FontSet& fonts, const Rect& r, const std::string& label,
                     const TextLayout& text, Align align, int indentLeft, int indentRight) {
    const Mask bar = RoundedRectMask(r.w, r.h, 0, 1, r.w, r.h - 2, (r.h - 2) / 2.0);
    FillMask(image, bar, r.x, r.y, house::GoldDark, 0.35);
    const Rect box{r.x + indentLeft, r.y, r.w - indentLeft - indentRight, r.h};
    InkStyle ink = LabelInk(ButtonState::Hover);
    DrawTextInBox(image, fonts.sans, label, LabelTextBox(box), text, ink, align);
}

// Lowers the cap height in 0.5 steps until the narrowest squeeze any label needs is at least 0.85.
// For example, if the widest label needs 0.8 at cap height 10, the next try is 9.5, which shrinks
// its advance and may raise the squeeze above 0.85.
TextLayout CommonLabelLayout(const FontSet& fonts,
                             const std::vector<std::pair<std::string, Rect>>& labels,
                             double capHeight) {
    constexpr double kLeastScale = 0.85;
    const InkStyle ink = LabelInk(ButtonState::Hover);
    const double margin = 2 * ink.outlineWidth + std::abs(ink.shadowOffset.x);
    TextLayout layout{capHeight, 0.4, 1.0};
    for (; layout.capHeight >= 5; layout.capHeight -= 0.5) {
        const double size = fonts.sans.SizeForCapHeight(layout.capHeight);
        double scale = 1.0;
        for (const auto& [text, r] : labels) {
            const double advance = fonts.sans.LineAdvance(Utf32(text), size, layout.tracking, 1.0);
            const double room = LabelTextBox(r).w - margin;
            if (advance > room) scale = std::min(scale, room / advance);
        }
        layout.scaleX = scale;
        if (scale >= kLeastScale) break;
    }
    return layout;
}

// The ellipse filling r is built from a distance field: the normalised radius minus 1, scaled by
// the smaller semi-axis, so the insets act roughly in pixels. Insets 0, 1.5 and 2.5 give a rim of
// about 1.5 pixels and an ink line of 1 pixel around a red body, whose gradient is reversed when
// pressed.
void DrawRoundButton(Image& image, const Rect& r, Icon icon, ButtonState state) {
    const ButtonColours c = CapsuleColours(state);
    const Vec2 centre{r.w / 2.0, r.h / 2.0};
    const double rx = r.w / 2.0 - 0.5, ry = r.h / 2.0 - 0.5;
    auto ellipse = [&](double inset) {
        return MaskFromDistance(r.w, r.h, [=](double x, double y) {
            const double ax = rx - inset, ay = ry - inset;
            const double dx = (x - centre.x) / ax, dy = (y - centre.y) / ay;
            return (std::sqrt(dx * dx + dy * dy) - 1.0) * std::min(ax, ay);
        });
    };
    FillMask(image, ellipse(0), r.x, r.y, c.rim);
    FillMask(image, ellipse(1.5), r.x, r.y, house::Ink);
    FillMaskGradient(image, ellipse(2.5), r.x, r.y,
                     state == ButtonState::Pressed ? Colour{120, 24, 20}
                     : state == ButtonState::Hover ? Colour{255, 110, 80}
                                                   : Colour{214, 64, 48},
                     state == ButtonState::Pressed ? Colour{200, 70, 50} : Colour{110, 18, 16});
    const int push = state == ButtonState::Pressed ? 1 : 0;
    const Mask sign = IconMask(r.w, r.h, icon);
    // The icon is dilated one pixel in ink for an outline, and the whole sign moves down one pixel
    // when pressed.
    FillMask(image, sign.Dilated(1.0), r.x, r.y + push, house::Ink);
    FillMaskGradient(image, sign, r.x, r.y + push, Colour{255, 255, 255},
                     state == ButtonState::Hover ? house::GoldLight : Colour{230, 220, 210});
}

// Uses the same rim, ink and gradient layering as the capsule, but with less rounding (radius is
// the smaller side / 2.5), no gloss and an icon in place of a label.
void DrawArrowButton(Image& image, const Rect& r, Icon icon, ButtonState state) {
    const ButtonColours c = CapsuleColours(state);
    const double radius = std::min(r.w, r.h) / 2.5;
    FillMask(image, RoundedRectMask(r.w, r.h, 0, 0, r.w, r.h, radius), r.x, r.y, c.rim);
    FillMask(image, RoundedRectMask(r.w, r.h, 1, 1, r.w - 2, r.h - 2, radius - 1), r.x, r.y,
             house::Ink);
    FillMaskGradient(image, RoundedRectMask(r.w, r.h, 2, 2, r.w - 4, r.h - 4, radius - 2), r.x, r.y,
                     c.top, c.bottom);
    const int push = state == ButtonState::Pressed ? 1 : 0;
    const Mask sign = IconMask(r.w, r.h, icon);
    FillMask(image, sign.Dilated(1.0), r.x, r.y + push, house::Ink);
    FillMaskGradient(image, sign, r.x, r.y + push, Colour{255, 255, 240},
                     state == ButtonState::Hover ? Colour{255, 200, 60} : house::Gold);
}

// A fixed 13 x 13 box: a 1-pixel dark gold border, a 1-pixel ink line and a 9 x 9 gradient. The
// tick's two strokes meet at (5.6, 9.4) in the box's own coordinates.
void DrawCheckBox(Image& image, Point at, bool ticked) {
    const Rect r{at.x, at.y, 13, 13};
    image.FillRect(r, house::GoldDark);
    image.FillRect(Rect{r.x + 1, r.y + 1, 11, 11}, house::Ink);
    VerticalGradient(image, Rect{r.x + 2, r.y + 2, 9, 9}, Colour{236, 240, 250},
                     Colour{170, 184, 214});
    if (ticked) {
        const Mask tick = [] {
            Mask m = CapsuleMask(13, 13, {3.2, 6.8}, {5.6, 9.4}, 2.0);
            Unite(m, CapsuleMask(13, 13, {5.6, 9.4}, {10.2, 3.0}, 2.0));
            return m;
        }();
        FillMask(image, tick, r.x, r.y, Colour{20, 120, 40});
    }
}

void DrawLamp(Image& image, const Rect& r, bool on) {
    const Vec2 c{r.w / 2.0, r.h / 2.0};
    const double radius = std::min(r.w, r.h) / 2.0 - 0.5;
    FillMask(image, DiscMask(r.w, r.h, c, radius), r.x, r.y, house::GoldDark);
    FillMask(image, DiscMask(r.w, r.h, c, radius - 1.2), r.x, r.y, house::Ink);
    const Colour hi = on ? Colour{255, 240, 160} : Colour{110, 70, 60};
    const Colour lo = on ? Colour{255, 120, 20} : Colour{50, 24, 24};
    FillMaskGradient(image, DiscMask(r.w, r.h, c, radius - 2.2), r.x, r.y, hi, lo);
    FillMask(image, DiscMask(r.w, r.h, {c.x - radius * 0.3, c.y - radius * 0.35}, radius * 0.3),
             r.x, r.y, Colour{255, 255, 255}, on ? 0.7 : 0.25);
}

// Across the bar, t runs from 0 to 1 and the shade is 0.35 + 0.65 * sin(pi t)^0.6 - 0.25 t,
// clamped. At t = 0.5 this gives 0.875; at the very edges it is near 0.35, and the -0.25 t term
// makes the far edge darker than the near one.
void DrawMetalBar(Image& image, const Rect& r, Colour tint, bool horizontal) {
    const int across = horizontal ? r.h : r.w;
    for (int i = 0; i < across; ++i) {
        // A rounded metal profile: light near one third, dark at the edges.
        const double t = (i + 0.5) / across;
        const double light = 0.35 + 0.65 * std::pow(std::sin(t * 3.14159), 0.6) - 0.25 * t;
        Colour c = Mix(Darken(tint, 0.75), Lighten(tint, 0.35), std::clamp(light, 0.0, 1.0));
        const Rect line = horizontal ? Rect{r.x, r.y + i, r.w, 1} : Rect{r.x + i, r.y, 1, r.h};
        image.FillRect(line, AvoidBlackKey(c));
    }
    // Fine brushed texture along the bar.
    const int along = horizontal ? r.w : r.h;
    for (int a = 0; a < along; ++a)
        for (int i = 0; i < across; ++i) {
            const int x = horizontal ? r.x + a : r.x + i;
            const int y = horizontal ? r.y + i : r.y + a;
            // The hash changes only every 3 pixels along the bar and on every row across it, which
            // gives short streaks. Each pixel moves toward white or black by at most 6 percent
            // (|n| is at most 0.5, times 0.12).
            const double n = Hash01(horizontal ? a / 3 : i, horizontal ? i : a / 3, 5) - 0.5;
            image.Set(
                x, y,
                AvoidBlackKey(Mix(image.Get(x, y), n > 0 ? kWhite : kBlack, std::fabs(n) * 0.12)));
        }
}

}  // namespace k3::assets::pictures
