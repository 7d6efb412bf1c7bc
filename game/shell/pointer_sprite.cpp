/*
 * Keeps the animated pointer's pictures as surfaces and draws them straight onto the screen,
 * restoring the area under the last pointer from sceneLayer before each draw. The constructor
 * copies each picture's pixels from the layout table. Draw then hides the old pointer, lays the
 * shadow and the current frame, and counts draws to step the animation.
 */
#include "game/shell/pointer_sprite.h"

#include <cstddef>

namespace k3::shell {
namespace {

namespace ptr = layout::pointer;
// One rectangle covers the pointer and its offset shadow; Hide restores exactly this much at the
// last position.
constexpr int kAreaWidth = 23;  // pointer and its shadow
constexpr int kAreaHeight = 30;
constexpr int kShadowStrength = 100;
// Draws per animation picture: the counter runs from 1, and a draw that takes it past 8 moves on
// to the next frame.
constexpr int kTicksPerFrame = 8;

}  // namespace

TPointerSprite::TPointerSprite() {
    const auto& source = ptr::PointerPictures();
    for (int i = 0; i < ptr::PictureCount; ++i) {
        Surface& picture = pictures_[static_cast<std::size_t>(i)];
        picture.Resize(ptr::Size, ptr::Size);
        for (int y = 0; y < ptr::Size; ++y)
            for (int x = 0; x < ptr::Size; ++x)
                picture.SetPixel(x, y,
                                 source[static_cast<std::size_t>(i)].pixels[y * ptr::Size + x]);
    }
}

void TPointerSprite::Hide(TSurfaces& surfaces) {
    // Restores only when something was drawn, so a second Hide in a row restores nothing.
    if (drawn_) surfaces.RestoreScreenFromScene({lastX_, lastY_, kAreaWidth, kAreaHeight});
    drawn_ = false;
}

void TPointerSprite::Draw(TSurfaces& surfaces, int x, int y, int shadow) {
    Hide(surfaces);
    const auto& source = ptr::PointerPictures();
    const Surface& shadowPicture = pictures_[ptr::ShadowPicture];
    const platform::Rect all{0, 0, ptr::Size, ptr::Size};
    const int sx = x + ptr::ShadowOffsetX;
    const int sy = y + ptr::ShadowOffsetY;
    // Shadow 1 copies the shadow picture keyed, 2 blends it keyed at kShadowStrength, and any
    // other value draws none.
    if (shadow == 1) {
        surfaces.screen.CopyKeyed(shadowPicture, all, sx, sy, source[ptr::ShadowPicture].colourKey);
    } else if (shadow == 2) {
        surfaces.screen.CopyBlendedKeyed(shadowPicture, all, sx, sy, kShadowStrength,
                                         source[ptr::ShadowPicture].colourKey);
    }
    surfaces.screen.CopyKeyed(pictures_[static_cast<std::size_t>(frame_)], all, x, y,
                              source[static_cast<std::size_t>(frame_)].colourKey);
    drawn_ = true;
    lastX_ = x;
    lastY_ = y;
    // Draws 1 to 7 of a picture only count. The eighth makes the counter 9, which resets it to 1
    // and advances the frame, wrapping from LastFrame to FirstFrame.
    if (++tickCounter_ > kTicksPerFrame) {
        tickCounter_ = 1;
        frame_ = frame_ >= ptr::LastFrame ? ptr::FirstFrame : frame_ + 1;
    }
}

// After a picture's first draw the counter is 2, which gives 9 - 2 = 7 more draws of it.
int TPointerSprite::DrawsOfTheSamePicture() const {
    // A counter back at 1 means the last draw moved the animation on.
    return drawn_ && tickCounter_ > 1 ? kTicksPerFrame + 1 - tickCounter_ : 0;
}

}  // namespace k3::shell
