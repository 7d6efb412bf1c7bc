/*
 * Loads each sheet of the picture table into its own surface, indexed by the Sheet value, and
 * answers colour-key queries on them; LoadAll fills the surfaces the other methods read.
 */
#include "bonusgame/app/sprite_bank.h"

#include "platform/image_files.h"

namespace bonus {

bool SpriteBank::LoadAll(TextLanguage language, std::string* error) {
    for (const SheetFile& file : kSheetFiles) {
        // A failed English read is not reported: it falls through to the sheet's own file, and
        // that file's reason is the one shown.
        if (language == TextLanguage::kEnglish && HasEnglishForm(file.sheet) &&
            k3::platform::LoadBmp(EnglishFormPath(file), surfaces_[Index(file.sheet)])) {
            continue;
        }
        std::string reason;
        if (!k3::platform::LoadBmp(file.path, surfaces_[Index(file.sheet)], &reason)) {
            if (error) *error = "A picture of the game cannot be loaded: " + reason;
            return false;
        }
    }
    return true;
}

k3::platform::Colour SpriteBank::KeyOf(Sheet sheet) const {
    return SheetInfo(sheet).key == ColourKey::kWhite ? k3::platform::kWhite : k3::platform::kBlack;
}

bool SpriteBank::IsTransparentPixel(Sheet sheet, int x, int y) const {
    const k3::platform::Surface& surface = Get(sheet);
    if (x < 0 || y < 0 || x >= surface.width() || y >= surface.height()) return true;
    return surface.GetPixel(x, y) == KeyOf(sheet);
}

}  // namespace bonus
