// The shooter's font.des: any text is read or refused, and what is read stays within
// the limits the drawing relies on.
#include <cstdint>
#include <sstream>
#include <string>

#include "bonusgame/core/bitmap_font.h"
#include "fuzz/targets/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    bonus::BitmapFont font;
    bonus::ReadFontDescription(in, font);
    K3_FUZZ_CHECK(font.glyphs.size() <= static_cast<size_t>(bonus::BitmapFont::kMaxGlyphs));
    if (!font.glyphs.empty()) {
        K3_FUZZ_CHECK(font.width >= 1 && font.width <= 255);
        K3_FUZZ_CHECK(font.height >= 1 && font.height <= 255);
    }
    return 0;
}
