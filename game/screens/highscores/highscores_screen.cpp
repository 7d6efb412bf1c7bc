/*
 * Connects the highscore sheet to the screen cycle. The sheet is prepared when its panel starts
 * in, starts its name entry on arrival, and is ticked only while a name is typed. EnterResult
 * ranks a finished game and opens the panel. Close finishes any name and sends the panel out, and
 * once the panel has left, navigation returns to the main menu.
 */
#include "game/screens/highscores/highscores_screen.h"

#include "shared/layout/buttons.h"

namespace k3::screens {

void HighscoresScreen::Enter() {
    c_.Panels.Open(shell::PanelId::Highscores, true);
}

void HighscoresScreen::Tick() {
    if (c_.Sheet.NameEntry()) c_.Sheet.NameEntryTick();
}

void HighscoresScreen::SetUpButtons() {
    c_.Buttons.SetUp(layout::buttons::Highscores, c_.Surfaces.menuSheet);
    c_.Buttons.SetZones(layout::buttons::HighscoreZones);
    // The keyboard's first choice is to leave (after a name entry, Enter again closes).
    c_.Buttons.FocusAction(HighscoresAction::Close);
}

void HighscoresScreen::PanelStarts(shell::PanelId, bool in) {
    if (in) c_.Sheet.PrepareSheet();
}

void HighscoresScreen::BuildBackground(shell::PanelId) {
    c_.Surfaces.ClearScene();
    c_.Panels.DrawInformationFrames();
}

void HighscoresScreen::PanelArrived(shell::PanelId) {
    c_.Sheet.Arrived();
    c_.Navigation.SetUpButtons();
}

void HighscoresScreen::PanelLeft(shell::PanelId) {
    c_.Navigation.Show(ScreenId::MainMenu);
}

void HighscoresScreen::EnterResult() {
    // The game is marked over and navigation aimed at this screen before the result is ranked and
    // the panel opens.
    c_.Session.GameInProgress = false;
    c_.Navigation.Aim(ScreenId::Highscores);
    c_.Sheet.EnterResult(c_.Game, c_.Today());
    c_.Panels.Open(shell::PanelId::Highscores, true);
}

void HighscoresScreen::Close() {
    c_.Sheet.Close();
    c_.Panels.Open(shell::PanelId::Highscores, false);
}

bool HighscoresScreen::SwitchDetailView() {
    // Refused while another screen is current, a panel moves or a question box is active.
    if (c_.Navigation.State() != ScreenId::Highscores || c_.Panels.AnyPanelMoving() ||
        c_.Questions.Active()) {
        return false;
    }
    return c_.Sheet.SwitchDetailView();
}

void HighscoresScreen::Input(const ScreenEvent& event) {
    switch (event.Kind) {
        case ScreenEventKind::Escape:
            Close();
            break;
        case ScreenEventKind::DetailView:
            SwitchDetailView();
            break;
        case ScreenEventKind::Button:
            if (event.Zone) {
                // The variant, difficulty and table pictures step to the next choice.
                c_.Sheet.ChooseNext(event.Action.As<HighscoresZone>());
            } else if (event.Action.Is(HighscoresAction::Close)) {
                Close();
            } else {
                c_.Sheet.Choose(event.Action.As<HighscoresAction>());
            }
            break;
        default:
            break;
    }
}

std::uint64_t HighscoresScreen::StillTicks() const {
    const shell::THighscoreSheet& sheet = c_.Sheet;
    if (!sheet.NameEntry()) return kStillUntilWoken;
    // A waiting key must be applied at the very next tick.
    if (sheet.Name().Key() != shell::kNoNameKey) return 0;
    // Each tick steps the blink counter and draws the name, with the cursor while the
    // counter is below kBlinkCursorBelow: the same picture until that changes.
    const auto shown = [](int blink) { return blink < shell::kBlinkCursorBelow; };
    const auto step = [](int blink) { return blink + 1 > shell::kBlinkMax ? 0 : blink + 1; };
    std::uint64_t still = 0;
    // Counts ticks from the current blink value, wrapping past kBlinkMax to 0, until the cursor's
    // visibility would change. If kBlinkCursorBelow were 3 and blink 0, blinks 1 and 2 keep the
    // cursor and 3 hides it, so 2 is returned.
    for (int blink = step(sheet.Name().Blink()); shown(blink) == shown(sheet.Name().Blink());
         blink = step(blink)) {
        ++still;
    }
    return still;
}

}  // namespace k3::screens
