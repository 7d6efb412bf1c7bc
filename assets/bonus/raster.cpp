/*
 * Evaluates shapes given as signed distance functions at pixel centres and turns them into
 * anti-aliased coverage on a float RGBA Layer. A Transform places each shape. Fill maps each layer
 * pixel back into local units with ToLocal, evaluates the distance there and multiplies it by
 * Scale to return to pixels, so coverage depends only on distance in pixels. Blend composites
 * every painted pixel with the "over" rule on straight (non-premultiplied) colour. Once drawing is
 * done, Flatten reduces the layer to an 8-bit Picture, either over a background or with a colour
 * key, and WriteBmp stores that picture.
 */
#include "assets/bonus/raster.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace bonus_assets {
namespace {

constexpr float kPi = 3.14159265358979f;

float Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}
Vec Sub(Vec a, Vec b) {
    return Vec{a.x - b.x, a.y - b.y};
}
float Length(Vec a) {
    return std::sqrt(Dot(a, a));
}

// Clamps to 0..1 before scaling so out-of-range floats saturate; lround rounds to nearest, e.g.
// 0.5 gives 127.5 and so 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Rgb Mix(Rgb a, Rgb b, float t) {
    return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Reads 0xRRGGBB, one byte per channel scaled to 0..1; bits above the low 24 are ignored.
Rgb Hex(std::uint32_t rgb) {
    return Rgb{((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
}

// Builds the matrix scale times rotation times M, where M negates local x when mirror is set; the
// mirror sign only touches a and d, the entries that multiply local x.
Transform Transform::Make(float dx, float dy, float scale, float angle_deg, bool mirror) {
    const float rad = angle_deg * kPi / 180.0f;
    const float cs = std::cos(rad) * scale;
    const float sn = std::sin(rad) * scale;
    const float m = mirror ? -1.0f : 1.0f;
    Transform t;
    t.a = cs * m;
    t.b = -sn;
    t.c = dx;
    t.d = sn * m;
    t.e = cs;
    t.f = dy;
    return t;
}

Vec Transform::ToLayer(Vec p) const {
    return Vec{a * p.x + b * p.y + c, d * p.x + e * p.y + f};
}

// Removes the offset, then inverts the 2x2 part by its adjugate over the determinant. For a Make
// transform the determinant is plus or minus scale squared, so this needs a nonzero scale.
Vec Transform::ToLocal(Vec p) const {
    const float det = a * e - b * d;
    const float x = p.x - c;
    const float y = p.y - f;
    return Vec{(e * x - b * y) / det, (-d * x + a * y) / det};
}

// For a Make transform the determinant is the mirror sign times scale squared, e.g. scale 3
// mirrored gives -9, and fabs plus sqrt recover 3. This is the factor that turns local distances
// into layer pixels.
float Transform::Scale() const {
    return std::sqrt(std::fabs(a * e - b * d));
}

// Composes the matrices as outer times this: this transform's offset (c, f) is carried through
// outer's linear part before outer's own offset is added.
Transform Transform::Then(const Transform& o) const {
    Transform t;
    t.a = o.a * a + o.b * d;
    t.b = o.a * b + o.b * e;
    t.c = o.a * c + o.b * f + o.c;
    t.d = o.d * a + o.e * d;
    t.e = o.d * b + o.e * e;
    t.f = o.d * c + o.e * f + o.f;
    return t;
}

Sdf Circle(Vec c, float r) {
    return [=](Vec p) { return Length(Sub(p, c)) - r; };
}

// The point is rotated by the negative angle into the ellipse's own axes before measuring.
Sdf Ellipse(Vec c, float rx, float ry, float angle_deg) {
    const float rad = -angle_deg * kPi / 180.0f;
    const float cs = std::cos(rad);
    const float sn = std::sin(rad);
    return [=](Vec p) {
        const Vec q = Sub(p, c);
        const Vec l{q.x * cs - q.y * sn, q.x * sn + q.y * cs};
        // A close approximation of the distance to an ellipse.
        const float k0 = Length(Vec{l.x / rx, l.y / ry});
        const float k1 = Length(Vec{l.x / (rx * rx), l.y / (ry * ry)});
        // At the centre k1 is zero; returning minus the smaller radius avoids dividing by it and
        // keeps the value negative there.
        if (k1 < 1e-6f) return -std::min(rx, ry);
        return k0 * (k0 - 1.0f) / k1;
    };
}

// h is where p projects onto segment a-b, clamped to its ends, so the result is the distance to
// the nearest segment point minus r; when a equals b, h stays 0 and the capsule is a circle about
// a.
Sdf Capsule(Vec a, Vec b, float r) {
    return [=](Vec p) {
        const Vec pa = Sub(p, a);
        const Vec ba = Sub(b, a);
        const float len2 = Dot(ba, ba);
        const float h = len2 > 0 ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
        return Length(Vec{pa.x - ba.x * h, pa.y - ba.y * h}) - r;
    };
}

// Needs at least one vertex. Each edge runs from a vertex to the previous one, and j starts at the
// last vertex so the closing edge is included.
Sdf Polygon(std::vector<Vec> v) {
    return [v = std::move(v)](Vec p) {
        // d tracks the smallest squared distance to any edge; the square root is taken once at the
        // end.
        float d = Dot(Sub(p, v[0]), Sub(p, v[0]));
        float s = 1.0f;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const Vec e = Sub(v[j], v[i]);
            const Vec w = Sub(p, v[i]);
            const float h = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
            const Vec b{w.x - e.x * h, w.y - e.y * h};
            d = std::min(d, Dot(b, b));
            // The three conditions detect this edge crossing the horizontal line through p on one
            // side. Each crossing flips s, so an odd count leaves s negative and marks p as
            // inside.
            const bool c1 = p.y >= v[i].y;
            const bool c2 = p.y < v[j].y;
            const bool c3 = e.x * w.y > e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}

// Shrinks the box by radius, measures to that sharp box and subtracts radius, which rounds the
// corners. Example: centre (0,0), half sizes 10 and 5, radius 2, p = (12,0): qx = 4, qy = -3,
// outside = 4, the inside term is 0, so the result is 2, two units right of the edge at x = 10.
Sdf RoundRect(Vec c, float half_w, float half_h, float radius) {
    return [=](Vec p) {
        const float qx = std::fabs(p.x - c.x) - half_w + radius;
        const float qy = std::fabs(p.y - c.y) - half_h + radius;
        const float outside = Length(Vec{std::max(qx, 0.0f), std::max(qy, 0.0f)});
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

// Min and max keep the boundary and the sign right, but away from the boundary the value can
// differ from the true distance.
Sdf Union(Sdf a, Sdf b) {
    return [=](Vec p) { return std::min(a(p), b(p)); };
}
Sdf Subtract(Sdf a, Sdf b) {
    return [=](Vec p) { return std::max(a(p), -b(p)); };
}
Sdf Intersect(Sdf a, Sdf b) {
    return [=](Vec p) { return std::max(a(p), b(p)); };
}
// Moves the boundary outward by amount in local units; a negative amount shrinks it.
Sdf Grow(Sdf a, float amount) {
    return [=](Vec p) { return a(p) - amount; };
}

Paint Solid(Rgb c) {
    return [=](float, float) { return c; };
}

// t runs from 0 at y0 to 1 at y1 and is clamped, so rows beyond either end keep the end colour; y
// is a layer coordinate, not a local one.
Paint VerticalGradient(float y0, Rgb top, float y1, Rgb bottom) {
    return [=](float, float y) {
        const float t = std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f);
        return Mix(top, bottom, t);
    };
}

// Pixels are value-initialised with all channels 0, so a new layer is fully transparent.
Layer::Layer(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

// Source-over on straight colour: the new alpha is alpha + old alpha * (1 - alpha), and the colour
// is the alpha-weighted sum divided by it. Example: on an empty pixel keep is 0, so the pixel
// becomes c with exactly alpha.
void Layer::Blend(int x, int y, Rgb c, float alpha) {
    if (alpha <= 0) return;
    Pixel& p = At(x, y);
    const float out_a = alpha + p.a * (1 - alpha);
    if (out_a <= 0) return;
    const float keep = p.a * (1 - alpha);
    p.r = (c.r * alpha + p.r * keep) / out_a;
    p.g = (c.g * alpha + p.g * keep) / out_a;
    p.b = (c.b * alpha + p.b * keep) / out_a;
    p.a = out_a;
}

// Opacity multiplies coverage per pixel; the paint is sampled at the layer pixel centre, not in
// local coordinates.
void Layer::Fill(const Sdf& shape, const Paint& paint, const Transform& t, float opacity) {
    const float scale = t.Scale();
    constexpr int kBlock = 8;
    for (int by = 0; by < height_; by += kBlock) {
        for (int bx = 0; bx < width_; bx += kBlock) {
            // Skip blocks far outside the shape (the distance bounds the whole block).
            const Vec centre{bx + kBlock * 0.5f, by + kBlock * 0.5f};
            const float dc = shape(t.ToLocal(centre)) * scale;
            // The pixel centres of an 8-pixel block lie within about 4.95 pixels of the block
            // centre, so a centre distance above 12 leaves every pixel well past the half-pixel
            // end of the coverage ramp.
            if (dc > kBlock * 1.5f) continue;
            // The last block row and column are clipped to the layer edge when the size is not a
            // multiple of 8.
            const int ex = std::min(bx + kBlock, width_);
            const int ey = std::min(by + kBlock, height_);
            for (int y = by; y < ey; ++y) {
                for (int x = bx; x < ex; ++x) {
                    const Vec p{x + 0.5f, y + 0.5f};
                    const float dist = shape(t.ToLocal(p)) * scale;
                    // Coverage ramps over one pixel: a distance of -0.5 or less gives 1, 0 on the
                    // boundary gives 0.5, and +0.5 or more gives 0.
                    const float cover = std::clamp(0.5f - dist, 0.0f, 1.0f);
                    if (cover <= 0) continue;
                    Blend(x, y, paint(p.x, p.y), cover * opacity);
                }
            }
        }
    }
}

void Layer::FillOutlined(const Sdf& shape, const Paint& paint, Rgb outline_colour, float outline,
                         const Transform& t) {
    // The outline width is in layer pixels, so it is divided by Scale into local units before
    // growing. The grown shape goes down first in the outline colour and the shape itself on top,
    // so only the rim shows. Both passes use opacity 1.
    Fill(Grow(shape, outline / t.Scale()), Solid(outline_colour), t);
    Fill(shape, paint, t);
}

// The mask is row-major with mask_w values per row; each value lands at (x0 + x, y0 + y), and
// parts outside the layer are skipped.
void Layer::FillMask(const std::vector<float>& mask, int mask_w, int mask_h, int x0, int y0,
                     const Paint& paint, float opacity) {
    for (int y = 0; y < mask_h; ++y) {
        for (int x = 0; x < mask_w; ++x) {
            const int lx = x0 + x;
            const int ly = y0 + y;
            if (lx < 0 || ly < 0 || lx >= width_ || ly >= height_) continue;
            const float cover = mask[static_cast<std::size_t>(y) * mask_w + x];
            if (cover > 0) Blend(lx, ly, paint(lx + 0.5f, ly + 0.5f), cover * opacity);
        }
    }
}

// Visits every pixel, without Fill's block skipping. Alpha is scaled by 1 - cover, so pixels
// inside reach 0 and edge pixels fade while keeping their colour.
void Layer::Erase(const Sdf& shape, const Transform& t) {
    const float scale = t.Scale();
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float dist = shape(t.ToLocal(Vec{x + 0.5f, y + 0.5f})) * scale;
            const float cover = std::clamp(0.5f - dist, 0.0f, 1.0f);
            At(x, y).a *= (1 - cover);
        }
    }
}

// Each source pixel is blended with its own alpha, so transparent parts of other leave this layer
// unchanged; anything past the edges is clipped.
void Layer::Draw(const Layer& other, int x0, int y0) {
    for (int y = 0; y < other.height_; ++y) {
        for (int x = 0; x < other.width_; ++x) {
            const int lx = x0 + x;
            const int ly = y0 + y;
            if (lx < 0 || ly < 0 || lx >= width_ || ly >= height_) continue;
            const Pixel& p = other.At(x, y);
            Blend(lx, ly, Rgb{p.r, p.g, p.b}, p.a);
        }
    }
}

// A horizontal flip: column x moves to width - 1 - x, with alpha included.
Layer Layer::Mirrored() const {
    Layer out(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) out.At(width_ - 1 - x, y) = At(x, y);
    }
    return out;
}

// Rows are packed without padding, three bytes per pixel in r, g, b order.
void Picture::Set(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    rgb[i] = r;
    rgb[i + 1] = g;
    rgb[i + 2] = b;
}

Picture Flatten(const Layer& layer, Key key, Rgb background) {
    Picture out;
    out.width = layer.width();
    out.height = layer.height();
    out.rgb.assign(static_cast<std::size_t>(out.width) * out.height * 3, 0);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const Layer::Pixel& p = layer.At(x, y);
            // With no key, alpha mixes the straight colour over the background, giving an opaque
            // result.
            if (key == Key::kNone) {
                const Rgb c = Mix(background, Rgb{p.r, p.g, p.b}, p.a);
                out.Set(x, y, ToByte(c.r), ToByte(c.g), ToByte(c.b));
                continue;
            }
            // Below the threshold the pixel becomes pure key colour. Above it, alpha is dropped
            // and the straight colour is used as is, so soft edges turn hard.
            if (p.a < 0.35f) {
                const std::uint8_t k = key == Key::kBlack ? 0 : 255;
                out.Set(x, y, k, k, k);
                continue;
            }
            std::uint8_t r = ToByte(p.r);
            std::uint8_t g = ToByte(p.g);
            std::uint8_t b = ToByte(p.b);
            // RGB565 drops the low bits: keep drawn pixels off the key after that.
            if (key == Key::kBlack && r < 8 && g < 4 && b < 8) {
                r = 16;
                g = 12;
                b = 8;
            }
            // Likewise r >= 248, g >= 252, b >= 248 keep all-ones top bits and would match a white
            // key.
            if (key == Key::kWhite && r >= 248 && g >= 252 && b >= 248) {
                r = 240;
                g = 240;
                b = 236;
            }
            out.Set(x, y, r, g, b);
        }
    }
    return out;
}

void WriteBmp(const std::string& path, const Picture& picture) {
    // Rows are padded to a multiple of 4 bytes: a width of 3 gives 9 bytes, rounded up to 12.
    const int row_bytes = (picture.width * 3 + 3) & ~3;
    const std::uint32_t image_size = static_cast<std::uint32_t>(row_bytes) * picture.height;
    // The 54 bytes are the 14-byte file header plus the 40-byte info header; unset fields such as
    // compression stay zero.
    std::vector<std::uint8_t> bytes(54 + image_size, 0);
    auto put16 = [&](std::size_t at, std::uint32_t v) {
        bytes[at] = v & 0xFF;
        bytes[at + 1] = (v >> 8) & 0xFF;
    };
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    // Fields are little-endian: total file size at offset 2, pixel data offset at 10, header size
    // at 14, then width, height, one plane and 24 bits per pixel.
    put32(2, 54 + image_size);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(picture.width));
    put32(22, static_cast<std::uint32_t>(picture.height));
    put16(26, 1);
    put16(28, 24);
    put32(34, image_size);
    // Offsets 38 and 42 hold the horizontal and vertical resolution in pixels per metre.
    put32(38, 2835);
    put32(42, 2835);
    // A positive height means the rows are stored bottom-up, so picture row y goes to file row
    // height - 1 - y, with each pixel in blue, green, red order.
    for (int y = 0; y < picture.height; ++y) {
        const std::size_t row = 54 + static_cast<std::size_t>(picture.height - 1 - y) * row_bytes;
        for (int x = 0; x < picture.width; ++x) {
            const std::size_t src = (static_cast<std::size_t>(y) * picture.width + x) * 3;
            bytes[row + x * 3] = picture.rgb[src + 2];
            bytes[row + x * 3 + 1] = picture.rgb[src + 1];
            bytes[row + x * 3 + 2] = picture.rgb[src];
        }
    }
    // A stream that fails to open also fails the write, so the check after write covers both
    // cases.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace bonus_assets
