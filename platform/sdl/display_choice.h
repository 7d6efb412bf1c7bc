// How the SDL display puts its frames into the window, decided once when a program
// starts and handed to the display (sdl_display.h), which reads no environment itself.
#pragma once

#include "platform/screen_fit.h"

namespace k3::platform::sdl {

enum class PresentPath {
    // No GPU: the program scales the picture itself straight into the window's own
    // buffer and sends only the output rectangles that cover the changed parts of the
    // frame (a ticking clock on a full screen costs a few thousand pixels, not a
    // rescale of the monitor). This also avoids loading a software GL rasteriser.
    kWindowSurface,
    // SDL's renderer (accelerated with a GPU) draws a streaming texture that is fed
    // only the changed rows of the frame.
    kRenderer,
};

struct DisplayChoice {
    PresentPath path = PresentPath::kWindowSurface;
    // The window is made for GL, as a GL renderer needs it (made without, SDL would
    // destroy and create the window again, which maps it twice).
    bool gl_window = false;
    // How fractional scales are drawn (whole scales are always sharp).
    ScaleFilter scaling = ScaleFilter::kSmooth;
};

// The choice for this machine and environment: SDL's renderer with GL where a GPU
// offers a DRM render node, else the window surface. K3_RENDERER=software|gpu
// overrides that, SDL_RENDER_DRIVER (or its hint) always means SDL's renderer;
// K3_SCALING=sharp|smooth chooses the drawing of fractional scales (default smooth).
DisplayChoice ReadDisplayChoice();

}  // namespace k3::platform::sdl
