// The design choice area of the options panel, drawn over the loaded sheets.
#include <gtest/gtest.h>

#include "shared/layout/menu_sheet.h"
#include "shared/layout/option_sheet.h"
#include "game/main/tests/harness.h"
#include "game/main/tests/menu_driver.h"
#include "game/shell/design_choice.h"

namespace k3::program::testing {
namespace {

namespace option = layout::option;

// Each test gets a fresh Harness that has started and run one tick, so the sheets are loaded
// before anything is drawn.
class DesignChoice : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(h.Start());
        h.Ticks(1);
    }
    // Builds a text drawer and an input from the program's own surfaces, presence facts and
    // program folder, so what is drawn depends on what is installed there; with panelOnly true the
    // previews stay off the screen.
    void Show(int board, int tiles, int which, bool panelOnly) {
        shell::TTextDrawer text(h.program().Parts().View.Surfaces);
        shell::TDesignChoiceInput input{board, tiles, &h.program().Parts().Facts.Presence, h.ProgramDir()};
        shell::ShowDesignChoice(h.program().Parts().View.Surfaces, text, input, which, panelOnly);
    }
    // An empty name line is uniform (black under the blended highlight); a name is not.
    bool LineHasInk(int line, int shift) {
        const geometry::Rect r = option::NameLines[static_cast<size_t>(line)].Shifted(0, shift);
        const platform::Surface& sheet = h.program().Parts().View.Surfaces.optionSheet;
        // Any pixel that differs from the line's top-left pixel counts as ink, so a uniform line
        // reads as empty.
        const platform::Colour first = sheet.GetPixel(r.x, r.y);
        for (int y = r.y; y < r.Bottom(); ++y)
            for (int x = r.x; x < r.Right(); ++x)
                if (sheet.GetPixel(x, y) != first) return true;
        return false;
    }
    Harness h;  // board design 1 and tile set 1 installed, nothing else
};

TEST_F(DesignChoice, NamesOfPreviousCurrentAndNextDesign) {
    // Board 1 is the first design, so its "previous" line stays empty; tile set 5 has neighbours
    // on both sides.
    Show(1, 5, shell::kDesignBoth, true);
    EXPECT_FALSE(LineHasInk(0, 0)) << "no design before the first";
    EXPECT_TRUE(LineHasInk(1, 0));
    EXPECT_TRUE(LineHasInk(2, 0));
    // Board 9 and tile set 14 are the last ones, so both "next" lines stay empty while both
    // "previous" lines hold a name.
    Show(9, 14, shell::kDesignBoth, true);
    EXPECT_TRUE(LineHasInk(0, 0));
    EXPECT_FALSE(LineHasInk(2, 0)) << "without the extension design 9 is the last";
    EXPECT_FALSE(LineHasInk(2, option::TileSetPartOffset)) << "tile set 14 is the last";
    EXPECT_TRUE(LineHasInk(0, option::TileSetPartOffset));
}

TEST_F(DesignChoice, PreviewsGoToTheScreenUnlessOnlyThePanelIsAskedFor) {
    shell::TSurfaces& s = h.program().Parts().View.Surfaces;
    // Blackening the preview area first means a pixel that stays black proves nothing was drawn
    // there.
    s.screen.FillRect({464, 105, 176, 130}, platform::kBlack);
    Show(1, 1, shell::kDesignBoth, true);
    EXPECT_EQ(s.screen.GetPixel(500, 150), platform::kBlack);
    Show(1, 1, shell::kDesignBoth, false);
    // The board preview sits at (464, 105): screen (500, 150) minus that corner gives preview
    // pixel (36, 45).
    EXPECT_EQ(s.screen.GetPixel(500, 150), s.boardPreview.GetPixel(36, 45));
    EXPECT_NE(s.screen.GetPixel(500, 150), platform::kBlack);
}

TEST_F(DesignChoice, ADesignThatIsNotInstalledGetsTheBanner) {
    shell::TSurfaces& s = h.program().Parts().View.Surfaces;
    // The banner colour is sampled 5 pixels inside its place on the menu sheet and compared at the
    // same inset on the screen at (464, 368).
    const platform::Colour banner = s.menuSheet.GetPixel(layout::menu::NotInstalledBanner.x + 5,
                                                         layout::menu::NotInstalledBanner.y + 5);
    Show(1, 1, shell::kDesignBoth, false);
    // Board 1 and tile set 1 are installed, so no banner appears.
    EXPECT_NE(s.screen.GetPixel(464 + 5, 368 + 5), banner);
    // Tile set 3 is not installed here (its preview file exists, as it does in a full set).
    ASSERT_FALSE(h.program().Parts().Facts.Presence.TilesPresent(3));
    Show(1, 3, shell::kDesignTiles, false);
    EXPECT_EQ(s.screen.GetPixel(464 + 5, 368 + 5), banner);
    // The banner is also drawn onto the option sheet, in its tile set part.
    EXPECT_EQ(s.optionSheet.GetPixel(option::BannerPlace.x + 5,
                                     option::BannerPlace.y + option::TileSetPartOffset + 5),
              banner);
}

TEST_F(DesignChoice, AMissingPreviewIsAnError) {
    // Tile set 16 has no preview file, so drawing its choice throws rather than showing a blank.
    EXPECT_THROW(Show(1, 16, shell::kDesignTiles, true), shell::PictureLoadError);  // no ps16.dat
}

}  // namespace
}  // namespace k3::program::testing

namespace k3::program::testing {
namespace {

TEST(OptionsScreen, SwitchingTheFieldPictureOffReloadsTheBoardWithBlackFields) {
    Harness h;
    ASSERT_TRUE(h.Start());
    h.Ticks(26);
    // The field pixel is checked at (92, 147), inside a field, and (70, 125) outside the fields,
    // so the check can tell the fields from the rest of the board.
    ClickAt(h, 200, 230);  // options
    h.TicksUntil([&h] { return h.program().ScreenState() == ScreenId::Options && h.program().Parts().View.Buttons.Active(); });
    ASSERT_EQ(h.program().ScreenState(), ScreenId::Options);
    EXPECT_EQ(h.program().Parts().View.Surfaces.boardPicture.GetPixel(72 + 20, 127 + 20), kBoardColour);
    ClickAt(h, 560, 430);  // "ACHTERGROND": the field picture option
    // The click flips the setting at once; the board picture is only reloaded once OK returns to
    // the main menu.
    EXPECT_EQ(h.program().Settings().FieldPicture, 0);
    ClickAt(h, 530, 500);  // OK
    h.TicksUntil(
        [&h] { return h.program().ScreenState() == ScreenId::MainMenu && h.program().Parts().View.Buttons.Active(); });
    EXPECT_EQ(h.program().ScreenState(), ScreenId::MainMenu);
    EXPECT_EQ(h.program().Parts().View.Surfaces.boardPicture.GetPixel(72 + 20, 127 + 20), platform::kBlack);
    EXPECT_EQ(h.program().Parts().View.Surfaces.boardPicture.GetPixel(70, 125), kBoardColour) << "only fields";
}

}  // namespace
}  // namespace k3::program::testing
