#include "platform/sdl/sdl_display.h"

namespace k3::platform::sdl {

SdlDisplay::~SdlDisplay() {
    Close();
}

bool SdlDisplay::EnsureVideo(std::string* error) const {
    if (video_ready_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("cannot start video: ") + SDL_GetError();
        return false;
    }
    video_ready_ = true;
    return true;
}

bool SdlDisplay::Open(const DisplayOptions& options, std::string* error) {
    Close();
    if (!EnsureVideo(error)) return false;
    options_ = options;
    const int w = options.logical_width > 0 ? options.logical_width : 1;
    const int h = options.logical_height > 0 ? options.logical_height : 1;
    Uint32 flags = SDL_WINDOW_SHOWN;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, win_w = w, win_h = h;
    if (options.full_screen) {
        // Created borderless at the desktop's size and place, so the window
        // covers the desktop even where no window manager honours the
        // full-screen request (then SDL would draw as if it did).
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
        const DesktopInfo desktop = Desktop();
        if (desktop.width > 0 && desktop.height > 0) {
            x = 0;
            y = 0;
            win_w = desktop.width;
            win_h = desktop.height;
        }
    }
    window_ = SDL_CreateWindow(options.title.c_str(), x, y, win_w, win_h, flags);
    if (!window_) {
        if (error) *error = std::string("cannot open window: ") + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_) {
        texture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, w, h);
    }
    if (!renderer_ || !texture_) {
        if (error) *error = std::string("cannot create renderer: ") + SDL_GetError();
        Close();
        return false;
    }
    // Mouse positions are reported in logical pixels once the logical size is set.
    SDL_RenderSetLogicalSize(renderer_, w, h);
    ApplyScaling();
    ShowSystemPointer(options.show_system_pointer);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    return true;
}

// Integer scaling gives sharp pixels but only works when the window holds at
// least one whole copy of the buffer; smaller windows scale down smoothly.
void SdlDisplay::ApplyScaling() {
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    const bool fits = out_w >= options_.logical_width && out_h >= options_.logical_height;
    SDL_RenderSetIntegerScale(renderer_, fits ? SDL_TRUE : SDL_FALSE);
}

void SdlDisplay::Close() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
}

void SdlDisplay::Present(const Surface& frame) {
    if (!window_) return;
    const int w = options_.logical_width;
    const int h = options_.logical_height;
    const Surface* source = &frame;
    if (frame.width() != w || frame.height() != h) {
        if (padded_.width() != w || padded_.height() != h) padded_.Resize(w, h);
        padded_.Fill(kBlack);
        padded_.Copy(frame, frame.bounds(), 0, 0);
        source = &padded_;
    }
    SDL_UpdateTexture(texture_, nullptr, source->pixels(), source->stride() * 2);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlDisplay::ShowSystemPointer(bool visible) {
    options_.show_system_pointer = visible;
    if (video_ready_) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlDisplay::SetTitle(const std::string& title) {
    options_.title = title;
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

DesktopInfo SdlDisplay::Desktop() const {
    DesktopInfo info;
    if (!EnsureVideo(nullptr)) return info;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return info;
    info.width = mode.w;
    info.height = mode.h;
    info.bits_per_pixel = static_cast<int>(SDL_BITSPERPIXEL(mode.format));
    return info;
}

}  // namespace k3::platform::sdl
