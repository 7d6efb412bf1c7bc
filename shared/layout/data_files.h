// Picture files of the game below the program folder, their English forms, the cutting of
// stone pictures from the tile sheets, and the names of the board designs and tile sets.
#pragma once

#include <array>
#include <string>

#include "shared/geometry.h"

namespace k3::layout {
using geometry::Intersection;
using geometry::Point;
using geometry::Rect;
}  // namespace k3::layout

namespace k3::layout::files {

// Names relative to the program folder, with their exact letter cases.
constexpr const char* MenuSheet = "DATA/Menu.dat";
constexpr const char* OptionSheet = "DATA/Option.dat";
constexpr const char* SpecialSheet = "DATA/SPECIAL.DAT";
constexpr const char* SpecialSheet2 = "DATA/SPECIAL2.DAT";
inline std::string BoardFile(int design) {
    return "DATA/BOARD/B" + std::to_string(design) + ".DAT";
}
inline std::string TileFile(int set) {
    return "DATA/TILE/S" + std::to_string(set) + ".DAT";
}
inline std::string LogoFile(int logo) {
    return "DATA/LOGO/L" + std::to_string(logo) + ".DAT";
}
inline std::string BoardPreviewFile(int design) {
    return "DATA/preview/pb" + std::to_string(design) + ".dat";
}
inline std::string TileSetPreviewFile(int set) {
    return "DATA/preview/ps" + std::to_string(set) + ".dat";
}

// The English forms of the pictures that carry words (the two sheets, the board designs,
// the logos whose design name differs in English) have the names of their Dutch files,
// one folder deeper: "DATA/en/Menu.dat". A name outside DATA/ has no English form and is
// returned as it is.
constexpr const char* EnglishFolder = "DATA/en/";
inline std::string EnglishForm(const std::string& name) {
    const std::string data = "DATA/";
    return name.rfind(data, 0) == 0 ? EnglishFolder + name.substr(data.size()) : name;
}

// Tile sets 9 to 13 take their stars, joker and special stones from SPECIAL2.DAT.
constexpr bool UsesSecondSpecialSheet(int tileSet) {
    return tileSet >= 9 && tileSet <= 13;
}
inline const char* SpecialSheetFor(int tileSet) {
    return UsesSecondSpecialSheet(tileSet) ? SpecialSheet2 : SpecialSheet;
}

// ---- Stone pictures ---------------------------------------------------------------------
constexpr int SheetColumns = 12;
constexpr int SheetRows = 6;
constexpr int CellSize = 52;
constexpr int TileSheetWidth = SheetColumns * CellSize;  // 624
constexpr int TileSheetHeight = SheetRows * CellSize;    // 312
constexpr int FirstSpecialId = 72;
// The cell of picture k (0..71) of a tile or special sheet: column k mod 12, row k div 12.
constexpr Rect StoneCell(int k) {
    return Rect{CellSize * (k % SheetColumns), CellSize * (k / SheetColumns), CellSize, CellSize};
}
// The cell of stone id (0..143) in its sheet (ids from 72 on are in the special sheet).
constexpr Rect StonePictureCell(int id) {
    return StoneCell(id < FirstSpecialId ? id : id - FirstSpecialId);
}
constexpr bool InSpecialSheet(int id) {
    return id >= FirstSpecialId;
}

// ---- Names shown in the options ------------------------------------------------------------
constexpr std::array<const char*, 10> BoardDesignNames{"DIEREN", "KLASSIEK", "BOUWKUNST", "ASTRO",
                                                       "AVALON", "SPACE",    "COCKTAILS", "PLANTEN",
                                                       "XMAS",   "GOLD"};
constexpr std::array<const char*, 15> TileSetNames{
    "DIEREN", "KLASSIEK", "BOUWKUNST",   "ASTRO",   "AVALON",     "SPACE", "COCKTAILS", "PLANTEN",
    "SYMBOL", "DIEREN 2", "BOUWKUNST 2", "ASTRO 2", "KLASSIEK 2", "XMAS",  "GOLD"};
// The same names in English (the logos of DATA/en/LOGO/ show them); names that are no
// Dutch words stay.
constexpr std::array<const char*, 10> BoardDesignNamesEnglish{
    "ANIMALS", "CLASSIC",   "BUILDINGS", "ASTRO", "AVALON",
    "SPACE",   "COCKTAILS", "PLANTS",    "XMAS",  "GOLD"};
constexpr std::array<const char*, 15> TileSetNamesEnglish{
    "ANIMALS", "CLASSIC",   "BUILDINGS",   "ASTRO",   "AVALON",    "SPACE", "COCKTAILS", "PLANTS",
    "SYMBOL",  "ANIMALS 2", "BUILDINGS 2", "ASTRO 2", "CLASSIC 2", "XMAS",  "GOLD"};

}  // namespace k3::layout::files
