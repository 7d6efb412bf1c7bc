// What puts the frames into an open SDL window: one painter for each present path of
// display_choice.h. The display owns the window and decides which frames are shown
// (present_filter.h); the painter draws them at the fitted scale.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/present_filter.h"
#include "platform/screen_fit.h"
#include "platform/surface.h"

namespace k3::platform::sdl {

class WindowPainter {
  public:
    virtual ~WindowPainter() = default;

    // Prepares drawing frames of w x h into the window, which outlives the painter.
    // False with a reason in *error when the window cannot be drawn into this way.
    virtual bool Attach(SDL_Window* window, int w, int h, std::string* error) = 0;
    // Works out again where the picture lies in the window's output (its size changed).
    virtual void Refit() = 0;
    // Shows the parts filter.changed() of the frame the filter has just let through.
    // False when the frame could not be taken (what was shown stays; the filter is
    // invalidated so the next frame is sent whole).
    virtual bool Show(const Surface& frame, PresentFilter& filter) = 0;
    // Draws the whole window again: black bars and the last frame taken, if any.
    virtual void Repaint() = 0;

    // "window surface", or the name of SDL's renderer ("opengl", "software", ...).
    virtual std::string Name() const = 0;
    // Output pixels scaled and sent so far (the window-surface path only).
    virtual std::uint64_t PixelsSent() const = 0;
};

std::unique_ptr<WindowPainter> MakeWindowSurfacePainter(ScaleFilter scaling);
std::unique_ptr<WindowPainter> MakeRendererPainter(ScaleFilter scaling);

}  // namespace k3::platform::sdl
