// The options screen: the board design and tile set with their previews, nine check
// boxes, and OK. The own-pointer and MIDI choices are worked on as copies and applied
// when the screen is left; a changed design is loaded once the panel has left. The
// language box switches the language at once, and the panel is shown again in it.
#pragma once

#include <cstdint>

#include "game/screens/screen.h"
#include "game/screens/screen_context.h"

namespace k3::screens {

// The options screen's buttons, as the button table numbers them. The check boxes act
// when pressed.
enum class OptionsAction : int {
    PreviousBoard = 38,
    NextBoard = 39,
    PreviousTiles = 40,
    NextTiles = 41,
    Ok = 15,
    SlidePanels = 500,
    StoneAnimation = 501,
    FieldPicture = 502,
    OwnPointer = 503,
    Music = 504,
    Sound = 505,
    Voice = 506,
    MidiThroughMixer = 507,
    English = 508,
};

class OptionsScreen final : public Screen {
  public:
    explicit OptionsScreen(ScreenContext& context) : c_(context) {}

    void Enter() override;
    void Input(const ScreenEvent& event) override;
    void SetUpButtons() override;
    void BuildBackground(shell::PanelId id) override;
    void PanelArrived(shell::PanelId id) override;
    void PanelLeft(shell::PanelId id) override;
    void NoticeClosed(int kind, bool yes) override;

  private:
    // The check boxes (eight options, then English); the own pointer and the MIDI path are
    // working copies that take effect when the screen is left.
    bool FlagOn(int index) const;
    void ToggleFlag(int index);
    void DrawCheckBoxes();
    void SwitchLanguage();
    void ShowDesigns(int which, bool panelOnly);
    void Leave(bool fixMissingDesigns);
    void Ok();
    void StepBoard(int step);
    void StepTiles(int step);

    ScreenContext& c_;
    records::TSettings atEntry_;
    uint8_t workingOwnPointer_ = 1;
    uint8_t workingMidiThroughMixer_ = 1;
};

}  // namespace k3::screens
