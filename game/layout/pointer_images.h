// The game's own mouse pointer: 14 pictures of 22 x 22 pixels built into the program.
// Picture 0 ("schatten") is the pointer's shadow with white as its transparent colour;
// pictures 1 to 13 are the animation frames with black as their transparent colour.
#pragma once

#include <array>
#include <cstdint>

namespace k3::layout::pointer {

constexpr int Size = 22;
constexpr int PictureCount = 14;
constexpr int ShadowPicture = 0;
constexpr int FirstFrame = 1;
constexpr int LastFrame = 13;
constexpr std::uint16_t BlackKey = 0x0000;
constexpr std::uint16_t WhiteKey = 0xFFFF;
// Where the shadow is drawn relative to the pointer position.
constexpr int ShadowOffsetX = 1;
constexpr int ShadowOffsetY = 8;

struct PointerPicture {
    const char* name;         // "schatten", "1" .. "7", or "" for the later frames
    std::uint16_t colourKey;  // RGB565 value that is not drawn
    std::array<std::uint16_t, Size * Size> pixels;  // RGB565, row by row from the top
};

// All 14 pictures, drawn once on first use (the hot spot is the top-left pixel).
const std::array<PointerPicture, PictureCount>& PointerPictures();

}  // namespace k3::layout::pointer
