#include "game/screens/game_setup/game_setup_screen.h"

#include "game/screens/framed_background.h"
#include "game/screens/panel_stage.h"
#include "game/screens/play/play_screen.h"
#include "game/screens/router.h"
#include "game/shell/setup_boxes.h"
#include "shared/layout/buttons.h"
#include "shared/layout/menu_sheet.h"

namespace k3::screens {
namespace {

namespace buttons = layout::buttons;
namespace menu = layout::menu;
using shell::PanelId;

constexpr int Code(GameSetupAction action) {
    return static_cast<int>(action);
}

}  // namespace

void GameSetupScreen::Enter() {
    c_.Stage.Open(PanelId::GameSetup, true);
}

void GameSetupScreen::SetUpButtons() {
    c_.Buttons.SetUp(buttons::GameSetup, c_.Surfaces.menuSheet);
    c_.Buttons.SetZones(buttons::GameSetupZones);
}

void GameSetupScreen::PanelStarts(PanelId, bool) {
    const rules::TGameState& s = c_.Rules.State();
    shell::StampSetupChoices(c_.Surfaces, c_.Text, *c_.Locale.Words, s.Variant, s.Difficulty,
                             s.PlayMode);
}

void GameSetupScreen::BuildBackground(PanelId) {
    DrawFramedBackground(c_.Surfaces, menu::SetupBottomFrame);
}

void GameSetupScreen::PanelArrived(PanelId) {
    c_.Router.SetUpButtons();
}

void GameSetupScreen::PanelLeft(PanelId) {
    const ScreenId target = c_.Router.State();
    if (target == ScreenId::Play) {
        c_.Session.NewGameRequest = true;
    } else if (target == ScreenId::Resume) {
        static_cast<PlayScreen&>(c_.Router.Of(ScreenId::Play)).ResumeGame();
    } else {
        c_.Router.Show(ScreenId::MainMenu);
    }
}

void GameSetupScreen::Input(const ScreenEvent& event) {
    if (event.Kind == ScreenEventKind::Escape) {
        c_.Stage.Open(PanelId::GameSetup, false);
        return;
    }
    if (event.Kind != ScreenEventKind::Button) return;
    if (!event.Zone) {
        ButtonAction(event.Action);
        return;
    }
    // The variant and difficulty pictures cycle their choice.
    const rules::TGameState& s = c_.Rules.State();
    if (event.Action == static_cast<int>(GameSetupZone::NextVariant))
        ButtonAction(Code(GameSetupAction::FirstVariant) + (s.Variant % 4));
    if (event.Action == static_cast<int>(GameSetupZone::NextDifficulty))
        ButtonAction(Code(GameSetupAction::FirstDifficulty) + (s.Difficulty % 3));
}

void GameSetupScreen::ButtonAction(int action) {
    if (action == Code(GameSetupAction::Start)) {
        const rules::TGameState& s = c_.Rules.State();
        c_.Session.MenuSelection = rules::MenuSelection{s.Variant, s.Difficulty};
        c_.Router.Aim(ScreenId::Play);
        c_.Stage.Open(PanelId::GameSetup, false);
    } else if (action == Code(GameSetupAction::Back)) {
        c_.Stage.Open(PanelId::GameSetup, false);
    } else if (action == Code(GameSetupAction::PlayModeSwitch)) {
        SwitchPlayMode();
    } else if (action >= Code(GameSetupAction::FirstVariant) &&
               action <= Code(GameSetupAction::LastDifficulty)) {
        Choose(action);
    }
}

void GameSetupScreen::SwitchPlayMode() {
    c_.Sounds.PlayCue(5);
    const int mode = c_.Rules.State().PlayMode == rules::LIMIT ? rules::NORMAL : rules::LIMIT;
    c_.Rules.ChoosePlayMode(mode);
    shell::ShowLimitMark(c_.Surfaces, mode);
    shell::ShowModeDescription(c_.Surfaces, c_.Text, *c_.Locale.Words, shell::ModeBox::PlayMode,
                               mode, false);
}

void GameSetupScreen::Choose(int action) {
    const rules::TGameState& s = c_.Rules.State();
    const bool variant = action <= Code(GameSetupAction::LastVariant);
    const int value = variant ? action - Code(GameSetupAction::FirstVariant) + 1
                              : action - Code(GameSetupAction::FirstDifficulty) + 1;
    const int chosen = variant ? s.Variant : s.Difficulty;
    if (chosen != value) {
        if (variant) {
            c_.Rules.ChooseVariant(value);
        } else {
            c_.Rules.ChooseDifficulty(value);
        }
        const geometry::Rect picture =
            variant ? menu::SetupVariantPictures[static_cast<size_t>(value - 1)]
                    : menu::SetupDifficultyPictures[static_cast<size_t>(value - 1)];
        const geometry::Point at =
            variant ? buttons::SetupVariantPictureShown : buttons::SetupDifficultyPictureShown;
        c_.Surfaces.ToScreen(c_.Surfaces.menuSheet, picture, at.x, at.y);
        c_.Sounds.PlayCue(6);
    }
    // The description is shown again even for the choice already shown.
    shell::ShowModeDescription(c_.Surfaces, c_.Text, *c_.Locale.Words,
                               variant ? shell::ModeBox::Variant : shell::ModeBox::Difficulty,
                               value, false);
}

}  // namespace k3::screens
