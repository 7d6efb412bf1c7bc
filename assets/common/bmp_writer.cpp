/*
 * EncodeBmp24 builds a complete 24-bit bitmap in memory: the 14-byte file header, the 40-byte info
 * header and the bottom-up pixel rows. WriteBmp24 encodes first, then writes the bytes to a
 * ".part" file next to the target and renames it into place, cleaning up the temporary file on
 * either failure.
 */
#include "assets/common/bmp_writer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace k3::assets {
namespace {

// Bitmap fields are little-endian, so the low byte goes first. Put32 writes the low half and then
// the high half.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const Image& image) {
    const std::uint32_t w = static_cast<std::uint32_t>(image.width());
    const std::uint32_t h = static_cast<std::uint32_t>(image.height());
    // Each row is rounded up to a multiple of 4 bytes: a width of 5 gives 15 bytes, padded to 16.
    const std::uint32_t rowBytes = (w * 3 + 3) & ~3u;
    const std::uint32_t dataSize = rowBytes * h;
    const std::uint32_t headerSize = 14 + 40;
    std::vector<std::uint8_t> out;
    out.reserve(headerSize + dataSize);
    // File header.
    out.push_back('B');
    out.push_back('M');
    Put32(out, headerSize + dataSize);
    // The two reserved 16-bit fields, written together as zero.
    Put32(out, 0);
    Put32(out, headerSize);
    // Info header (BITMAPINFOHEADER).
    Put32(out, 40);
    Put32(out, w);
    Put32(out, h);  // positive height: bottom-up rows
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);  // BI_RGB
    Put32(out, dataSize);
    Put32(out, 2835);  // 72 dpi
    Put32(out, 2835);
    // No palette: colours used and colours important are both 0.
    Put32(out, 0);
    Put32(out, 0);
    // The rows, bottom-up, each padded with zeros to a multiple of 4 bytes.
    out.resize(headerSize + static_cast<std::size_t>(dataSize), 0);
    const std::vector<Colour>& pixels = image.pixels();
    std::uint8_t* row = out.data() + headerSize;
    // The first stored row is the image's bottom row, so y counts down while the write pointer
    // moves forward.
    for (int y = image.height() - 1; y >= 0; --y, row += rowBytes) {
        const Colour* from = pixels.data() + static_cast<std::size_t>(y) * w;
        for (std::uint32_t x = 0; x < w; ++x) {
            // Bitmap pixels are stored blue, green, red.
            row[3 * x] = from[x].b;
            row[3 * x + 1] = from[x].g;
            row[3 * x + 2] = from[x].r;
        }
    }
    return out;
}

bool WriteBmp24(const std::string& path, const Image& image, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    // An error creating folders is not reported here; it surfaces when the file cannot be opened
    // for writing.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::vector<std::uint8_t> bytes = EncodeBmp24(image);
    // The temporary file sits beside the target, so the rename stays within one directory.
    const fs::path temporary = fs::path(path + ".part");
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        if (!file.good()) {
            if (error) *error = "cannot write " + temporary.string();
            fs::remove(temporary, ec);
            return false;
        }
    }
    // The rename replaces an existing file at the target path.
    fs::rename(temporary, target, ec);
    if (ec) {
        if (error) *error = "cannot rename to " + path + ": " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace k3::assets
