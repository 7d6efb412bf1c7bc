// The renderer path: SDL's renderer (accelerated with a GPU, else its software one)
// draws a streaming texture that is fed only the changed rows of each frame.
#include "platform/sdl/window_painter.h"

namespace k3::platform::sdl {
namespace {

// Attach must succeed before Refit, Show or Repaint, since those use renderer_ and texture_
// without checking them; Refit must also run before the first Show, or the picture is drawn into
// an empty rectangle.
class RendererPainter : public WindowPainter {
  public:
    explicit RendererPainter(ScaleFilter scaling) : scaling_(scaling) {}
    ~RendererPainter() override {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
    }
    RendererPainter(const RendererPainter&) = delete;
    RendererPainter& operator=(const RendererPainter&) = delete;

    bool Attach(SDL_Window* window, int w, int h, std::string* error) override {
        width_ = w;
        height_ = h;
        // The default, usually accelerated, renderer is tried first; SDL's software renderer is
        // the fallback.
        renderer_ = SDL_CreateRenderer(window, -1, 0);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_) {
            // A GPU takes the 16-bit pixels as they are; SDL's software renderer
            // scales quickly only between surfaces of the window's 32-bit format.
            SDL_RendererInfo info;
            // If the renderer info cannot be read, soft stays false and the texture keeps the
            // 16-bit format.
            const bool soft = SDL_GetRendererInfo(renderer_, &info) == 0 &&
                              (info.flags & SDL_RENDERER_SOFTWARE) != 0;
            texture_format_ = soft ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_RGB565;
            texture_ =
                SDL_CreateTexture(renderer_, texture_format_, SDL_TEXTUREACCESS_STREAMING, w, h);
        }
        // A renderer created without a texture stays in renderer_ and is freed by the destructor.
        if (!renderer_ || !texture_) {
            if (error) *error = std::string("cannot create renderer: ") + SDL_GetError();
            return false;
        }
        return true;
    }

    // Example: a 1920 x 1080 output and an 800 x 600 picture fill the height, giving 1440 x 1080
    // at x = 240. 1440 is not a multiple of 800, so this is linear filtering unless sharp was
    // chosen.
    void Refit() override {
        int out_w = 0, out_h = 0;
        SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
        output_fit_ = FitPicture(out_w, out_h, width_, height_);
        const bool sharp = output_fit_.whole_scale || scaling_ == ScaleFilter::kSharp;
        SDL_SetTextureScaleMode(texture_, sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }

    bool Show(const Surface& frame, PresentFilter& filter) override {
        // Each changed rectangle is uploaded on its own. If the upload reports failure, nothing is
        // presented and filled_ keeps its old value.
        const bool uploaded = UploadChanges(filter, [this, &frame](const Rect& changed) {
            const SDL_Rect rect{changed.x, changed.y, changed.w, changed.h};
            const std::uint16_t* pixels = frame.row(changed.y) + changed.x;
            if (texture_format_ == SDL_PIXELFORMAT_RGB565) {
                // The frame's stride counts 16-bit pixels, so it is doubled to give the byte
                // pitch.
                return SDL_UpdateTexture(texture_, &rect, pixels, frame.stride() * 2) == 0;
            }
            // A 32-bit texture cannot take the frame's pixels as they are, so the locked area
            // receives them converted from RGB565.
            void* locked = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(texture_, &rect, &locked, &pitch) != 0) return false;
            SDL_ConvertPixels(changed.w, changed.h, SDL_PIXELFORMAT_RGB565, pixels,
                              frame.stride() * 2, texture_format_, locked, pitch);
            SDL_UnlockTexture(texture_);
            return true;
        });
        if (!uploaded) return false;
        filled_ = true;
        Repaint();
        return true;
    }

    // The whole output is cleared to black, which draws the bars. The texture is copied only after
    // a frame has filled it, so an early repaint shows plain black.
    void Repaint() override {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        if (filled_) {
            const SDL_Rect dst{output_fit_.x, output_fit_.y, output_fit_.w, output_fit_.h};
            SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
        }
        SDL_RenderPresent(renderer_);
    }

    std::string Name() const override {
        SDL_RendererInfo info;
        if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return {};
        return info.name ? info.name : "";
    }
    std::uint64_t PixelsSent() const override { return 0; }

  private:
    ScaleFilter scaling_;
    int width_ = 0;
    int height_ = 0;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    Uint32 texture_format_ = SDL_PIXELFORMAT_RGB565;
    ScreenFit output_fit_;  // in renderer output pixels
    bool filled_ = false;   // the texture holds a frame
};

}  // namespace

std::unique_ptr<WindowPainter> MakeRendererPainter(ScaleFilter scaling) {
    return std::make_unique<RendererPainter>(scaling);
}

}  // namespace k3::platform::sdl
