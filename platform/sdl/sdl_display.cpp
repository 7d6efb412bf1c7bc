#include "platform/sdl/sdl_display.h"

#include <cstring>
#include <string>

namespace k3::platform::sdl {
namespace {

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

void SdlDisplay::SetWindowIcon() {
    if (icon_rgba_ == nullptr || icon_size_ <= 0) return;
    // SDL copies the pixels into the window's icon property; the surface only lends them.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon_rgba_), icon_size_,
                                           icon_size_, 32, icon_size_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) return;  // a window without its icon still works
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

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
    const int w = options.logical_width > 0 ? options.logical_width : 1;
    const int h = options.logical_height > 0 ? options.logical_height : 1;
    options_.logical_width = w;
    options_.logical_height = h;

    // The window is created with the flags its painter needs (see DisplayChoice).
    PresentPath path = choice_.path;
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (choice_.gl_window) flags |= SDL_WINDOW_OPENGL;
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
        path = PresentPath::kWindowSurface;
        window_ = SDL_CreateWindow(options.title.c_str(), x, y, win_w, win_h, flags);
    }
    if (!window_) {
        if (error) *error = std::string("cannot open window: ") + SDL_GetError();
        return false;
    }
    if (!options.full_screen)
        SDL_SetWindowMinimumSize(window_, w / 4 > 0 ? w / 4 : 1, h / 4 > 0 ? h / 4 : 1);
    SetWindowIcon();
    painter_ = path == PresentPath::kWindowSurface ? MakeWindowSurfacePainter(choice_.scaling)
                                                   : MakeRendererPainter(choice_.scaling);
    if (!painter_->Attach(window_, w, h, error)) {
        Close();
        return false;
    }
    filter_.Invalidate();
    UpdateFit();
    ShowSystemPointer(options.show_system_pointer);
    painter_->Repaint();
    return true;
}

void SdlDisplay::UpdateFit() {
    if (!window_) return;
    painter_->Refit();
    int win_w = 0, win_h = 0;
    SDL_GetWindowSize(window_, &win_w, &win_h);
    window_fit_ = FitPicture(win_w, win_h, options_.logical_width, options_.logical_height);
}

void SdlDisplay::HandleWindowEvent(const SDL_Event& event) {
    if (!window_ || event.type != SDL_WINDOWEVENT) return;
    if (event.window.windowID != SDL_GetWindowID(window_)) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateFit();
            painter_->Repaint();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
            painter_->Repaint();
            break;
        default:
            break;
    }
}

void SdlDisplay::Close() {
    painter_.reset();  // its renderer goes before the window
    if (window_) SDL_DestroyWindow(window_);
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
    if (!filter_.ShouldPresent(*source)) return;
    if (!painter_->Show(*source, filter_)) return;
    if (after_first_) {
        std::function<void()> work = std::move(after_first_);
        after_first_ = nullptr;
        work();
    }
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
