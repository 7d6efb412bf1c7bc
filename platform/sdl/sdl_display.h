// The SDL window: the back buffer is drawn at the largest aspect-kept scale the window
// or monitor allows (see screen_fit.h), with black bars on the long side only.
//
// Only frames that differ from the last shown one are presented (present_filter.h);
// an uncovered or resized window is repainted at once, without waiting for the
// program's next change. How a frame reaches the window is the painter of the present
// path chosen at start-up (display_choice.h, window_painter.h).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display.h"
#include "platform/present_filter.h"
#include "platform/screen_fit.h"
#include "platform/sdl/display_choice.h"
#include "platform/sdl/window_painter.h"

namespace k3::platform::sdl {

class SdlDisplay : public Display {
  public:
    explicit SdlDisplay(const DisplayChoice& choice) : choice_(choice) {}
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    bool Open(const DisplayOptions& options, std::string* error) override;
    void Close() override;
    bool IsOpen() const override { return window_ != nullptr; }
    void Present(const Surface& frame) override;
    std::uint64_t PresentCount() const override { return filter_.presented(); }
    void ShowSystemPointer(bool visible) override;
    void SetTitle(const std::string& title) override;
    const std::string& Title() const override { return options_.title; }
    DesktopInfo Desktop() const override;

    // The window, for parenting message boxes (null when closed).
    SDL_Window* window() const { return window_; }
    // Where the picture lies in the window, in window coordinates (mouse events).
    const ScreenFit& window_fit() const { return window_fit_; }
    // Window events that change what must be shown: size changes and exposure.
    void HandleWindowEvent(const SDL_Event& event);
    // Runs once, right after the first frame has reached the screen.
    void SetAfterFirstPresent(std::function<void()> work) { after_first_ = std::move(work); }
    // The icon every window opened from now on carries: size x size straight RGBA
    // pixels that stay valid as long as the display (null: none).
    void SetIcon(int size, const std::uint8_t* rgba) {
        icon_size_ = size;
        icon_rgba_ = rgba;
    }
    // The painter's name ("window surface", or SDL's renderer: "opengl", "software",
    // ...), empty when closed.
    std::string RendererName() const { return painter_ ? painter_->Name() : std::string(); }
    // Output pixels scaled and sent by the window-surface path so far.
    std::uint64_t PixelsSent() const { return painter_ ? painter_->PixelsSent() : 0; }

  private:
    bool EnsureVideo(std::string* error) const;
    void SetWindowIcon();
    void UpdateFit();

    const DisplayChoice choice_;
    DisplayOptions options_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<WindowPainter> painter_;  // set while the window is open
    Surface padded_;  // a frame of another size, copied into the logical size
    PresentFilter filter_;
    ScreenFit window_fit_;  // in window coordinates (mouse)
    std::function<void()> after_first_;
    int icon_size_ = 0;
    const std::uint8_t* icon_rgba_ = nullptr;
    mutable bool video_ready_ = false;
};

}  // namespace k3::platform::sdl
