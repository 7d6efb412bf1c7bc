// Checks of the shared layout table: every region lies inside its sheet and its parent,
// regions do not overlap unless they are meant to, and the button tables agree with the
// panels that draw the buttons' normal pictures.
#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <set>
#include <string>

#include "shared/layout/buttons.h"
#include "shared/layout/data_files.h"
#include "shared/layout/fonts.h"
#include "shared/layout/menu_sheet.h"
#include "shared/layout/option_sheet.h"
#include "shared/layout/region_catalogue.h"
#include "shared/layout/screen.h"

namespace k3::layout {
namespace {

// Formats a region as "name (x, y, w x h)" for failure messages, so a failing check names the
// region and shows where it lies.
std::string Describe(const NamedRegion& r) {
    return r.name + " (" + std::to_string(r.rect.x) + ", " + std::to_string(r.rect.y) + ", " +
           std::to_string(r.rect.w) + " x " + std::to_string(r.rect.h) + ")";
}

// One sheet under check: a label for messages, the list of its regions, its full rectangle and the
// smallest sheet size that must still fit inside the full one.
struct SheetCase {
    const char* label;
    const std::vector<NamedRegion>* regions;
    Rect sheet;
    Rect leastSheet;
};

// The two sheets every region check walks; `regions` holds the address of each list from the
// region catalogue.
std::vector<SheetCase> Sheets() {
    return {
        {"Menu.dat", &MenuSheetRegions(), Rect{0, 0, menu::Width, menu::Height},
         Rect{0, 0, menu::MinWidth, menu::MinHeight}},
        {"Option.dat", &OptionSheetRegions(), Rect{0, 0, option::Width, option::Height},
         Rect{0, 0, option::MinWidth, option::MinHeight}},
    };
}

// Names of the ancestors of a region (its parent, the parent's parent, ...).
std::set<std::string> Ancestors(const std::vector<NamedRegion>& list, const NamedRegion& r) {
    // Index by name; if a name repeats, the later region wins here, and the uniqueness test
    // reports the repeat on its own.
    std::map<std::string, const NamedRegion*> byName;
    for (const auto& x : list) byName[x.name] = &x;
    std::set<std::string> out;
    std::string next = r.parent;
    // Walks up parent names until a region has no parent or a name is not in the list (that name
    // is still counted). A name seen twice also stops the walk, so a cycle cannot loop for ever.
    // Example: C with parent B, B with parent A, A with none gives {B, A}.
    while (!next.empty() && out.insert(next).second) {
        auto it = byName.find(next);
        if (it == byName.end()) break;
        next = it->second->parent;
    }
    return out;
}

// Names are checked per sheet, so one name may appear once in each sheet.
TEST(RegionCatalogue, NamesAreUniqueAndRegionsNotEmpty) {
    for (const auto& sheet : Sheets()) {
        std::set<std::string> seen;
        for (const auto& r : *sheet.regions) {
            // insert reports false as its second value when the name was already seen.
            EXPECT_TRUE(seen.insert(r.name).second) << sheet.label << ": twice " << r.name;
            EXPECT_FALSE(r.rect.Empty()) << sheet.label << ": empty " << Describe(r);
        }
    }
}

TEST(RegionCatalogue, EveryRegionLiesInsideItsSheet) {
    for (const auto& sheet : Sheets()) {
        // The smallest sheet size must fit in the full size, but the regions below are checked
        // only against the full size.
        EXPECT_TRUE(sheet.sheet.Encloses(sheet.leastSheet)) << sheet.label;
        for (const auto& r : *sheet.regions) {
            EXPECT_TRUE(sheet.sheet.Encloses(r.rect)) << sheet.label << ": outside " << Describe(r);
        }
    }
}

TEST(RegionCatalogue, EveryRegionLiesInsideItsParent) {
    for (const auto& sheet : Sheets()) {
        for (const auto& r : *sheet.regions) {
            if (r.parent.empty()) continue;
            // The parent is looked up through the region's own sheet field, not in the list being
            // walked.
            const NamedRegion* parent = FindRegion(r.sheet, r.parent);
            // ASSERT ends the whole test at the first unknown parent, because the result is
            // dereferenced on the next line.
            ASSERT_NE(parent, nullptr) << sheet.label << ": unknown parent of " << r.name;
            EXPECT_TRUE(parent->rect.Encloses(r.rect))
                << sheet.label << ": " << Describe(r) << " sticks out of " << Describe(*parent);
        }
    }
}

TEST(RegionCatalogue, RegionsOverlapOnlyWhereMeantTo) {
    for (const auto& sheet : Sheets()) {
        const auto& list = *sheet.regions;
        // j starts after i, so each unordered pair is checked once.
        for (std::size_t i = 0; i < list.size(); ++i) {
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                const NamedRegion& a = list[i];
                const NamedRegion& b = list[j];
                if (!a.rect.Overlaps(b.rect)) continue;
                // A region that lies inside its ancestors always overlaps them, so those pairs are
                // skipped.
                if (Ancestors(list, a).count(b.name) || Ancestors(list, b).count(a.name)) continue;
                // Regions marked sharedView under the same parent may overlap each other.
                if (a.sharedView && b.sharedView && a.parent == b.parent) continue;
                bool allowed = false;
                // A listed pair passes only when its intersection equals the listed area exactly,
                // so a pair that comes to overlap more or less still fails. The pair may be listed
                // in either order, and the last matching entry decides.
                for (const auto& o : AllowedOverlaps()) {
                    if ((o.first == a.name && o.second == b.name) ||
                        (o.first == b.name && o.second == a.name)) {
                        allowed = Intersection(a.rect, b.rect) == o.area;
                    }
                }
                EXPECT_TRUE(allowed)
                    << sheet.label << ": " << Describe(a) << " overlaps " << Describe(b);
            }
        }
    }
}

// The normal picture of a panel button is the panel's own drawing under the button:
// mapping the button's screen rectangle through the panel's resting place must give
// the picture's place in the sheet.
struct PanelMapping {
    // Label used in failure messages.
    const char* screen;
    // The table is given as a pointer and a count, so tables of different lengths fit in one
    // vector.
    const buttons::ButtonLayout* begin;
    std::size_t count;
    Point screenToSheet;       // add to a screen point
    std::vector<buttons::ButtonAction> exceptions;  // normal pictures that lie elsewhere
};

TEST(ButtonTables, NormalPicturesSitUnderTheButtonsInTheirPanels) {
    // Each offset is the panel's place in the sheet minus its resting place on screen. Added to a
    // button's screen rectangle, it gives the rectangle's place in the sheet. For the main and
    // pause menus only x is shifted, by the panel's screen x.
    const Point mainMenu{menu::MainMenuPanel.x - screen::MainMenuPanelX, menu::MainMenuPanel.y};
    const Point pauseMenu{menu::PauseMenuPanel.x - screen::MainMenuPanelX, menu::PauseMenuPanel.y};
    const Point setup{menu::GameSetupPanel.x - screen::GameSetupPanelRest.x,
                      menu::GameSetupPanel.y - screen::GameSetupPanelRest.y};
    // The highscore and options screens store the shift from sheet to screen, so it is negated
    // here.
    const Point highscore{-menu::HighscoreSheetToScreen.x, -menu::HighscoreSheetToScreen.y};
    const Point options{-option::SheetToScreen.x, -option::SheetToScreen.y};
    const Point rulesBar{menu::HelpButtonBar.x - screen::RulesBarRest.x,
                         menu::HelpButtonBar.y - screen::RulesBarRest.y};
    const Point saveList{menu::SaveListPanel.x - screen::SaveListPanelRest.x,
                         menu::SaveListPanel.y - screen::SaveListPanelRest.y};
    const std::vector<PanelMapping> cases{
        {"main menu", buttons::MainMenu.data(), buttons::MainMenu.size(), mainMenu, {}},
        {"pause menu", buttons::PauseMenu.data(), buttons::PauseMenu.size(), pauseMenu, {}},
        {"game setup", buttons::GameSetup.data(), buttons::GameSetup.size(), setup, {}},
        {"highscores", buttons::Highscores.data(), buttons::Highscores.size(), highscore, {}},
        {"options",
         buttons::Options.data(),
         buttons::Options.size(),
         options,
         {buttons::OptionsAction::PreviousBoard, buttons::OptionsAction::NextBoard,
          buttons::OptionsAction::PreviousTiles, buttons::OptionsAction::NextTiles}},
        {"rules", buttons::Rules.data(), buttons::Rules.size(), rulesBar, {}},
        {"save list", buttons::SaveList.data(), buttons::SaveList.size(), saveList, {}},
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < c.count; ++i) {
            const auto& b = c.begin[i];
            // Buttons listed as exceptions are skipped; only the options table lists any, its four
            // arrows.
            if (std::find(c.exceptions.begin(), c.exceptions.end(), b.action) !=
                c.exceptions.end())
                continue;
            // Example: a button at screen x 100 in a panel with offset 250 must have its normal
            // picture at sheet x 350.
            EXPECT_EQ(b.normal.x, b.rect.x + c.screenToSheet.x) << c.screen << " " << b.action.Code();
            EXPECT_EQ(b.normal.y, b.rect.y + c.screenToSheet.y) << c.screen << " " << b.action.Code();
        }
    }
}

TEST(ButtonTables, PicturesOfOneButtonHaveOneSize) {
    // A generic lambda, so every button table can be checked with one range loop whatever its
    // container type.
    auto check = [](const char* screen, const auto& table) {
        for (const auto& b : table) {
            EXPECT_EQ(b.normal.w, b.hover.w) << screen << " " << b.action.Code();
            EXPECT_EQ(b.normal.h, b.hover.h) << screen << " " << b.action.Code();
            // A button acts on press exactly when it has no pressed picture; the pressed picture's
            // size is compared only when that picture exists.
            EXPECT_EQ(b.actsWhenPressed, b.pressed.Empty()) << screen << " " << b.action.Code();
            if (!b.pressed.Empty()) {
                EXPECT_EQ(b.normal.w, b.pressed.w) << screen << " " << b.action.Code();
                EXPECT_EQ(b.normal.h, b.pressed.h) << screen << " " << b.action.Code();
            }
        }
    };
    check("main menu", buttons::MainMenu);
    check("pause menu", buttons::PauseMenu);
    check("game", buttons::GameScreen);
    check("setup", buttons::GameSetup);
    check("rules", buttons::Rules);
    check("credits", buttons::Credits);
    check("save list", buttons::SaveList);
    check("options", buttons::Options);
    check("highscores", buttons::Highscores);
    // Both message box tables share one label.
    check("message box", buttons::MessageBoxOne);
    check("message box", buttons::MessageBoxTwo);
}

// Every choice label has a slot of its own in the menu sheet, and the slots are used
// without gaps.
TEST(ButtonTables, ChoiceLabelsHaveDistinctSlots) {
    std::vector<int> slots;
    // Slots from both tables go into one list, so a slot used in one table cannot appear again in
    // the other.
    for (const auto* table : {buttons::GameSetup.data(), buttons::Highscores.data()}) {
        // The braced list holds only pointers, so the size is picked by comparing the pointer.
        const std::size_t n = table == buttons::GameSetup.data() ? buttons::GameSetup.size()
                                                                 : buttons::Highscores.size();
        for (std::size_t i = 0; i < n; ++i)
            if (table[i].choiceSlot != buttons::ButtonLayout::kNoChoiceSlot)
                slots.push_back(table[i].choiceSlot);
    }
    std::sort(slots.begin(), slots.end());
    // Checking the count first keeps the indexed loop inside the vector. Together with each sorted
    // value equalling its index, it rules out duplicates and gaps. With three slots, 0, 2, 1 sorts
    // to 0, 1, 2 and passes, while 0, 0, 2 fails at index 1.
    ASSERT_EQ(slots.size(), static_cast<std::size_t>(menu::ChoiceLabelSlots));
    for (int i = 0; i < menu::ChoiceLabelSlots; ++i) EXPECT_EQ(slots[static_cast<std::size_t>(i)], i);
}

TEST(ButtonTables, MessageBoxButtonsLieInTheBoxInterior) {
    // Every button of the one-button and two-button boxes must fit inside the interior rectangle.
    for (const auto& b : buttons::MessageBoxOne)
        EXPECT_TRUE(menu::MessageBoxInterior.Encloses(b.rect)) << b.action.Code();
    for (const auto& b : buttons::MessageBoxTwo)
        EXPECT_TRUE(menu::MessageBoxInterior.Encloses(b.rect)) << b.action.Code();
}

TEST(FontTables, GlyphPicturesLieInTheirStripsInOrder) {
    const std::vector<std::pair<const char*, fonts::FontStrip>> strips{
        {"large", fonts::Large}, {"medium", fonts::Medium}, {"small", fonts::Small}};
    for (const auto& [name, font] : strips) {
        // Starting at -1 lets a first glyph at x 0 pass the strictly increasing check.
        int previousLeft = -1;
        for (int g = 0; g < fonts::GlyphCount; ++g) {
            // Every glyph, the blank one included, must move the pen forward.
            EXPECT_GT(font.Advance(g), 0) << name << " glyph " << g;
            // The blank glyph is left out of the position and order checks and does not move
            // previousLeft.
            if (g == fonts::BlankGlyph) continue;
            const Rect r = font.Glyph(g);
            // Strictly increasing left edges mean the glyphs lie left to right in glyph order.
            EXPECT_GT(r.x, previousLeft) << name << " glyph " << g << " is out of order";
            previousLeft = r.x;
            // Each glyph picture must lie inside the smallest menu sheet size.
            EXPECT_TRUE((Rect{0, 0, menu::MinWidth, menu::MinHeight}).Encloses(r))
                << name << " glyph " << g;
        }
    }
    // The medium font's second colour starts where the first one ends.
    EXPECT_GE(fonts::Medium.Glyph(0, true).x, fonts::Medium.Glyph(50).Right());
}

TEST(ScreenGeometry, BoardFieldsAndPointerArea) {
    // The expected corners put fields 55 pixels apart: 72 + 11 × 55 = 677 and 127 + 7 × 55 = 512.
    EXPECT_EQ(screen::FieldCorner(0, 0), (Point{72, 127}));
    EXPECT_EQ(screen::FieldCorner(11, 7), (Point{677, 512}));
    // 726, 561 is still inside the board; one pixel further right or further down is outside.
    EXPECT_TRUE(screen::BoardArea.Contains(726, 561));
    EXPECT_FALSE(screen::BoardArea.Contains(727, 300));
    EXPECT_FALSE(screen::BoardArea.Contains(100, 562));
    // The panel of the game screen lies above the board.
    for (const Rect r : {screen::PreviewRect, screen::PauseButton, screen::SpeedGaugeTube1,
                         screen::SpeedGaugeTube2, screen::ScoreNumber.Area(),
                         screen::CreditsNumber.Area(), screen::TimeSecondsNumber.Area()}) {
        // Each of these rectangles must end at or above the top of the first field row.
        EXPECT_LE(r.Bottom(), screen::FieldTop) << r.x << "," << r.y;
    }
    // The fill picture is as wide as a gauge tube and has as many pixel rows as a tube has steps.
    EXPECT_EQ(menu::SpeedGaugeFill.w, screen::SpeedGaugeTube1.w);
    EXPECT_EQ(menu::SpeedGaugeFill.h, screen::SpeedGaugeStepsPerTube);
}

TEST(ScreenGeometry, LogosFitBesideTheMainMenuPanel) {
    // Right of the menu panel, below the title lettering, inside the side and bottom bars.
    const Rect free{screen::MainMenuPanelX + menu::MainMenuPanel.w,
                    screen::TitleLetteringMainMenu.y + menu::TitleLettering.h,
                    749 - (screen::MainMenuPanelX + menu::MainMenuPanel.w),
                    568 - (screen::TitleLetteringMainMenu.y + menu::TitleLettering.h)};
    for (const auto& place : screen::LogoPlaces) {
        // Each logo is checked at its own width but at the common maximum height, so no logo can
        // reach past the bottom of the free area.
        const Rect logo{place.at.x, place.at.y, screen::LogoWidth(place.logo),
                        screen::LogoMaxHeight};
        EXPECT_TRUE(free.Encloses(logo)) << "logo " << place.logo << " at " << place.at.x;
        EXPECT_LE(logo.w, screen::LogoMaxWidth) << place.logo;
        // Centred under the title lettering.
        EXPECT_EQ(place.at.x + logo.w / 2,
                  screen::TitleLetteringMainMenu.x + menu::TitleLettering.w / 2)
            << place.logo;
    }
}

TEST(StonePictures, CellsFollowTheTwelveColumnGrid) {
    struct Case {
        int id;
        bool special;
        int column;
        int row;
    };
    // Ids 0..71 lie in the normal sheet; the cases put 72 and above in the special sheet, counted
    // again from 0. Both sheets use twelve columns of 52-pixel cells. So 71 = 5 × 12 + 11 gives
    // column 11, row 5, and 100 − 72 = 28 = 2 × 12 + 4 gives column 4, row 2.
    for (const Case& c : {Case{0, false, 0, 0}, Case{71, false, 11, 5}, Case{72, true, 0, 0},
                          Case{73, true, 1, 0}, Case{143, true, 11, 5}, Case{100, true, 4, 2}}) {
        EXPECT_EQ(files::InSpecialSheet(c.id), c.special) << c.id;
        EXPECT_EQ(files::StonePictureCell(c.id), (Rect{52 * c.column, 52 * c.row, 52, 52})) << c.id;
    }
    // The numbers are not padded, and each folder and file name keeps its own case.
    EXPECT_EQ(files::TileFile(15), "DATA/TILE/S15.DAT");
    EXPECT_EQ(files::BoardPreviewFile(10), "DATA/preview/pb10.dat");
    // Number 9 picks the second special sheet and number 14 the first.
    EXPECT_STREQ(files::SpecialSheetFor(9), files::SpecialSheet2);
    EXPECT_STREQ(files::SpecialSheetFor(14), files::SpecialSheet);
}

TEST(BoardArea, PixelsMapToFieldsWithGapsBelongingLeftAndAbove) {
    struct Case {
        int px, py;
        bool inside;
        int x, y;
    };
    // Pixel 126, 181 still belongs to field 0, 0, while 127, 182 belongs to field 1, 1, so the gap
    // after a field counts as part of that field. Pixels left of 72, above 127, right of 726 or
    // below 561 are outside.
    const Case cases[] = {
        {72, 127, true, 0, 0},   {126, 181, true, 0, 0},  {127, 182, true, 1, 1},
        {726, 561, true, 11, 7}, {727, 300, false, 0, 0}, {300, 562, false, 0, 0},
        {71, 300, false, 0, 0},  {300, 126, false, 0, 0},
    };
    for (const Case& c : cases) {
        // x and y start at -1, so the inside cases prove that FieldAtPixel wrote them; the outside
        // cases leave them unchecked.
        int x = -1, y = -1;
        EXPECT_EQ(screen::FieldAtPixel(c.px, c.py, &x, &y), c.inside) << c.px << "," << c.py;
        if (c.inside) {
            EXPECT_EQ(x, c.x);
            EXPECT_EQ(y, c.y);
        }
    }
}

}  // namespace
}  // namespace k3::layout
