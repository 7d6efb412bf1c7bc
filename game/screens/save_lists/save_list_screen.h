// The two lists of the ten save slots: loading a saved game (from the main or the pause
// menu) and saving the paused game, with their notices and questions, the rows that
// follow the pointer, and the switch between the rows' two views (load list only).
#pragma once

#include "game/screens/screen.h"
#include "game/screens/screen_context.h"

namespace k3::screens {

enum class SaveListAction : int { Close = 23 };

class SaveListScreen final : public Screen {
  public:
    explicit SaveListScreen(ScreenContext& context) : c_(context) {}

    void Enter() override;
    // The rows follow the pointer while the list's buttons serve.
    void Tick() override;
    void Input(const ScreenEvent& event) override;
    void SetUpButtons() override;
    void BuildBackground(shell::PanelId id) override;
    void PanelArrived(shell::PanelId id) override;
    void PanelLeft(shell::PanelId id) override;
    void NoticeClosed(int kind, bool yes) override;

  private:
    void WriteRows(bool presentLast);
    void RowChosen();
    void SlotLoaded();
    void SaveQuestionAnswered(bool yes);
    void Saved();
    void SwitchDetails();
    void Close();

    ScreenContext& c_;
};

}  // namespace k3::screens
