// The design choice area of the options panel: for the board design and the tile set,
// a preview picture and the names of the previous, current and next design, with a
// highlight over the names and a banner over a design that is not installed.
#pragma once

#include <string>

#include "game/shell/graphics.h"
#include "game/shell/text.h"

namespace k3::shell {

struct TDesignChoiceInput {
    int BoardDesign = 1;
    int TileSetNo = 1;
    const TDesignPresence* Presence = nullptr;
    std::string ProgramDir;
    // The language of the names (the language chosen for this run unless given).
    records::Language Language = records::ChosenLanguage();
};

// `which`: kDesignBoard, kDesignTiles or both. Loads the needed previews (a missing
// preview file throws PictureLoadError) and redraws the area in optionSheet and the
// names on sceneLayer and the screen; unless `panelOnly`, the previews are also copied
// straight to the screen.
void ShowDesignChoice(TSurfaces& surfaces, TTextDrawer& text, const TDesignChoiceInput& input,
                      int which, bool panelOnly);

}  // namespace k3::shell
