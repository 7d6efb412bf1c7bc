/*
 * Builds the named-region lists of the menu and options sheets from the layout constants of the
 * included headers. Each region records its sheet, an optional parent name and a shared-view flag.
 * BuildMenu and BuildOption add regions to a Builder in a fixed order. The public getters run each
 * builder once, on first call, into a function-local static and hand out references to it.
 * FindRegion searches those lists by name, and AllowedOverlaps is a fixed table of partial
 * overlaps with their exact areas.
 */
#include "shared/layout/region_catalogue.h"

#include <algorithm>

#include "shared/layout/buttons.h"
#include "shared/layout/fonts.h"
#include "shared/layout/menu_sheet.h"
#include "shared/layout/option_sheet.h"
#include "shared/layout/screen.h"

namespace k3::layout {
namespace {

// The smallest rectangle holding every drawn glyph picture of a font (one colour).
Rect FontStripExtent(const fonts::FontStrip& font, bool secondColour) {
    // left starts far above any sheet x so the first glyph's x replaces it, and right starts at 0.
    // Only the horizontal extent comes from the glyphs; top and height are taken from the strip
    // itself. For example, glyphs spanning x 10..50 and 60..90 give {10, top, 80, height}.
    int left = 1 << 30;
    int right = 0;
    for (int g = 0; g < fonts::GlyphCount; ++g) {
        // The blank glyph is skipped, so it never counts toward the extent.
        if (g == fonts::BlankGlyph) continue;
        const Rect r = font.Glyph(g, secondColour);
        left = std::min(left, r.x);
        right = std::max(right, r.Right());
    }
    return Rect{left, font.top, right - left, font.height};
}

// Stamps every added region with the sheet given at construction and keeps regions in call order,
// which is the order of the returned list.
class Builder {
  public:
    explicit Builder(SheetId sheet) : sheet_(sheet) {}
    // An empty parent means a region of its own. sharedView defaults to false, so only calls that
    // pass true allow overlap with siblings.
    void Add(std::string name, Rect rect, std::string parent = {}, bool shared = false) {
        list_.push_back(NamedRegion{std::move(name), sheet_, rect, std::move(parent), shared});
    }
    // Moves the list out, leaving the builder's list moved-from, so each builder is taken once.
    std::vector<NamedRegion> Take() { return std::move(list_); }

  private:
    SheetId sheet_;
    std::vector<NamedRegion> list_;
};

// Numbered("Rules", 3) gives "Rules3".
std::string Numbered(const char* stem, int n) {
    return stem + std::to_string(n);
}

// Adds the normal, highlighted and pressed pictures of a button table. Normal pictures
// get normalParent (the panel that draws them), or none when empty.
template <std::size_t N>
void AddButtons(Builder& b, const char* stem, const std::array<buttons::ButtonLayout, N>& table,
                const std::string& normalParent, bool addNormal = true) {
    // Names are stem plus action code, so stem "MainMenu" and code 5 give "MainMenu5.normal".
    // Hover pictures are always added and pressed ones only when non-empty. Neither gets a parent,
    // because only the normal picture is drawn by the panel.
    for (std::size_t i = 0; i < N; ++i) {
        const auto& button = table[i];
        const std::string base = std::string(stem) + std::to_string(button.action.Code());
        if (addNormal) b.Add(base + ".normal", button.normal, normalParent);
        b.Add(base + ".hover", button.hover);
        if (!button.pressed.Empty()) b.Add(base + ".pressed", button.pressed);
    }
}

std::vector<NamedRegion> BuildMenu() {
    using namespace menu;
    Builder b(SheetId::Menu);
    // Frames and bars.
    b.Add("MainMenuTopBar", MainMenuTopBar);
    b.Add("MainMenuHeading", MainMenuHeading, "MainMenuTopBar");
    b.Add("MainMenuSideBar", MainMenuSideBar);
    b.Add("BottomBar", BottomBar);
    b.Add("TitleLettering", TitleLettering);
    b.Add("OptionsTopFrame", OptionsTopFrame);
    b.Add("SideFrame", SideFrame);
    b.Add("OptionsBottomFrame", OptionsBottomFrame);
    b.Add("SetupBottomFrame", SetupBottomFrame);
    b.Add("InfoTopFrame", InfoTopFrame);
    b.Add("InfoSideFrame", InfoSideFrame);
    b.Add("InfoBottomFrame", InfoBottomFrame);
    b.Add("CreditsEmblem", CreditsEmblem);

    // Panels and what they draw themselves.
    b.Add("MainMenuPanel", MainMenuPanel);
    b.Add("PauseMenuPanel", PauseMenuPanel);
    AddButtons(b, "MainMenu", buttons::MainMenu, "MainMenuPanel");
    // The pause menu adds only its normal pictures under PauseMenuPanel.
    for (const auto& button : buttons::PauseMenu) {
        b.Add(Numbered("PauseMenu", button.action.Code()) + ".normal", button.normal, "PauseMenuPanel");
    }
    // Highlighted and pressed pictures the pause menu does not share with the main menu.
    b.Add("SaveGameHover", SaveGameHover);
    b.Add("SaveGamePressed", SaveGamePressed);
    b.Add("ContinueHover", ContinueHover);
    b.Add("ContinuePressed", ContinuePressed);
    b.Add("LeaveGameHover", LeaveGameHover);
    b.Add("LeaveGamePressed", LeaveGamePressed);

    b.Add("GameSetupPanel", GameSetupPanel);
    AddButtons(b, "GameSetup", buttons::GameSetup, "GameSetupPanel");
    b.Add("SetupVariantStamp", SetupVariantStamp, "GameSetupPanel");
    b.Add("SetupDifficultyStamp", SetupDifficultyStamp, "GameSetupPanel");
    // The limit mark place is only a point, so the region gets a fixed 21 x 23 size there.
    b.Add("SetupLimitMarkPlace", Rect{SetupLimitMarkPlace.x, SetupLimitMarkPlace.y, 21, 23},
          "GameSetupPanel");
    // The description rects are shifted down by the panel's y, turning offsets from the panel's
    // top into sheet coordinates.
    b.Add("ModeDescriptionVariant", ModeDescriptionVariant.Shifted(0, GameSetupPanel.y),
          "GameSetupPanel");
    b.Add("ModeDescriptionDifficulty", ModeDescriptionDifficulty.Shifted(0, GameSetupPanel.y),
          "GameSetupPanel");
    b.Add("ModeDescriptionPlayMode", ModeDescriptionPlayMode.Shifted(0, GameSetupPanel.y),
          "GameSetupPanel");
    for (int v = 0; v < 4; ++v)
        b.Add(Numbered("SetupVariantPicture", v + 1), SetupVariantPictures[v]);
    for (int d = 0; d < 3; ++d)
        b.Add(Numbered("SetupDifficultyPicture", d + 1), SetupDifficultyPictures[d]);
    b.Add("SetupLimitMarkOn", SetupLimitMarkOn);
    b.Add("SetupLimitMarkOff", SetupLimitMarkOff);

    b.Add("SaveListPanel", SaveListPanel);
    for (int r = 0; r < 10; ++r)
        b.Add(Numbered("SaveListRowPlace", r), SaveListRowPlace(r), "SaveListPanel");
    // The close button's normal picture size is placed at SaveListClosePlace. Its hover and
    // pressed pictures below are separate regions without a parent.
    b.Add("SaveListClosePlace", buttons::SaveList[0].normal.MovedTo(SaveListClosePlace),
          "SaveListPanel");
    b.Add("SaveListCloseHover", buttons::SaveList[0].hover);
    b.Add("SaveListClosePressed", buttons::SaveList[0].pressed);
    b.Add("RowMarkerOn", RowMarkerOn);
    b.Add("RowMarkerOff", RowMarkerOff);

    b.Add("HighscorePanel", HighscorePanel);
    b.Add("HighscoreCanvas", HighscoreCanvas, "HighscorePanel");
    b.Add("HighscoreTableArea", HighscoreTableArea, "HighscoreCanvas");
    b.Add("HighscoreRankColumn", HighscoreRankColumn, "HighscoreTableArea");
    // The blank strip's size is moved to its destination. The ten name fields are shared views
    // inside it, so they may overlap each other.
    const Rect blankDestination = HighscoreBlankStrip.MovedTo(HighscoreBlankDestination);
    b.Add("HighscoreBlankDestination", blankDestination, "HighscoreTableArea");
    for (int rank = 1; rank <= 10; ++rank)
        b.Add(Numbered("HighscoreNameField", rank), HighscoreNameField(rank),
              "HighscoreBlankDestination", true);
    for (const auto& button : buttons::Highscores) {
        // The Close button lies inside the table area; every other highscore button lies inside
        // the canvas.
        const std::string parent = button.action == buttons::HighscoresAction::Close ? "HighscoreTableArea" : "HighscoreCanvas";
        b.Add(Numbered("Highscores", button.action.Code()) + ".normal", button.normal, parent);
        b.Add(Numbered("Highscores", button.action.Code()) + ".hover", button.hover);
        if (!button.pressed.Empty())
            b.Add(Numbered("Highscores", button.action.Code()) + ".pressed", button.pressed);
    }
    // Negating the sheet-to-screen offset turns a shown screen place into a sheet place. Each
    // stamp below uses the first picture's size at that converted place.
    const Point toSheet{-HighscoreSheetToScreen.x, -HighscoreSheetToScreen.y};
    b.Add("HighscoreVariantStamp",
          HighscoreVariantPictures[0].MovedTo(HighscoreVariantShown).Shifted(toSheet.x, toSheet.y),
          "HighscoreCanvas");
    b.Add("HighscoreDifficultyStamp",
          HighscoreDifficultyPictures[0]
              .MovedTo(HighscoreDifficultyShown)
              .Shifted(toSheet.x, toSheet.y),
          "HighscoreCanvas");
    b.Add("HighscoreTableStamp",
          HighscoreTablePictures[0].MovedTo(HighscoreTableShown).Shifted(toSheet.x, toSheet.y),
          "HighscoreCanvas");
    b.Add("HighscoreLimitStamp",
          HighscoreLimitMarkOn.MovedTo(HighscoreLimitMarkShown).Shifted(toSheet.x, toSheet.y),
          "HighscoreCanvas");
    for (int v = 0; v < 4; ++v)
        b.Add(Numbered("HighscoreVariantPicture", v + 1), HighscoreVariantPictures[v]);
    for (int d = 0; d < 3; ++d)
        b.Add(Numbered("HighscoreDifficultyPicture", d + 1), HighscoreDifficultyPictures[d]);
    b.Add("HighscoreLocalPicture", HighscoreTablePictures[0]);
    b.Add("HighscoreWorldwidePicture", HighscoreTablePictures[1]);
    b.Add("HighscoreLimitMarkOn", HighscoreLimitMarkOn);
    b.Add("HighscoreLimitMarkOff", HighscoreLimitMarkOff);

    b.Add("HelpButtonBar", HelpButtonBar);
    // The close place is the bar's sheet origin plus the button's screen offset from the bar's
    // resting place. For example, a button at screen x 570 with the bar resting at 560 lands at
    // HelpButtonBar.x + 10.
    b.Add("RulesClosePlace",
          buttons::Rules[0].normal.MovedTo(
              Point{HelpButtonBar.x + buttons::Rules[0].rect.x - screen::RulesBarRest.x,
                    HelpButtonBar.y + buttons::Rules[0].rect.y - screen::RulesBarRest.y}),
          "HelpButtonBar");
    b.Add("RulesCloseHover", buttons::Rules[0].hover);
    b.Add("RulesClosePressed", buttons::Rules[0].pressed);
    // Starts at 1 because entry 0, the close button, is placed above. Here the pressed picture is
    // added without an emptiness check.
    for (std::size_t i = 1; i < buttons::Rules.size(); ++i) {
        const auto& button = buttons::Rules[i];
        b.Add(Numbered("Rules", button.action.Code()) + ".normal", button.normal, "HelpButtonBar");
        b.Add(Numbered("Rules", button.action.Code()) + ".hover", button.hover);
        b.Add(Numbered("Rules", button.action.Code()) + ".pressed", button.pressed);
    }
    b.Add("CreditsCloseStrip", CreditsCloseStrip);

    b.Add("MessageBox", MessageBox);
    b.Add("MessageBoxInterior", MessageBoxInterior, "MessageBox");
    // Places of the one-button and two-button message boxes are shared views of the same interior,
    // so places from both tables may overlap.
    for (const auto& button : buttons::MessageBoxOne)
        b.Add(Numbered("MessageBoxPlace", button.action.Code()), button.rect, "MessageBoxInterior", true);
    for (const auto& button : buttons::MessageBoxTwo)
        b.Add(Numbered("MessageBoxPlace", button.action.Code()), button.rect, "MessageBoxInterior", true);
    // The pictures themselves get no parent, because normalParent is empty.
    AddButtons(b, "MessageBox", buttons::MessageBoxOne, "", true);
    AddButtons(b, "MessageBox", buttons::MessageBoxTwo, "", true);

    // The shared plain canvas colour.
    b.Add("HighscoreBlankStrip", HighscoreBlankStrip);
    // The message box clean area and the save list row blanks are shared views cut from the plain
    // canvas colour of the blank strip.
    b.Add("MessageBoxClean", MessageBoxClean, "HighscoreBlankStrip", true);
    for (int r = 0; r < 10; ++r)
        b.Add(Numbered("SaveListRowBlank", r), SaveListRowBlank(r), "HighscoreBlankStrip", true);

    // The pause button of the game screen.
    b.Add("PauseButtonNormal", PauseButtonNormal);
    b.Add("PauseButtonHover", PauseButtonHover);

    // Signs, marks, strips.
    b.Add("WaitSign", WaitSign);
    b.Add("NotInstalledBanner", NotInstalledBanner);
    b.Add("DesignHighlight", DesignHighlight);
    b.Add("MarkedFieldMarker", MarkedFieldMarker);
    for (int c = 0; c < 4; ++c) b.Add(Numbered("MarkedStoneCorner", c), MarkedStoneCorners[c]);
    b.Add("HintSign", HintSign);
    b.Add("WarningSign", WarningSign);
    b.Add("StarFrames", StarFrames);
    b.Add("SpeedGaugeFill", SpeedGaugeFill);
    b.Add("PanelDigits", PanelDigits);
    b.Add("PanelColon", PanelColon);
    b.Add("PanelDash", PanelDash);
    b.Add("LargeFont", FontStripExtent(fonts::Large, false));
    b.Add("LargeHeadingFont", FontStripExtent(fonts::LargeHeading, false));
    b.Add("MediumFont", FontStripExtent(fonts::Medium, false));
    b.Add("MediumFontSecondColour", FontStripExtent(fonts::Medium, true));
    b.Add("SmallFont", FontStripExtent(fonts::Small, false));
    b.Add("ShineFrames", ShineFrames);
    b.Add("HighscoreRankNumbers", HighscoreRankNumbers);
    b.Add("HighscoreRankBlank", HighscoreRankBlank);
    // Buttons without a choice slot are skipped. Each label's size comes from the button's normal
    // picture, and both the plain and chosen label are added per slot.
    auto addChoiceLabels = [&b](const auto& table) {
        for (const auto& button : table) {
            const int slot = button.choiceSlot;
            if (slot == buttons::ButtonLayout::kNoChoiceSlot) continue;
            const Rect& n = button.normal;
            b.Add(Numbered("PlainChoiceLabel", slot), PlainChoiceLabel(slot, n.w, n.h));
            b.Add(Numbered("ChosenChoiceLabel", slot), ChosenChoiceLabel(slot, n.w, n.h));
        }
    };
    addChoiceLabels(buttons::GameSetup);
    addChoiceLabels(buttons::Highscores);
    return b.Take();
}

std::vector<NamedRegion> BuildOption() {
    using namespace option;
    Builder b(SheetId::Option);
    b.Add("Panel", Panel);
    b.Add("CheckBoxUnticked", CheckBoxUnticked);
    b.Add("CheckBoxTicked", CheckBoxTicked);
    b.Add("PreviousNormal", PreviousNormal);
    b.Add("PreviousHover", PreviousHover);
    b.Add("PreviousPressed", PreviousPressed);
    b.Add("NextNormal", NextNormal);
    b.Add("NextHover", NextHover);
    b.Add("NextPressed", NextPressed);
    // Every button's normal picture size is placed at its screen rect minus SheetToScreen (260,
    // 45). A button at screen (300, 100) thus sits at sheet (40, 55).
    for (const auto& button : buttons::Options) {
        const std::string base = Numbered("Options", button.action.Code());
        const Rect place = button.normal.MovedTo(
            Point{button.rect.x - SheetToScreen.x, button.rect.y - SheetToScreen.y});
        using buttons::OptionsAction;
        // The four design arrows get only a place region under Panel, with no normal, hover or
        // pressed entries.
        const bool arrow = button.action == OptionsAction::PreviousBoard ||
                           button.action == OptionsAction::NextBoard ||
                           button.action == OptionsAction::PreviousTiles ||
                           button.action == OptionsAction::NextTiles;
        if (arrow) {
            b.Add(base + ".place", place, "Panel");  // the arrows' pictures lie outside
            continue;
        }
        b.Add(base + ".normal", button.normal, "Panel");
        b.Add(base + ".hover", button.hover);
        if (!button.pressed.Empty()) b.Add(base + ".pressed", button.pressed);
    }
    // Each place uses the unticked box's 13 x 13 size. Box 0 at screen (281, 434) lands at sheet
    // (21, 389).
    for (int i = 0; i < static_cast<int>(CheckBoxesOnScreen.size()); ++i)
        b.Add(Numbered("CheckBoxPlace", i), CheckBoxUnticked.MovedTo(CheckBoxInSheet(i)), "Panel");
    // Part 0 is the board choice and part 1 the tile-set choice, built from the same constants
    // moved down by dy (0 or 159). The tile-set preview therefore starts at y 60 + 159 = 219.
    for (int part = 0; part < 2; ++part) {
        const int dy = part * TileSetPartOffset;
        const std::string stem = part == 0 ? "BoardChoice" : "TileSetChoice";
        const Rect clear = part == 0 ? BannerClear : TileSetBannerClear;
        // The preview with the black strip under it.
        const Rect area{202, PreviewPlace.y + dy, 180, clear.Bottom() - (PreviewPlace.y + dy)};
        b.Add(stem + "PreviewArea", area, "Panel");
        b.Add(stem + "Preview", Rect{PreviewPlace.x, PreviewPlace.y + dy, 176, 130},
              stem + "PreviewArea", true);
        b.Add(stem + "BannerClear", clear, stem + "PreviewArea", true);
        b.Add(stem + "Banner", Rect{BannerPlace.x, BannerPlace.y + dy, 177, 23},
              stem + "PreviewArea", true);
        // The copied strip holds the highlight, and the highlight holds the three name lines and
        // two rules as shared views.
        b.Add(stem + "Copy", ChoiceCopy.Shifted(0, dy), "Panel");
        b.Add(stem + "Highlight", HighlightPlace.Shifted(0, dy), stem + "Copy");
        for (int i = 0; i < 3; ++i)
            b.Add(stem + Numbered("NameLine", i), NameLines[i].Shifted(0, dy), stem + "Highlight",
                  true);
        for (int i = 0; i < 2; ++i)
            b.Add(stem + Numbered("NameRule", i), NameRules[i].Shifted(0, dy), stem + "Highlight",
                  true);
    }
    return b.Take();
}

}  // namespace

// Built once on first call; C++ makes the static initialisation thread-safe, and the returned
// reference stays valid for the rest of the program.
const std::vector<NamedRegion>& MenuSheetRegions() {
    static const std::vector<NamedRegion> list = BuildMenu();
    return list;
}

const std::vector<NamedRegion>& OptionSheetRegions() {
    static const std::vector<NamedRegion> list = BuildOption();
    return list;
}

// Each entry names two regions, the exact pixels they share and why those pixels suit both.
const std::vector<AllowedOverlap>& AllowedOverlaps() {
    static const std::vector<AllowedOverlap> list{
        {"BottomBar", "LargeFont", Rect{7, 1286, 793, 1},
         "the bottom bar's last row is never on screen; black, the large glyphs' empty top row"},
        {"StarFrames", "SmallFont", Rect{803, 1408, 480, 1},
         "black: the star frames' empty bottom row and the small glyphs' empty top row"},
        {"HighscoreBlankStrip", "LargeFont", Rect{915, 1286, 1, 8},
         "black: the blank strip's left column is the table's rule line and lies outside the "
         "apostrophe's ink"},
        {"GameSetup203.normal", "SetupVariantStamp", Rect{109, 929, 4, 7},
         "the panel colour in all four variant pictures (outside their rounded badge)"},
    };
    return list;
}

// Any sheet other than Menu searches the option list. The scan is linear, so when names repeat the
// first match in list order is returned, and nullptr when none matches.
const NamedRegion* FindRegion(SheetId sheet, const std::string& name) {
    const auto& list = sheet == SheetId::Menu ? MenuSheetRegions() : OptionSheetRegions();
    for (const auto& region : list)
        if (region.name == name) return &region;
    return nullptr;
}

}  // namespace k3::layout
