/*
 * Reads a BMP file into an Image, accepting only 24-bit uncompressed files with a 54-byte header
 * and positive width and height. Any other file, a missing file or a size mismatch leaves ok false
 * and puts a message naming the path in error.
 */
#include "assets/pictures/tests/bmp_reader.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace k3::assets::pictures::testing {
namespace {

// Little-endian read. The top byte is widened to 32 bits first, since shifting a promoted int by
// 24 could reach its sign bit.
std::uint32_t U32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}
std::uint16_t U16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

}  // namespace

BmpFile ReadBmp24(const std::string& path) {
    BmpFile out;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        out.error = "missing " + path;
        return out;
    }
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(file)), {});
    // 54 bytes is the 14-byte file header plus the 40-byte info header.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
        out.error = "not a BMP file: " + path;
        return out;
    }
    const std::uint32_t fileSize = U32(b, 2), offset = U32(b, 10), infoSize = U32(b, 14);
    const std::int32_t width = static_cast<std::int32_t>(U32(b, 18));
    const std::int32_t height = static_cast<std::int32_t>(U32(b, 22));
    const std::uint16_t planes = U16(b, 26), bits = U16(b, 28);
    const std::uint32_t compression = U32(b, 30);
    if (fileSize != b.size() || offset != 54 || infoSize != 40 || planes != 1 || bits != 24 ||
        compression != 0 || width <= 0 || height <= 0) {
        out.error = "unexpected header in " + path;
        return out;
    }
    // Each row is padded to a multiple of 4 bytes, so width 5 gives 15 bytes, rounded up to 16.
    const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    if (b.size() != offset + row * static_cast<std::size_t>(height)) {
        out.error = "wrong data size in " + path;
        return out;
    }
    out.image = Image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows are stored bottom-up, so y = 0 reads the last stored row.
            const std::size_t at = offset + static_cast<std::size_t>(height - 1 - y) * row +
                                   static_cast<std::size_t>(x) * 3;
            // Each pixel is stored as blue, green, red.
            out.image.Set(x, y, Colour{b[at + 2], b[at + 1], b[at]});
        }
    out.ok = true;
    return out;
}

}  // namespace k3::assets::pictures::testing
