// A small reader for the generated files, written from the BMP header layout (not
// from our writer) so the tests check the format itself: 24-bit BI_RGB, bottom-up.
#pragma once

#include <string>

#include "assets/common/image.h"

namespace k3::assets::pictures::testing {

struct BmpFile {
    bool ok = false;
    std::string error;
    Image image;
};

BmpFile ReadBmp24(const std::string& path);

}  // namespace k3::assets::pictures::testing
