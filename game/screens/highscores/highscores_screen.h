// The highscore screen: the table of one category with its choices, the detail view,
// and the entry of a finished game's result with the name typed into it.
#pragma once

#include <functional>
#include <utility>

#include "shared/layout/buttons.h"
#include "game/rules/game_state.h"
#include "game/screens/highscores/highscore_sheet.h"
#include "game/screens/panel_moves.h"
#include "game/screens/questions/question_asking.h"
#include "game/screens/screen.h"
#include "game/screens/screen_navigation.h"
#include "game/screens/session.h"
#include "game/shell/screen_buttons.h"
#include "game/shell/surfaces.h"

namespace k3::screens {

using layout::buttons::HighscoresAction;
using layout::buttons::HighscoresZone;

class HighscoresScreen final : public Screen {
  public:
    // The parts the screen works with. `Game` is the state of the game whose result is
    // entered; `Today` the moment of its entry (days since 1899-12-30).
    struct Parts {
        ScreenNavigation& Navigation;
        PanelMoves& Panels;
        QuestionAsking& Questions;
        PlaySession& Session;
        const rules::TGameState& Game;
        std::function<double()> Today;
        shell::THighscoreSheet& Sheet;
        shell::TScreenButtons& Buttons;
        shell::TSurfaces& Surfaces;
    };
    explicit HighscoresScreen(Parts parts) : c_(std::move(parts)) {}

    void Enter() override;
    // The name entry's blinking cursor.
    void Tick() override;
    void Input(const ScreenEvent& event) override;
    void SetUpButtons() override;
    void PanelStarts(shell::PanelId id, bool in) override;
    void BuildBackground(shell::PanelId id) override;
    void PanelArrived(shell::PanelId id) override;
    void PanelLeft(shell::PanelId id) override;
    // While the name of a new entry is typed, every key and character is the name's.
    bool TakesEveryKey() const override { return c_.Sheet.NameEntry(); }
    bool TypeCharacter(uint8_t character) override {
        return c_.Sheet.TypeCharacter(character);
    }
    bool SpaceSwitchesView() const override { return true; }

    // The follow-up of the game-over box: the result is ranked in the local table of its
    // category, which comes in (with the name entry when it was ranked).
    void EnterResult();
    // The detail view with its cue; false when refused: the name is being typed, or a
    // panel or the message box moves.
    bool SwitchDetailView();

    // Still until the name entry's cursor next blinks (its ticks count the blink
    // meanwhile); busy while a typed key waits; still while no name is typed.
    std::uint64_t StillTicks() const override;

  private:
    void Close();

    Parts c_;
};

}  // namespace k3::screens
