// The shooter's pictures as loaded surfaces with their colour keys.
#pragma once

#include <array>
#include <string>

#include "bonusgame/core/screen_texts.h"
#include "shared/bonus_sheets.h"
#include "platform/surface.h"

namespace bonus {

class SpriteBank {
  public:
    // Loads every picture of the table in its order. In English a picture with an
    // English form takes that form when it can be read, else its own file (a folder
    // without data/en/ shows the German pictures). Stops at the first picture that
    // cannot be loaded and returns false with a message naming it.
    bool LoadAll(TextLanguage language, std::string* error);

    const k3::platform::Surface& Get(Sheet sheet) const { return surfaces_[Index(sheet)]; }
    // The pixel value that is transparent in a keyed copy of the sheet.
    k3::platform::Colour KeyOf(Sheet sheet) const;
    // True when the pixel has the sheet's key colour, or lies outside the sheet.
    bool IsTransparentPixel(Sheet sheet, int x, int y) const;

  private:
    static int Index(Sheet sheet) { return static_cast<int>(sheet); }
    std::array<k3::platform::Surface, kSheetCount> surfaces_;
};

}  // namespace bonus
