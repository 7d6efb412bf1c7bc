#include "game/shell/choice_labels.h"

#include <array>

#include "shared/layout/buttons.h"
#include "shared/layout/menu_sheet.h"

namespace k3::shell {
namespace {

namespace menu = layout::menu;
namespace buttons = layout::buttons;

struct ListActions {
    std::array<int, 4> actions;  // the label of value v is actions[v - 1]; 0 ends the list
};

ListActions ActionsOf(ChoiceList list) {
    switch (list) {
        case ChoiceList::SetupVariant:
            return {{200, 201, 202, 203}};
        case ChoiceList::SetupDifficulty:
            return {{204, 205, 206, 0}};
        case ChoiceList::HighscoreVariant:
            return {{221, 220, 219, 218}};
        case ChoiceList::HighscoreDifficulty:
            return {{222, 223, 224, 0}};
        case ChoiceList::HighscoreTable:
            return {{225, 226, 0, 0}};
    }
    return {{0, 0, 0, 0}};
}

const buttons::ButtonLayout* Find(int action) {
    for (const auto& b : buttons::GameSetup)
        if (b.action == action) return &b;
    for (const auto& b : buttons::Highscores)
        if (b.action == action) return &b;
    return nullptr;
}

}  // namespace

void MarkChosenLabel(TSurfaces& surfaces, ChoiceList list, int value, bool onScreen) {
    const ListActions l = ActionsOf(list);
    for (std::size_t i = 0; i < l.actions.size() && l.actions[i] != 0; ++i) {
        const buttons::ButtonLayout* b = Find(l.actions[i]);
        if (b == nullptr) continue;
        const int slot = menu::ChoiceLabelSlot(b->action);
        const bool chosen = static_cast<int>(i) + 1 == value;
        const geometry::Rect picture =
            chosen ? menu::ChosenChoiceLabel(slot, b->normal.w, b->normal.h)
                   : menu::PlainChoiceLabel(slot, b->normal.w, b->normal.h);
        surfaces.menuSheet.Copy(surfaces.menuSheet, picture, b->normal.x, b->normal.y);
        if (onScreen) surfaces.ToScreen(surfaces.menuSheet, picture, b->rect.x, b->rect.y);
    }
}

}  // namespace k3::shell
