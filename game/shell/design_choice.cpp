/*
 * Draws the board-design and tile-set choices of the options panel. ShowDesignChoice builds one
 * Part for each choice, differing in vertical shift, sources and screen places. For each part set
 * in `which`, it loads that part's preview from the program folder and lets DrawPart redraw the
 * part in the option sheet and copy it to the screen. Then, unless panelOnly, the preview also
 * goes to its screen place. A design that is not present gets the not-installed banner in both the
 * sheet and on the screen.
 */
#include "game/shell/design_choice.h"

#include "shared/layout/data_files.h"
#include "shared/layout/menu_sheet.h"
#include "shared/layout/option_sheet.h"
#include "shared/layout/screen.h"

namespace k3::shell {
namespace {

namespace option = layout::option;
namespace menu = layout::menu;
namespace scr = layout::screen;

// The strength passed to CopyBlendedKeyed when stamping the highlight over the part.
constexpr int kHighlightStrength = 180;

// All that DrawPart and the banner step need for one choice, so both choices run through the same
// code.
struct Part {
    int Shift;             // 0 for the board part, 159 for the tile-set part
    geometry::Rect Clear;  // filled black under the preview
    int Current;
    int Last;
    bool Present;
    // Gives the shown name of design number n in the given language.
    const char* (*Name)(int, records::Language);
    records::Language Language;
    Surface* Preview;
    geometry::Point PreviewOnScreen;
    geometry::Point BannerOnScreen;
};

void DrawPart(TSurfaces& s, TTextDrawer& text, const Part& part) {
    Surface& sheet = s.optionSheet;
    // Every sheet place is moved down by Shift, so the tile-set part reuses the board part's
    // layout rectangles.
    const int dy = part.Shift;
    sheet.FillRect(ToRect(part.Clear), platform::kBlack);
    sheet.Copy(*part.Preview, {0, 0, scr::PreviewWidth, scr::PreviewHeight}, option::PreviewPlace.x,
               option::PreviewPlace.y + dy);
    for (const geometry::Rect& line : option::NameLines)
        sheet.FillRect(ToRect(line.Shifted(0, dy)), platform::kBlack);
    for (const geometry::Rect& rule : option::NameRules)
        sheet.FillRect(ToRect(rule.Shifted(0, dy)), platform::kBlack);
    // Names are written into the sheet at its screen coordinates (the text routine
    // moves them by the panel's resting place).
    const int x = option::NameTextX + option::SheetToScreen.x;
    const int lineY = option::SheetToScreen.y + dy;
    // The current name goes on the middle line, with neighbours only where they exist: with
    // Current 1 the upper line stays blank, and with Current equal to Last the lower one does.
    text.DrawMediumText(part.Name(part.Current, part.Language), x, option::NameLines[1].y + lineY,
                        0, 0, 1, false);
    if (part.Current > 1) {
        text.DrawMediumText(part.Name(part.Current - 1, part.Language), x,
                            option::NameLines[0].y + lineY, 0, 0, 1, false);
    }
    if (part.Current < part.Last) {
        text.DrawMediumText(part.Name(part.Current + 1, part.Language), x,
                            option::NameLines[2].y + lineY, 0, 0, 1, false);
    }
    // Stamped after the names and rules, so the blended highlight lies over them.
    sheet.CopyBlendedKeyed(s.menuSheet, ToRect(menu::DesignHighlight), option::HighlightPlace.x,
                           option::HighlightPlace.y + dy, kHighlightStrength, platform::kBlack);
    // Only this part's ChoiceCopy rectangle goes to the screen, moved by SheetToScreen.
    const geometry::Rect copy = option::ChoiceCopy.Shifted(0, dy);
    s.ToScreen(sheet, ToRect(copy), copy.x + option::SheetToScreen.x,
               copy.y + option::SheetToScreen.y);
}

}  // namespace

void ShowDesignChoice(TSurfaces& surfaces, TTextDrawer& text, const TDesignChoiceInput& input,
                      int which, bool panelOnly) {
    const std::string base = input.ProgramDir + "/";
    // Without presence data, a default TDesignPresence supplies the last numbers and the present
    // flags.
    const TDesignPresence none;
    const TDesignPresence& presence = input.Presence ? *input.Presence : none;
    const Part board{0,
                     option::BannerClear,
                     input.BoardDesign,
                     presence.LastBoard(),
                     presence.BoardPresent(input.BoardDesign),
                     &BoardDesignName,
                     input.Language,
                     &surfaces.boardPreview,
                     scr::BoardPreviewOnScreen,
                     scr::BoardBannerOnScreen};
    const Part tiles{option::TileSetPartOffset,
                     option::TileSetBannerClear,
                     input.TileSetNo,
                     presence.LastTiles(),
                     presence.TilesPresent(input.TileSetNo),
                     &TileSetName,
                     input.Language,
                     &surfaces.tileSetPreview,
                     scr::TileSetPreviewOnScreen,
                     scr::TileSetBannerOnScreen};
    // `which` is a bit set: kDesignBoard and kDesignTiles combined redraw both parts.
    if (which & kDesignBoard) {
        LoadPicture(surfaces.boardPreview,
                    base + layout::files::BoardPreviewFile(input.BoardDesign));
        DrawPart(surfaces, text, board);
    }
    if (which & kDesignTiles) {
        LoadPicture(surfaces.tileSetPreview,
                    base + layout::files::TileSetPreviewFile(input.TileSetNo));
        DrawPart(surfaces, text, tiles);
    }
    for (const Part* part : {&board, &tiles}) {
        // Repeats the `which` test, so the screen preview and banner follow only a part drawn
        // above.
        const bool drawn = part == &board ? (which & kDesignBoard) : (which & kDesignTiles);
        if (!drawn) continue;
        if (!panelOnly) {
            surfaces.ToScreen(*part->Preview, part->Preview->bounds(), part->PreviewOnScreen.x,
                              part->PreviewOnScreen.y);
        }
        // The banner is stamped into the option sheet at the part's shifted place and also
        // straight onto the screen, so the two agree.
        if (!part->Present) {
            const platform::Rect banner = ToRect(menu::NotInstalledBanner);
            surfaces.optionSheet.CopyKeyed(surfaces.menuSheet, banner, option::BannerPlace.x,
                                           option::BannerPlace.y + part->Shift, platform::kBlack);
            surfaces.ToScreenKeyed(surfaces.menuSheet, banner, part->BannerOnScreen.x,
                                   part->BannerOnScreen.y);
        }
    }
}

}  // namespace k3::shell
