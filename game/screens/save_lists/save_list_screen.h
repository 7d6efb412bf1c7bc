// The two lists of the ten save slots: loading a saved game (from the main or the pause
// menu) and saving the paused game, with their notices and questions, the rows that
// follow the pointer, and the switch between the rows' two views (load list only).
//
// From the keyboard the ten rows and then the close button take the focus in turn (the
// first row first): Up and Down go row by row and on to the button, Tab walks the same
// order and wraps, Left and Right go between the rows and the button, and Enter (or the
// space bar in the save list) chooses the focused row as a click on it does.
#pragma once

#include <functional>
#include <utility>

#include "shared/layout/buttons.h"
#include "game/screens/panel_moves.h"
#include "game/screens/pointer_input.h"
#include "game/screens/program_services.h"
#include "game/screens/questions/question_asking.h"
#include "game/screens/save_lists/save_list_rows.h"
#include "game/screens/save_lists/slot_game.h"
#include "game/screens/screen.h"
#include "game/screens/screen_navigation.h"
#include "game/screens/screen_requests.h"
#include "game/screens/session.h"
#include "game/screens/sound_services.h"
#include "game/shell/locale_values.h"
#include "game/shell/screen_buttons.h"
#include "game/shell/surfaces.h"
#include "records/saved_games.h"
#include "records/settings.h"

namespace k3::screens {

using layout::buttons::SaveListAction;

// The parts the save lists work with.
struct SaveListParts {
    ScreenNavigation& Navigation;
    PanelMoves& Panels;
    ProgramServices& Program;
    SoundServices& Sounds;
    ScreenRequests& Requests;
    PlaySession& Session;
    QuestionAsking& Questions;
    SlotGame& Game;
    records::TSavedGames& SavedGames;
    const records::TSettings& Settings;
    const shell::TLocaleValues& Locale;
    // The date of saving, in days since 1899-12-30.
    std::function<double()> Today;
    const PointerInput& Pointer;
    shell::TScreenButtons& Buttons;
    shell::TSurfaces& Surfaces;
    shell::TSaveListRows& Rows;
};

class SaveListScreen final : public Screen {
  public:
    explicit SaveListScreen(SaveListParts parts) : c_(std::move(parts)) {}

    void Enter() override;
    // The rows follow the pointer while the list's buttons serve.
    void Tick() override;
    void Input(const ScreenEvent& event) override;
    void SetUpButtons() override;
    bool FocusKey(platform::Key key, bool back) override;
    void BuildBackground(shell::PanelId id) override;
    void PanelArrived(shell::PanelId id) override;
    void PanelLeft(shell::PanelId id) override;
    void NoticeClosed(shell::NoticeKind kind, bool yes) override;
    // The space bar switches the load list's views (the save list has one).
    bool SpaceSwitchesView() const override;
    // The rows follow the pointer only while the list's own buttons serve.
    void ButtonsAboutToChange() override { c_.Rows.ListMode = false; }

    // The rows follow the pointer: busy while the left button chooses a row, else still
    // (its tick marks the same row again).
    std::uint64_t StillTicks() const override;

  private:
    void WriteRows(bool presentLast);
    void RowChosen();
    void SlotLoaded();
    void SaveQuestionAnswered(bool yes);
    void Saved();
    void SwitchDetails();
    void Close();
    // The focus goes to row `row`, or to the close button for -1.
    void FocusRow(int row);

    SaveListParts c_;
    int keyRow_ = 0;  // the row with the keyboard focus; -1: the close button has it
};

}  // namespace k3::screens
