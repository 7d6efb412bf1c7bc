// Fixed places on the 800 x 600 game screen: the board, the panel of the game
// screen, the resting places of the sliding panels and of the message box.
// Board pictures (BOARD/Bn.DAT), boardLayer and sceneLayer use the same coordinates.
#pragma once

#include <array>

#include "shared/geometry.h"

namespace k3::layout {
using geometry::Intersection;
using geometry::Point;
using geometry::Rect;
}  // namespace k3::layout

namespace k3::layout::screen {

constexpr int Width = 800;
constexpr int Height = 600;

// ---- Board -------------------------------------------------------------------
constexpr int BoardColumns = 12;
constexpr int BoardRows = 8;
constexpr int FieldLeft = 72;
constexpr int FieldTop = 127;
constexpr int FieldPitch = 55;
constexpr int StoneSize = 52;

// Top-left corner of field (column, row) on the screen.
constexpr Point FieldCorner(int column, int row) {
    return Point{FieldLeft + FieldPitch * column, FieldTop + FieldPitch * row};
}
constexpr Rect FieldRect(int column, int row) {
    return Rect{FieldLeft + FieldPitch * column, FieldTop + FieldPitch * row, StoneSize, StoneSize};
}
// The pointer is over the board inside this rectangle; the field under (x, y) is
// ((x - FieldLeft) / FieldPitch, (y - FieldTop) / FieldPitch).
// It stops 2 pixels short of the last column's and the last row's right and bottom edges.
constexpr Rect BoardArea{FieldLeft, FieldTop, 727 - FieldLeft, 562 - FieldTop};
// The field under pixel (x, y); false outside BoardArea. A pixel in a gap belongs to
// the field to its left or above.
constexpr bool FieldAtPixel(int x, int y, int* column, int* row) {
    if (x < BoardArea.x || x >= BoardArea.x + BoardArea.w || y < BoardArea.y ||
        y >= BoardArea.y + BoardArea.h)
        return false;
    *column = (x - FieldLeft) / FieldPitch;
    *row = (y - FieldTop) / FieldPitch;
    return *column < BoardColumns && *row < BoardRows;
}

// Offsets of field decorations from the field's corner.
constexpr Point MarkedFieldMarkerOffset{0, 2};
constexpr std::array<Point, 4> MarkedStoneCornerOffsets{{{0, 0}, {40, 0}, {0, 40}, {40, 40}}};
constexpr Point HintSignOffset{12, 12};
constexpr Point WarningSignOffset{11, 11};

// ---- Panel of the game screen (top of every board picture) ------------------------
// The offered stone; a laid stone flies from here to its field.
constexpr Point Preview{375, 45};
constexpr Rect PreviewRect{375, 45, StoneSize, StoneSize};
// Pause button of the game screen (its pictures are menu::PauseButton*).
constexpr Rect PauseButton{387, 25, 26, 13};
// The two tubes of the stone-time gauge: steps 1..29 fill the first, 30..58 the second,
// one pixel row of the 20-pixel-wide filling per step.
constexpr Rect SpeedGaugeTube1{339, 55, 20, 29};
constexpr Rect SpeedGaugeTube2{442, 55, 20, 29};
constexpr int SpeedGaugeStepsPerTube = 29;

// Panel numbers are drawn with the panel digits (menu::PanelDigit), 12 pixels apart.
constexpr int PanelDigitPitch = 12;
struct PanelNumber {
    Point at;    // top-left of the first digit
    int digits;  // zero-padded width
    constexpr Rect Area() const {
        return Rect{at.x, at.y, PanelDigitPitch * (digits - 1) + 11, 16};
    }
};
constexpr PanelNumber ScoreNumber{{645, 88}, 8};
constexpr PanelNumber ScoreToBeatNumber{{520, 88}, 8};
constexpr PanelNumber CreditsNumber{{61, 88}, 2};
constexpr PanelNumber RemainingNumber{{112, 88}, 2};
constexpr PanelNumber LevelNumber{{163, 88}, 3};
constexpr PanelNumber TimeMinutesNumber{{226, 88}, 2};
constexpr PanelNumber TimeSecondsNumber{{256, 88}, 2};
// Where the time's colon (menu::PanelColon) goes, between minutes and seconds.
constexpr Point TimeColon{249, 88};
// While a points label or the flying stone is above this row the panel redraw waits.
constexpr int PanelBottomRow = 115;

// Function-key indicator and clock areas (restored from the board picture).
constexpr Rect IndicatorArea{280, 3, 240, 18};
constexpr Rect ClockArea{720, 583, 80, 17};
constexpr Point ClockText{733, 583};
// A points label covers this much; it starts at the field of the laid stone.
constexpr int PointsLabelWidth = 70;
constexpr int PointsLabelHeight = 18;

// ---- Resting places of the sliding panels and of the message box -------------------
constexpr int MainMenuPanelX = 132;  // slides in y from -414 to 0
constexpr Point GameSetupPanelRest{140, 90};
constexpr Point OptionsPanelRest{260, 45};
constexpr Point SaveListPanelRest{165, 45};
constexpr Point HighscorePanelRest{89, 46};  // its canvas rests at (89, 74)
constexpr Point HighscoreCanvasRest{89, 74};
constexpr Point RulesBarRest{560, 500};
constexpr Point CreditsStripRest{660, 500};
// The side frames of the credits, help and end-of-game highscore screens start at this y.
constexpr int InfoSideFrameTop = 49;
constexpr Point MessageBoxRest{251, 210};

// ---- Static pieces of the screens ---------------------------------------------------
constexpr Point TitleLetteringMainMenu{400, 100};
constexpr Point TitleLetteringCredits{238, 80};
constexpr Point CreditsEmblem{331, 146};
constexpr Point VersionText{715, 550};
constexpr Point WaitSign{355, 200};
// The display check reads this pixel of sceneLayer after the main menu screen is built;
// the top bar must be clearly lit there.
constexpr Point DisplayCheckPixel{3, 3};

// ---- Board designs and their logos ---------------------------------------------------
constexpr int BoardDesignCount = 10;  // design 10 is the optional extension
constexpr int TileSetCount = 15;      // tile set 15 is the optional extension
constexpr int LogoCount = 10;
// Logo file number and screen position of board design n (index n - 1). Design 10 has
// its own logo 10; a data folder without it falls back to logo FallbackLogo.
struct LogoPlace {
    int logo;
    Point at;
};
constexpr std::array<LogoPlace, BoardDesignCount> LogoPlaces{{
    {1, {431, 222}},
    {2, {421, 190}},
    {3, {421, 190}},
    {4, {421, 200}},
    {5, {421, 200}},
    {6, {475, 212}},
    {7, {430, 195}},
    {8, {421, 200}},
    {9, {460, 170}},
    {10, {421, 200}},
}};
constexpr int FallbackLogo = 8;
// The middle of the title lettering on the main menu screen (the lettering is 324 wide).
constexpr int TitleLetteringMiddleX = TitleLetteringMainMenu.x + 324 / 2;
// Each logo is twice as wide as the distance from its place to the lettering's middle,
// so the logo's own middle lies under the lettering's whatever its place.
constexpr int LogoWidth(int logo) {
    return 2 * (TitleLetteringMiddleX - LogoPlaces[static_cast<std::size_t>(logo - 1)].at.x);
}
// Every logo fits beside the main menu panel, under the title lettering and inside the
// side bars and bottom bar at all of the positions above.
constexpr int LogoMaxWidth = 290;
constexpr int LogoMaxHeight = 340;

// Previews of the options screen (176 x 130 each).
constexpr int PreviewWidth = 176;
constexpr int PreviewHeight = 130;
constexpr Point BoardPreviewOnScreen{464, 105};
constexpr Point TileSetPreviewOnScreen{464, 264};
constexpr Point BoardBannerOnScreen{464, 209};
constexpr Point TileSetBannerOnScreen{464, 368};

}  // namespace k3::layout::screen
