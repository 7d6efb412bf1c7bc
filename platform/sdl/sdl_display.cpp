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

// Drivers that open no window anybody can see.
bool IsInvisibleDriver(const char* driver) {
    return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// Whether SDL_VIDEODRIVER (or its hint) names the driver, alone or in a list.
bool DriverAskedFor(const char* driver) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked == nullptr || *asked == '\0') return false;
    const std::string list = std::string(",") + asked + ",";
    return list.find(std::string(",") + driver + ",") != std::string::npos;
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
    // Without a display SDL falls back to a driver that shows nothing; a window there
    // would leave the program running unseen, with no way to close it. Those drivers
    // serve only where they were asked for by name (tests, headless runs).
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && IsInvisibleDriver(driver) && !DriverAskedFor(driver)) {
        if (error) {
            *error = std::string("no display: DISPLAY is not set or cannot be reached and no "
                                 "Wayland display is there (only SDL's ") +
                     driver + " driver could start)";
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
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
    RendererKind kind = ChooseRenderer();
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
    if (!window_ && (flags & SDL_WINDOW_OPENGL) != 0) {
        // No usable GL after all (a render node without a working driver): the
        // picture is drawn without one rather than not at all.
        flags &= ~static_cast<Uint32>(SDL_WINDOW_OPENGL);
        kind = RendererKind::kSoftware;
        window_ = SDL_CreateWindow(options.title.c_str(), x, y, win_w, win_h, flags);
    }
    if (!window_) {
        if (error) *error = std::string("cannot open window: ") + SDL_GetError();
        return false;
    }
    if (!options.full_screen)
        SDL_SetWindowMinimumSize(window_, w / 4 > 0 ? w / 4 : 1, h / 4 > 0 ? h / 4 : 1);
    if (kind == RendererKind::kSoftware) {
        // The window's own buffer; SDL would back it with a GL texture of its own
        // (loading GL after all and creating the window again) unless told not to.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        if (SDL_GetWindowSurface(window_) == nullptr) {
            if (error) *error = std::string("cannot draw into the window: ") + SDL_GetError();
            Close();
            return false;
        }
        surface_path_ = true;
        picture_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    } else {
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_) {
            // A GPU takes the 16-bit pixels as they are; SDL's software renderer
            // scales quickly only between surfaces of the window's 32-bit format.
            SDL_RendererInfo info;
            const bool soft = SDL_GetRendererInfo(renderer_, &info) == 0 &&
                              (info.flags & SDL_RENDERER_SOFTWARE) != 0;
            texture_format_ = soft ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_RGB565;
            texture_ =
                SDL_CreateTexture(renderer_, texture_format_, SDL_TEXTUREACCESS_STREAMING, w, h);
        }
        if (!renderer_ || !texture_) {
            if (error) *error = std::string("cannot create renderer: ") + SDL_GetError();
            Close();
            return false;
        }
    }
    texture_filled_ = false;
    filter_.Invalidate();
    UpdateFit();
    ShowSystemPointer(options.show_system_pointer);
    Draw();
    return true;
}

void SdlDisplay::UpdateFit() {
    if (!window_) return;
    int out_w = 0, out_h = 0;
    if (surface_path_) {
        if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
            out_w = surface->w;
            out_h = surface->h;
        }
    } else if (renderer_) {
        SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    }
    output_fit_ = FitPicture(out_w, out_h, options_.logical_width, options_.logical_height);
    int win_w = 0, win_h = 0;
    SDL_GetWindowSize(window_, &win_w, &win_h);
    window_fit_ = FitPicture(win_w, win_h, options_.logical_width, options_.logical_height);
    if (surface_path_) {
        scaler_.Configure(output_fit_, scale_filter_);
        return;
    }
    const bool sharp = output_fit_.whole_scale || scale_filter_ == ScaleFilter::kSharp;
    SDL_SetTextureScaleMode(texture_, sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

void SdlDisplay::Draw() {
    if (surface_path_) {
        DrawToWindowSurface(true);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (texture_filled_) {
        const SDL_Rect dst{output_fit_.x, output_fit_.y, output_fit_.w, output_fit_.h};
        SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    }
    SDL_RenderPresent(renderer_);
}

namespace {

bool IsXrgb8888(const SDL_PixelFormat* format) {
    return format->BytesPerPixel == 4 && format->Rmask == 0xFF0000u &&
           format->Gmask == 0x00FF00u && format->Bmask == 0x0000FFu;
}

}  // namespace

bool SdlDisplay::DrawToWindowSurface(bool whole) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return false;
    if (surface != last_window_surface_ || surface->w != last_surface_w_ ||
        surface->h != last_surface_h_) {
        // A new buffer (the window was resized or recreated) holds nothing yet.
        last_window_surface_ = surface;
        last_surface_w_ = surface->w;
        last_surface_h_ = surface->h;
        UpdateFit();
        whole = true;
    }
    const int w = options_.logical_width;
    sent_.clear();
    if (whole) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        if (!texture_filled_) {
            SDL_UpdateWindowSurface(window_);
            return true;
        }
    }
    const bool direct = IsXrgb8888(surface->format);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const auto draw = [&](const Rect& area) {
        const Rect a = scaler_.Clip(area);
        if (a.Empty()) return;
        auto* base = static_cast<std::uint8_t*>(surface->pixels);
        const int pitch = surface->pitch;
        if (direct) {
            auto* out = reinterpret_cast<std::uint32_t*>(
                base + static_cast<std::ptrdiff_t>(a.y) * pitch + a.x * 4);
            scaler_.Draw(picture_.data(), w, a, out, pitch / 4);
        } else {
            scratch_.resize(static_cast<std::size_t>(a.w) * static_cast<std::size_t>(a.h));
            scaler_.Draw(picture_.data(), w, a, scratch_.data(), a.w);
            SDL_ConvertPixels(a.w, a.h, SDL_PIXELFORMAT_RGB888, scratch_.data(), a.w * 4,
                              surface->format->format,
                              base + static_cast<std::ptrdiff_t>(a.y) * pitch +
                                  a.x * surface->format->BytesPerPixel,
                              pitch);
        }
        sent_.push_back(SDL_Rect{a.x, a.y, a.w, a.h});
        pixels_sent_ += static_cast<std::uint64_t>(a.w) * static_cast<std::uint64_t>(a.h);
    };
    if (whole) {
        draw(Rect{output_fit_.x, output_fit_.y, output_fit_.w, output_fit_.h});
    } else {
        for (const Rect& changed : filter_.changed()) draw(scaler_.OutputArea(changed));
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (whole) {
        SDL_UpdateWindowSurface(window_);
    } else if (!sent_.empty()) {
        SDL_UpdateWindowSurfaceRects(window_, sent_.data(), static_cast<int>(sent_.size()));
    }
    return true;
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
    surface_path_ = false;
    last_window_surface_ = nullptr;
    last_surface_w_ = last_surface_h_ = 0;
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
    if (!filter_.ShouldPresent(*source)) return;
    if (surface_path_) {
        for (const Rect& changed : filter_.changed()) WidenToXrgb(*source, changed, picture_.data(), w);
        texture_filled_ = true;
        // Rows that did not reach the window are sent again with the next frame.
        if (!DrawToWindowSurface(false)) filter_.Invalidate();
    } else {
        const bool uploaded = UploadChanges(filter_, [this, source](const Rect& changed) {
            const SDL_Rect rect{changed.x, changed.y, changed.w, changed.h};
            const std::uint16_t* pixels = source->row(changed.y) + changed.x;
            if (texture_format_ == SDL_PIXELFORMAT_RGB565) {
                return SDL_UpdateTexture(texture_, &rect, pixels, source->stride() * 2) == 0;
            }
            void* locked = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(texture_, &rect, &locked, &pitch) != 0) return false;
            SDL_ConvertPixels(changed.w, changed.h, SDL_PIXELFORMAT_RGB565, pixels,
                              source->stride() * 2, texture_format_, locked, pitch);
            SDL_UnlockTexture(texture_);
            return true;
        });
        if (!uploaded) return;
        texture_filled_ = true;
        Draw();
    }
    if (after_first_) {
        std::function<void()> work = std::move(after_first_);
        after_first_ = nullptr;
        work();
    }
}

std::string SdlDisplay::RendererName() const {
    if (window_ && surface_path_) return "window surface";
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
