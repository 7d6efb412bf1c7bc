/*
 * Marks the chosen value of a choice list in the menu sheet. LabelsOf maps the list to its button
 * table and to its label actions in value order. Find looks each action up in that table.
 * MarkChosenLabel then copies the chosen or plain picture onto the label's normal picture, and
 * optionally to the screen.
 */
#include "game/shell/choice_labels.h"

#include <array>

#include "shared/layout/buttons.h"
#include "shared/layout/menu_sheet.h"

namespace k3::shell {
namespace {

namespace menu = layout::menu;
namespace buttons = layout::buttons;

using buttons::ButtonAction;
using buttons::GameSetupAction;
using buttons::HighscoresAction;

// The labels of a list in the order of their values; an empty action ends the list.
struct ListLabels {
    // Points into a static layout table; tableSize bounds Find's search.
    const buttons::ButtonLayout* table;
    std::size_t tableSize;
    std::array<ButtonAction, 4> actions;  // the label of value v is actions[v - 1]
};

// N is deduced from the array, so the table's size always travels with its pointer.
template <std::size_t N>
ListLabels Labels(const std::array<buttons::ButtonLayout, N>& table,
                  std::array<ButtonAction, 4> actions) {
    return {table.data(), N, actions};
}

ListLabels LabelsOf(ChoiceList list) {
    switch (list) {
        case ChoiceList::SetupVariant:
            return Labels(buttons::GameSetup,
                          {GameSetupAction::Construct, GameSetupAction::Continue,
                           GameSetupAction::Clear, GameSetupAction::Classic});
        // Lists shorter than four fill the rest with empty actions, which end the loop in
        // MarkChosenLabel.
        case ChoiceList::SetupDifficulty:
            return Labels(buttons::GameSetup, {GameSetupAction::Eenvoudig, GameSetupAction::Middel,
                                               GameSetupAction::Moeilijk, ButtonAction{}});
        case ChoiceList::HighscoreVariant:
            return Labels(buttons::Highscores,
                          {HighscoresAction::Construct, HighscoresAction::Continue,
                           HighscoresAction::Clear, HighscoresAction::Classic});
        case ChoiceList::HighscoreDifficulty:
            return Labels(buttons::Highscores,
                          {HighscoresAction::Eenvoudig, HighscoresAction::Middel,
                           HighscoresAction::Moeilijk, ButtonAction{}});
        case ChoiceList::HighscoreTable:
            return Labels(buttons::Highscores, {HighscoresAction::LocalTable,
                                                HighscoresAction::WorldTable, ButtonAction{},
                                                ButtonAction{}});
    }
    // An empty table makes Find return null for every action, so no label is marked.
    return {nullptr, 0, {}};
}

const buttons::ButtonLayout* Find(const ListLabels& labels, ButtonAction action) {
    for (std::size_t i = 0; i < labels.tableSize; ++i)
        if (labels.table[i].action == action) return &labels.table[i];
    return nullptr;
}

}  // namespace

void MarkChosenLabel(TSurfaces& surfaces, ChoiceList list, int value, bool onScreen) {
    const ListLabels l = LabelsOf(list);
    // Stops at the first empty action, so the difficulty lists mark three labels and the table
    // list two.
    for (std::size_t i = 0; i < l.actions.size() && !l.actions[i].None(); ++i) {
        const buttons::ButtonLayout* b = Find(l, l.actions[i]);
        // A label missing from the table is skipped, and the remaining labels are still marked.
        if (b == nullptr) continue;
        const int slot = b->choiceSlot;
        // The value is 1-based: with value 2, only the label at i = 1 gets its chosen picture.
        // With 0, or a value past the list, every label turns plain.
        const bool chosen = static_cast<int>(i) + 1 == value;
        const geometry::Rect picture =
            chosen ? menu::ChosenChoiceLabel(slot, b->normal.w, b->normal.h)
                   : menu::PlainChoiceLabel(slot, b->normal.w, b->normal.h);
        // Copies within the same sheet, onto the place the button's normal picture is read from.
        surfaces.menuSheet.Copy(surfaces.menuSheet, picture, b->normal.x, b->normal.y);
        if (onScreen) surfaces.ToScreen(surfaces.menuSheet, picture, b->rect.x, b->rect.y);
    }
}

}  // namespace k3::shell
