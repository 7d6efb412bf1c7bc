// The window-surface path: the frame is widened to 32 bits as it changes, and only the
// output rectangles covering its changed parts are scaled (PictureScaler) straight into
// the window's own buffer and sent to the screen.
#include <vector>

#include "platform/picture_scaler.h"
#include "platform/sdl/window_painter.h"

namespace k3::platform::sdl {
namespace {

bool IsXrgb8888(const SDL_PixelFormat* format) {
    return format->BytesPerPixel == 4 && format->Rmask == 0xFF0000u && format->Gmask == 0x00FF00u &&
           format->Bmask == 0x0000FFu;
}

class WindowSurfacePainter : public WindowPainter {
  public:
    explicit WindowSurfacePainter(ScaleFilter scaling) : scaling_(scaling) {}

    bool Attach(SDL_Window* window, int w, int h, std::string* error) override {
        window_ = window;
        width_ = w;
        // SDL would back the window's buffer with a GL texture of its own (loading GL
        // after all and creating the window again) unless told not to.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        if (SDL_GetWindowSurface(window_) == nullptr) {
            if (error) *error = std::string("cannot draw into the window: ") + SDL_GetError();
            return false;
        }
        picture_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
        height_ = h;
        return true;
    }

    void Refit() override {
        int out_w = 0, out_h = 0;
        if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
            out_w = surface->w;
            out_h = surface->h;
        }
        output_fit_ = FitPicture(out_w, out_h, width_, height_);
        scaler_.Configure(output_fit_, scaling_);
    }

    bool Show(const Surface& frame, PresentFilter& filter) override {
        for (const Rect& changed : filter.changed())
            WidenToXrgb(frame, changed, picture_.data(), width_);
        filled_ = true;
        // Rows that did not reach the window are sent again with the next frame.
        if (!Send(&filter.changed())) filter.Invalidate();
        return true;
    }

    void Repaint() override { Send(nullptr); }

    std::string Name() const override { return "window surface"; }
    std::uint64_t PixelsSent() const override { return pixels_sent_; }

  private:
    // Scales the given parts of the frame (all of it when null) into the window and
    // sends them to the screen. False when the window's buffer could not be had or
    // locked (nothing was sent).
    bool Send(const std::vector<Rect>* changed);

    ScaleFilter scaling_;
    SDL_Window* window_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool filled_ = false;  // a frame was taken
    std::vector<std::uint32_t> picture_;  // the frame widened to 32 bits
    ScreenFit output_fit_;
    PictureScaler scaler_;
    SDL_Surface* last_surface_ = nullptr;
    int last_surface_w_ = 0;
    int last_surface_h_ = 0;
    std::vector<std::uint32_t> scratch_;  // for window surfaces of another format
    std::vector<SDL_Rect> sent_;
    std::uint64_t pixels_sent_ = 0;
};

bool WindowSurfacePainter::Send(const std::vector<Rect>* changed) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return false;
    bool whole = changed == nullptr;
    if (surface != last_surface_ || surface->w != last_surface_w_ ||
        surface->h != last_surface_h_) {
        // A new buffer (the window was resized or recreated) holds nothing yet.
        last_surface_ = surface;
        last_surface_w_ = surface->w;
        last_surface_h_ = surface->h;
        Refit();
        whole = true;
    }
    sent_.clear();
    if (whole) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        if (!filled_) {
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
            scaler_.Draw(picture_.data(), width_, a, out, pitch / 4);
        } else {
            scratch_.resize(static_cast<std::size_t>(a.w) * static_cast<std::size_t>(a.h));
            scaler_.Draw(picture_.data(), width_, a, scratch_.data(), a.w);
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
        for (const Rect& part : *changed) draw(scaler_.OutputArea(part));
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (whole) {
        SDL_UpdateWindowSurface(window_);
    } else if (!sent_.empty()) {
        SDL_UpdateWindowSurfaceRects(window_, sent_.data(), static_cast<int>(sent_.size()));
    }
    return true;
}

}  // namespace

std::unique_ptr<WindowPainter> MakeWindowSurfacePainter(ScaleFilter scaling) {
    return std::make_unique<WindowSurfacePainter>(scaling);
}

}  // namespace k3::platform::sdl
