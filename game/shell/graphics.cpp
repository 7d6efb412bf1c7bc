/*
 * Finds which board designs and tile sets are installed, and loads the menu and option sheets, the
 * tile sheets, the board and the logo into TSurfaces. Each picture is read into a temporary
 * Surface first, so a failed read leaves the target unchanged. Pictures with words try their
 * English form before the Dutch file. Start-up runs LoadFirstScreenSheets and then
 * LoadSheetsAfterFirstScreen; ReloadWordedPictures loads the pictures with words again when the
 * language changes.
 */
#include "game/shell/graphics.h"

#include "platform/image_files.h"
#include "shared/layout/data_files.h"
#include "shared/layout/screen.h"

#include <utility>

namespace k3::shell {
namespace {

bool FileExists(const std::string& path) {
    return !platform::ResolvePathIgnoringCase(path).empty();
}

}  // namespace

const char* BoardDesignName(int design) {
    return BoardDesignName(design, records::Language::Dutch);
}

const char* TileSetName(int tileSet) {
    return TileSetName(tileSet, records::Language::Dutch);
}

const char* BoardDesignName(int design, records::Language language) {
    // Designs count from 1 and the tables from 0, so design 3 reads entry 2; every language other
    // than English gets the Dutch table.
    if (design < 1 || design > kBoardDesigns) return "";
    const auto& names = language == records::Language::English
                            ? layout::files::BoardDesignNamesEnglish
                            : layout::files::BoardDesignNames;
    return names[static_cast<std::size_t>(design - 1)];
}

const char* TileSetName(int tileSet, records::Language language) {
    if (tileSet < 1 || tileSet > kTileSets) return "";
    const auto& names = language == records::Language::English ? layout::files::TileSetNamesEnglish
                                                               : layout::files::TileSetNames;
    return names[static_cast<std::size_t>(tileSet - 1)];
}

TDesignPresence CheckDesignPresence(const std::string& programDir) {
    const std::string base = programDir + "/";
    TDesignPresence presence;
    // This flag sets the loop bounds below, so unless both extension files exist, design 10 and
    // tile set 15 stay false even if one of them is present.
    presence.GoldInstalled = FileExists(base + layout::files::TileFile(15)) &&
                             FileExists(base + layout::files::BoardFile(10));
    for (int n = 1; n <= presence.LastBoard(); ++n) {
        presence.Board[n] = FileExists(base + layout::files::BoardFile(n));
        // FirstBoard keeps the lowest present number, e.g. 3 when boards 1 and 2 are missing; it
        // stays 0 when none is found.
        if (presence.Board[n] && presence.FirstBoard == 0) presence.FirstBoard = n;
    }
    for (int n = 1; n <= presence.LastTiles(); ++n) {
        presence.Tiles[n] = FileExists(base + layout::files::TileFile(n));
        if (presence.Tiles[n] && presence.FirstTiles == 0) presence.FirstTiles = n;
    }
    return presence;
}

int LogoOfDesign(int design) {
    if (design < 1 || design > kBoardDesigns) return 1;
    return layout::screen::LogoPlaces[design - 1].logo;
}

void LoadPicture(Surface& surface, const std::string& path) {
    std::string error;
    Surface loaded;
    // The caller's surface keeps its old picture when this fails; when the loader gives no
    // message, the error names the path.
    if (!platform::LoadBmp(path, loaded, &error)) {
        throw PictureLoadError(error.empty() ? "cannot read picture " + path : error);
    }
    surface = std::move(loaded);
}

void LoadWordedPicture(Surface& surface, const std::string& programDir, const std::string& name,
                       records::Language language) {
    if (language == records::Language::English) {
        Surface english;
        // A failed English read is not reported; control drops to the Dutch file, which throws if
        // it fails too.
        if (platform::LoadBmp(programDir + "/" + layout::files::EnglishForm(name), english)) {
            surface = std::move(english);
            return;
        }
    }
    LoadPicture(surface, programDir + "/" + name);
}

namespace {

int ChosenDesign(const TDesignChoice& choice) {
    return (choice.BoardDesign >= 1 && choice.BoardDesign <= kBoardDesigns) ? choice.BoardDesign
                                                                            : 1;
}

// The board picture of the chosen design (see LoadDesign).
void LoadBoard(Surface& board, const std::string& programDir, const TDesignChoice& choice) {
    LoadWordedPicture(board, programDir, layout::files::BoardFile(ChosenDesign(choice)),
                      choice.Language);
    // The fields are blackened after every load of the board, so a reload keeps field pictures
    // off.
    if (!choice.FieldPicture) {
        for (int r = 0; r < layout::screen::BoardRows; ++r)
            for (int c = 0; c < layout::screen::BoardColumns; ++c)
                board.FillRect(layout::screen::FieldRect(c, r), platform::kBlack);
    }
}

// The logo of the chosen design. A data folder from before design 10 had a logo of its
// own shares logo 8.
void LoadLogo(Surface& logo, const std::string& programDir, const TDesignChoice& choice) {
    namespace files = layout::files;
    std::string logoFile = files::LogoFile(LogoOfDesign(ChosenDesign(choice)));
    // Only the Dutch logo file is checked; when it is absent, the fallback logo is used in both
    // languages.
    if (!FileExists(programDir + "/" + logoFile))
        logoFile = files::LogoFile(layout::screen::FallbackLogo);
    LoadWordedPicture(logo, programDir, logoFile, choice.Language);
}

void LoadBoardAndLogo(Surface& board, Surface& logo, const std::string& programDir,
                      const TDesignChoice& choice) {
    LoadBoard(board, programDir, choice);
    LoadLogo(logo, programDir, choice);
}

// Menu.dat or Option.dat: without it the program cannot show anything of its own.
void LoadSheet(Surface& sheet, const std::string& programDir, const char* file,
               records::Language language) {
    try {
        LoadWordedPicture(sheet, programDir, file, language);
    } catch (const PictureLoadError& error) {
        throw SheetMissingError(error.what());
    }
}

}  // namespace

geometry::Point LoadDesign(TSurfaces& surfaces, const std::string& programDir, int which,
                           const TDesignChoice& choice) {
    namespace files = layout::files;
    const std::string base = programDir + "/";
    // which is a DesignPart bit mask; if the special sheet fails, the tile sheet is not read.
    if (which & kDesignTiles) {
        LoadPicture(surfaces.specialSheet, base + files::SpecialSheetFor(choice.TileSetNo));
        LoadPicture(surfaces.tileSheet, base + files::TileFile(choice.TileSetNo));
    }
    if (which & kDesignBoard) {
        LoadBoardAndLogo(surfaces.boardPicture, surfaces.logoPicture, programDir, choice);
    }
    // The logo position comes from the clamped design, whatever parts were loaded.
    return layout::screen::LogoPlaces[ChosenDesign(choice) - 1].at;
}

bool ReloadWordedPictures(TSurfaces& surfaces, const std::string& programDir,
                          const TDesignChoice& choice) {
    bool allRead = true;
    for (auto [surface, file] :
         {std::pair<Surface*, const char*>{&surfaces.menuSheet, layout::files::MenuSheet},
          {&surfaces.optionSheet, layout::files::OptionSheet}}) {
        // Each sheet is read aside and moved in only after it was read, so one failed sheet does
        // not stop the other.
        try {
            Surface read;
            LoadWordedPicture(read, programDir, file, choice.Language);
            *surface = std::move(read);
        } catch (const PictureLoadError&) {
            allRead = false;
        }
    }
    try {
        Surface board;
        Surface logo;
        // Board and logo are replaced together or not at all, so a failed logo keeps the old board
        // too, and the two never differ in design or language.
        LoadBoardAndLogo(board, logo, programDir, choice);
        surfaces.boardPicture = std::move(board);
        surfaces.logoPicture = std::move(logo);
    } catch (const PictureLoadError&) {
        allRead = false;
    }
    return allRead;
}

geometry::Point LoadFirstScreenSheets(TSurfaces& surfaces, const std::string& programDir,
                                      const TDesignChoice& choice) {
    LoadSheet(surfaces.menuSheet, programDir, layout::files::MenuSheet, choice.Language);
    // A missing menu sheet throws before the logo is read or the layers are sized.
    LoadLogo(surfaces.logoPicture, programDir, choice);
    // The layers are the board picture's size, 800 x 600; a board file of another size is
    // clipped or padded with black rather than shrinking what the layers can restore.
    surfaces.boardLayer.Resize(layout::screen::Width, layout::screen::Height);
    surfaces.sceneLayer.Resize(layout::screen::Width, layout::screen::Height);
    surfaces.screen.Resize(layout::screen::Width, layout::screen::Height);
    return layout::screen::LogoPlaces[ChosenDesign(choice) - 1].at;
}

void LoadSheetsAfterFirstScreen(TSurfaces& surfaces, const std::string& programDir,
                                const TDesignChoice& choice) {
    LoadSheet(surfaces.optionSheet, programDir, layout::files::OptionSheet, choice.Language);
    // Only the tile part goes through LoadDesign; the board follows alone because
    // LoadFirstScreenSheets already loaded the logo.
    LoadDesign(surfaces, programDir, kDesignTiles, choice);
    LoadBoard(surfaces.boardPicture, programDir, choice);
}

geometry::Point LoadSheets(TSurfaces& surfaces, const std::string& programDir,
                           const TDesignChoice& choice) {
    const geometry::Point logoAt = LoadFirstScreenSheets(surfaces, programDir, choice);
    LoadSheetsAfterFirstScreen(surfaces, programDir, choice);
    return logoAt;
}

TStonePicture StonePicture(int stone) {
    TStonePicture picture;
    int cell = stone;
    // Stones from 72 on use the special sheet, shifted back into 0..71, so stone 110 becomes cell
    // 38.
    if (stone >= 72) {
        picture.Special = true;
        cell = stone - 72;
    }
    if (cell < 0 || cell >= 72) cell = 0;  // never drawn from outside the sheet
    // Cell 38 lies at column 38 % 12 = 2 and row 38 / 12 = 3, giving (104, 156, 52, 52); numbers
    // from 144 on or below 0 fall back to cell 0.
    picture.Cell = platform::Rect{52 * (cell % 12), 52 * (cell / 12), 52, 52};
    return picture;
}

const Surface& StoneSheet(const TSurfaces& surfaces, const TStonePicture& picture) {
    return picture.Special ? surfaces.specialSheet : surfaces.tileSheet;
}

}  // namespace k3::shell
