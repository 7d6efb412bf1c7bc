// Reading BMP pictures into surfaces and writing surfaces as PNG (frame dumps).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace k3::platform {

// Returns path itself when it exists; otherwise looks each path component up
// ignoring letter case ("DATA/tile/s1.dat" finds "DATA/TILE/S1.DAT"). Returns an
// empty string when no match exists. A component that matches several entries
// takes the exact match first, then the first in name order.
std::string ResolvePathIgnoringCase(const std::string& path);

// The largest picture the programs load: the biggest sheet is 1495 x 1560. A header
// that declares more, or a file larger than such a picture can be, is refused as
// damaged before anything is decoded or allocated for it.
constexpr long long kMaxBmpSide = 4096;
constexpr long long kMaxBmpPixels = 4096LL * 2048;
constexpr unsigned long long kMaxBmpFileBytes = 4 * kMaxBmpPixels + (1 << 20);

// Loads a BMP file (1/4/8-bit palette, 16, 24 or 32 bits; bottom-up or top-down)
// into out, converted to RGB565 by dropping low bits. The file name is resolved
// with ResolvePathIgnoringCase. On failure returns false, leaves out unchanged and
// puts a one-line reason (naming the file) into *error when error is not null.
bool LoadBmp(const std::string& path, Surface& out, std::string* error = nullptr);
// The same for BMP bytes already in memory (name is only used in the message).
bool LoadBmpFromMemory(const std::vector<std::uint8_t>& bytes, Surface& out,
                       std::string* error = nullptr, const std::string& name = "<memory>");

// Writes the surface as a 24-bit PNG (channels expanded with ExpandRgb565).
// Returns false (and a reason in *error) when the file cannot be written.
bool SavePng(const Surface& surface, const std::string& path, std::string* error = nullptr);

}  // namespace k3::platform
