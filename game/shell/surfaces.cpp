/*
 * Writes pixels through three layers in step: boardLayer, sceneLayer and the screen. The ToBoard
 * calls write all three, while the ToScreen and fill calls write only sceneLayer and the screen.
 * As a result, boardLayer holds what lies under the scene, and sceneLayer mirrors the screen. The
 * Restore calls copy a rectangle back to the same coordinates from a lower layer, erasing whatever
 * was drawn over it.
 */
#include "game/shell/surfaces.h"

namespace k3::shell {

void TSurfaces::ToScreen(const Surface& src, const platform::Rect& from, int x, int y) {
    sceneLayer.Copy(src, from, x, y);
    screen.Copy(src, from, x, y);
}

void TSurfaces::ToScreenKeyed(const Surface& src, const platform::Rect& from, int x, int y,
                              Colour key) {
    sceneLayer.CopyKeyed(src, from, x, y, key);
    screen.CopyKeyed(src, from, x, y, key);
}

void TSurfaces::ToScreenBlendedKeyed(const Surface& src, const platform::Rect& from, int x, int y,
                                     int strength, Colour key) {
    sceneLayer.CopyBlendedKeyed(src, from, x, y, strength, key);
    screen.CopyBlendedKeyed(src, from, x, y, strength, key);
}

void TSurfaces::FillOnScreen(const platform::Rect& area, Colour colour) {
    sceneLayer.FillRect(area, colour);
    screen.FillRect(area, colour);
}

void TSurfaces::ToBoard(const Surface& src, const platform::Rect& from, int x, int y) {
    boardLayer.Copy(src, from, x, y);
    ToScreen(src, from, x, y);
}

void TSurfaces::ToBoardKeyed(const Surface& src, const platform::Rect& from, int x, int y,
                             Colour key) {
    boardLayer.CopyKeyed(src, from, x, y, key);
    ToScreenKeyed(src, from, x, y, key);
}

void TSurfaces::RestoreFromBoardLayer(const platform::Rect& area) {
    sceneLayer.Copy(boardLayer, area, area.x, area.y);
    screen.Copy(boardLayer, area, area.x, area.y);
}

void TSurfaces::RestoreScreenFromScene(const platform::Rect& area) {
    screen.Copy(sceneLayer, area, area.x, area.y);
}

// Clears sceneLayer and the screen to black but leaves boardLayer as it is.
void TSurfaces::ClearScene() {
    sceneLayer.Fill(platform::kBlack);
    screen.Fill(platform::kBlack);
}

}  // namespace k3::shell
