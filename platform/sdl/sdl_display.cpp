#include "platform/sdl/sdl_display.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace k3::platform::sdl {
namespace {

// A DRM render node is what a GPU driver offers; without one, GL would run on a
// software rasteriser that costs far more memory and start-up time than SDL's
// own software renderer, for no gain at this picture size.
bool GpuPresent() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
}

enum class RendererKind { kSoftware, kGpu, kSdlHint };

RendererKind ChooseRenderer() {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (hint != nullptr && *hint != '\0') return RendererKind::kSdlHint;
    const char* wanted = std::getenv("K3_RENDERER");
    if (wanted != nullptr && std::strcmp(wanted, "software") == 0) return RendererKind::kSoftware;
    if (wanted != nullptr && std::strcmp(wanted, "gpu") == 0) return RendererKind::kGpu;
    return GpuPresent() ? RendererKind::kGpu : RendererKind::kSoftware;
}

}  // namespace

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
    scale_filter_ = ParseScaleFilter(std::getenv("K3_SCALING"), ScaleFilter::kSmooth);
    const int w = options.logical_width > 0 ? options.logical_width : 1;
    const int h = options.logical_height > 0 ? options.logical_height : 1;
    options_.logical_width = w;
    options_.logical_height = h;

    // The window is created with the flags its renderer needs: a GL renderer on a
    // window made without SDL_WINDOW_OPENGL makes SDL destroy and create the
    // window again, which maps it twice.
    const RendererKind kind = ChooseRenderer();
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (kind == RendererKind::kGpu) flags |= SDL_WINDOW_OPENGL;
    if (kind == RendererKind::kSdlHint) {
        const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        if (std::strncmp(hint, "opengl", 6) == 0) flags |= SDL_WINDOW_OPENGL;
    }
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
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), x, y, win_w, win_h, flags);
    if (!window_) {
        if (error) *error = std::string("cannot open window: ") + SDL_GetError();
        return false;
    }
    if (!options.full_screen)
        SDL_SetWindowMinimumSize(window_, w / 4 > 0 ? w / 4 : 1, h / 4 > 0 ? h / 4 : 1);
    if (kind == RendererKind::kSoftware) {
        // The software renderer draws into the window's surface; SDL would back that
        // surface with a GL texture of its own (loading GL after all and creating
        // the window again) unless told not to.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    } else {
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_) {
        // The software renderer scales quickly only between surfaces of the window's
        // own 32-bit format, so its texture holds that format and each presented
        // frame is converted once; a GPU takes the 16-bit pixels as they are.
        texture_format_ =
            kind == RendererKind::kSoftware ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_RGB565;
        texture_ = SDL_CreateTexture(renderer_, texture_format_, SDL_TEXTUREACCESS_STREAMING, w, h);
    }
    if (!renderer_ || !texture_) {
        if (error) *error = std::string("cannot create renderer: ") + SDL_GetError();
        Close();
        return false;
    }
    texture_filled_ = false;
    filter_.Invalidate();
    UpdateFit();
    ShowSystemPointer(options.show_system_pointer);
    Draw();
    return true;
}

void SdlDisplay::UpdateFit() {
    if (!window_ || !renderer_) return;
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    output_fit_ = FitPicture(out_w, out_h, options_.logical_width, options_.logical_height);
    int win_w = 0, win_h = 0;
    SDL_GetWindowSize(window_, &win_w, &win_h);
    window_fit_ = FitPicture(win_w, win_h, options_.logical_width, options_.logical_height);
    const bool sharp = output_fit_.whole_scale || scale_filter_ == ScaleFilter::kSharp;
    SDL_SetTextureScaleMode(texture_, sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

void SdlDisplay::Draw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (texture_filled_) {
        const SDL_Rect dst{output_fit_.x, output_fit_.y, output_fit_.w, output_fit_.h};
        SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    }
    SDL_RenderPresent(renderer_);
}

void SdlDisplay::HandleWindowEvent(const SDL_Event& event) {
    if (!window_ || event.type != SDL_WINDOWEVENT) return;
    if (event.window.windowID != SDL_GetWindowID(window_)) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateFit();
            Draw();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
            Draw();
            break;
        default:
            break;
    }
}

void SdlDisplay::Close() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    texture_filled_ = false;
}

void SdlDisplay::Present(const Surface& frame) {
    if (!window_) return;
    if (!filter_.ShouldPresent(frame)) return;
    const int w = options_.logical_width;
    const int h = options_.logical_height;
    const Surface* source = &frame;
    if (frame.width() != w || frame.height() != h) {
        if (padded_.width() != w || padded_.height() != h) padded_.Resize(w, h);
        padded_.Fill(kBlack);
        padded_.Copy(frame, frame.bounds(), 0, 0);
        source = &padded_;
    }
    if (texture_format_ == SDL_PIXELFORMAT_RGB565) {
        SDL_UpdateTexture(texture_, nullptr, source->pixels(), source->stride() * 2);
    } else {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGB565, source->pixels(), source->stride() * 2,
                          texture_format_, pixels, pitch);
        SDL_UnlockTexture(texture_);
    }
    texture_filled_ = true;
    Draw();
    if (after_first_) {
        std::function<void()> work = std::move(after_first_);
        after_first_ = nullptr;
        work();
    }
}

std::string SdlDisplay::RendererName() const {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return {};
    return info.name ? info.name : "";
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
