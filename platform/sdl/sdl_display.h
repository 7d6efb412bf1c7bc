// The SDL window: a streaming RGB565 texture scaled into the window.
#pragma once

#include <SDL.h>

#include "platform/display.h"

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
    void ShowSystemPointer(bool visible) override;
    void SetTitle(const std::string& title) override;
    DesktopInfo Desktop() const override;

    // The window, for parenting message boxes (null when closed).
    SDL_Window* window() const { return window_; }

  private:
    bool EnsureVideo(std::string* error) const;
    void ApplyScaling();

    DisplayOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    Surface padded_;  // a frame of another size, copied into the logical size
    mutable bool video_ready_ = false;
};

}  // namespace k3::platform::sdl
