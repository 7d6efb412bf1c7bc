/*
 * Draws the game-setup panel's description boxes, chosen-label marks, choice pictures and LIMIT
 * mark. It draws either into the panel picture held in menuSheet or onto the resting panel on
 * sceneLayer and the screen. Positions are panel-relative rectangles from the menu sheet layout,
 * offset by kSheetOrigin or kScreenOrigin depending on the target. StampSetupChoices prepares the
 * sheet copy, including all three boxes via ShowModeDescription with intoSheet set.
 * ShowModeDescription and ShowLimitMark can also redraw single parts on the resting panel.
 */
#include "game/shell/setup_boxes.h"

#include "shared/layout/buttons.h"
#include "shared/layout/menu_sheet.h"
#include "shared/layout/screen.h"
#include "game/shell/choice_labels.h"

namespace k3::shell {
namespace {

namespace menu = layout::menu;

constexpr int kLineStep = 15;
constexpr int kTextColumn = 295;  // panel x of the text; the box is filled from x 290

// The panel's origin in menuSheet and on the screen.
constexpr geometry::Point kSheetOrigin{menu::GameSetupPanel.x, menu::GameSetupPanel.y};
// The panel's resting place on screen; box offsets are added to it whenever drawing does not go
// into the sheet.
constexpr geometry::Point kScreenOrigin = layout::screen::GameSetupPanelRest;

// Any value other than Difficulty or PlayMode, Variant included, falls through to the variant box.
const geometry::Rect& BoxArea(ModeBox box) {
    switch (box) {
        case ModeBox::Difficulty:
            return menu::ModeDescriptionDifficulty;
        case ModeBox::PlayMode:
            return menu::ModeDescriptionPlayMode;
        case ModeBox::Variant:
            break;
    }
    return menu::ModeDescriptionVariant;
}

// Turns a 1-based choice code into a 0-based index. A code below 1 or above count gives 0, so
// choice 3 of 4 gives 2 and choice 9 gives 0.
size_t ChoiceIndex(int choice, size_t count) {
    return choice >= 1 && static_cast<size_t>(choice) <= count ? static_cast<size_t>(choice - 1)
                                                               : 0;
}

}  // namespace

TModeDescription ModeDescription(const GameTexts& words, ModeBox box, int choice) {
    const auto& kVariants = words.VariantDescriptions;
    const auto& kDifficulties = words.DifficultyDescriptions;
    const auto& kPlayModes = words.PlayModeDescriptions;
    switch (box) {
        case ModeBox::Variant:
            return {123, kVariants[ChoiceIndex(choice, kVariants.size())]};
        case ModeBox::Difficulty:
            return {293, kDifficulties[ChoiceIndex(choice, kDifficulties.size())]};
        case ModeBox::PlayMode:
            return {38, kPlayModes[ChoiceIndex(choice, kPlayModes.size())]};
    }
    return {};
}

void ShowModeDescription(TSurfaces& surfaces, TTextDrawer& text, const GameTexts& words,
                         ModeBox box, int choice, bool intoSheet) {
    const geometry::Point origin = intoSheet ? kSheetOrigin : kScreenOrigin;
    const geometry::Rect& area = BoxArea(box);
    // The fill colour comes from one fixed pixel of menuSheet, so the cleared box takes the
    // panel's background before the new lines are written over it.
    const Colour fill = surfaces.menuSheet.GetPixel(menu::ModeDescriptionColourPixel.x,
                                                    menu::ModeDescriptionColourPixel.y);
    const platform::Rect at{origin.x + area.x, origin.y + area.y, area.w, area.h};
    if (intoSheet) {
        surfaces.menuSheet.FillRect(at, fill);
    } else {
        surfaces.FillOnScreen(at, fill);
    }
    // The chosen variant or difficulty is marked by its label too; the description is
    // shown whenever either is chosen, so the mark follows every choice.
    if (box != ModeBox::PlayMode) {
        // Passing !intoSheet sends the label mark to the same target as the box.
        MarkChosenLabel(surfaces,
                        box == ModeBox::Variant ? ChoiceList::SetupVariant
                                                : ChoiceList::SetupDifficulty,
                        choice, !intoSheet);
    }
    const TModeDescription description = ModeDescription(words, box, choice);
    // FirstLine is relative to the panel's top. For example, a difficulty text on the resting
    // panel starts at kScreenOrigin.y + 293, and each further line is 15 pixels lower.
    int y = origin.y + description.FirstLine;
    for (const std::string& line : description.Lines) {
        text.DrawSmallText(line, origin.x + kTextColumn, y, 0, 0, intoSheet, true);
        y += kLineStep;
    }
}

void StampSetupChoices(TSurfaces& surfaces, TTextDrawer& text, const GameTexts& words, int variant,
                       int difficulty, int playMode) {
    Surface& m = surfaces.menuSheet;
    const geometry::Rect& variantPicture =
        menu::SetupVariantPictures[ChoiceIndex(variant, menu::SetupVariantPictures.size())];
    const geometry::Rect& difficultyPicture = menu::SetupDifficultyPictures[ChoiceIndex(
        difficulty, menu::SetupDifficultyPictures.size())];
    // Both copies stay within menuSheet, from the picture of the chosen code to its stamp place;
    // an out-of-range code stamps the first picture.
    m.Copy(m, variantPicture, menu::SetupVariantStamp.x, menu::SetupVariantStamp.y);
    m.Copy(m, difficultyPicture, menu::SetupDifficultyStamp.x, menu::SetupDifficultyStamp.y);
    // Only play mode 2 gets the "on" mark; 1 or any other code shows the "off" mark.
    const geometry::Rect& mark = playMode == 2 ? menu::SetupLimitMarkOn : menu::SetupLimitMarkOff;
    m.Copy(m, mark, menu::SetupLimitMarkPlace.x, menu::SetupLimitMarkPlace.y);
    ShowModeDescription(surfaces, text, words, ModeBox::Variant, variant, true);
    ShowModeDescription(surfaces, text, words, ModeBox::Difficulty, difficulty, true);
    ShowModeDescription(surfaces, text, words, ModeBox::PlayMode, playMode, true);
}

void ShowLimitMark(TSurfaces& surfaces, int playMode) {
    const geometry::Rect& mark = playMode == 2 ? menu::SetupLimitMarkOn : menu::SetupLimitMarkOff;
    const geometry::Point at = layout::buttons::SetupLimitMarkShown;
    // The mark is taken from menuSheet and written to both sceneLayer and the screen through
    // ToScreen.
    surfaces.ToScreen(surfaces.menuSheet, mark, at.x, at.y);
}

}  // namespace k3::shell
