// The game's drawing surfaces and the three ways of putting a picture on the screen.
//
// The screen (the back buffer that is presented) is the third drawing target beside
// sceneLayer and boardLayer. sceneLayer always mirrors the screen without the mouse
// pointer, so every drawing onto the screen goes into sceneLayer too; whatever changes
// on the board also goes into boardLayer, so that boardLayer can restore the board under
// a message box and a points label.
#pragma once

#include "shared/geometry.h"
#include "platform/surface.h"

namespace k3::shell {

using platform::Colour;
using platform::Surface;

struct TSurfaces {
    Surface boardPicture;  // background of the board design
    Surface tileSheet;     // normal stones of the tile set
    Surface specialSheet;  // stones 72..143
    Surface menuSheet;     // frames, panels, signs, fonts
    Surface optionSheet;   // the options panel
    Surface logoPicture;   // the design's logo for the main menu
    Surface boardLayer;    // board picture plus laid stones
    Surface sceneLayer;    // the whole screen without the pointer
    Surface boardPreview;  // options previews
    Surface tileSetPreview;
    Surface screen;  // the back buffer

    // Drawing onto the screen: the screen and sceneLayer.
    void ToScreen(const Surface& src, const platform::Rect& from, int x, int y);
    void ToScreenKeyed(const Surface& src, const platform::Rect& from, int x, int y,
                       Colour key = platform::kBlack);
    void ToScreenBlendedKeyed(const Surface& src, const platform::Rect& from, int x, int y,
                              int strength, Colour key = platform::kBlack);
    void FillOnScreen(const platform::Rect& area, Colour colour);
    // Drawing on the board: boardLayer, sceneLayer and the screen.
    void ToBoard(const Surface& src, const platform::Rect& from, int x, int y);
    void ToBoardKeyed(const Surface& src, const platform::Rect& from, int x, int y,
                      Colour key = platform::kBlack);
    // Restores an area of sceneLayer and the screen from boardLayer.
    void RestoreFromBoardLayer(const platform::Rect& area);
    // Restores an area of the screen from sceneLayer (under the pointer).
    void RestoreScreenFromScene(const platform::Rect& area);
    // Clears sceneLayer and the screen to black.
    void ClearScene();
};

}  // namespace k3::shell
