// The frame tick (formerly `DXTimerTimer`): the introduction, or the screens' part served
// by the router (the menu branch: a new game asked for, a box over the board, the name
// entry, the credits roll, the sliding panels; or the play branch); then the music, the
// message box, the screen buttons, the pointer and the present. The order is the game's
// own and the screens rely on it.
#include "shared/layout/menu_sheet.h"
#include "shared/layout/screen.h"
#include "game/main/game_program.h"

namespace k3::shell {
namespace {

namespace scr = layout::screen;

// k3e's introduction stays this many frame ticks (about two seconds).
constexpr int kIntroductionTicks = 125;

}  // namespace

void GameProgram::FrameTick() {
    ScreenMachinery& m = parts_.Screens;
    parts_.View.FrameRate.Tick(platform_.loop().NowMs());
    if (watchPaused_) {
        DrawPointerAndPresent();
        return;
    }
    if (introTicks_ > 0) {
        ServeIntroduction();
    } else {
        m.Router.TickScreens(PlayHalted());
    }
    if (ending_ != EndReason::Running) return;
    // A track that ended by itself (or F8) is followed by the same or the next one once
    // play runs and no animation or points label shows.
    sound_.ServeTrackEnd(parts_.Records.Settings);
    sound_.ReportErrors();
    if (m.Questions.Active()) m.Questions.Tick();
    if (parts_.View.Buttons.Active()) ServeButtons();
    if (ending_ != EndReason::Running) return;
    m.Pointer.TickSawMouse();
    DrawPointerAndPresent();
}

void GameProgram::ServeButtons() {
    ScreenMachinery& m = parts_.Screens;
    TScreenButtons::TickInput input{m.Pointer.X(), m.Pointer.Y(), m.Pointer.Held(), PlayHalted()};
    const std::vector<TScreenButtons::Fired> fired = parts_.View.Buttons.Tick(
        parts_.View.Surfaces, input, m.Pointer.PressLatch(), [this] { sound_.PlayCue(sound::Cue::Click); });
    for (const TScreenButtons::Fired& f : fired) {
        if (ending_ != EndReason::Running) break;
        m.Router.ButtonFired(f.Action, f.Zone);
    }
    m.Router.TickAfterScreenButtons();
}

void GameProgram::DrawPointerAndPresent() {
    if (!platform_.display().IsOpen()) return;
    const records::TSettings& settings = parts_.Records.Settings.Record();
    ScreenMachinery& m = parts_.Screens;
    // The keyboard's field cursor takes the pointer's place while it shows; the pointer
    // is taken away before the cursor is drawn and drawn after the cursor is taken away,
    // since each restores its area from sceneLayer.
    const bool cursorShown = screens_.Play.CursorShown();
    if (cursorShown && settings.OwnPointer) parts_.View.PointerSprite.Hide(parts_.View.Surfaces);
    screens_.Play.DrawCursor(cursorShown);
    if (!cursorShown && settings.OwnPointer) {
        parts_.View.PointerSprite.Draw(parts_.View.Surfaces, m.Pointer.X(), m.Pointer.Y(),
                                       settings.PointerShadow);
    }
    platform_.display().Present(parts_.View.Surfaces.screen);
}

void GameProgram::ServeIntroduction() {
    TSurfaces& surfaces = parts_.View.Surfaces;
    if (introTicks_ == 1) {
        // The title lettering alone on a black screen, with the version below it.
        surfaces.ClearScene();
        const geometry::Rect& title = layout::menu::TitleLettering;
        surfaces.ToScreenKeyed(surfaces.menuSheet, title, (scr::Width - title.w) / 2,
                               (scr::Height - title.h) / 2 - 20);
        parts_.View.Text.DrawSmallText(kVersionText, 0, scr::Height / 2 + 30, 4, 1, false, true);
    }
    if (++introTicks_ > kIntroductionTicks) {
        introTicks_ = 0;
        parts_.Screens.Router.Show(ScreenId::MainMenu);
    }
}

}  // namespace k3::shell
