/*
 * Draws and removes the wait sign on the screen. ShowWaitSign hides the game's own pointer when
 * the settings use it, copies the sign from the menu sheet with black as the transparent colour,
 * and presents only while the display is open. HideWaitSign restores that rectangle from the scene
 * layer and can redraw the board's fields.
 */
#include "game/screens/wait_sign.h"

#include "shared/layout/menu_sheet.h"
#include "shared/layout/screen.h"
#include "game/screens/router.h"
#include "game/screens/screen_context.h"

namespace k3::screens {

void ShowWaitSign(ScreenContext& c) {
    if (c.Settings.OwnPointer) c.PointerSprite.Hide(c.Surfaces);
    const geometry::Rect& sign = layout::menu::WaitSign;
    c.Surfaces.screen.CopyKeyed(c.Surfaces.menuSheet, sign, layout::screen::WaitSign.x,
                                layout::screen::WaitSign.y, platform::kBlack);
    if (c.Platform.display().IsOpen()) c.Platform.display().Present(c.Surfaces.screen);
}

void HideWaitSign(ScreenContext& c, bool redrawBoardStones) {
    const geometry::Rect& sign = layout::menu::WaitSign;
    c.Surfaces.RestoreScreenFromScene(
        {layout::screen::WaitSign.x, layout::screen::WaitSign.y, sign.w, sign.h});
    // Even when asked, the fields are redrawn only while the router's state is Play.
    if (redrawBoardStones && c.Router.State() == ScreenId::Play) c.PlayView.DrawAllFields();
}

}  // namespace k3::screens
