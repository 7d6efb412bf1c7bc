#include "game/screens/game_setup/game_setup_screen.h"

#include <array>

#include "game/screens/framed_background.h"
#include "game/screens/panel_stage.h"
#include "game/screens/router.h"
#include "game/shell/setup_boxes.h"
#include "shared/layout/buttons.h"
#include "shared/layout/menu_sheet.h"

namespace k3::screens {
namespace {

namespace buttons = layout::buttons;
namespace menu = layout::menu;
using shell::PanelId;

// The choice labels: which list each belongs to and the value it chooses, in the order
// in which the pictures' click zones step through them.
struct SetupChoice {
    GameSetupAction action;
    bool variant;  // a variant, else a difficulty
    int value;
};
constexpr std::array<SetupChoice, 7> kChoices{{
    {GameSetupAction::Construct, true, rules::CONSTRUCT},
    {GameSetupAction::Continue, true, rules::CONTINUE},
    {GameSetupAction::Clear, true, rules::CLEAR},
    {GameSetupAction::Classic, true, rules::CLASSIC},
    {GameSetupAction::Eenvoudig, false, rules::EENVOUDIG},
    {GameSetupAction::Middel, false, rules::MIDDEL},
    {GameSetupAction::Moeilijk, false, rules::MOEILIJK},
}};

const SetupChoice* ChoiceOf(GameSetupAction action) {
    for (const SetupChoice& c : kChoices)
        if (c.action == action) return &c;
    return nullptr;
}

// The choice after `current` in its list, the first again after the last.
const SetupChoice& NextChoice(bool variant, int current) {
    const SetupChoice* first = nullptr;
    bool takeNext = false;
    for (const SetupChoice& c : kChoices) {
        if (c.variant != variant) continue;
        if (first == nullptr) first = &c;
        if (takeNext) return c;
        takeNext = c.value == current;
    }
    return *first;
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
        c_.Requests.ResumeGame();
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
        ButtonPressed(event.Action.As<GameSetupAction>());
        return;
    }
    // The variant and difficulty pictures cycle their choice.
    const rules::TGameState& s = c_.Rules.State();
    if (event.Action.Is(GameSetupZone::NextVariant)) Choose(NextChoice(true, s.Variant).action);
    if (event.Action.Is(GameSetupZone::NextDifficulty))
        Choose(NextChoice(false, s.Difficulty).action);
}

void GameSetupScreen::ButtonPressed(GameSetupAction action) {
    if (action == GameSetupAction::Start) {
        const rules::TGameState& s = c_.Rules.State();
        c_.Session.MenuSelection = rules::MenuSelection{s.Variant, s.Difficulty};
        c_.Router.Aim(ScreenId::Play);
        c_.Stage.Open(PanelId::GameSetup, false);
    } else if (action == GameSetupAction::Back) {
        c_.Stage.Open(PanelId::GameSetup, false);
    } else if (action == GameSetupAction::PlayModeSwitch) {
        SwitchPlayMode();
    } else {
        Choose(action);
    }
}

void GameSetupScreen::SwitchPlayMode() {
    c_.Sounds.PlayCue(sound::Cue::Click);
    const int mode = c_.Rules.State().PlayMode == rules::LIMIT ? rules::NORMAL : rules::LIMIT;
    c_.Rules.ChoosePlayMode(mode);
    shell::ShowLimitMark(c_.Surfaces, mode);
    shell::ShowModeDescription(c_.Surfaces, c_.Text, *c_.Locale.Words, shell::ModeBox::PlayMode,
                               mode, false);
}

void GameSetupScreen::Choose(GameSetupAction action) {
    const SetupChoice* choice = ChoiceOf(action);
    if (choice == nullptr) return;
    const rules::TGameState& s = c_.Rules.State();
    const bool variant = choice->variant;
    const int value = choice->value;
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
        c_.Sounds.PlayCue(sound::Cue::Choice);
    }
    // The description is shown again even for the choice already shown.
    shell::ShowModeDescription(c_.Surfaces, c_.Text, *c_.Locale.Words,
                               variant ? shell::ModeBox::Variant : shell::ModeBox::Difficulty,
                               value, false);
}

}  // namespace k3::screens
