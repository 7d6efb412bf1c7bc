// The window (or full screen) the games present their back buffer in.
#pragma once

#include <cstdint>
#include <string>

#include "platform/surface.h"

namespace k3::platform {

struct DisplayOptions {
    std::string title;
    int logical_width = 800;
    int logical_height = 600;
    // Desktop full screen (no video mode switch) with the buffer at the largest
    // scale that fits the monitor, aspect kept (see screen_fit.h). Otherwise a
    // window of exactly logical size, centred on the desktop, that the user may
    // resize; the buffer then fits the window by the same rule.
    bool full_screen = false;
    bool show_system_pointer = true;
};

struct DesktopInfo {
    int width = 0;
    int height = 0;
    int bits_per_pixel = 0;
};

class Display {
  public:
    virtual ~Display() = default;

    // Opens the window. Returns false with a reason in *error when no display
    // can be opened; the program then decides (the games end with a message).
    // Opening again replaces the previous window.
    virtual bool Open(const DisplayOptions& options, std::string* error = nullptr) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // Shows the surface: its top-left logical_width x logical_height part fills
    // the window (black where the surface is smaller). Does nothing when closed,
    // and nothing when the surface equals the frame shown last: an unchanged
    // frame costs a comparison, not a present.
    virtual void Present(const Surface& frame) = 0;
    // Frames really shown since the start (unchanged frames not counted).
    virtual std::uint64_t PresentCount() const = 0;

    virtual void ShowSystemPointer(bool visible) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // The title of the window (the one it opened with, or set since).
    virtual const std::string& Title() const = 0;

    // Size and colour depth of the desktop (usable before Open).
    virtual DesktopInfo Desktop() const = 0;
};

}  // namespace k3::platform
