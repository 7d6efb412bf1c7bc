// The picture files of DATA/: which board designs and tile sets are installed, loading
// the sheets and the chosen design into their surfaces (in the player's language where a
// picture carries words), and where a stone's picture lies.
#pragma once

#include <stdexcept>
#include <string>

#include "game/shell/surfaces.h"
#include "records/language.h"
#include "shared/geometry.h"

namespace k3::shell {

// A picture file that is missing or unreadable while it is needed. It reaches the
// program's last-resort handler, which logs it and ends the program.
class PictureLoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kBoardDesigns = 10;  // 10 only with the optional extension
inline constexpr int kTileSets = 15;      // 15 only with the optional extension

// Names shown in the options; "" outside 1..10 and 1..15. Without a language: Dutch.
const char* BoardDesignName(int design);
const char* TileSetName(int tileSet);
const char* BoardDesignName(int design, records::Language language);
const char* TileSetName(int tileSet, records::Language language);

// Which designs are installed, fixed at start-up.
struct TDesignPresence {
    bool GoldInstalled = false;
    bool Board[kBoardDesigns + 1] = {};  // index 1..10
    bool Tiles[kTileSets + 1] = {};      // index 1..15
    int FirstBoard = 0;                  // 0: none present
    int FirstTiles = 0;

    bool BoardPresent(int design) const {
        return design >= 1 && design <= kBoardDesigns && Board[design];
    }
    bool TilesPresent(int tileSet) const {
        return tileSet >= 1 && tileSet <= kTileSets && Tiles[tileSet];
    }
    int LastBoard() const { return GoldInstalled ? 10 : 9; }
    int LastTiles() const { return GoldInstalled ? 15 : 14; }
    bool AnythingMissing() const { return FirstBoard == 0 || FirstTiles == 0; }
};

// Tests only the existence of DATA/BOARD/Bn.DAT and DATA/TILE/Sn.DAT below the program
// folder (names resolved ignoring case). Design 10 and tile set 15 count only when both
// of their files exist.
TDesignPresence CheckDesignPresence(const std::string& programDir);

// Logo file number of board design n (each design has its own; see LoadDesign for a
// data folder without logo 10). A logo shows the design's name, so it is a picture with
// words (LoadWordedPicture).
int LogoOfDesign(int design);

// Reads a BMP picture file into the surface, which takes its size and pixels.
// Throws PictureLoadError naming the file when it cannot be read.
void LoadPicture(Surface& surface, const std::string& path);

// Loads a picture that carries words (Menu.dat, Option.dat, a board design), name being
// its Dutch file relative to the program folder. In English its English form below
// DATA/en/ is loaded when it can be read; a missing or damaged English form (a data
// folder without DATA/en/) falls back to the Dutch file, so the language never stops the
// game. Throws PictureLoadError as LoadPicture when the Dutch file is needed and cannot
// be read.
void LoadWordedPicture(Surface& surface, const std::string& programDir, const std::string& name,
                       records::Language language);

// Menu.dat or Option.dat is missing or unreadable: the program cannot show anything of
// its own, so it logs the error and tells the player as for any damaged picture, then
// ends.
class SheetMissingError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Which parts LoadDesign loads.
enum DesignPart : int { kDesignBoard = 1, kDesignTiles = 2, kDesignBoth = 3 };

// The chosen design as the settings hold it, and the language of the board's panel
// words (the program passes the language it shows; nothing here reads the store).
struct TDesignChoice {
    int BoardDesign = 1;
    int TileSetNo = 1;
    bool FieldPicture = true;
    records::Language Language = records::Language::Dutch;
};

// Loads the tile set (special-stone sheet, then tile sheet) and/or the board design
// (board picture, then logo); with FieldPicture off the 96 fields of the board picture
// are painted black. Throws PictureLoadError for a missing file. Returns the logo's
// screen position.
geometry::Point LoadDesign(TSurfaces& surfaces, const std::string& programDir, int which,
                           const TDesignChoice& choice);

// The sheets are loaded in two steps, so that the first picture is not kept waiting for
// what it does not show.
//
// LoadFirstScreenSheets loads what the first screen (the main menu, or k3e's
// introduction) shows: Menu.dat in choice.Language (SheetMissingError when the Dutch file
// is needed and missing) and the design's logo (PictureLoadError). It sizes boardLayer,
// sceneLayer and the screen to 800 x 600 and returns the logo's position.
geometry::Point LoadFirstScreenSheets(TSurfaces& surfaces, const std::string& programDir,
                                      const TDesignChoice& choice);

// LoadSheetsAfterFirstScreen loads the rest, with the same choice, before anything else
// is drawn: Option.dat (SheetMissingError as for Menu.dat), the tile set and the board
// picture (PictureLoadError).
void LoadSheetsAfterFirstScreen(TSurfaces& surfaces, const std::string& programDir,
                                const TDesignChoice& choice);

// Both steps at once. Returns the logo's position.
geometry::Point LoadSheets(TSurfaces& surfaces, const std::string& programDir,
                           const TDesignChoice& choice);

// Loads the pictures with words again in choice.Language, for a change of language while
// the game runs: Menu.dat, Option.dat and the board design (board picture and logo, the
// fields painted black as LoadDesign does). Each is read aside first and replaces the one
// shown only when it could be read, so a picture that cannot be read keeps the old one
// (the game never ends up without pictures). False when any picture was kept.
bool ReloadWordedPictures(TSurfaces& surfaces, const std::string& programDir,
                          const TDesignChoice& choice);

// The source of a stone picture: stones below 72 come from the tile sheet, the others
// from the special-stone sheet, in cells of 52 x 52, twelve to a row.
struct TStonePicture {
    bool Special = false;  // specialSheet, else tileSheet
    platform::Rect Cell;
};
TStonePicture StonePicture(int stone);
const Surface& StoneSheet(const TSurfaces& surfaces, const TStonePicture& picture);

}  // namespace k3::shell
