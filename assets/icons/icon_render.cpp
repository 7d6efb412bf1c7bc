/*
 * Turns an icon design into pixels and text outputs. Render supersamples each pixel, paints every
 * shape covering a sample in list order with Premultiplied::Over, averages the samples, and
 * divides by coverage to return straight-alpha RGBA. WritePng streams those rows through libpng.
 * ToSvg writes one SVG element per shape with the same canvas coordinates. ToPixelFunction prints
 * the pixels as a C++ array literal.
 */
#include "assets/icons/icon_render.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <sstream>

namespace k3::assets::icons {

namespace {

// Samples per pixel side: small sizes need finer sampling for their few edge pixels.
int SamplesFor(int size) {
    // A 16-pixel icon gets 8 x 8 = 64 samples per pixel and a 256-pixel icon 4 x 4 = 16; the
    // switch is at 64.
    return size >= 64 ? 4 : 8;
}

// Straight-alpha "over" of a colour onto an accumulated premultiplied sample.
struct Premultiplied {
    // r, g and b are premultiplied colour in 0..255 units, and a is coverage in 0..1.
    double r = 0, g = 0, b = 0, a = 0;
    void Over(const Rgba& c) {
        const double alpha = c.a / 255.0;
        r = c.r * alpha + r * (1 - alpha);
        g = c.g * alpha + g * (1 - alpha);
        b = c.b * alpha + b * (1 - alpha);
        // Alpha composites as a + (1 - a) * below, so a translucent shape over an opaque one keeps
        // the sample at full coverage.
        a = alpha + a * (1 - alpha);
    }
};

std::string Hex(const Rgba& c) {
    char text[8];
    // Seven characters plus the terminator fill text[8]; alpha is written separately by Opacity.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

std::string Opacity(const Rgba& c) {
    // Opaque colours need no attribute; alpha 64 writes fill-opacity="0.25098" at the stream's
    // default precision.
    if (c.a == 255) return {};
    std::ostringstream out;
    out << " fill-opacity=\"" << c.a / 255.0 << '"';
    return out.str();
}

}  // namespace

RgbaImage Render(const IconDesign& design, int size) {
    RgbaImage image;
    image.size = size;
    image.pixels.resize(static_cast<size_t>(size) * static_cast<size_t>(size));
    // One pixel spans scale canvas units, for example 4 at size 64.
    const double scale = kCanvas / size;
    const int samples = SamplesFor(size);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Premultiplied sum;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // Samples sit at the cell centres of a samples x samples grid inside the
                    // pixel; with 8 samples the first is 1/16 of a pixel in from the edge.
                    const double x = (px + (sx + 0.5) / samples) * scale;
                    const double y = (py + (sy + 0.5) / samples) * scale;
                    // Each sample starts transparent, so a sample that no shape covers adds zero
                    // to the sum.
                    Premultiplied sample;
                    for (const Shape& shape : design.shapes) {
                        if (Contains(shape, x, y)) sample.Over(shape.colour);
                    }
                    // Samples are summed premultiplied, so transparent samples add no colour and
                    // cannot darken the edge colour.
                    sum.r += sample.r;
                    sum.g += sample.g;
                    sum.b += sample.b;
                    sum.a += sample.a;
                }
            }
            const double n = static_cast<double>(samples) * samples;
            Rgba& out = image.pixels[static_cast<size_t>(py * size + px)];
            const double alpha = sum.a / n;
            auto byte = [](double v) {
                // Clamps to 0..255 and rounds to the nearest byte.
                return static_cast<std::uint8_t>(v <= 0 ? 0 : v >= 255 ? 255 : v + 0.5);
            };
            out.a = byte(alpha * 255);
            // Dividing by alpha undoes the premultiplication: a lone white veil of alpha 64/255
            // sums to r = 255 * 0.251 and comes back as 255. Fully transparent pixels keep r, g
            // and b at 0.
            if (alpha > 0) {
                out.r = byte(sum.r / n / alpha);
                out.g = byte(sum.g / n / alpha);
                out.b = byte(sum.b / n / alpha);
            }
        }
    }
    return image;
}

bool WritePng(const RgbaImage& image, const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = path + ": " + why;
        return false;
    };
    // The unique_ptr closes the file on every return path, including the one after the longjmp
    // below.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return fail("cannot be created");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        return fail("out of memory");
    }
    // libpng reports errors by a longjmp back to this point; the structs are freed there and false
    // is returned.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return fail("write failed");
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.size),
                 static_cast<png_uint_32>(image.size), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.size; ++y) {
        // Each row is read straight from the Rgba vector as size * 4 bytes in r, g, b, a order,
        // which is what PNG_COLOR_TYPE_RGBA expects.
        png_write_row(png, reinterpret_cast<png_const_bytep>(
                               &image.pixels[static_cast<size_t>(y * image.size)]));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Flushing reports buffered write errors while the file is still open, since the result of
    // fclose is not checked.
    if (std::fflush(file.get()) != 0) return fail("write failed");
    return true;
}

std::string ToSvg(const IconDesign& design) {
    std::ostringstream out;
    // The 256 view box equals kCanvas, so shape coordinates are written without scaling.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 256 256\">\n";
    for (const Shape& s : design.shapes) {
        const std::string fill = "fill=\"" + Hex(s.colour) + "\"" + Opacity(s.colour);
        switch (s.kind) {
            case ShapeKind::RoundRect:
                out << "  <rect x=\"" << s.x << "\" y=\"" << s.y << "\" width=\"" << s.w
                    << "\" height=\"" << s.h << "\" rx=\"" << s.radius << "\" " << fill << "/>\n";
                break;
            case ShapeKind::Circle:
                out << "  <circle cx=\"" << s.x << "\" cy=\"" << s.y << "\" r=\"" << s.radius
                    << "\" " << fill << "/>\n";
                break;
            case ShapeKind::Ring:
                // A ring becomes a stroked circle whose stroke is centred on the radius with width
                // w, matching the test in Contains.
                out << "  <circle cx=\"" << s.x << "\" cy=\"" << s.y << "\" r=\"" << s.radius
                    << "\" fill=\"none\" stroke=\"" << Hex(s.colour) << "\" stroke-width=\"" << s.w
                    << "\"/>\n";
                break;
            case ShapeKind::Polygon: {
                out << "  <polygon points=\"";
                for (size_t i = 0; i < s.points.size(); ++i) {
                    out << (i ? " " : "") << s.points[i].x << ',' << s.points[i].y;
                }
                // The evenodd rule matches the crossing-count test that Contains uses for
                // polygons.
                out << "\" fill-rule=\"evenodd\" " << fill << "/>\n";
                break;
            }
        }
    }
    out << "</svg>\n";
    return out.str();
}

std::string ToPixelFunction(const RgbaImage& image, const std::string& function) {
    std::ostringstream out;
    out << "identity::IconPixels " << function << "() {\n"
        << "    static const std::uint8_t kPixels[] = {";
    size_t n = 0;
    for (const Rgba& p : image.pixels) {
        for (const std::uint8_t v : {p.r, p.g, p.b, p.a}) {
            // Sixteen values go on each line, and every byte is written as an integer followed by
            // a comma, the last one included.
            out << (n % 16 == 0 ? "\n        " : " ") << static_cast<int>(v) << ',';
            ++n;
        }
    }
    out << "\n    };\n"
        << "    return identity::IconPixels{" << image.size << ", kPixels};\n"
        << "}\n";
    return out.str();
}

}  // namespace k3::assets::icons
