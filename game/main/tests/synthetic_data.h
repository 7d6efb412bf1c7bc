// A complete but tiny program folder for the tests: every picture the game loads, as
// plain BMP files whose regions have known colours, and short silent wave files.
#pragma once

#include <string>
#include <vector>

#include "platform/surface.h"

namespace k3::program::testing {

// Colours of the synthetic pictures (RGB565, exact in a 24-bit BMP).
inline constexpr platform::Colour kBoardColour = 0x2104;   // board picture background
inline constexpr platform::Colour kTopBarColour = 0xF800;  // main menu top bar (lit)
inline constexpr platform::Colour kPanelColour = 0x07E0;   // main menu panel
inline constexpr platform::Colour kGlyphColour = 0xFFE0;   // every font glyph
inline constexpr platform::Colour kMessageBoxColour = 0x001F;
inline constexpr platform::Colour kDigitColour = 0xF81F;
// Stone picture k of a tile sheet (0..71) or special sheet (72..143) has this colour.
platform::Colour StoneColour(int stone);

struct SyntheticDataOptions {
    bool Waves = true;        // DATA/SOUND/sound01..22.wav
    bool AllDesigns = false;  // designs 1..10 and tile sets 1..15 (else only 1)
    bool MenuSheet = true;
    bool DarkTopBar = false;  // the top bar's pixel fails the display check
};

// Writes BMP file of the surface (24 bits, bottom-up); false when it cannot be written.
bool WriteBmp(const platform::Surface& surface, const std::string& path);

// Creates the folder tree below `programDir` (DATA/, DATA/SAVE/ ...).
void WriteSyntheticProgramDir(const std::string& programDir,
                              const SyntheticDataOptions& options = {});

}  // namespace k3::program::testing
