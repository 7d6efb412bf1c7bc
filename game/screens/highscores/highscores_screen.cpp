#include "game/screens/highscores/highscores_screen.h"

#include "shared/layout/buttons.h"
#include "game/screens/panel_stage.h"
#include "game/screens/questions/question_box.h"
#include "game/screens/router.h"

namespace k3::screens {

void HighscoresScreen::Enter() {
    c_.Stage.Open(shell::PanelId::Highscores, true);
}

void HighscoresScreen::Tick() {
    if (c_.HighscoreSheet.NameEntry()) c_.HighscoreSheet.NameEntryTick();
}

void HighscoresScreen::SetUpButtons() {
    c_.Buttons.SetUp(layout::buttons::Highscores, c_.Surfaces.menuSheet);
    c_.Buttons.SetZones(layout::buttons::HighscoreZones);
    // The keyboard's first choice is to leave (after a name entry, Enter again closes).
    c_.Buttons.FocusAction(HighscoresAction::Close);
}

void HighscoresScreen::PanelStarts(shell::PanelId, bool in) {
    if (in) c_.HighscoreSheet.PrepareSheet();
}

void HighscoresScreen::BuildBackground(shell::PanelId) {
    c_.Surfaces.ClearScene();
    c_.Stage.DrawInformationFrames();
}

void HighscoresScreen::PanelArrived(shell::PanelId) {
    c_.HighscoreSheet.Arrived();
    c_.Router.SetUpButtons();
}

void HighscoresScreen::PanelLeft(shell::PanelId) {
    c_.Router.Show(ScreenId::MainMenu);
}

void HighscoresScreen::EnterResult() {
    c_.Session.GameInProgress = false;
    c_.Router.Aim(ScreenId::Highscores);
    c_.HighscoreSheet.EnterResult(c_.Rules.State(), c_.Platform.NowDayCount());
    c_.Stage.Open(shell::PanelId::Highscores, true);
}

void HighscoresScreen::Close() {
    c_.HighscoreSheet.Close();
    c_.Stage.Open(shell::PanelId::Highscores, false);
}

bool HighscoresScreen::SwitchDetailView() {
    if (c_.Router.State() != ScreenId::Highscores || c_.Stage.AnyPanelMoving() ||
        c_.Questions.Active()) {
        return false;
    }
    return c_.HighscoreSheet.SwitchDetailView();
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
                c_.HighscoreSheet.ChooseNext(event.Action.As<HighscoresZone>());
            } else if (event.Action.Is(HighscoresAction::Close)) {
                Close();
            } else {
                c_.HighscoreSheet.Choose(event.Action.As<HighscoresAction>());
            }
            break;
        default:
            break;
    }
}

std::uint64_t HighscoresScreen::StillTicks() const {
    const shell::THighscoreScreen& sheet = c_.HighscoreSheet;
    if (!sheet.NameEntry()) return kStillUntilWoken;
    if (sheet.Name().Key() != shell::kNoNameKey) return 0;
    // Each tick steps the blink counter and draws the name, with the cursor while the
    // counter is below kBlinkCursorBelow: the same picture until that changes.
    const auto shown = [](int blink) { return blink < shell::kBlinkCursorBelow; };
    const auto step = [](int blink) { return blink + 1 > shell::kBlinkMax ? 0 : blink + 1; };
    std::uint64_t still = 0;
    for (int blink = step(sheet.Name().Blink()); shown(blink) == shown(sheet.Name().Blink());
         blink = step(blink)) {
        ++still;
    }
    return still;
}

}  // namespace k3::screens
