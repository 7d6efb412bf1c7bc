/*
 * Builds the menu sheet: one black image on which every panel, button state, badge, lamp and label
 * picture of the menus is drawn at fixed places from the layout tables. BuildMenuSheet calls the
 * panel drawers in a fixed order. Each drawer draws its panel and then its buttons through
 * RealiseButton, which copies the panel under a button before drawing, so the highlighted and
 * pressed pictures can be drawn over copies of it. Choice pictures (badges, lamps) are likewise
 * drawn over copies of the panel at their stamp places, and each panel then stamps its default
 * choice. Later steps read pixels that earlier steps wrote, so the order of calls matters, and the
 * last step blackens the pixels that fixed regions share.
 */
#include "assets/pictures/menu_sheet.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "assets/pictures/font_strips.h"
#include "assets/pictures/menu_pieces.h"
#include "assets/pictures/sheet_signs.h"
#include "assets/pictures/stones.h"
#include "shared/layout/buttons.h"
#include "shared/layout/menu_sheet.h"
#include "shared/layout/region_catalogue.h"
#include "shared/layout/screen.h"

namespace k3::assets::pictures {
namespace {

namespace menu = layout::menu;
namespace buttons = layout::buttons;

using DrawButtonFn = std::function<void(Image&, const Rect&, ButtonState)>;

// A button whose normal picture is part of a panel: draws it there, and draws its
// highlighted and pressed pictures over copies of the panel background under it, so
// that all three pictures fit the panel around the button.
void RealiseButton(Image& sheet, const Rect& normalPlace, const Rect& hover, const Rect& pressed,
                   const DrawButtonFn& draw) {
    // Cropped before the normal picture is drawn, so it holds only the panel; the copies pasted
    // below give the hover and pressed pictures the same surroundings as the normal one.
    const Image background = sheet.Crop(normalPlace);
    draw(sheet, normalPlace, ButtonState::Normal);
    for (const auto& [dest, state] :
         {std::pair{hover, ButtonState::Hover}, std::pair{pressed, ButtonState::Pressed}}) {
        // An empty destination means the button has no picture for that state, and the state is
        // skipped.
        if (dest.Empty()) continue;
        sheet.Paste(background, dest.x, dest.y);
        // Drawn at the normal picture's size, whatever width and height the destination rectangle
        // has.
        draw(sheet, Rect{dest.x, dest.y, normalPlace.w, normalPlace.h}, state);
    }
}

// The returned function keeps a reference to fonts, so it may only be called while fonts lives;
// label and cap are copied into it.
DrawButtonFn Capsule(const FontSet& fonts, std::string label, double cap = 11) {
    return [&fonts, label, cap](Image& image, const Rect& r, ButtonState s) {
        DrawCapsuleButton(image, fonts, r, label, s, cap);
    };
}
// A group of labels of one panel that are read as lists (variants, difficulties): one
// text size for the whole panel, and the texts of a list start (left-aligned) or end
// (right-aligned) at one line although their rectangles are staggered. Choice labels
// also get their plain and chosen pictures in their slots (the table's choiceSlot).
struct LabelSpec {
    buttons::ButtonAction action;
    const char* text;
    Align align;
    int list;  // labels with the same list number are aligned with each other
};

template <std::size_t N>
void DrawLabelGroup(Image& sheet, const FontSet& fonts,
                    const std::array<buttons::ButtonLayout, N>& table,
                    const std::vector<LabelSpec>& labels, double cap) {
    // Finds the table entry for an action; an action with no entry falls back to the table's first
    // entry.
    auto layoutOf = [&table](buttons::ButtonAction action) -> const buttons::ButtonLayout& {
        for (const auto& b : table)
            if (b.action == action) return b;
        return table[0];
    };
    struct Indent {
        int left = 0, right = 0;
    };
    // indents[i] is how far label i's text box is pulled in from its rectangle's left or right
    // edge.
    std::vector<Indent> indents(labels.size());
    std::vector<std::pair<std::string, Rect>> boxes;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Rect r = layoutOf(labels[i].action).rect;
        int line = labels[i].align == Align::Right ? r.Right() : r.x;
        for (const LabelSpec& other : labels) {
            if (other.list != labels[i].list) continue;
            const Rect o = layoutOf(other.action).rect;
            line =
                labels[i].align == Align::Right ? std::min(line, o.Right()) : std::max(line, o.x);
        }
        // Centre-aligned labels match neither case and keep zero indents.
        if (labels[i].align == Align::Right) indents[i].right = r.Right() - line;
        if (labels[i].align == Align::Left) indents[i].left = line - r.x;
        // The measuring boxes use the normal picture's rectangle, shrunk by the indents that were
        // computed from the hit rectangle.
        const Rect n = layoutOf(labels[i].action).normal;
        boxes.emplace_back(labels[i].text, Rect{n.x + indents[i].left, n.y,
                                                n.w - indents[i].left - indents[i].right, n.h});
    }
    // One layout for the whole group, so every label of the panel is drawn at the same size and
    // scale.
    const TextLayout text = CommonLabelLayout(fonts, boxes, cap);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const LabelSpec& l = labels[i];
        const auto& b = layoutOf(l.action);
        const Indent in = indents[i];
        // Panel background under the label before its normal picture is drawn; it is reused below
        // for the chosen picture.
        const Image background = sheet.Crop(b.normal);
        const std::string label = l.text;
        RealiseButton(sheet, b.normal, b.hover, b.pressed,
                      [&fonts, label, text, l, in](Image& image, const Rect& r, ButtonState s) {
                          DrawLabelButton(image, fonts, r, label, s, text, l.align, in.left,
                                          in.right);
                      });
        // Only labels with a choice slot get plain and chosen pictures.
        const int slot = b.choiceSlot;
        if (slot == buttons::ButtonLayout::kNoChoiceSlot) continue;
        const Rect plain = menu::PlainChoiceLabel(slot, b.normal.w, b.normal.h);
        const Rect chosen = menu::ChosenChoiceLabel(slot, b.normal.w, b.normal.h);
        // The crop is taken after RealiseButton, so the plain picture is a copy of the finished
        // normal picture.
        sheet.Paste(sheet.Crop(b.normal), plain.x, plain.y);
        sheet.Paste(background, chosen.x, chosen.y);
        // The chosen picture is drawn over the bare panel copy, not over the normal label.
        DrawChosenLabel(sheet, fonts, chosen, label, text, l.align, in.left, in.right);
    }
}

DrawButtonFn Round(Icon icon) {
    return
        [icon](Image& image, const Rect& r, ButtonState s) { DrawRoundButton(image, r, icon, s); };
}
DrawButtonFn Arrow(Icon icon) {
    return
        [icon](Image& image, const Rect& r, ButtonState s) { DrawArrowButton(image, r, icon, s); };
}

// Title text at horizontal scale 1; cap height and tracking default to 15 and 2.
void Title(Image& sheet, const FontSet& fonts, const std::string& text, const Rect& box,
           double cap = 15, double tracking = 2) {
    DrawTextInBox(sheet, fonts.sans, text, box, TextLayout{cap, tracking, 1.0}, TitleInk());
}

// A thin gold rule with fading ends.
void Rule(Image& sheet, int x, int y, int w) {
    // Each column's strength rises linearly from 0 at either end and reaches full strength a fifth
    // of the width in: for w = 100, column 0 gets 0, column 10 gets 0.5 and columns 20 to 79 get
    // 1.
    for (int i = 0; i < w; ++i) {
        const double t = std::min(i, w - 1 - i) / (w * 0.2);
        sheet.Blend(x + i, y, house::Gold, std::min(1.0, t));
        // The second row uses the dark gold at 0.8 of the first row's strength.
        sheet.Blend(x + i, y + 1, house::GoldDark, std::min(1.0, t) * 0.8);
    }
}

template <std::size_t N>
const buttons::ButtonLayout& ByAction(const std::array<buttons::ButtonLayout, N>& table,
                                      buttons::ButtonAction action) {
    // Linear search by action; when no entry has the action, the table's first entry is returned,
    // so the drawing lands at that entry's place.
    for (const auto& b : table)
        if (b.action == action) return b;
    return table[0];
}

// ---- Main and pause menu ---------------------------------------------------------------------
void DrawMenus(Image& sheet, const FontSet& fonts, const SheetLabels& words) {
    // Both panels are drawn before any button, so each button's background copy includes the panel
    // body.
    DrawHousePanel(sheet, menu::MainMenuPanel);
    DrawHousePanel(sheet, menu::PauseMenuPanel);
    // The top 54 rows lie under the heading piece; the titles go below it.
    Title(sheet, fonts, words.mainMenuTitle,
          Rect{menu::MainMenuPanel.x + 8, 61 + 58, menu::MainMenuPanel.w - 16, 26});
    // The y positions of titles and rules are absolute sheet rows, not offsets into the panels;
    // both panels use the same rows.
    Title(sheet, fonts, words.pauseTitle,
          Rect{menu::PauseMenuPanel.x + 8, 61 + 58, menu::PauseMenuPanel.w - 16, 26});
    Rule(sheet, menu::MainMenuPanel.x + 20, 61 + 90, menu::MainMenuPanel.w - 40);
    Rule(sheet, menu::PauseMenuPanel.x + 20, 61 + 90, menu::PauseMenuPanel.w - 40);
    using buttons::MainMenuAction;
    using buttons::PauseMenuAction;
    const std::vector<std::pair<MainMenuAction, const char*>> main{
        {MainMenuAction::NewGame, words.newGame},       {MainMenuAction::LoadGame, words.loadGame},
        {MainMenuAction::Options, words.options},       {MainMenuAction::Highscores, words.highscores},
        {MainMenuAction::Help, words.help},             {MainMenuAction::Credits, words.credits}};
    // The two short buttons (help, credits) side by side share one label size: the longer
    // label's narrowing applies to both.
    const auto& shortButton = ByAction(buttons::MainMenu, MainMenuAction::Help);
    // The short pair uses cap height 9; the other capsules keep the default 11.
    const TextLayout shortLabels =
        CommonCapsuleLayout(fonts, {words.help, words.credits}, shortButton.rect.w, 9);
    for (const auto& [action, label] : main) {
        const auto& b = ByAction(buttons::MainMenu, action);
        // Any main-menu button as wide as the help button counts as short and uses the shared
        // layout.
        if (b.rect.w == shortButton.rect.w) {
            const std::string text = label;
            RealiseButton(sheet, b.normal, b.hover, b.pressed,
                          [&fonts, text, shortLabels](Image& image, const Rect& r, ButtonState s) {
                              DrawCapsuleButton(image, fonts, r, text, s, shortLabels);
                          });
        } else {
            RealiseButton(sheet, b.normal, b.hover, b.pressed, Capsule(fonts, label));
        }
    }
    const auto& quit = ByAction(buttons::MainMenu, MainMenuAction::Quit);
    // Quit is a round power button rather than a capsule.
    RealiseButton(sheet, quit.normal, quit.hover, quit.pressed, Round(Icon::Power));
    const std::vector<std::pair<PauseMenuAction, const char*>> pause{
        {PauseMenuAction::Continue, words.resumeGame},
        {PauseMenuAction::SaveGame, words.saveGame},
        {PauseMenuAction::LeaveGame, words.leaveGame}};
    for (const auto& [action, label] : pause) {
        const auto& b = ByAction(buttons::PauseMenu, action);
        RealiseButton(sheet, b.normal, b.hover, b.pressed, Capsule(fonts, label));
    }
    // Load game and options share their highlighted pictures with the main menu.
    for (const auto& [action, label] :
         {std::pair{PauseMenuAction::LoadGame, words.loadGame},
          std::pair{PauseMenuAction::Options, words.options}}) {
        const auto& b = ByAction(buttons::PauseMenu, action);
        // Only the normal picture is drawn, straight onto the pause panel, without copying its
        // background.
        DrawCapsuleButton(sheet, fonts, b.normal, label, ButtonState::Normal);
    }
    // The lower rule is drawn on the main menu panel only.
    Rule(sheet, menu::MainMenuPanel.x + 20, 61 + 355, menu::MainMenuPanel.w - 40);
}

// ---- Game-setup panel ------------------------------------------------------------------------
// Panel point (x, y) of the setup panel in the sheet.
Rect SetupRect(int x, int y, int w, int h) {
    return Rect{menu::GameSetupPanel.x + x, menu::GameSetupPanel.y + y, w, h};
}

void DrawSetup(Image& sheet, const FontSet& fonts, const SheetLabels& words) {
    DrawHousePanel(sheet, menu::GameSetupPanel);
    Title(sheet, fonts, words.newGame, SetupRect(10, 6, 500, 28), 16, 3);
    Rule(sheet, menu::GameSetupPanel.x + 30, menu::GameSetupPanel.y + 34, 460);
    // Title ink with a one-pixel shadow offset, used for the three section headings.
    const InkStyle heading = [] {
        InkStyle s = TitleInk();
        s.shadowOffset = {1, 1};
        return s;
    }();
    DrawTextInBox(sheet, fonts.sans, words.playModeHeading, SetupRect(16, 46, 136, 25),
                  TextLayout{10, 1, 1}, heading, Align::Left);
    DrawTextInBox(sheet, fonts.sans, words.variantHeading, SetupRect(16, 96, 260, 22),
                  TextLayout{11, 1, 1}, heading, Align::Left);
    DrawTextInBox(sheet, fonts.sans, words.difficultyHeading, SetupRect(16, 270, 260, 22),
                  TextLayout{11, 1, 1}, heading, Align::Left);
    // The three description boxes (filled again by the game before it writes into them).
    // Their frames stand 2 pixels right of the area the game fills, so the longest lines
    // keep 4 pixels of room before the frame.
    for (const Rect& box : {menu::ModeDescriptionPlayMode, menu::ModeDescriptionVariant,
                            menu::ModeDescriptionDifficulty})
        DrawInset(sheet,
                  Rect{box.x, box.y, box.w + 2, box.h}.Shifted(menu::GameSetupPanel.x,
                                                               menu::GameSetupPanel.y),
                  house::DescriptionBox);

    // Choice pictures: drawn over copies of the panel where they are stamped.
    const Image variantBackground = sheet.Crop(menu::SetupVariantStamp);
    // These copies are taken before any choice picture is drawn or stamped, so each badge sits on
    // bare panel; stamping the defaults first would leave a badge inside every copy.
    const Image difficultyBackground = sheet.Crop(menu::SetupDifficultyStamp);
    // The lamp's place is 21 by 23; the lamp itself is drawn 21 by 21, one row down.
    const Rect limitPlace{menu::SetupLimitMarkPlace.x, menu::SetupLimitMarkPlace.y, 21, 23};
    const Image limitBackground = sheet.Crop(limitPlace);
    // Variant badges are numbered 1 to 4 and stored at index v - 1.
    for (int v = 1; v <= 4; ++v) {
        const Rect r = menu::SetupVariantPictures[static_cast<std::size_t>(v - 1)];
        sheet.Paste(variantBackground, r.x, r.y);
        DrawVariantBadge(sheet, r, v);
    }
    for (int d = 1; d <= 3; ++d) {
        const Rect r = menu::SetupDifficultyPictures[static_cast<std::size_t>(d - 1)];
        sheet.Paste(difficultyBackground, r.x, r.y);
        DrawDifficultyBadge(sheet, r, d);
    }
    for (const auto& [r, on] :
         {std::pair{menu::SetupLimitMarkOn, true}, std::pair{menu::SetupLimitMarkOff, false}}) {
        sheet.Paste(limitBackground, r.x, r.y);
        DrawLamp(sheet, Rect{r.x, r.y + 1, 21, 21}, on);
    }

    using buttons::GameSetupAction;
    // Lists 1 and 2 align the variant labels and the difficulty labels among themselves; the limit
    // label is alone in list 3; cap height 11.
    DrawLabelGroup(sheet, fonts, buttons::GameSetup,
                   {{GameSetupAction::Construct, words.variantConstruct, Align::Left, 1},
                    {GameSetupAction::Continue, words.variantContinue, Align::Left, 1},
                    {GameSetupAction::Clear, words.variantClear, Align::Left, 1},
                    {GameSetupAction::Classic, words.variantClassic, Align::Left, 1},
                    {GameSetupAction::Eenvoudig, words.easy, Align::Left, 2},
                    {GameSetupAction::Middel, words.medium, Align::Left, 2},
                    {GameSetupAction::Moeilijk, words.hard, Align::Left, 2},
                    {GameSetupAction::PlayModeSwitch, words.limit, Align::Left, 3}},
                   11);
    const auto& start = ByAction(buttons::GameSetup, GameSetupAction::Start);
    // Start uses cap height 12.
    RealiseButton(sheet, start.normal, start.hover, start.pressed, Capsule(fonts, words.start, 12));
    const auto& back = ByAction(buttons::GameSetup, GameSetupAction::Back);
    // The back button's normal picture is later copied into the credits strip.
    RealiseButton(sheet, back.normal, back.hover, back.pressed, Round(Icon::Close));

    // The panel shows variant 1, difficulty 1 and normal play until the game stamps.
    sheet.Paste(sheet.Crop(menu::SetupVariantPictures[0]), menu::SetupVariantStamp.x,
                menu::SetupVariantStamp.y);
    // Like the variant stamp above, this copies a finished picture, so it has to run after the
    // badges are drawn.
    sheet.Paste(sheet.Crop(menu::SetupDifficultyPictures[0]), menu::SetupDifficultyStamp.x,
                menu::SetupDifficultyStamp.y);
    // The limit place gets a copy of the off lamp.
    sheet.Paste(sheet.Crop(menu::SetupLimitMarkOff), limitPlace.x, limitPlace.y);
}

// The back button's normal picture, as the setup panel draws it.
Image BackButtonPicture(const Image& sheet) {
    // Read right after DrawSetup has drawn the back button; BuildMenuSheet keeps the copy for the
    // credits strip.
    return sheet.Crop(menu::BackNormal);
}

// ---- Save-slot list -----------------------------------------------------------------------------
void DrawSaveList(Image& sheet, const FontSet& fonts, const SheetLabels& words) {
    const Rect& p = menu::SaveListPanel;
    // Uniform body, so the row marker pictures, filled with UniformPanelBody, match every row.
    DrawHousePanel(sheet, p, true);
    Title(sheet, fonts, words.savedGamesTitle, Rect{p.x + 40, p.y + 6, p.w - 80, 26}, 15, 3);
    for (int r = 0; r < 10; ++r) {
        DrawInset(sheet, menu::SaveListRowPlace(r), house::Canvas);
        // Rows are 45 pixels apart: row 0 numbers at y 40 and row 9 at y 445, right-aligned in a
        // 24-pixel box at p.x + 75; y is an absolute sheet row.
        const int y = 40 + 45 * r;
        DrawTextInBox(sheet, fonts.sans, std::to_string(r + 1), Rect{p.x + 75, y, 24, 28},
                      TextLayout{10, 0, 1}, LabelInk(ButtonState::Normal), Align::Right);
    }
    // Row markers: the off picture sits on every row until the game marks one.
    const Colour body = UniformPanelBody();
    for (const auto& [r, on] :
         {std::pair{menu::RowMarkerOn, true}, std::pair{menu::RowMarkerOff, false}}) {
        // Filled with the panel body first, so the marker pictures carry the same surroundings as
        // any row they are pasted onto.
        sheet.FillRect(r, body);
        DrawRowMarker(sheet, r, on);
    }
    // Pastes the off marker onto each of the 10 rows, at x 1016 and on the rows' 45-pixel pitch
    // starting at y 46.
    for (int r = 0; r < 10; ++r) sheet.Paste(sheet.Crop(menu::RowMarkerOff), 1016, 46 + 45 * r);
    // The save list's close button is the table's first entry.
    const auto& close = buttons::SaveList[0];
    RealiseButton(sheet, close.normal, close.hover, close.pressed, Round(Icon::Close));
}

// ---- Highscore panel
// ------------------------------------------------------------------------------
void DrawHighscores(Image& sheet, const FontSet& fonts, const SheetLabels& words) {
    const Rect& p = menu::HighscorePanel;
    DrawHousePanel(sheet, p);
    Title(sheet, fonts, words.highscores, Rect{p.x + 100, p.y + 2, p.w - 200, 26}, 14, 4);
    // The table: canvas colour, a rule line down its left edge, rank numbers beside it.
    const Rect table = menu::HighscoreBlankStrip.MovedTo(menu::HighscoreBlankDestination);
    // The table has the blank strip's size at its destination, and its left column is then set
    // black.
    DrawInset(sheet, Rect{table.x, table.y, table.w, table.h}, house::Canvas);
    sheet.FillRect(Rect{table.x, table.y, 1, table.h}, kBlack);
    // The rank column: kept blank and with numbers, for the game to choose (the
    // worldwide explanation page is shown without numbers).
    const Rect& column = menu::HighscoreRankColumn;
    // Copied before the numbers are drawn, so the blank version holds the bare column; the
    // numbered version is copied after they are drawn.
    sheet.Paste(sheet.Crop(column), menu::HighscoreRankBlank.x, menu::HighscoreRankBlank.y);
    // Ranks 1. to 10., each right-aligned in a 20-pixel row at HighscoreRowTop(rank).
    for (int rank = 1; rank <= 10; ++rank)
        DrawTextInBox(sheet, fonts.sans, std::to_string(rank) + ".",
                      Rect{column.x, menu::HighscoreRowTop(rank), column.w, 20},
                      TextLayout{11, 0, 1}, LabelInk(ButtonState::Normal), Align::Right);
    sheet.Paste(sheet.Crop(column), menu::HighscoreRankNumbers.x, menu::HighscoreRankNumbers.y);
    // Negating the sheet-to-screen offset turns a point where a picture is shown on screen into
    // its place on the sheet.
    const Point toSheet{-menu::HighscoreSheetToScreen.x, -menu::HighscoreSheetToScreen.y};
    // The place on the sheet of a stamp shown at the point shown, sized like the given picture.
    auto stampPlace = [&](Point shown, const Rect& size) {
        return Rect{shown.x + toSheet.x, shown.y + toSheet.y, size.w, size.h};
    };
    const Rect variantStamp =
        stampPlace(menu::HighscoreVariantShown, menu::HighscoreVariantPictures[0]);
    const Rect difficultyStamp =
        stampPlace(menu::HighscoreDifficultyShown, menu::HighscoreDifficultyPictures[0]);
    const Rect tableStamp = stampPlace(menu::HighscoreTableShown, menu::HighscoreTablePictures[0]);
    const Rect limitStamp = stampPlace(menu::HighscoreLimitMarkShown, menu::HighscoreLimitMarkOn);
    // Backgrounds under the stamp places, taken before any picture is drawn or stamped there.
    const Image variantBg = sheet.Crop(variantStamp);
    const Image difficultyBg = sheet.Crop(difficultyStamp);
    const Image tableBg = sheet.Crop(tableStamp);
    const Image limitBg = sheet.Crop(limitStamp);
    for (int v = 1; v <= 4; ++v) {
        const Rect r = menu::HighscoreVariantPictures[static_cast<std::size_t>(v - 1)];
        sheet.Paste(variantBg, r.x, r.y);
        DrawVariantBadge(sheet, r, v);
    }
    for (int d = 1; d <= 3; ++d) {
        const Rect r = menu::HighscoreDifficultyPictures[static_cast<std::size_t>(d - 1)];
        sheet.Paste(difficultyBg, r.x, r.y);
        DrawDifficultyBadge(sheet, r, d);
    }
    for (int t = 0; t < 2; ++t) {
        const Rect r = menu::HighscoreTablePictures[static_cast<std::size_t>(t)];
        sheet.Paste(tableBg, r.x, r.y);
        // The flag is true only for the second table picture.
        DrawTableBadge(sheet, r, t == 1);
    }
    for (const auto& [r, on] : {std::pair{menu::HighscoreLimitMarkOn, true},
                                std::pair{menu::HighscoreLimitMarkOff, false}}) {
        sheet.Paste(limitBg, r.x, r.y);
        DrawLamp(sheet, r, on);
    }
    using buttons::HighscoresAction;
    // Variants are left-aligned as one list and difficulties right-aligned as another; each table
    // label forms a list of its own, and the limit label is centred; cap height 9.
    DrawLabelGroup(sheet, fonts, buttons::Highscores,
                   {{HighscoresAction::Construct, words.variantConstruct, Align::Left, 1},
                    {HighscoresAction::Continue, words.variantContinue, Align::Left, 1},
                    {HighscoresAction::Clear, words.variantClear, Align::Left, 1},
                    {HighscoresAction::Classic, words.variantClassic, Align::Left, 1},
                    {HighscoresAction::Eenvoudig, words.easy, Align::Right, 2},
                    {HighscoresAction::Middel, words.medium, Align::Right, 2},
                    {HighscoresAction::Moeilijk, words.hard, Align::Right, 2},
                    {HighscoresAction::LocalTable, words.localTable, Align::Right, 3},
                    {HighscoresAction::WorldTable, words.worldTable, Align::Left, 4},
                    {HighscoresAction::PlayModeSwitch, words.limit, Align::Centre, 5}},
                   9);
    const auto& close = ByAction(buttons::Highscores, HighscoresAction::Close);
    RealiseButton(sheet, close.normal, close.hover, close.pressed, Round(Icon::Close));
    // Shown until the game stamps its choice: variant 1, difficulty 1, local table, normal.
    sheet.Paste(sheet.Crop(menu::HighscoreVariantPictures[0]), variantStamp.x, variantStamp.y);
    // Default stamps, copied from the finished pictures after all of them are drawn.
    sheet.Paste(sheet.Crop(menu::HighscoreDifficultyPictures[0]), difficultyStamp.x,
                difficultyStamp.y);
    sheet.Paste(sheet.Crop(menu::HighscoreTablePictures[0]), tableStamp.x, tableStamp.y);
    sheet.Paste(sheet.Crop(menu::HighscoreLimitMarkOff), limitStamp.x, limitStamp.y);
}

// ---- Message box
// ---------------------------------------------------------------------------------
void DrawMessageBox(Image& sheet, const FontSet& fonts, const SheetLabels& words) {
    // Small corners: the game may copy the box without a transparent colour over the board.
    DrawHousePanel(sheet, menu::MessageBox, true, 6);
    // The interior takes the canvas colour, the same colour the button pictures below are drawn
    // on.
    sheet.FillRect(menu::MessageBoxInterior, house::Canvas);
    // Button pictures lie on the canvas colour: they are stamped into the interior.
    struct Pictures {
        Rect normal, hover, pressed;
        const char* label;
    };
    for (const Pictures& p :
         {Pictures{menu::OkNormal, menu::OkHover, menu::OkPressed, words.ok},
          Pictures{menu::YesNormal, menu::YesHover, menu::YesPressed, words.yes},
          Pictures{menu::NoNormal, menu::NoHover, menu::NoPressed, words.no}}) {
        for (const auto& [r, s] :
             {std::pair{p.normal, ButtonState::Normal}, std::pair{p.hover, ButtonState::Hover},
              std::pair{p.pressed, ButtonState::Pressed}}) {
            // Each state's rectangle is filled with canvas before drawing, so only canvas shows
            // around the capsule's rounded corners; cap height 10.
            sheet.FillRect(r, house::Canvas);
            DrawCapsuleButton(sheet, fonts, r, p.label, s, 10);
        }
    }
}

// ---- Help bar and credits strip
// --------------------------------------------------------------------
void DrawHelpAndCredits(Image& sheet, const Image& back) {
    // Uniform body with radius 10; the close and arrow buttons draw their normal pictures into the
    // bar.
    DrawHousePanel(sheet, menu::HelpButtonBar, true, 10);
    // The close button drawn over the bar's own face (the normal picture lies in the bar).
    const auto& close = buttons::Rules[0];
    // Entries of the Rules table: 0 is close, 1 is previous and 2 is next.
    RealiseButton(sheet, close.normal, close.hover, close.pressed, Round(Icon::Close));
    const auto& previous = buttons::Rules[1];
    const auto& next = buttons::Rules[2];
    RealiseButton(sheet, previous.normal, previous.hover, previous.pressed, Arrow(Icon::Left));
    RealiseButton(sheet, next.normal, next.hover, next.pressed, Arrow(Icon::Right));

    const Rect& strip = menu::CreditsCloseStrip;
    // Uniform body, so the back button picture copied in below matches it.
    DrawHousePanel(sheet, strip, true, 8);
    // The close button stands 2 pixels above the strip on the screen.
    const auto& credits = buttons::Credits[0];
    // dx and dy are the close button's offset from the strip's rest position on screen, used as
    // the back picture's offset inside the strip.
    const int dx = credits.rect.x - layout::screen::CreditsStripRest.x;
    const int dy = credits.rect.y - layout::screen::CreditsStripRest.y;
    // Copies the back picture pixel by pixel and drops any pixel outside the strip; with dy = -2
    // the picture's top two rows are dropped.
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x)
            if (strip.Contains(strip.x + dx + x, strip.y + dy + y))
                sheet.Set(strip.x + dx + x, strip.y + dy + y, back.Get(x, y));
}

// Pixels that two fixed regions share are kept black (see the layout's overlap notes).
void KeepSharedPixelsBlack(Image& sheet) {
    // Runs last in BuildMenuSheet, so it overrides whatever the panels drew into the shared areas.
    for (const auto& overlap : layout::AllowedOverlaps()) {
        if (overlap.first == "GameSetup203.normal") continue;  // panel colour, kept by the stamps
        sheet.FillRect(overlap.area, kBlack);
    }
}

}  // namespace

Image BuildMenuSheet(const FontSet& fonts, const SheetLabels& words) {
    // Starts all black; any area that no step draws stays black.
    Image sheet(menu::Width, menu::Height, kBlack);
    DrawMenus(sheet, fonts, words);
    DrawSetup(sheet, fonts, words);
    // Taken right after DrawSetup, once the back button has been drawn.
    const Image back = BackButtonPicture(sheet);
    DrawSaveList(sheet, fonts, words);
    DrawHighscores(sheet, fonts, words);
    DrawMessageBox(sheet, fonts, words);
    // The blank canvas area (shared by highscore table, list rows and message box).
    sheet.FillRect(menu::HighscoreBlankStrip, house::Canvas);
    sheet.FillRect(Rect{menu::HighscoreBlankStrip.x, menu::HighscoreBlankStrip.y, 1,
                        menu::HighscoreBlankStrip.h},
                   kBlack);
    DrawHelpAndCredits(sheet, back);
    DrawScreenFrames(sheet, fonts);
    DrawSigns(sheet, fonts, words);
    DrawFontStrips(sheet, fonts);
    KeepSharedPixelsBlack(sheet);
    return sheet;
}

}  // namespace k3::assets::pictures
