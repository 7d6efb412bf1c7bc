/*
 * Draws the shared framed background. It clears the scene, then places the top frame at the
 * origin, a side frame at x 4 and at x 752 from y 49, and the caller's bottom piece at y 569.
 */
#include "game/screens/framed_background.h"

#include "shared/layout/menu_sheet.h"

namespace k3::screens {

void DrawFramedBackground(shell::TSurfaces& surfaces, const geometry::Rect& bottomPiece) {
    namespace menu = layout::menu;
    const shell::Surface& m = surfaces.menuSheet;
    surfaces.ClearScene();
    surfaces.ToScreen(m, menu::OptionsTopFrame, 0, 0);
    surfaces.ToScreen(m, menu::SideFrame, 4, 49);
    surfaces.ToScreen(m, menu::SideFrame, 752, 49);
    surfaces.ToScreen(m, bottomPiece, 0, 569);
}

}  // namespace k3::screens
