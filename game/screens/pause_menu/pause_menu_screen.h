// The pause menu over the board of the paused game: continue, load (after the question
// whether to leave the game), save, options and leave the game. The pause itself starts
// here: asked for by Escape or the pause button, it waits until the play animations are
// over and no message box shows.
#pragma once

#include "shared/layout/buttons.h"
#include "game/screens/main_menu/menu_panel_screen.h"
#include "game/screens/questions/question_asking.h"
#include "game/screens/save_lists/save_list_rows.h"
#include "game/shell/locale_values.h"

namespace k3::screens {

using layout::buttons::PauseMenuAction;

class PauseMenuScreen final : public MenuPanelScreen {
  public:
    // `saveList` takes the slot a save goes to; `locale` gives the questions' words.
    PauseMenuScreen(MenuPanelParts parts, QuestionAsking& questions,
                    shell::TSaveListRows& saveList, const shell::TLocaleValues& locale)
        : MenuPanelScreen(parts), questions_(questions), saveList_(saveList), locale_(locale) {}

    // Pauses now, or at a later frame tick when something still moves.
    void RequestPause();
    void Enter() override;
    void Input(const ScreenEvent& event) override;
    void SetUpButtons() override;
    void NoticeClosed(shell::NoticeKind kind, bool yes) override;

  private:
    void SaveGame();

    QuestionAsking& questions_;
    shell::TSaveListRows& saveList_;
    const shell::TLocaleValues& locale_;
};

}  // namespace k3::screens
