#include "game/shell/screen_buttons.h"

namespace k3::shell {

platform::Rect HitRectangle(const TScreenButton& button) {
    platform::Rect hit = button.Rect;
    const int action = button.Action;
    if (action >= 38 && action <= 41) hit.w += 130;
    if (action >= 500 && action <= 549) {
        hit.x -= 14;
        hit.w += 14;
    }
    if (action == 600) {
        hit.x -= 20;
        hit.w += 20;
    }
    if (action == 601) hit.h += 15;
    return hit;
}

void TScreenButtons::SetUp(const layout::buttons::ButtonLayout* layouts, int count,
                           const Surface& sheet, int dx, int dy) {
    buttons_.clear();
    zones_.clear();
    sheet_ = &sheet;
    for (int i = 0; i < count && i < kMaxButtons; ++i) {
        const layout::buttons::ButtonLayout& l = layouts[i];
        TScreenButton button;
        button.Action = l.action;
        button.Rect = platform::Rect{l.rect.x + dx, l.rect.y + dy, l.rect.w, l.rect.h};
        button.NormalPicture = l.normal;
        button.HoverPicture = l.hover;
        button.PressedPicture = l.pressed;
        buttons_.push_back(button);
    }
    active_ = true;
}

void TScreenButtons::SetZones(const layout::buttons::ClickZone* zones, int count) {
    zones_.clear();
    for (int i = 0; i < count && i < kMaxZones; ++i) {
        zones_.push_back(TClickZone{zones[i].action, false, zones[i].rect});
    }
}

void TScreenButtons::DrawAllNormal(TSurfaces& surfaces) const {
    for (const TScreenButton& button : buttons_)
        DrawPicture(surfaces, button, button.NormalPicture);
}

void TScreenButtons::DrawPicture(TSurfaces& surfaces, const TScreenButton& button,
                                 const platform::Rect& picture) const {
    if (!sheet_ || picture.w <= 0 || picture.h <= 0) return;
    surfaces.ToScreen(*sheet_, picture, button.Rect.x, button.Rect.y);
}

}  // namespace k3::shell
