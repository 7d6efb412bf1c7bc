// What the options screen changes outside its panel and check boxes: the play halted
// behind it, the design previews, the pointer, the music's path, the sound on leaving
// and the designs loaded once the panel has left.
#pragma once

namespace k3::screens {

class OptionsEffects {
  public:
    virtual ~OptionsEffects() = default;
    // Play halts while the options are up.
    virtual void HaltPlay() = 0;
    // The previews of the chosen designs (shell::kDesignBoard, kDesignTiles or both, as
    // the settings choose them); `panelOnly` draws them into the panel's picture only.
    virtual void ShowDesigns(int which, bool panelOnly) = 0;
    // The game's own pointer or the system's shows, as the settings say.
    virtual void ApplyPointerChoice() = 0;
    // The music moves to the path the settings choose (loading there takes a moment,
    // behind the wait sign).
    virtual void MoveMusicToChosenPath(bool gameInProgress) = 0;
    // The panel has left: the sound of the menus (or of the paused game) goes on.
    virtual void OptionsLeft(bool gameInProgress) = 0;
    // Loads the designs in `reload` (shell::kDesignBoard, kDesignTiles) as the settings
    // choose them.
    virtual void LoadDesigns(int reload) = 0;
};

}  // namespace k3::screens
