#include "platform/image_files.h"

#include <SDL.h>
#include <malloc.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "shared/regular_file.h"

namespace k3::platform {
namespace fs = std::filesystem;

// Files from this size on are given back to the system after decoding (see LoadBmp).
constexpr std::size_t kTrimAfterBytes = std::size_t{1} << 20;

namespace {

std::string Lower(std::string s) {
    for (char& ch : s) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return s;
}

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t Le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Checks the header fields that decide how much memory the decoder will ask for,
// so that a damaged file is refused before anything is allocated for it.
bool CheckBmpHeader(const std::vector<std::uint8_t>& bytes, std::string& reason) {
    constexpr std::size_t kFileHeader = 14;
    if (bytes.size() < kFileHeader + 12 || bytes[0] != 'B' || bytes[1] != 'M') {
        reason = "not a BMP file";
        return false;
    }
    const std::uint32_t info_size = Le32(bytes, kFileHeader);
    const std::uint32_t pixel_offset = Le32(bytes, 10);
    long long width = 0, height = 0;
    unsigned bits = 0;
    std::uint32_t compression = 0;
    if (info_size == 12) {  // OS/2 core header
        width = Le16(bytes, kFileHeader + 4);
        height = static_cast<std::int16_t>(Le16(bytes, kFileHeader + 6));
        bits = Le16(bytes, kFileHeader + 10);
    } else if (info_size >= 40 && bytes.size() >= kFileHeader + 40) {
        width = static_cast<std::int32_t>(Le32(bytes, kFileHeader + 4));
        height = static_cast<std::int32_t>(Le32(bytes, kFileHeader + 8));
        bits = Le16(bytes, kFileHeader + 14);
        compression = Le32(bytes, kFileHeader + 16);
    } else {
        reason = "unsupported or damaged BMP header";
        return false;
    }
    if (height < 0) height = -height;
    if (width <= 0 || height <= 0) {
        reason = "BMP size out of range";
        return false;
    }
    // A compressed picture can claim any size in a few bytes; decoding it would cost
    // that much memory and time before anything could fail.
    if (width > kMaxBmpSide || height > kMaxBmpSide || width * height > kMaxBmpPixels) {
        reason = "BMP size " + std::to_string(width) + " x " + std::to_string(height) +
                 " is beyond what the program can use";
        return false;
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        reason = "unsupported BMP bit depth";
        return false;
    }
    const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
    if (uncompressed) {
        const long long row_bytes = ((width * bits + 31) / 32) * 4;
        if (pixel_offset > bytes.size() ||
            static_cast<long long>(bytes.size() - pixel_offset) < row_bytes * height) {
            reason = "BMP file is truncated";
            return false;
        }
    } else if (compression != 1 && compression != 2) {
        reason = "unsupported BMP compression";
        return false;
    }
    return true;
}

// Every picture of the suite is an uncompressed 24-bit BMP (some tools write 32 bits).
// Those are converted here straight into RGB565, row by row, as SDL's conversion
// would (dropping low bits): no decoded copy in 24 or 32 bits and no second
// converted copy is ever held, which halves the peak memory of a large sheet and
// takes a fraction of the time. False (nothing written) for any other form, which
// the general path reads. The header has passed CheckBmpHeader.
bool DecodeUncompressedRgb(const std::vector<std::uint8_t>& bytes, Surface& out) {
    constexpr std::size_t kFileHeader = 14;
    if (bytes.size() < kFileHeader + 40 || Le32(bytes, kFileHeader) < 40) return false;
    const auto width = static_cast<std::int32_t>(Le32(bytes, kFileHeader + 4));
    const auto signed_height = static_cast<std::int32_t>(Le32(bytes, kFileHeader + 8));
    const unsigned bits = Le16(bytes, kFileHeader + 14);
    if (Le32(bytes, kFileHeader + 16) != 0 || (bits != 24 && bits != 32)) return false;
    const int height = signed_height < 0 ? -signed_height : signed_height;
    const std::size_t bytes_per_pixel = bits / 8;
    const std::size_t row_bytes = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    const std::size_t offset = Le32(bytes, 10);
    Surface result(width, height);
    std::uint16_t* pixels = result.pixels();
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up unless the height is negative.
        const int stored = signed_height < 0 ? y : height - 1 - y;
        const std::uint8_t* src =
            bytes.data() + offset + static_cast<std::size_t>(stored) * row_bytes;
        std::uint16_t* dst = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x, src += bytes_per_pixel)
            dst[x] = Rgb565(src[2], src[1], src[0]);
    }
    out = std::move(result);
    return true;
}

}  // namespace

std::string ResolvePathIgnoringCase(const std::string& path) {
    std::error_code ec;
    if (path.empty()) return {};
    if (fs::exists(path, ec)) return path;
    const fs::path p(path);
    fs::path current = p.has_root_path() ? p.root_path() : fs::path(".");
    const bool relative = !p.has_root_path();
    fs::path built = p.has_root_path() ? p.root_path() : fs::path();
    for (const fs::path& part : p.relative_path()) {
        const std::string name = part.string();
        if (name.empty() || name == "." || name == "..") {
            current /= part;
            built /= part;
            continue;
        }
        if (fs::exists(current / part, ec)) {
            current /= part;
            built /= part;
            continue;
        }
        const std::string wanted = Lower(name);
        std::string best;
        for (fs::directory_iterator it(current, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string candidate = it->path().filename().string();
            if (Lower(candidate) == wanted && (best.empty() || candidate < best)) best = candidate;
        }
        if (best.empty()) return {};
        current /= best;
        built /= best;
    }
    (void)relative;
    return built.string();
}

bool LoadBmpFromMemory(const std::vector<std::uint8_t>& bytes, Surface& out, std::string* error,
                       const std::string& name) {
    std::string reason;
    if (!CheckBmpHeader(bytes, reason)) {
        SetError(error, name + ": " + reason);
        return false;
    }
    if (DecodeUncompressedRgb(bytes, out)) return true;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        SetError(error, name + ": " + SDL_GetError());
        return false;
    }
    SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
    if (!loaded) {
        SetError(error, name + ": cannot read BMP (" + SDL_GetError() + ")");
        return false;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB565, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        SetError(error, name + ": cannot convert BMP (" + SDL_GetError() + ")");
        return false;
    }
    Surface result(converted->w, converted->h);
    SDL_LockSurface(converted);
    for (int y = 0; y < converted->h; ++y) {
        const auto* src = reinterpret_cast<const std::uint8_t*>(converted->pixels) +
                          static_cast<std::ptrdiff_t>(y) * converted->pitch;
        std::memcpy(result.row(y), src, static_cast<std::size_t>(converted->w) * 2);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    out = std::move(result);
    return true;
}

bool LoadBmp(const std::string& path, Surface& out, std::string* error) {
    const std::string resolved = ResolvePathIgnoringCase(path);
    if (resolved.empty()) {
        SetError(error, path + ": file not found");
        return false;
    }
    // Whatever the file claims: a device or a FIFO in its place is refused, and no
    // more than the largest usable picture is ever read.
    shared::TFileBytes read = shared::ReadWholeRegularFile(resolved, kMaxBmpFileBytes);
    if (read.Problem == shared::FileProblem::TooLarge) {
        SetError(error, resolved + ": BMP file of more than " + std::to_string(kMaxBmpFileBytes) +
                            " bytes is beyond what the program can use");
        return false;
    }
    if (!read) {
        SetError(error, resolved + ": " + shared::DescribeFileProblem(read.Problem));
        return false;
    }
    const bool loaded = LoadBmpFromMemory(read.Bytes, out, error, resolved);
    // The file's bytes of a large sheet (8 MB for the menu sheet) land in the heap,
    // and freed there they would stay resident for the whole run: they are given
    // back to the system at once.
    if (read.Bytes.size() >= kTrimAfterBytes) {
        read.Bytes = {};
        malloc_trim(0);
    }
    return loaded;
}

bool SavePng(const Surface& surface, const std::string& path, std::string* error) {
    if (surface.empty()) {
        SetError(error, path + ": nothing to write (empty surface)");
        return false;
    }
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(surface.width()) * surface.height() * 3);
    std::size_t at = 0;
    for (int y = 0; y < surface.height(); ++y) {
        const std::uint16_t* row = surface.row(y);
        for (int x = 0; x < surface.width(); ++x) {
            const Rgb c = ExpandRgb565(row[x]);
            rgb[at++] = c.r;
            rgb[at++] = c.g;
            rgb[at++] = c.b;
        }
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface.width());
    image.height = static_cast<png_uint_32>(surface.height());
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
        SetError(error, path + ": cannot write PNG (" + image.message + ")");
        png_image_free(&image);
        return false;
    }
    png_image_free(&image);
    return true;
}

}  // namespace k3::platform
