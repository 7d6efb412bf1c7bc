// The frame tick: the introduction, or the screens' part served
// by the router (the menu branch: a new game asked for, a box over the board, the name
// entry, the credits roll, the sliding panels; or the play branch); then the music, the
// message box, the screen buttons, the pointer and the present. The order is the game's
// own and the screens rely on it.
//
// Stillness: after each tick the loop asks how many of the next ticks would change
// nothing (StillTicks) and sleeps through them. Each part of the tick answers for
// itself; a part that only counts during those ticks (the introduction's, the name
// entry's blink, the speed gauge between its steps, the own pointer's animation) has its
// counting caught up when the loop wakes, by running the slept ticks then without
// presenting them, before any input, timer or tick is served. The frame-rate meter counts
// every slept tick at the time it was due.
#include <algorithm>

#include "shared/layout/menu_sheet.h"
#include "shared/layout/screen.h"
#include "game/main/game_program.h"

namespace k3::program {
namespace {

namespace scr = layout::screen;

// k3e's introduction stays this many frame ticks (about two seconds).
constexpr int kIntroductionTicks = 125;

}  // namespace

void GameProgram::FrameTick() {
    RunFrameTick(platform_.loop().NowMs(), true);
}

void GameProgram::RunFrameTick(std::uint64_t nowMs, bool present) {
    ScreenMachinery& m = parts_.Screens;
    parts_.View.FrameRate.Tick(nowMs);
    if (watchPaused_) {
        if (present) DrawPointerAndPresent();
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
    if (present) {
        DrawPointerAndPresent();
    } else if (platform_.display().IsOpen()) {
        DrawPointer();
    }
}

void GameProgram::ServeButtons() {
    ScreenMachinery& m = parts_.Screens;
    shell::TScreenButtons::TickInput input{m.Pointer.X(), m.Pointer.Y(), m.Pointer.Held(), PlayHalted()};
    const std::vector<shell::TScreenButtons::Fired> fired = parts_.View.Buttons.Tick(
        parts_.View.Surfaces, input, m.Pointer.PressLatch(), [this] { sound_.PlayCue(sound::Cue::Click); });
    for (const shell::TScreenButtons::Fired& f : fired) {
        if (ending_ != EndReason::Running) break;
        m.Router.ButtonFired(f.Action, f.Zone);
    }
    m.Router.TickAfterScreenButtons();
}

void GameProgram::DrawPointerAndPresent() {
    if (platform_.display().IsOpen()) {
        DrawPointer();
        platform_.display().Present(parts_.View.Surfaces.screen);
    }
    CompleteSheets();
}

void GameProgram::DrawPointer() {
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
}

void GameProgram::ServeIntroduction() {
    shell::TSurfaces& surfaces = parts_.View.Surfaces;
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

std::uint64_t GameProgram::StillTicks() const {
    if (ending_ != EndReason::Running) return 0;
    // A watched replay hands its inputs to the rules at their ticks: every tick runs.
    if (feed_) return 0;
    const ScreenMachinery& m = parts_.Screens;
    std::uint64_t still = platform::EventLoop::kStillUntilWoken;
    const auto take = [&still](std::uint64_t part) { still = std::min(still, part); };
    // The introduction counts its ticks and changes the picture only at its end; the
    // screens say for themselves.
    if (introTicks_ > 0) {
        take(introTicks_ > 1 && introTicks_ < kIntroductionTicks
                 ? static_cast<std::uint64_t>(kIntroductionTicks - introTicks_)
                 : 0);
    } else {
        take(m.Router.StillTicks(PlayHalted()));
    }
    // The music's track-end service, the message box (moving or counting its wait).
    if (!sound_.TrackEndRests() || m.Questions.Active()) take(0);
    // A held button: the buttons, the zones and the pointer's press latch follow it.
    if (m.Pointer.Held()) take(0);
    const shell::TScreenButtons& buttons = parts_.View.Buttons;
    if (buttons.Active() &&
        !buttons.Resting({m.Pointer.X(), m.Pointer.Y(), false, PlayHalted()}, false))
        take(0);
    // The own pointer is animated; the keyboard's field cursor is drawn alike every tick.
    if (platform_.display().IsOpen() && Settings().OwnPointer != 0 && !screens_.Play.CursorShown())
        take(static_cast<std::uint64_t>(parts_.View.PointerSprite.DrawsOfTheSamePicture()));
    // Sound errors are taken after every piece of work (Guarded), so none waits here.
    return still;
}

void GameProgram::CatchUpSleptTicks(const platform::EventLoop::SleptFrames& slept) {
    const bool counting = stillAnswered_ != platform::EventLoop::kStillUntilWoken;
    for (std::uint64_t i = 0; i < slept.count && ending_ == EndReason::Running; ++i) {
        const std::uint64_t due = slept.first_due_ms + i * slept.interval_ms;
        if (counting) {
            RunFrameTick(due, false);
        } else {
            parts_.View.FrameRate.Tick(due);
        }
    }
}

}  // namespace k3::program
