// Named regions of the user-interface sheet "Menu.dat" (menuSheet). The picture
// generator draws exactly these rectangles and the game copies from them, so artwork
// and drawing share one table. "Shown at" is the screen place of a region; "T" marks a
// copy with black as the transparent colour.
#pragma once

#include <array>

#include "shared/geometry.h"

namespace k3::layout {
using geometry::Intersection;
using geometry::Point;
using geometry::Rect;
}  // namespace k3::layout

namespace k3::layout::menu {

// Least size of the sheet; this build's sheet is taller to hold the extra strips below.
constexpr int MinWidth = 1495;
constexpr int MinHeight = 1442;
constexpr int Width = 1495;
constexpr int Height = 1780;

// ---- Frames and bars of the screens -------------------------------------------------
constexpr Rect MainMenuTopBar{0, 1200, 800, 54};  // at (0, 0)
constexpr Rect MainMenuHeading{132, 1200, 240,
                               54};  // part of the top bar; T at (132, 0) over the menu panel
constexpr Rect MainMenuSideBar{790, 610, 51, 514};  // at (0, 54) and T at (749, 54)
// Main menu at (0, 568), highscore screens at (0, 569). Its last row is never on screen
// and is shared with the top row of the large font strip (kept black).
constexpr Rect BottomBar{0, 1254, 800, 33};
constexpr Rect TitleLettering{47, 503, 324, 65};  // main menu (400, 100), credits (238, 80)
constexpr Rect OptionsTopFrame{0, 0, 796, 48};    // options and highscore screens, at (0, 0)
constexpr Rect SideFrame{4, 49, 43, 519};         // options, highscores, setup: (4, 49), (752, 49)
constexpr Rect OptionsBottomFrame{0, 1312, 800, 31};  // at (0, 569)
constexpr Rect SetupBottomFrame{0, 569, 800, 31};     // at (0, 569)
constexpr Rect InfoTopFrame{0, 1344, 800, 49};        // credits, help, end-of-game highscores
constexpr Rect InfoSideFrame{900, 1, 53, 520};        // at (2, 49) and (747, 49)
constexpr Rect InfoBottomFrame{0, 1394, 800, 30};     // at (0, 570)
constexpr Rect CreditsEmblem{1327, 1302, 139, 64};    // credits screen at (331, 146)

// ---- Sliding panels ---------------------------------------------------------------------
constexpr Rect MainMenuPanel{48, 61, 232, 432};        // x 132, slides in y -414 -> 0
constexpr Rect PauseMenuPanel{291, 61, 231, 378};      // same place, while a game is paused
constexpr Rect GameSetupPanel{0, 713, 520, 484};       // rests at (140, 90); canvas
constexpr Rect SaveListPanel{957, 0, 537, 502};        // rests at (165, 45); canvas
constexpr Rect HighscorePanel{843, 542, 627, 498};     // rests at (89, 46)
constexpr Rect HighscoreCanvas{843, 570, 627, 442};    // rests at (89, 74)
constexpr Rect CreditsCloseStrip{1395, 1246, 99, 40};  // slides in x 800 -> 660 at y 500
constexpr Rect HelpButtonBar{327, 440, 205, 56};       // slides in x 800 -> 560 at y 500

// ---- Message box --------------------------------------------------------------------------
constexpr Rect MessageBox{533, 304, 298, 198};  // canvas: texts and buttons go in
// Clean interior, copied to MessageBoxInterior to blank the box before new texts.
constexpr Rect MessageBoxClean{1015, 1082, 269, 171};
constexpr Rect MessageBoxInterior{547, 318, 269, 171};

// ---- Plain background of the canvases ------------------------------------------------
// One area of the canvas colour serves three purposes: the highscore table's blank strip
// (copied to (915, 685)), the save list's row strips and the message box's clean interior.
// Its colour is uniform so that any part of it blanks any place of those canvases.
constexpr Rect HighscoreBlankStrip{915, 1041, 480, 253};
constexpr Point HighscoreBlankDestination{915, 685};
constexpr Rect SaveListRowBlank(int row) {
    return Rect{933, 1042 + 20 * row, 430, 28};
}
constexpr Rect SaveListRowPlace(int row) {
    return Rect{1058, 40 + 45 * row, 430, 28};
}

// ---- Signs, marks and animation strips ------------------------------------------------------
constexpr Rect WaitSign{696, 779, 92, 144};            // T at (355, 200)
constexpr Rect NotInstalledBanner{481, 511, 177, 23};  // T over a preview
constexpr Rect DesignHighlight{1366, 1368, 129, 73};   // blended over the design names
constexpr Rect MarkedFieldMarker{817, 1130, 52, 48};   // T at field corner + (0, 2)
// Corner marks of a marked stone: top left, top right, bottom left, bottom right.
constexpr std::array<Rect, 4> MarkedStoneCorners{{
    {883, 1186, 12, 12},
    {899, 1186, 12, 12},
    {883, 1199, 12, 12},
    {899, 1199, 12, 12},
}};
constexpr Rect HintSign{849, 1184, 29, 29};     // T at field corner + (12, 12)
constexpr Rect WarningSign{802, 1185, 30, 30};  // wrong click, at field corner + (11, 11)
// Star removal animation: frame k (0..9). The strip's bottom row is shared with the
// top row of the small font strip and is kept black.
constexpr int StarFrameCount = 10;
constexpr Rect StarFrames{801, 1357, 52 * StarFrameCount, 52};
constexpr Rect StarFrame(int k) {
    return Rect{801 + 52 * k, 1357, 52, 52};
}
// Stone-time gauge filling: row k (0..28) is the k-th pixel row of a tube.
constexpr Rect SpeedGaugeFill{821, 571, 20, 29};
// Panel digit d (0..9) of the game screen's numbers.
constexpr Rect PanelDigit(int d) {
    return Rect{803 + 11 * d, 1336, 11, 16};
}
constexpr Rect PanelDigits{803, 1336, 110, 16};
// The colon between the minutes and seconds of the panel time: drawn with the time, so a
// game without a time shows none.
constexpr Rect PanelColon{914, 1336, 7, 16};
// The neutral face of a digit place of a panel number the game does not use (a dash).
constexpr Rect PanelDash{922, 1336, 11, 16};

// ---- Main and pause menu buttons (normal pictures are part of the panels) ------------------
// Highlighted and pressed pictures, 181 x 30 unless stated.
constexpr Rect NewGameHover{533, 60, 181, 30};
constexpr Rect NewGamePressed{715, 60, 181, 30};
constexpr Rect LoadGameHover{533, 90, 181, 30};
constexpr Rect LoadGamePressed{715, 90, 181, 30};
constexpr Rect OptionsHover{533, 120, 181, 30};
constexpr Rect OptionsPressed{715, 120, 181, 30};
constexpr Rect HighscoresHover{533, 150, 181, 30};
constexpr Rect HighscoresPressed{715, 150, 181, 30};
constexpr Rect RulesHover{761, 180, 57, 30};
constexpr Rect RulesPressed{818, 180, 57, 30};
constexpr Rect CreditsHover{533, 180, 57, 30};
constexpr Rect CreditsPressed{590, 180, 57, 30};
constexpr Rect QuitHover{708, 640, 39, 47};
constexpr Rect QuitPressed{749, 640, 39, 47};
constexpr Rect SaveGameHover{533, 211, 181, 30};
constexpr Rect SaveGamePressed{715, 211, 181, 30};
constexpr Rect ContinueHover{533, 241, 181, 30};
constexpr Rect ContinuePressed{715, 241, 181, 30};
constexpr Rect LeaveGameHover{533, 271, 181, 30};
constexpr Rect LeaveGamePressed{715, 271, 181, 30};

// Pause button of the game screen (drawn at screen::PauseButton).
constexpr Rect PauseButtonNormal{369, 660, 26, 13};
constexpr Rect PauseButtonHover{369, 647, 26, 13};

// ---- Game-setup panel --------------------------------------------------------------------------
// Big pictures of the chosen variant (1..4) and difficulty (1..3), drawn at (171, 232)
// and (216, 403) and stamped into the panel at VariantStamp and DifficultyStamp.
constexpr std::array<Rect, 4> SetupVariantPictures{{
    {164, 607, 82, 81},
    {82, 607, 82, 81},
    {0, 607, 82, 81},
    {246, 607, 82, 81},
}};
constexpr std::array<Rect, 3> SetupDifficultyPictures{{
    {328, 607, 41, 40},
    {328, 647, 41, 40},
    {369, 607, 41, 40},
}};
constexpr Rect SetupVariantStamp{31, 855, 82, 81};
constexpr Rect SetupDifficultyStamp{76, 1026, 41, 40};
// The LIMIT mark of the setup panel, drawn at (297, 138).
constexpr Rect SetupLimitMarkOn{762, 923, 21, 23};
constexpr Rect SetupLimitMarkOff{740, 923, 21, 23};
constexpr Point SetupLimitMarkPlace{157, 761};  // the same place inside the panel
constexpr Rect StartHover{527, 607, 130, 30};
constexpr Rect StartPressed{657, 607, 130, 30};
constexpr Rect VariantLabelHover1{429, 607, 95, 22};
constexpr Rect VariantLabelHover2{429, 629, 89, 22};
constexpr Rect VariantLabelHover3{429, 673, 55, 22};
constexpr Rect VariantLabelHover4{429, 651, 67, 22};
constexpr Rect DifficultyLabelHover1{519, 638, 92, 21};
constexpr Rect DifficultyLabelHover2{519, 659, 65, 19};
constexpr Rect DifficultyLabelHover3{520, 678, 65, 21};
constexpr Rect LimitSwitchHover{672, 1047, 48, 25};
// The round back/close button; its normal picture lies in the setup panel.
constexpr Rect BackNormal{180, 1126, 39, 43};
constexpr Rect BackHover{623, 642, 39, 43};
constexpr Rect BackPressed{664, 642, 39, 43};
// The three mode description boxes of the setup panel, in panel coordinates (add the
// panel's sheet origin (0, 713) or screen origin (140, 90)); they are filled with the
// colour of the sheet pixel ModeDescriptionColourPixel before text is written.
constexpr Rect ModeDescriptionVariant{290, 116, 220, 130};
constexpr Rect ModeDescriptionDifficulty{290, 290, 220, 80};
constexpr Rect ModeDescriptionPlayMode{290, 38, 220, 45};
constexpr Point ModeDescriptionColourPixel{290, 900};

// ---- Help and credits screens
// --------------------------------------------------------------------
constexpr Rect PreviousPageHover{598, 708, 27, 47};
constexpr Rect PreviousPagePressed{537, 709, 27, 47};
constexpr Rect NextPageHover{626, 708, 27, 47};
constexpr Rect NextPagePressed{565, 709, 27, 47};

// ---- Message box buttons (46 x 31)
// ---------------------------------------------------------------
constexpr Rect OkNormal{648, 923, 46, 31};
constexpr Rect OkHover{694, 923, 46, 31};
constexpr Rect OkPressed{648, 830, 46, 31};
constexpr Rect YesNormal{648, 954, 46, 31};
constexpr Rect YesHover{694, 954, 46, 31};
constexpr Rect YesPressed{648, 861, 46, 31};
constexpr Rect NoNormal{648, 985, 46, 31};
constexpr Rect NoHover{694, 985, 46, 31};
constexpr Rect NoPressed{648, 892, 46, 31};
// Where the button pictures are stamped in the box picture.
constexpr Point OkPlace{658, 451};
constexpr Point YesPlace{630, 448};
constexpr Point NoPlace{687, 448};

// ---- Highscore screen
// ------------------------------------------------------------------------------- A point (x, y) of
// the sheet is shown at (x - 754, y - 496) while the panel rests.
constexpr Point HighscoreSheetToScreen{-754, -496};
constexpr std::array<Rect, 4> HighscoreVariantPictures{{
    {606, 817, 42, 35},
    {606, 782, 42, 35},
    {606, 852, 42, 35},
    {606, 887, 42, 35},
}};
constexpr std::array<Rect, 3> HighscoreDifficultyPictures{{
    {606, 990, 42, 34},
    {606, 956, 42, 34},
    {606, 922, 42, 34},
}};
constexpr std::array<Rect, 2> HighscoreTablePictures{{
    {698, 740, 43, 36},  // local
    {698, 704, 43, 36},  // worldwide
}};
constexpr Rect HighscoreLimitMarkOn{756, 947, 15, 15};
constexpr Rect HighscoreLimitMarkOff{740, 947, 15, 15};
// Screen places of those pictures; stamping adds (754, 496).
constexpr Point HighscoreVariantShown{123, 108};
constexpr Point HighscoreDifficultyShown{646, 108};
constexpr Point HighscoreTableShown{380, 94};
constexpr Point HighscoreLimitMarkShown{393, 164};
constexpr Rect HighscoreVariantHover1{524, 1029, 80, 17};
constexpr Rect HighscoreVariantHover2{524, 1047, 73, 17};
constexpr Rect HighscoreVariantHover3{524, 1083, 44, 17};
constexpr Rect HighscoreVariantHover4{524, 1065, 58, 17};
constexpr Rect HighscoreDifficultyHover1{588, 1065, 82, 18};
constexpr Rect HighscoreDifficultyHover2{590, 1102, 64, 17};
constexpr Rect HighscoreDifficultyHover3{606, 1048, 65, 17};
constexpr Rect HighscoreLocalHover{580, 1083, 44, 17};
constexpr Rect HighscoreWorldwideHover{524, 1102, 64, 17};
constexpr Rect HighscoreCloseHover{669, 1083, 33, 41};
constexpr Rect HighscoreClosePressed{702, 1083, 33, 41};
constexpr Rect HighscoreLimitHover{524, 1119, 43, 18};
// The table: rank i (1..10) at sheet y 690 + 22 i, category name at y 685; the part
// from y 680 to 1012 is what PresentTable copies to (89, 184).
constexpr int HighscoreRowTop(int rank) {
    return 690 + 22 * rank;
}
constexpr int HighscoreCategoryTop = 685;
constexpr Rect HighscoreTableArea{843, 680, 627, 332};
constexpr Rect HighscoreNameField(int rank) {
    return Rect{923, 690 + 22 * rank, 255, 25};
}

// ---- Save-slot lists
// ----------------------------------------------------------------------------------
constexpr Rect RowMarkerOn{589, 687, 14, 14};
constexpr Rect RowMarkerOff{606, 687, 14, 14};
// The list's close button stands at screen (172, 485), inside the panel's border: this
// place of the list picture. It and the help bar's close button have their highlighted
// and pressed pictures drawn over their own panel's face (PlainClose*), so that neither
// shows a square of another panel's colour or cuts into its border.
constexpr Point SaveListClosePlace{964, 440};
constexpr Point SaveListCloseHover{130, 1662};
constexpr Point SaveListClosePressed{171, 1662};
constexpr Point HelpCloseHover{212, 1662};
constexpr Point HelpClosePressed{253, 1662};

// ---- Extras of this build (free regions of the sheet)
// --------------------------------------------------- Heading variant of the large font: the same
// glyph table as the large font (fonts::Large) one strip lower, in the heading colour.
constexpr int LargeHeadingFontTop = 1444;
// Shine effect of a stone in a crossing: ShineFrameCount frames of 52 x 52, drawn with
// black as the transparent colour over the stone.
constexpr int ShineFrameCount = 8;
constexpr Rect ShineFrames{0, 1472, 52 * ShineFrameCount, 52};
constexpr Rect ShineFrame(int k) {
    return Rect{52 * k, 1472, 52, 52};
}
// The rank numbers 1. to 10. beside the highscore table, and two versions of that
// column: with the numbers, and blank for the worldwide explanation page, which is
// written without them.
constexpr Rect HighscoreRankColumn{849, 712, 62, 218};
constexpr Rect HighscoreRankNumbers{0, 1560, 62, 218};
constexpr Rect HighscoreRankBlank{64, 1560, 62, 218};
// The choice labels of the game-setup panel and the highscore panel (the buttons with a
// choiceSlot in their table): slot k of each keeps the label's plain normal picture and its "chosen"
// picture (gold text on a faint bar), which the game stamps over the label's normal
// picture so the chosen variant, difficulty and table are marked by their label too.
constexpr int ChoiceLabelSlots = 16;
constexpr Rect PlainChoiceLabel(int slot, int w, int h) {
    return Rect{130 + 100 * (slot % 12), 1560 + 24 * (slot / 12), w, h};
}
constexpr Rect ChosenChoiceLabel(int slot, int w, int h) {
    return Rect{130 + 100 * (slot % 12), 1610 + 24 * (slot / 12), w, h};
}

}  // namespace k3::layout::menu
