/*
 * Runs the game-setup panel. Labels and picture zones change the variant and difficulty through
 * GameChoice, redrawing the picture and description; the mode switch toggles between NORMAL and
 * LIMIT. Start stores the menu selection, aims navigation at Play and slides the panel out. Once
 * the panel has left, PanelLeft reads the aimed screen to request a new game, resume one or return
 * to the main menu. PanelStarts stamps the current choices onto the panel before it moves.
 */
#include "game/screens/game_setup/game_setup_screen.h"

#include <array>

#include "game/screens/framed_background.h"
#include "game/shell/setup_boxes.h"
#include "shared/layout/buttons.h"
#include "shared/layout/menu_sheet.h"
#include "game/rules/game_state.h"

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

// A linear search that returns null for actions that are not variant or difficulty labels.
const SetupChoice* ChoiceOf(GameSetupAction action) {
    for (const SetupChoice& c : kChoices)
        if (c.action == action) return &c;
    return nullptr;
}

// The choice after `current` in its list, the first again after the last.
const SetupChoice& NextChoice(bool variant, int current) {
    // Walks only the entries of the asked list and flags the entry after the one matching
    // `current`. When `current` is the last of its list, or matches none, the first entry is
    // returned. For example, Classic is the last variant, so the cycle goes back to Construct.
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
    panels_.Open(PanelId::GameSetup, true);
}

void GameSetupScreen::SetUpButtons() {
    d_.Buttons.SetUp(buttons::GameSetup, d_.Surfaces.menuSheet);
    d_.Buttons.SetZones(buttons::GameSetupZones);
}

void GameSetupScreen::PanelStarts(PanelId, bool) {
    shell::StampSetupChoices(d_.Surfaces, d_.Text, *d_.Locale.Words, choice_.Variant(),
                             choice_.Difficulty(), choice_.PlayMode());
}

void GameSetupScreen::BuildBackground(PanelId) {
    DrawFramedBackground(d_.Surfaces, menu::SetupBottomFrame);
}

void GameSetupScreen::PanelArrived(PanelId) {
    navigation_.SetUpButtons();
}

void GameSetupScreen::PanelLeft(PanelId) {
    // The screen aimed at before the panel left decides what follows: Start aims at Play, while
    // Escape and Back aim at nothing new and lead to the main menu.
    const ScreenId target = navigation_.State();
    if (target == ScreenId::Play) {
        // Only the request flag is set here; the new game itself is not started by this screen.
        session_.NewGameRequest = true;
    } else if (target == ScreenId::Resume) {
        requests_.ResumeGame();
    } else {
        navigation_.Show(ScreenId::MainMenu);
    }
}

void GameSetupScreen::Input(const ScreenEvent& event) {
    if (event.Kind == ScreenEventKind::Escape) {
        panels_.Open(PanelId::GameSetup, false);
        return;
    }
    if (event.Kind != ScreenEventKind::Button) return;
    // Buttons without a zone are the labels and the start, back and mode buttons; zones are the
    // clickable pictures.
    if (!event.Zone) {
        ButtonPressed(event.Action.As<GameSetupAction>());
        return;
    }
    // The variant and difficulty pictures cycle their choice.
    if (event.Action.Is(GameSetupZone::NextVariant))
        Choose(NextChoice(true, choice_.Variant()).action);
    if (event.Action.Is(GameSetupZone::NextDifficulty))
        Choose(NextChoice(false, choice_.Difficulty()).action);
}

void GameSetupScreen::ButtonPressed(GameSetupAction action) {
    if (action == GameSetupAction::Start) {
        // The selection is stored before the panel starts to leave, so it holds the choice when
        // PanelLeft finds Play as the target.
        session_.MenuSelection = rules::MenuSelection{choice_.Variant(), choice_.Difficulty()};
        navigation_.Aim(ScreenId::Play);
        panels_.Open(PanelId::GameSetup, false);
    } else if (action == GameSetupAction::Back) {
        panels_.Open(PanelId::GameSetup, false);
    } else if (action == GameSetupAction::PlayModeSwitch) {
        SwitchPlayMode();
    } else {
        Choose(action);
    }
}

void GameSetupScreen::SwitchPlayMode() {
    sounds_.PlayCue(sound::Cue::Click);
    // A toggle: LIMIT becomes NORMAL, and any other mode becomes LIMIT.
    const int mode = choice_.PlayMode() == rules::LIMIT ? rules::NORMAL : rules::LIMIT;
    choice_.ChoosePlayMode(mode);
    shell::ShowLimitMark(d_.Surfaces, mode);
    shell::ShowModeDescription(d_.Surfaces, d_.Text, *d_.Locale.Words, shell::ModeBox::PlayMode,
                               mode, false);
}

void GameSetupScreen::Choose(GameSetupAction action) {
    const SetupChoice* choice = ChoiceOf(action);
    // Actions outside kChoices, such as Start or Back, change nothing here.
    if (choice == nullptr) return;
    const bool variant = choice->variant;
    const int value = choice->value;
    const int chosen = variant ? choice_.Variant() : choice_.Difficulty();
    if (chosen != value) {
        if (variant) {
            choice_.ChooseVariant(value);
        } else {
            choice_.ChooseDifficulty(value);
        }
        // The picture tables are indexed by the chosen value minus one; for variants, codes 1 to 4
        // map to entries 0 to 3.
        const geometry::Rect picture =
            variant ? menu::SetupVariantPictures[static_cast<size_t>(value - 1)]
                    : menu::SetupDifficultyPictures[static_cast<size_t>(value - 1)];
        const geometry::Point at =
            variant ? buttons::SetupVariantPictureShown : buttons::SetupDifficultyPictureShown;
        d_.Surfaces.ToScreen(d_.Surfaces.menuSheet, picture, at.x, at.y);
        // The picture and the cue come only with a real change; choosing the current value again
        // skips both.
        sounds_.PlayCue(sound::Cue::Choice);
    }
    // The description is shown again even for the choice already shown.
    shell::ShowModeDescription(d_.Surfaces, d_.Text, *d_.Locale.Words,
                               variant ? shell::ModeBox::Variant : shell::ModeBox::Difficulty,
                               value, false);
}

}  // namespace k3::screens
