/*
 * Drives the game screen each frame tick and routes its input to the journal and the rules. Each
 * player action is told to the journal first and then carried out by the rules. Input is ignored
 * while the journal says the player does not play. StillTicks tells the loop for how many ticks
 * nothing changes.
 */
#include "game/screens/play/play_screen.h"

#include "shared/layout/buttons.h"
#include "shared/layout/screen.h"
#include "game/screens/questions/question_box.h"
#include "game/screens/router.h"

namespace k3::screens {
void PlayScreen::Tick() {
    // The journal's tick comes before the rules' tick, and the animations are drawn after the
    // rules have moved them. Once the rules halt play, the indicator and the clock are left
    // undrawn this tick.
    c_.Journal.RulesTick();
    c_.Rules.Tick();
    c_.PlayView.DrawAnimations();
    if (c_.Session.PauseRequest) c_.Requests.RequestPause();
    if (c_.Rules.State().PlayHalted != 0) return;
    c_.Indicator.Tick(c_.Surfaces, c_.Text, *c_.Locale.Words, c_.Settings, clockOn_);
    if (clockOn_) shell::DrawClock(c_.Surfaces, c_.Text, c_.Platform.LocalNow());
}

void PlayScreen::TickWhileHalted() {
    if (c_.Session.NewGameRequest) {
        StartNewGame();
    } else {
        TickBehindBox();
    }
}

void PlayScreen::TickBehindBox() {
    // Only over the game screen with a box showing do the rules and animations go on, so the last
    // animations and points labels finish behind the box.
    if (c_.Router.State() != ScreenId::Play || !c_.Questions.Active()) return;
    c_.Journal.RulesTick();
    c_.Rules.Tick();
    c_.PlayView.DrawAnimations();
}

void PlayScreen::SetUpButtons() {
    c_.Buttons.SetUp(layout::buttons::GameScreen, c_.Surfaces.menuSheet);
    // The keys of play are the board's: the pause button (Escape's twin) takes no focus.
    c_.Buttons.FocusNone();
}

void PlayScreen::Input(const ScreenEvent& event) {
    if (!c_.Journal.PlayerPlays()) return;  // a replay plays the board
    switch (event.Kind) {
        case ScreenEventKind::Escape:
            c_.Requests.RequestPause();
            break;
        case ScreenEventKind::BoardPress: {
            int x = 0;
            int y = 0;
            if (layout::screen::FieldAtPixel(event.X, event.Y, &x, &y)) PressField(x, y);
            break;
        }
        case ScreenEventKind::CursorStep:
            // The first board key only shows the cursor; later keys step it, with X and Y carrying
            // the direction of the step.
            if (CursorWasShown()) cursor_.Step(event.X, event.Y);
            break;
        case ScreenEventKind::CursorLay:
            if (CursorWasShown()) PressField(cursor_.Column(), cursor_.Row());
            break;
        case ScreenEventKind::GiveBack:
        case ScreenEventKind::KeyGiveBack:
            c_.Journal.GivingBack();
            c_.Rules.GiveBack();
            break;
        case ScreenEventKind::Button:
            if (!event.Zone && event.Action.Is(PlayAction::Pause)) {
                c_.Requests.RequestPause();
            }
            break;
        case ScreenEventKind::DetailView:
            break;
    }
}

void PlayScreen::PressField(int x, int y) {
    // A stone counts as laid only when the rules' stone count grew, so a click the rules refuse
    // leaves the cursor where it was.
    const int32_t stonesBefore = c_.Rules.State().StonesOnBoard;
    c_.Journal.StonePressed(x, y);
    c_.Rules.BoardClick(x, y);
    if (c_.Rules.State().StonesOnBoard > stonesBefore) cursor_.PlaceOn(x, y);
}

bool PlayScreen::CursorWasShown() {
    // Read before the key is marked as used, so the first key after the mouse returns false.
    const bool shown = c_.Pointer.KeysInUse();
    c_.Pointer.BoardKeyUsed();
    return shown;
}

bool PlayScreen::CursorShown() const {
    return c_.Pointer.KeysInUse() && c_.Router.State() == ScreenId::Play &&
           c_.Rules.State().PlayHalted == 0 && !c_.Questions.Active();
}

void PlayScreen::NoticeClosed(shell::NoticeKind kind, bool) {
    if (kind == shell::NoticeKind::LevelEnd) {
        c_.Sounds.Sound().StopMenuLoop();
        c_.Sounds.Sound().ApplyMusicVolume();
        c_.Journal.LevelNoticeClosed();
        c_.Rules.AdvanceToNextLevel();
        c_.Router.SetUpButtons();
    } else if (c_.Journal.GameOverNoticeClosed()) {
        c_.Rules.GameOverBoxClosed();
    }
}

void PlayScreen::StartNewGame() {
    // The request is cleared first so TickWhileHalted does not start the game again. The journal
    // hears of the new game before the rules start it, and the cursor returns to the centre.
    c_.Session.NewGameRequest = false;
    c_.Surfaces.ClearScene();
    c_.Program.DrawPointerAndPresent();
    c_.Sounds.StartGameMusic();
    c_.Session.GameInProgress = false;
    c_.Rules.Slots().UntieSlot();
    c_.Journal.NewGameStarting();
    c_.Rules.NewGame();
    cursor_.Home();
    c_.Router.Aim(ScreenId::Play);
    c_.Router.SetUpButtons();
}

void PlayScreen::ResumeGame() {
    c_.Session.GameInProgress = false;
    c_.Router.Aim(ScreenId::Play);
    c_.Journal.Continuing();
    c_.Rules.ResumeGameScreen();
    c_.Router.SetUpButtons();
}

void PlayScreen::SwitchClock() {
    clockOn_ = !clockOn_;
    // When it is on, the next tick of play draws it again.
    shell::RestoreClockArea(c_.Surfaces);
    c_.Indicator.Show(shell::kIndicatorClock);
}

std::uint64_t PlayScreen::StillTicks() const {
    const rules::TGameState& s = c_.Rules.State();
    if (s.PlayHalted != 0) {
        const bool behindBox = c_.Router.State() == ScreenId::Play && c_.Questions.Active();
        // While halted, a pending new game or a box over the game screen keeps ticking; anything
        // else sleeps until woken.
        return c_.Session.NewGameRequest || behindBox ? 0 : kStillUntilWoken;
    }
    if (c_.Session.PauseRequest || clockOn_ || c_.Indicator.On()) return 0;
    // Nothing moves: no busy flag, no points label, and none of the moving pictures left
    // to be drawn or taken away (the last ones went at the tick that ended them).
    const rules::PlayAnimations& a = c_.Rules.Animations();
    if (!c_.Rules.AnimationsIdle() || a.Flight.Active || a.Joker.Active || a.Star.Active ||
        a.Blink.Active || a.Crossing.Active) {
        return 0;
    }
    if (s.SpeedGaugeRunning == 0) return kStillUntilWoken;
    // The ticks before the step only count SpeedGaugeTick up.
    const int counting = rules::kGaugeTicksPerStep - 1 - s.SpeedGaugeTick;
    return counting > 0 ? static_cast<std::uint64_t>(counting) : 0;
}

}  // namespace k3::screens
