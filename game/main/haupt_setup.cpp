// The game-setup panel: its choices of variant, difficulty and play mode with their
// pictures, the LIMIT mark and the three description boxes.
#include "game/layout/buttons.h"
#include "game/layout/menu_sheet.h"
#include "game/main/haupt.h"
#include "game/shell/setup_boxes.h"

namespace k3::shell {
namespace {

namespace buttons = layout::buttons;
namespace menu = layout::menu;

constexpr int kFirstVariantAction = 200;
constexpr int kLastVariantAction = 203;
constexpr int kFirstDifficultyAction = 204;

}  // namespace

void THaupt::PrepareSetupPanel() {
    const rules::TGameState& s = rules_.State();
    StampSetupChoices(surfaces_, text_, s.Variant, s.Difficulty, s.PlayMode);
}

void THaupt::RunSetupChoice(int action) {
    rules::TGameState& s = rules_.State();
    if (action == 600) {
        PlaySoundCue(5);
        s.PlayMode = s.PlayMode == rules::LIMIT ? rules::NORMAL : rules::LIMIT;
        ShowLimitMark(surfaces_, s.PlayMode);
        ShowModeDescription(surfaces_, text_, ModeBox::PlayMode, s.PlayMode, false);
        return;
    }
    // 200..203 a variant label, 204..206 a difficulty label (and the two pictures' zones).
    const bool variant = action <= kLastVariantAction;
    const int value =
        variant ? action - kFirstVariantAction + 1 : action - kFirstDifficultyAction + 1;
    int& chosen = variant ? s.Variant : s.Difficulty;
    if (chosen != value) {
        chosen = value;
        const layout::Rect picture =
            variant ? menu::SetupVariantPictures[static_cast<size_t>(value - 1)]
                    : menu::SetupDifficultyPictures[static_cast<size_t>(value - 1)];
        const layout::Point at =
            variant ? buttons::SetupVariantPictureShown : buttons::SetupDifficultyPictureShown;
        surfaces_.ToScreen(surfaces_.menuSheet, ToRect(picture), at.x, at.y);
        PlaySoundCue(6);
    }
    // The description is shown again even for the choice already shown.
    ShowModeDescription(surfaces_, text_, variant ? ModeBox::Variant : ModeBox::Difficulty, value,
                        false);
}

}  // namespace k3::shell
