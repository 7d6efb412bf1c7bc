// The user-interface sheets as generated: font glyphs inside their cells, shared pixels
// kept black, buttons shown by the panels that own them, plain canvases, lit top bar.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "assets/pictures/menu_pieces.h"
#include "assets/pictures/tests/bmp_reader.h"
#include "shared/layout/buttons.h"
#include "shared/layout/fonts.h"
#include "shared/layout/menu_sheet.h"
#include "shared/layout/option_sheet.h"
#include "shared/layout/region_catalogue.h"
#include "shared/layout/screen.h"

namespace k3::assets::pictures {
namespace {

namespace menu = layout::menu;
namespace fonts = layout::fonts;
using testing::ReadBmp24;

// Runs for the Dutch sheets of DATA/ and for their English forms in DATA/en/: both must
// keep every rule of the sheet layout, whatever words they carry.
class MenuSheetTest : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Sheet("Menu.dat").ok) << Sheet("Menu.dat").error;
        ASSERT_TRUE(Sheet("Option.dat").ok) << Sheet("Option.dat").error;
    }
    // Each file is read once for all tests.
    const testing::BmpFile& Sheet(const std::string& name) const {
        static std::map<std::string, testing::BmpFile> files;
        const std::string path = std::string(K3_PICTURES_DIR) + "/" + GetParam() + name;
        auto found = files.find(path);
        if (found == files.end()) found = files.emplace(path, ReadBmp24(path)).first;
        return found->second;
    }
    const Image& Menu() const { return Sheet("Menu.dat").image; }
    const Image& Option() const { return Sheet("Option.dat").image; }
    static int Visible(const Image& image, const Rect& r) {
        int n = 0;
        for (int y = r.y; y < r.Bottom(); ++y)
            for (int x = r.x; x < r.Right(); ++x) n += !IsKeyBlack(image.Get(x, y));
        return n;
    }
    static bool Same(const Image& a, const Rect& ra, const Image& b, const Rect& rb) {
        for (int y = 0; y < ra.h; ++y)
            for (int x = 0; x < ra.w; ++x)
                if (a.Get(ra.x + x, ra.y + y) != b.Get(rb.x + x, rb.y + y)) return false;
        return true;
    }
};
INSTANTIATE_TEST_SUITE_P(DutchAndEnglish, MenuSheetTest, ::testing::Values("", "en/"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             return std::string(param.param).empty() ? "Dutch" : "English";
                         });

struct FontCase {
    const char* name;
    fonts::FontStrip strip;
    bool secondColour;
};

TEST_P(MenuSheetTest, GlyphsAreVisibleAndStayInsideTheirOwnCells) {
    const std::vector<FontCase> cases{{"large", fonts::Large, false},
                                      {"large heading", fonts::LargeHeading, false},
                                      {"medium", fonts::Medium, false},
                                      {"medium second colour", fonts::Medium, true},
                                      {"small", fonts::Small, false}};
    for (const auto& c : cases) {
        std::vector<Rect> cells;
        for (int g = 0; g < fonts::GlyphCount; ++g)
            if (g != fonts::BlankGlyph) cells.push_back(c.strip.Glyph(g, c.secondColour));
        int left = 1 << 30, right = 0;
        for (const Rect& r : cells) left = std::min(left, r.x), right = std::max(right, r.Right());
        // Every glyph shows ink; the blank glyph is never drawn.
        for (int g = 0; g < fonts::GlyphCount; ++g) {
            if (g == fonts::BlankGlyph) continue;
            const Rect cell = c.strip.Glyph(g, c.secondColour);
            EXPECT_GE(Visible(Menu(), cell), 4) << c.name << " glyph " << g << " is empty";
        }
        // Ink of the strip lies only in pixels that belong to exactly one cell.
        for (int y = c.strip.top; y < c.strip.top + c.strip.height; ++y) {
            for (int x = left; x < right; ++x) {
                int owners = 0;
                for (const Rect& r : cells) owners += r.Contains(x, y);
                if (owners != 1) {
                    EXPECT_TRUE(IsKeyBlack(Menu().Get(x, y)))
                        << c.name << ": ink at " << x << "," << y << " in " << owners << " cells";
                }
            }
        }
    }
}

TEST_P(MenuSheetTest, GlyphWidthsFollowTheAdvances) {
    // Wider letters get wider ink: W is wider than I in every font.
    for (const auto& strip : {fonts::Large, fonts::Medium, fonts::Small}) {
        auto inkWidth = [&](int g) {
            const Rect cell = strip.Glyph(g);
            int l = cell.Right(), r = cell.x;
            for (int y = cell.y; y < cell.Bottom(); ++y)
                for (int x = cell.x; x < cell.Right(); ++x)
                    if (!IsKeyBlack(Menu().Get(x, y))) l = std::min(l, x), r = std::max(r, x);
            return r - l;
        };
        EXPECT_GT(inkWidth(22), inkWidth(8) + 4) << strip.top;
    }
}

// Letters of the medium font (its first colour writes the design names of the options) stand evenly: the light
// fill of every capital ends one column before its advance, so no letter opens a gap
// after it ("ANIMAL S"). Light: well above the dark outline and shadow around the fill.
TEST_P(MenuSheetTest, MediumCapitalsLeaveOneColumnAfterTheirFill) {
    const auto light = [](Colour c) { return c.r + c.g + c.b > 200; };
    for (int g = 0; g < 26; ++g) {
        const Rect cell = fonts::Medium.Glyph(g);
        int right = -1;
        for (int y = cell.y; y < cell.Bottom(); ++y)
            for (int x = cell.x; x < cell.Right(); ++x)
                if (light(Menu().Get(x, y))) right = std::max(right, x - cell.x);
        ASSERT_GE(right, 0) << "glyph " << g;
        EXPECT_LE(fonts::Medium.Advance(g) - 1 - right, 1) << static_cast<char>('A' + g);
    }
}

// The round close buttons of the save list and the help bar lie on their own panel: in
// each of their pictures (normal, highlighted, pressed) the corners around the round
// button show the panel's face, and the panel's border runs on unbroken beside them.
TEST_P(MenuSheetTest, CloseButtonsLieOnTheirOwnPanelsFaceInsideItsBorder) {
    struct Case {
        const char* name;
        Rect panel;
        double radius;
        layout::buttons::ButtonLayout close;
    };
    const Case cases[] = {{"save list", menu::SaveListPanel, 12, layout::buttons::SaveList[0]},
                          {"help bar", menu::HelpButtonBar, 10, layout::buttons::Rules[0]}};
    constexpr int kBorder = 3;  // the gold band of a panel's frame
    for (const Case& c : cases) {
        Image panel(c.panel.w, c.panel.h, kBlack);
        DrawHousePanel(panel, Rect{0, 0, c.panel.w, c.panel.h}, true, c.radius);
        const Point place{c.close.normal.x - c.panel.x, c.close.normal.y - c.panel.y};
        ASSERT_TRUE(c.panel.Contains(c.close.normal.x, c.close.normal.y)) << c.name;
        for (const Rect& picture : {c.close.normal, c.close.hover, c.close.pressed}) {
            const int w = picture.w, h = picture.h;
            for (const Point corner : {Point{0, 0}, Point{w - 1, 0}, Point{0, h - 1},
                                       Point{w - 1, h - 1}}) {
                EXPECT_TRUE(Menu().Get(picture.x + corner.x, picture.y + corner.y) ==
                            panel.Get(place.x + corner.x, place.y + corner.y))
                    << c.name << " picture at " << picture.x << "," << picture.y << " corner "
                    << corner.x << "," << corner.y;
            }
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const int px = place.x + x, py = place.y + y;
                    const bool band = px < kBorder || py < kBorder || px >= c.panel.w - kBorder ||
                                      py >= c.panel.h - kBorder;
                    if (!band) continue;
                    EXPECT_TRUE(Menu().Get(picture.x + x, picture.y + y) == panel.Get(px, py))
                        << c.name << ": the border is broken at panel point " << px << "," << py;
                }
            }
        }
    }
}

TEST_P(MenuSheetTest, SharedPixelsOfOverlappingRegionsAreBlack) {
    for (const auto& overlap : layout::AllowedOverlaps()) {
        if (overlap.first == "GameSetup203.normal") continue;  // checked with the stamps
        for (int y = overlap.area.y; y < overlap.area.Bottom(); ++y)
            for (int x = overlap.area.x; x < overlap.area.Right(); ++x)
                EXPECT_TRUE(IsKeyBlack(Menu().Get(x, y))) << overlap.first << " " << x << "," << y;
    }
}

TEST_P(MenuSheetTest, VariantPicturesAgreeWhereTheyOverlapALabel) {
    const auto* overlap = &layout::AllowedOverlaps()[3];
    ASSERT_EQ(overlap->first, "GameSetup203.normal");
    const Rect& area = overlap->area;
    const Rect& stamp = menu::SetupVariantStamp;
    for (const Rect& picture : menu::SetupVariantPictures) {
        const Rect inPicture = area.Shifted(picture.x - stamp.x, picture.y - stamp.y);
        EXPECT_TRUE(Same(Menu(), inPicture, Menu(), area)) << picture.x;
    }
}

TEST_P(MenuSheetTest, ButtonsAppearWhereTheirScreensShowThem) {
    // The credits strip shows the back button's picture where its close button is, so
    // the first highlight change does not jump (the help bar's and the save list's close
    // buttons have their normal pictures in their panels: ButtonTables checks the places).
    const Rect back = menu::BackNormal;
    // The credits close button stands 2 pixels above its strip: the strip shows the rest.
    const int rows = menu::CreditsCloseStrip.h;
    const Rect stripPart{menu::CreditsCloseStrip.x + 21, menu::CreditsCloseStrip.y, back.w, rows};
    EXPECT_TRUE(Same(Menu(), Rect{back.x, back.y + 2, back.w, rows}, Menu(), stripPart));
    // The options panel shows the arrow buttons' normal pictures at the four arrows.
    for (const auto& b : layout::buttons::Options) {
        if (b.hit.right == 0) continue;  // the arrows reach over the design names
        const Rect place = b.normal.MovedTo({b.rect.x - layout::option::SheetToScreen.x,
                                             b.rect.y - layout::option::SheetToScreen.y});
        EXPECT_TRUE(Same(Option(), b.normal, Option(), place)) << b.action.Code();
    }
}

TEST_P(MenuSheetTest, HighlightedAndPressedPicturesDifferFromNormal) {
    auto check = [&](const Image& sheet, const auto& table, const char* screen) {
        for (const auto& b : table) {
            EXPECT_FALSE(Same(sheet, b.normal, sheet, b.hover)) << screen << " " << b.action.Code();
            if (!b.pressed.Empty()) {
                EXPECT_FALSE(Same(sheet, b.hover, sheet, b.pressed)) << screen << " " << b.action.Code();
                EXPECT_FALSE(Same(sheet, b.normal, sheet, b.pressed)) << screen << " " << b.action.Code();
            }
        }
    };
    check(Menu(), layout::buttons::MainMenu, "main");
    check(Menu(), layout::buttons::PauseMenu, "pause");
    check(Menu(), layout::buttons::GameScreen, "game");
    check(Menu(), layout::buttons::GameSetup, "setup");
    check(Menu(), layout::buttons::Rules, "rules");
    check(Menu(), layout::buttons::Highscores, "highscores");
    check(Menu(), layout::buttons::MessageBoxOne, "box");
    check(Menu(), layout::buttons::MessageBoxTwo, "box");
    check(Option(), layout::buttons::Options, "options");
    EXPECT_FALSE(
        Same(Option(), layout::option::CheckBoxTicked, Option(), layout::option::CheckBoxUnticked));
}

TEST_P(MenuSheetTest, CanvasesArePlainAndAgree) {
    const Colour canvas = Menu().Get(menu::MessageBoxClean.x, menu::MessageBoxClean.y);
    auto uniform = [&](const Rect& r, Colour c) {
        for (int y = r.y; y < r.Bottom(); ++y)
            for (int x = r.x; x < r.Right(); ++x)
                if (Menu().Get(x, y) != c) return false;
        return true;
    };
    const Rect& blank = menu::HighscoreBlankStrip;
    EXPECT_TRUE(uniform(Rect{blank.x + 1, blank.y, blank.w - 1, blank.h}, canvas));
    EXPECT_TRUE(uniform(menu::MessageBoxInterior, canvas));
    for (int r = 0; r < 10; ++r) EXPECT_TRUE(uniform(menu::SaveListRowPlace(r), canvas)) << r;
    const Rect table = blank.MovedTo(menu::HighscoreBlankDestination);
    EXPECT_TRUE(uniform(Rect{table.x + 1, table.y, table.w - 1, table.h}, canvas));
    // The description boxes have the colour the game fills them with.
    const Colour description =
        Menu().Get(menu::ModeDescriptionColourPixel.x, menu::ModeDescriptionColourPixel.y);
    for (const Rect& box : {menu::ModeDescriptionVariant, menu::ModeDescriptionDifficulty,
                            menu::ModeDescriptionPlayMode})
        EXPECT_TRUE(
            uniform(box.Shifted(menu::GameSetupPanel.x, menu::GameSetupPanel.y), description));
}

TEST_P(MenuSheetTest, TopBarPassesTheDisplayCheck) {
    const Colour c = Menu().Get(menu::MainMenuTopBar.x + 3, menu::MainMenuTopBar.y + 3);
    EXPECT_GE(ToRgb565(c), 100);
}

TEST_P(MenuSheetTest, KeyedPicturesHaveBlackSurroundingsAndVisibleContent) {
    for (const Rect& r :
         {menu::MarkedFieldMarker, menu::HintSign, menu::WaitSign, menu::NotInstalledBanner,
          menu::DesignHighlight, menu::StarFrame(0), menu::StarFrame(9),
          menu::MarkedStoneCorners[0], menu::MarkedStoneCorners[3]}) {
        EXPECT_GT(Visible(Menu(), r), r.w * r.h / 40) << r.x << "," << r.y;
        // Something of the picture stays transparent (it is drawn over other things).
        EXPECT_LT(Visible(Menu(), r), r.w * r.h) << r.x << "," << r.y;
    }
    // The middle of the highlight is transparent: the design name shows through.
    EXPECT_TRUE(IsKeyBlack(Menu().Get(menu::DesignHighlight.x + 60, menu::DesignHighlight.y + 37)));
}

}  // namespace
}  // namespace k3::assets::pictures
