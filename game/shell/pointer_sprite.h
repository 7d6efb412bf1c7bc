// The game's own animated mouse pointer with its shadow, drawn onto the screen only;
// the area under it is restored from sceneLayer at every frame.
#pragma once

#include <array>

#include "game/layout/pointer_images.h"
#include "game/shell/surfaces.h"

namespace k3::shell {

class TPointerSprite {
  public:
    TPointerSprite();

    // One frame: restores the previous pointer area (23 x 30) from sceneLayer, draws the
    // shadow at (x + 1, y + 8) by `shadow` (0 none, 1 solid, 2 blended at 100 of 255),
    // then the current animation frame at (x, y); advances the animation every 8 frames.
    void Draw(TSurfaces& surfaces, int x, int y, int shadow);
    // Removes the pointer from the screen (restores its area) and forgets its place.
    void Hide(TSurfaces& surfaces);

    int Frame() const { return frame_; }
    // How many more draws at the same place show the picture the last draw showed (the
    // animation counting on meanwhile); 0 when the next draw shows another picture or
    // nothing is drawn.
    int DrawsOfTheSamePicture() const;

  private:
    std::array<Surface, layout::pointer::PictureCount> pictures_;
    int frame_ = layout::pointer::FirstFrame;
    int tickCounter_ = 1;
    bool drawn_ = false;
    int lastX_ = 0;
    int lastY_ = 0;
};

}  // namespace k3::shell
