/*
 * Holds a screen's buttons and click zones built from layout tables, with their focus and
 * keyboard-press state, and draws their pictures from one sheet onto the screen. SetUp and
 * SetZones fill the lists. The focus methods only move focus_ or ask for a key press, which Tick
 * serves. DrawNormal and DrawFocus switch a button's look, and Resting answers, without drawing,
 * whether the next Tick would do anything.
 */
#include "game/shell/screen_buttons.h"

#include "game/shell/button_focus.h"

namespace k3::shell {
namespace {

// The focus frame of a button without a highlighted picture: two lines inside its
// rectangle, white within black, so it shows on light and dark pictures alike.
void DrawFocusFrame(platform::Surface& screen, const platform::Rect& r) {
    const platform::Colour colours[2] = {platform::kBlack, platform::kWhite};
    // Inset 0 draws the outer black ring and inset 1 the white ring inside it; a rectangle too
    // small for a ring stops the drawing.
    for (int inset = 0; inset < 2; ++inset) {
        const int x = r.x + inset;
        const int y = r.y + inset;
        const int w = r.w - 2 * inset;
        const int h = r.h - 2 * inset;
        if (w <= 0 || h <= 0) return;
        screen.FillRect(platform::Rect{x, y, w, 1}, colours[inset]);
        screen.FillRect(platform::Rect{x, y + h - 1, w, 1}, colours[inset]);
        screen.FillRect(platform::Rect{x, y, 1, h}, colours[inset]);
        screen.FillRect(platform::Rect{x + w - 1, y, 1, h}, colours[inset]);
    }
}

bool HasPicture(const platform::Rect& picture) {
    return picture.w > 0 && picture.h > 0;
}

}  // namespace

// Padding widens the rectangle left, right and downward only, and the top edge stays: rect (100,
// 50, 40, 20) with left 10, right 5 and bottom 3 gives (90, 50, 55, 23).
platform::Rect HitRectangle(const TScreenButton& button) {
    platform::Rect hit = button.Rect;
    hit.x -= button.Hit.left;
    hit.w += button.Hit.left + button.Hit.right;
    hit.h += button.Hit.bottom;
    return hit;
}

void TScreenButtons::SetUp(const layout::buttons::ButtonLayout* layouts, int count,
                           const Surface& sheet, int dx, int dy) {
    buttons_.clear();
    zones_.clear();
    sheet_ = &sheet;
    // Layouts past kMaxButtons are dropped. Each rectangle is shifted by (dx, dy); the pictures
    // are places on the sheet and are not shifted.
    for (int i = 0; i < count && i < kMaxButtons; ++i) {
        const layout::buttons::ButtonLayout& l = layouts[i];
        TScreenButton button;
        button.Action = l.action;
        button.ActsWhenPressed = l.actsWhenPressed;
        button.Hit = l.hit;
        button.Rect = platform::Rect{l.rect.x + dx, l.rect.y + dy, l.rect.w, l.rect.h};
        button.NormalPicture = l.normal;
        button.HoverPicture = l.hover;
        button.PressedPicture = l.pressed;
        buttons_.push_back(button);
    }
    // The first button takes the focus, or none when there are no buttons, and any key press under
    // way is dropped; focusShown_ keeps its value.
    focus_ = buttons_.empty() ? -1 : 0;
    keyPress_ = KeyPress::None;
    active_ = true;
}

void TScreenButtons::FocusAction(ButtonAction action) {
    for (int i = 0; i < Count(); ++i) {
        // If several buttons share the action, the last of them keeps the focus; with none, the
        // focus stays where it was.
        if (buttons_[static_cast<std::size_t>(i)].Action == action) focus_ = i;
    }
}

void TScreenButtons::MoveFocusInOrder(int step) {
    if (keyPress_ != KeyPress::None) return;  // a press under way finishes on its button
    focus_ = FocusInOrder(Count(), focus_, step);
}

void TScreenButtons::MoveFocusToward(int dx, int dy) {
    if (keyPress_ != KeyPress::None) return;
    // Arrow moves go by the buttons' own rectangles, not by their padded hit rectangles.
    std::vector<geometry::Rect> rects;
    rects.reserve(buttons_.size());
    for (const TScreenButton& button : buttons_) rects.push_back(button.Rect);
    focus_ = FocusInDirection(rects, focus_, dx, dy);
}

void TScreenButtons::PressFocused() {
    // Needs a focused button and no press under way; Tick serves the request only while the focus
    // shows.
    if (focus_ < 0 || focus_ >= Count() || keyPress_ != KeyPress::None) return;
    keyPress_ = KeyPress::Asked;
}

void TScreenButtons::SetZones(const layout::buttons::ClickZone* zones, int count) {
    zones_.clear();
    // At most kMaxZones zones, each starting unlatched.
    for (int i = 0; i < count && i < kMaxZones; ++i) {
        zones_.push_back(TClickZone{zones[i].action, false, zones[i].rect});
    }
}

void TScreenButtons::DrawAllNormal(TSurfaces& surfaces) const {
    for (const TScreenButton& button : buttons_)
        DrawPicture(surfaces, button, button.NormalPicture);
}

void TScreenButtons::DrawFocus(TSurfaces& surfaces, const TScreenButton& button) const {
    if (HasPicture(button.HoverPicture)) {
        DrawPicture(surfaces, button, button.HoverPicture);
    } else {
        DrawFocusFrame(surfaces.screen, button.Rect);
    }
}

void TScreenButtons::DrawNormal(TSurfaces& surfaces, const TScreenButton& button) const {
    // A button without a highlighted picture had its focus frame drawn on the screen only, so that
    // area is restored from sceneLayer before the normal picture goes on.
    if (!HasPicture(button.HoverPicture)) surfaces.RestoreScreenFromScene(button.Rect);
    DrawPicture(surfaces, button, button.NormalPicture);
}

void TScreenButtons::DrawPicture(TSurfaces& surfaces, const TScreenButton& button,
                                 const platform::Rect& picture) const {
    // No sheet or an empty picture draws nothing.
    if (!sheet_ || picture.w <= 0 || picture.h <= 0) return;
    surfaces.ToScreen(*sheet_, picture, button.Rect.x, button.Rect.y);
}

bool TScreenButtons::Resting(const TickInput& input, bool pressLatch) const {
    // The same walk as Tick, asking at each step whether it would change something.
    if (keyPress_ != KeyPress::None) return false;
    // While the focus shows, unfocused buttons must be normal and the focused one highlighted with
    // a picture, since a frame is drawn again every tick.
    if (focusShown_) {
        for (int i = 0; i < Count(); ++i) {
            const TScreenButton& button = buttons_[static_cast<std::size_t>(i)];
            if (i != focus_) {
                if (button.State != 0) return false;
                continue;
            }
            // A focus frame (no highlighted picture) is drawn again at every tick.
            if (button.State != 1 || button.HoverPicture.w <= 0 || button.HoverPicture.h <= 0)
                return false;
        }
    } else {
        // Otherwise this mirrors Tick's mouse walk. Buttons outside the pointer must be normal, a
        // hovered button highlighted and a held ordinary button pressed. An acts-when-pressed
        // button rests once the latch is set, and the walk stops there as Tick's does.
        for (const TScreenButton& button : buttons_) {
            if (!Inside(HitRectangle(button), input.X, input.Y)) {
                if (button.State > 0) return false;
                continue;
            }
            if (!input.MouseHeld) {
                if (button.State != 1) return false;
                continue;
            }
            if (button.ActsWhenPressed) {
                if (!pressLatch) return false;
                break;
            }
            if (button.State != 2) return false;
        }
    }
    // For zones, a release would unlatch a latched zone, and a press would latch and fire an
    // unlatched zone under the pointer.
    if (input.PlayHalted) {
        for (const TClickZone& zone : zones_) {
            if (!input.MouseHeld ? zone.Latched
                                 : !zone.Latched && Inside(zone.Rect, input.X, input.Y))
                return false;
        }
    }
    return true;
}

}  // namespace k3::shell
