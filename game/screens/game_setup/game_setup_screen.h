// The game-setup panel: variant, difficulty and play mode with their pictures and
// description boxes, the start button and the way back to the main menu.
#pragma once

#include "shared/layout/buttons.h"
#include "game/screens/game_setup/game_choice.h"
#include "game/screens/panel_moves.h"
#include "game/screens/screen.h"
#include "game/screens/screen_navigation.h"
#include "game/screens/screen_requests.h"
#include "game/screens/session.h"
#include "game/screens/sound_services.h"
#include "game/shell/locale_values.h"
#include "game/shell/screen_buttons.h"
#include "game/shell/surfaces.h"
#include "game/shell/text.h"

namespace k3::screens {

using layout::buttons::GameSetupAction;
using layout::buttons::GameSetupZone;

class GameSetupScreen final : public Screen {
  public:
    // The panel's pictures and texts.
    struct Drawing {
        shell::TSurfaces& Surfaces;
        shell::TTextDrawer& Text;
        const shell::TLocaleValues& Locale;  // the words of the language shown
        shell::TScreenButtons& Buttons;
    };

    GameSetupScreen(ScreenNavigation& navigation, PanelMoves& panels, ScreenRequests& requests,
                    PlaySession& session, GameChoice& choice, SoundServices& sounds,
                    Drawing drawing)
        : navigation_(navigation),
          panels_(panels),
          requests_(requests),
          session_(session),
          choice_(choice),
          sounds_(sounds),
          d_(drawing) {}

    void Enter() override;
    void Input(const ScreenEvent& event) override;
    void SetUpButtons() override;
    void PanelStarts(shell::PanelId id, bool in) override;
    void BuildBackground(shell::PanelId id) override;
    void PanelArrived(shell::PanelId id) override;
    void PanelLeft(shell::PanelId id) override;

    // No tick work of its own: its panel moves with the panel stage, its labels change
    // by input.
    std::uint64_t StillTicks() const override { return kStillUntilWoken; }

  private:
    // A variant or difficulty label: its value is chosen (with its picture and cue when
    // it changes) and its description shown.
    void Choose(GameSetupAction action);
    void SwitchPlayMode();
    void ButtonPressed(GameSetupAction action);

    ScreenNavigation& navigation_;
    PanelMoves& panels_;
    ScreenRequests& requests_;
    PlaySession& session_;
    GameChoice& choice_;
    SoundServices& sounds_;
    Drawing d_;
};

}  // namespace k3::screens
