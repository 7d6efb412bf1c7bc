// The SDL window: the back buffer goes into a streaming RGB565 texture that is
// drawn at the largest aspect-kept scale the window or monitor allows (see
// screen_fit.h), with black bars on the long side only.
//
// Only frames that differ from the last shown one are presented (present_filter.h);
// an uncovered or resized window is repainted at once, without waiting for the
// program's next change.
//
// Renderer: on a machine with a GPU (a DRM render node exists) SDL's accelerated
// renderer, fed only the changed rows of the texture. Without one the picture is
// scaled by PictureScaler straight into the window's own buffer, and only the output
// rectangles covering the changed parts of the frame are scaled and sent to the
// screen: a ticking clock on a full screen costs a few thousand pixels, not a
// rescale of the whole monitor. This also avoids loading a software GL rasteriser
// (tens of MB and a pool of threads). K3_RENDERER=software|gpu, or
// SDL_RENDER_DRIVER (which always means SDL's renderer), override the choice.
// K3_SCALING=sharp|smooth chooses the drawing of fractional scales (default smooth;
// whole scales are always sharp).
#pragma once

#include <SDL.h>

#include <functional>

#include <cstdint>
#include <vector>

#include "platform/display.h"
#include "platform/picture_scaler.h"
#include "platform/present_filter.h"
#include "platform/screen_fit.h"

namespace k3::platform::sdl {

class SdlDisplay : public Display {
  public:
    SdlDisplay() = default;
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
    DesktopInfo Desktop() const override;

    // The window, for parenting message boxes (null when closed).
    SDL_Window* window() const { return window_; }
    // Where the picture lies in the window, in window coordinates (mouse events).
    const ScreenFit& window_fit() const { return window_fit_; }
    // Window events that change what must be shown: size changes and exposure.
    void HandleWindowEvent(const SDL_Event& event);
    // Runs once, right after the first frame has reached the screen.
    void SetAfterFirstPresent(std::function<void()> work) { after_first_ = std::move(work); }
    // The renderer in use ("window surface" for the software path, else SDL's name:
    // "opengl", "software", ...), empty when closed.
    std::string RendererName() const;
    // Output pixels scaled and sent by the window-surface path so far (the part of
    // the window each present touched).
    std::uint64_t PixelsSent() const { return pixels_sent_; }

  private:
    bool EnsureVideo(std::string* error) const;
    void UpdateFit();
    void Draw();
    // The window-surface path: the changed rectangles of picture_ (all of it when
    // `whole`) scaled into the window and sent to the screen. False when the window's
    // buffer could not be had or locked (nothing was sent).
    bool DrawToWindowSurface(bool whole);

    DisplayOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    Uint32 texture_format_ = SDL_PIXELFORMAT_RGB565;
    Surface padded_;  // a frame of another size, copied into the logical size
    PresentFilter filter_;
    ScreenFit output_fit_;  // in renderer output pixels (drawing)
    ScreenFit window_fit_;  // in window coordinates (mouse)
    ScaleFilter scale_filter_ = ScaleFilter::kSmooth;
    bool texture_filled_ = false;
    // Window-surface path: the frame widened to 32 bits, and the scaling.
    bool surface_path_ = false;
    std::vector<std::uint32_t> picture_;
    PictureScaler scaler_;
    SDL_Surface* last_window_surface_ = nullptr;
    int last_surface_w_ = 0;
    int last_surface_h_ = 0;
    std::vector<std::uint32_t> scratch_;  // for window surfaces of another format
    std::vector<SDL_Rect> sent_;
    std::uint64_t pixels_sent_ = 0;
    std::function<void()> after_first_;
    mutable bool video_ready_ = false;
};

}  // namespace k3::platform::sdl
