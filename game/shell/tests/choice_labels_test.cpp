/*
 * Tests MarkChosenLabel on a menu sheet whose plain label pictures are filled with one colour and
 * whose chosen ones are filled with another. For each choice list it checks two things: the chosen
 * value's button gets the chosen picture in its normal rectangle and on the screen, and the list's
 * other buttons get the plain picture. A second call with another value must then turn the
 * previously chosen label plain again.
 */
#include "game/shell/choice_labels.h"

#include <gtest/gtest.h>

#include <vector>

#include "shared/layout/buttons.h"
#include "shared/layout/menu_sheet.h"

namespace k3::shell {
namespace {

namespace menu = layout::menu;
namespace buttons = layout::buttons;

// Three distinct colours, so a pixel tells whether it came from a plain label picture, a chosen
// one, or neither.
constexpr platform::Colour kPlain = 0x001F, kChosen = 0xF800, kOther = 0x39E7;

using buttons::ButtonAction;
using buttons::GameSetupAction;
using buttons::HighscoresAction;

// Looks up the button for an action in the highscores table first, then in the set-up table; an
// action in neither falls back to the first highscores button.
const buttons::ButtonLayout& Button(ButtonAction action) {
    for (const auto& b : buttons::Highscores)
        if (b.action == action) return b;
    for (const auto& b : buttons::GameSetup)
        if (b.action == action) return b;
    return buttons::Highscores[0];
}

// A sheet whose plain label pictures are one colour and chosen ones another.
void Prepare(TSurfaces& s) {
    // The sheet has the real menu sheet's size so the label rectangles fall inside it, and every
    // other pixel is kOther, so a read from a wrong place matches neither expected colour.
    s.menuSheet.Resize(menu::Width, menu::Height);
    s.menuSheet.Fill(kOther);
    auto fill = [&s](const auto& table) {
        for (const buttons::ButtonLayout& b : table) {
            // Buttons without a choice slot have no label pictures to prepare.
            if (b.choiceSlot == buttons::ButtonLayout::kNoChoiceSlot) continue;
            const geometry::Rect& n = b.normal;
            s.menuSheet.FillRect(menu::PlainChoiceLabel(b.choiceSlot, n.w, n.h), kPlain);
            s.menuSheet.FillRect(menu::ChosenChoiceLabel(b.choiceSlot, n.w, n.h), kChosen);
        }
    };
    fill(buttons::GameSetup);
    fill(buttons::Highscores);
    // Screen-sized targets are needed because a call that draws onto the screen also draws into
    // sceneLayer.
    s.sceneLayer.Resize(800, 600);
    s.screen.Resize(800, 600);
}

// The chosen label shows its chosen picture where the game reads the button's normal
// picture (and on the screen when asked); the other labels of its list are plain.
TEST(ChoiceLabels, OnlyTheChosenLabelOfAListIsMarked) {
    struct Case {
        ChoiceList list;
        int value;
        std::vector<ButtonAction> actions;  // the list's labels, value 1 first
    };
    const std::vector<Case> cases{
        {ChoiceList::HighscoreVariant,
         2,
         {HighscoresAction::Construct, HighscoresAction::Continue, HighscoresAction::Clear,
          HighscoresAction::Classic}},
        {ChoiceList::HighscoreDifficulty,
         3,
         {HighscoresAction::Eenvoudig, HighscoresAction::Middel, HighscoresAction::Moeilijk}},
        {ChoiceList::HighscoreTable, 1, {HighscoresAction::LocalTable, HighscoresAction::WorldTable}},
        {ChoiceList::SetupVariant,
         4,
         {GameSetupAction::Construct, GameSetupAction::Continue, GameSetupAction::Clear,
          GameSetupAction::Classic}},
        {ChoiceList::SetupDifficulty,
         1,
         {GameSetupAction::Eenvoudig, GameSetupAction::Middel, GameSetupAction::Moeilijk}},
    };
    for (const Case& c : cases) {
        TSurfaces s;
        Prepare(s);
        // Passing true also puts the labels on the screen; the screen pixels are checked only
        // after this call.
        MarkChosenLabel(s, c.list, c.value, true);
        for (std::size_t i = 0; i < c.actions.size(); ++i) {
            const auto& b = Button(c.actions[i]);
            // Values count from 1, so label i is chosen when i + 1 equals the value: value 2 in
            // the highscore variant list marks Continue.
            const platform::Colour expected = static_cast<int>(i) + 1 == c.value ? kChosen : kPlain;
            EXPECT_EQ(s.menuSheet.GetPixel(b.normal.x, b.normal.y), expected) << c.actions[i].Code();
            // The opposite corner shows that the whole normal rectangle was replaced, not only its
            // first pixel.
            EXPECT_EQ(s.menuSheet.GetPixel(b.normal.x + b.normal.w - 1, b.normal.y + b.normal.h - 1),
                      expected)
                << c.actions[i].Code();
            EXPECT_EQ(s.screen.GetPixel(b.rect.x, b.rect.y), expected) << c.actions[i].Code();
        }
        // Choosing another value moves the mark.
        MarkChosenLabel(s, c.list, 1 + c.value % static_cast<int>(c.actions.size()), false);
        // The label chosen before must now show its plain picture.
        const auto& before = Button(c.actions[static_cast<std::size_t>(c.value - 1)]);
        EXPECT_EQ(s.menuSheet.GetPixel(before.normal.x, before.normal.y), kPlain);
    }
}

}  // namespace
}  // namespace k3::shell
