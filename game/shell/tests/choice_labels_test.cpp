#include "game/shell/choice_labels.h"

#include <gtest/gtest.h>

#include <vector>

#include "shared/layout/buttons.h"
#include "shared/layout/menu_sheet.h"

namespace k3::shell {
namespace {

namespace menu = layout::menu;
namespace buttons = layout::buttons;

constexpr platform::Colour kPlain = 0x001F, kChosen = 0xF800, kOther = 0x39E7;

const buttons::ButtonLayout& Button(int action) {
    for (const auto& b : buttons::Highscores)
        if (b.action == action) return b;
    for (const auto& b : buttons::GameSetup)
        if (b.action == action) return b;
    return buttons::Highscores[0];
}

// A sheet whose plain label pictures are one colour and chosen ones another.
void Prepare(TSurfaces& s) {
    s.menuSheet.Resize(menu::Width, menu::Height);
    s.menuSheet.Fill(kOther);
    for (int action : {200, 201, 202, 203, 204, 205, 206, 218, 219, 220, 221, 222, 223, 224, 225,
                       226}) {
        const geometry::Rect& n = Button(action).normal;
        const int slot = menu::ChoiceLabelSlot(action);
        s.menuSheet.FillRect(menu::PlainChoiceLabel(slot, n.w, n.h), kPlain);
        s.menuSheet.FillRect(menu::ChosenChoiceLabel(slot, n.w, n.h), kChosen);
    }
    s.sceneLayer.Resize(800, 600);
    s.screen.Resize(800, 600);
}

// The chosen label shows its chosen picture where the game reads the button's normal
// picture (and on the screen when asked); the other labels of its list are plain.
TEST(ChoiceLabels, OnlyTheChosenLabelOfAListIsMarked) {
    struct Case {
        ChoiceList list;
        int value;
        std::vector<int> actions;  // the list's labels, value 1 first
    };
    const std::vector<Case> cases{
        {ChoiceList::HighscoreVariant, 2, {221, 220, 219, 218}},
        {ChoiceList::HighscoreDifficulty, 3, {222, 223, 224}},
        {ChoiceList::HighscoreTable, 1, {225, 226}},
        {ChoiceList::SetupVariant, 4, {200, 201, 202, 203}},
        {ChoiceList::SetupDifficulty, 1, {204, 205, 206}},
    };
    for (const Case& c : cases) {
        TSurfaces s;
        Prepare(s);
        MarkChosenLabel(s, c.list, c.value, true);
        for (std::size_t i = 0; i < c.actions.size(); ++i) {
            const auto& b = Button(c.actions[i]);
            const platform::Colour expected = static_cast<int>(i) + 1 == c.value ? kChosen : kPlain;
            EXPECT_EQ(s.menuSheet.GetPixel(b.normal.x, b.normal.y), expected) << c.actions[i];
            EXPECT_EQ(s.menuSheet.GetPixel(b.normal.x + b.normal.w - 1, b.normal.y + b.normal.h - 1),
                      expected)
                << c.actions[i];
            EXPECT_EQ(s.screen.GetPixel(b.rect.x, b.rect.y), expected) << c.actions[i];
        }
        // Choosing another value moves the mark.
        MarkChosenLabel(s, c.list, 1 + c.value % static_cast<int>(c.actions.size()), false);
        const auto& before = Button(c.actions[static_cast<std::size_t>(c.value - 1)]);
        EXPECT_EQ(s.menuSheet.GetPixel(before.normal.x, before.normal.y), kPlain);
    }
}

}  // namespace
}  // namespace k3::shell
