// A small vector painter for the generated pictures: shapes are signed distance
// functions (negative inside), painted with one pixel of anti-aliasing onto an RGBA
// float layer, then flattened to an opaque RGB picture or to a colour-keyed sprite.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bonus_assets {

struct Rgb {
    float r = 0;
    float g = 0;
    float b = 0;
};

Rgb Mix(Rgb a, Rgb b, float t);
Rgb Hex(std::uint32_t rgb);

struct Vec {
    float x = 0;
    float y = 0;
};

// Maps the local coordinates a shape is designed in to layer pixels (an affine
// map without shear: move, rotate, scale uniformly, mirror).
struct Transform {
    // layer = (a * x + b * y + c, d * x + e * y + f)
    float a = 1, b = 0, c = 0;
    float d = 0, e = 1, f = 0;

    // Scale, then rotate (degrees, clockwise on screen), optional mirror of local
    // x before both, then move by (dx, dy).
    static Transform Make(float dx, float dy, float scale = 1, float angle_deg = 0,
                          bool mirror = false);
    Vec ToLayer(Vec p) const;
    Vec ToLocal(Vec p) const;
    // Layer pixels per local unit.
    float Scale() const;
    // This transform applied first, then `outer`.
    Transform Then(const Transform& outer) const;
};

// A shape in local coordinates: signed distance (negative inside).
using Sdf = std::function<float(Vec)>;

Sdf Circle(Vec c, float r);
Sdf Ellipse(Vec c, float rx, float ry, float angle_deg = 0);
Sdf Capsule(Vec a, Vec b, float r);
Sdf Polygon(std::vector<Vec> points);
Sdf RoundRect(Vec c, float half_w, float half_h, float radius);
Sdf Union(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
Sdf Grow(Sdf a, float amount);
Sdf Intersect(Sdf a, Sdf b);

// The colour of a paint at a layer pixel.
using Paint = std::function<Rgb(float x, float y)>;
Paint Solid(Rgb c);
Paint VerticalGradient(float y0, Rgb top, float y1, Rgb bottom);

class Layer {
  public:
    Layer(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Paints the shape (in local coordinates placed by t) over the layer.
    void Fill(const Sdf& shape, const Paint& paint, const Transform& t = {}, float opacity = 1.0f);
    // As Fill, with a dark rim of `outline` pixels drawn first.
    void FillOutlined(const Sdf& shape, const Paint& paint, Rgb outline_colour, float outline,
                      const Transform& t = {});
    // Paints a coverage mask (0..1, width x height of the mask) at (x, y).
    void FillMask(const std::vector<float>& mask, int mask_w, int mask_h, int x, int y,
                  const Paint& paint, float opacity = 1.0f);
    // Makes pixels inside the shape fully transparent (holes).
    void Erase(const Sdf& shape, const Transform& t = {});

    // Pastes another layer at (x, y) (over).
    void Draw(const Layer& other, int x, int y);
    Layer Mirrored() const;

    struct Pixel {
        float r = 0, g = 0, b = 0, a = 0;
    };
    Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Pixel& At(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y) * width_ + x];
    }

  private:
    void Blend(int x, int y, Rgb c, float alpha);
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

// An 8-bit RGB picture, rows top to bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // 3 bytes per pixel

    void Set(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b);
};

enum class Key { kNone, kBlack, kWhite };

// Flattens a layer. kNone: composited over `background`. kBlack / kWhite: pixels
// with less than 35 % cover become exactly the key colour; the others become opaque
// and are kept off the key so that no drawn pixel turns transparent in RGB565.
Picture Flatten(const Layer& layer, Key key, Rgb background = {});

// Writes a 24-bit bottom-up BMP with the plain 40-byte header. Throws on failure.
void WriteBmp(const std::string& path, const Picture& picture);

}  // namespace bonus_assets
