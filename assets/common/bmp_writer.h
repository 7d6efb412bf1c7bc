// Writes pictures as plain Windows bitmaps: 24 bits per pixel, no compression
// (BI_RGB), rows stored bottom-up and padded to four bytes, 40-byte info header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assets/common/image.h"

namespace k3::assets {

std::vector<std::uint8_t> EncodeBmp24(const Image& image);

// Writes the file through a temporary name and a rename, creating missing parent
// folders, so a failed run never leaves half a file. False (with a reason in *error
// when error is not null) when it cannot be written.
bool WriteBmp24(const std::string& path, const Image& image, std::string* error = nullptr);

}  // namespace k3::assets
