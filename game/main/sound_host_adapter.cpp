/*
 * Draws what the sound system asks for on the game's screen. It checks and shows the indicator,
 * copies the wait sign from the menu sheet onto the screen, and takes the sign away by restoring
 * that rectangle from the scene.
 */
#include "game/main/sound_host_adapter.h"

#include "game/layout/menu_sheet.h"
#include "game/layout/screen.h"
#include "game/screens/router.h"

namespace k3::shell {

bool SoundHostAdapter::IndicatorShowsMusicVariation() const {
    return c_.Indicator.On() && c_.Indicator.Kind() == kIndicatorMusicVariation;
}

void SoundHostAdapter::ShowTrackIndicator() {
    c_.Indicator.Show(kIndicatorTrack);
}

void SoundHostAdapter::ShowWaitSign() {
    // The own pointer sprite is hidden first, so it does not stand over the sign.
    if (c_.Settings.OwnPointer) c_.PointerSprite.Hide(c_.Surfaces);
    const layout::Rect& sign = layout::menu::WaitSign;
    // Black is the key colour, so the sign's black pixels leave the screen underneath visible.
    c_.Surfaces.screen.CopyKeyed(c_.Surfaces.menuSheet, ToRect(sign), layout::screen::WaitSign.x,
                                 layout::screen::WaitSign.y, platform::kBlack);
    // Presented at once only when the display is open, because the sign must be seen while a track
    // loads.
    if (c_.Platform.display().IsOpen()) c_.Platform.display().Present(c_.Surfaces.screen);
}

void SoundHostAdapter::HideWaitSign(bool redrawBoardStones) {
    const layout::Rect& sign = layout::menu::WaitSign;
    c_.Surfaces.RestoreScreenFromScene(
        {layout::screen::WaitSign.x, layout::screen::WaitSign.y, sign.w, sign.h});
    // The stones are redrawn only when the caller asks for it and the router is on the play
    // screen.
    if (redrawBoardStones && c_.Router.State() == screens::ScreenId::Play) {
        c_.PlayView.DrawAllFields();
    }
    // The pointer comes back with the next frame.
}

}  // namespace k3::shell
