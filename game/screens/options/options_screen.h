// The options screen: the board design and tile set with their previews, nine check
// boxes, and OK. The own-pointer and MIDI choices are worked on as copies and applied
// when the screen is left; a changed design is loaded once the panel has left. The
// language box switches the language at once, and the panel is shown again in it.
#pragma once

#include <cstdint>

#include "shared/layout/buttons.h"
#include "game/screens/options/options_effects.h"
#include "game/screens/panel_moves.h"
#include "game/screens/program_services.h"
#include "game/screens/questions/question_asking.h"
#include "game/screens/screen.h"
#include "game/screens/screen_navigation.h"
#include "game/screens/session.h"
#include "game/shell/game_settings.h"
#include "game/shell/graphics.h"
#include "game/shell/locale_values.h"
#include "game/shell/screen_buttons.h"
#include "game/shell/surfaces.h"

namespace k3::screens {

using layout::buttons::OptionsAction;

// The parts the options screen works with.
struct OptionsParts {
    ScreenNavigation& Navigation;
    PanelMoves& Panels;
    ProgramServices& Program;
    QuestionAsking& Questions;
    const PlaySession& Session;
    shell::GameSettings& Settings;  // the check boxes and designs change it at once
    const shell::TDesignPresence& Presence;
    const shell::TLocaleValues& Locale;
    OptionsEffects& Effects;
    shell::TScreenButtons& Buttons;
    shell::TSurfaces& Surfaces;
};

class OptionsScreen final : public Screen {
  public:
    explicit OptionsScreen(OptionsParts parts) : p_(parts) {}

    void Enter() override;
    void Input(const ScreenEvent& event) override;
    void SetUpButtons() override;
    void BuildBackground(shell::PanelId id) override;
    void PanelArrived(shell::PanelId id) override;
    void PanelLeft(shell::PanelId id) override;
    void NoticeClosed(shell::NoticeKind kind, bool yes) override;

    // No tick work of its own: its panel moves with the panel stage, its check boxes and
    // designs change by input.
    std::uint64_t StillTicks() const override { return kStillUntilWoken; }

  private:
    // The check boxes (eight options, then English); the own pointer and the MIDI path are
    // working copies that take effect when the screen is left.
    bool FlagOn(int index) const;
    void ToggleFlag(int index);
    void DrawCheckBoxes();
    void SwitchLanguage();
    // Leaves for the menu (with Escape, missing designs are replaced by the first ones).
    void LeaveScreen(bool fixMissingDesigns);
    void Ok();
    void StepBoard(int step);
    void StepTiles(int step);

    OptionsParts p_;
    records::TSettings atEntry_;
    uint8_t workingOwnPointer_ = 1;
    uint8_t workingMidiThroughMixer_ = 1;
};

}  // namespace k3::screens
