// The list of the ten save slots: the rows written into the list picture of the menu
// sheet, the row marker beside them and which row lies under the pointer. The list
// serves both for loading and for saving; what a chosen row leads to is the owner's.
//
// The list picture is menu::SaveListPanel (957, 0, 537 x 502); while the panel rests at
// (165, 45) a picture point (x, y) is shown at (x - 957 + 165, y + 45).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/shell/locale_values.h"
#include "game/shell/surfaces.h"
#include "game/shell/text.h"
#include "records/save_slot.h"

namespace k3::shell {

inline constexpr int kListRows = 10;

// One text of a row as it is written into the list picture (menu-sheet coordinates);
// alignment as TTextDrawer takes it (0 left at X, 99 right-aligned at X). The numbers
// are written in the large font, the words naming them in the small one.
struct TRowText {
    std::string Text;
    int X = 0;
    int Y = 0;
    int Alignment = 0;
    FontId Font = FontId::Large;
};

// The texts of row `row` for `slot`. details 0: category and date and time of saving;
// details 1: the playing time, how often the game was saved, the level (when above 0)
// and the score, each after its word (TimeWord, SavedWord, LevelWord, ScoreWord; the
// score's word only where it leaves a space's room after the level). The columns stand
// at the same places in every row unless a number is wider than the usual ones
// ("00:00.00", three digits), which then pushes the following columns right. Texts keep
// 4 pixels inside the row and at least a space's room between each other. An empty slot
// reads "- VRIJ -" (FreeSlot in the locale's words); a slot whose words cannot be loaded
// as a game reads "- BESCHADIGD -" (DamagedSlot), so that the list never shows numbers
// that are not a game.
std::vector<TRowText> SlotRowTexts(int row, const records::SaveSlotWords& slot, int details,
                                   const TLocaleValues& locale);
// The category-and-date texts of a row for a game of `variant` and `difficulty` saved at
// `savedAt` (what SlotRowTexts gives in view 0 for a slot holding such a game).
std::vector<TRowText> CategoryRowTexts(int row, int variant, int difficulty, double savedAt,
                                       const TLocaleValues& locale);

// The row (0..9) shown at screen point (x, y) while the list rests, or -1 outside the
// list area (210, 77)..(705, 527), right and bottom edges excluded.
int ListRowAt(int x, int y);

class TSaveListRows {
  public:
    TSaveListRows(TSurfaces& surfaces, TTextDrawer& text) : s_(surfaces), text_(text) {}

    // SelectedSlot: the row last under the pointer, what a load or save uses.
    int SelectedSlot = 0;
    // ListMode: the rows follow the pointer (off while a box is open).
    bool ListMode = false;
    // SlotDetails: 0 category and date, 1 statistics; 0 whenever the list opens.
    int SlotDetails = 0;

    // DrawSlotRow: blanks row `row` of the list picture and writes its texts; with
    // `present` the whole list picture then goes to the screen (Present).
    void DrawSlotRow(int row, const records::SaveSlotWords& slot, const TLocaleValues& locale,
                     bool present);
    // The same with texts given by the caller.
    void DrawRowTexts(int row, std::vector<TRowText> texts, bool present);
    // Copies the list picture to sceneLayer, boardLayer and the screen at its resting
    // place and draws the top frame transparently over it.
    void Present();
    // The 14 x 14 marker beside row `row` on sceneLayer and the screen.
    void MarkRow(int row, bool on);

    // What the last DrawSlotRow wrote into row `row` (empty before the first).
    const std::vector<TRowText>& WrittenRow(int row) const;

  private:
    TSurfaces& s_;
    TTextDrawer& text_;
    std::array<std::vector<TRowText>, kListRows> written_{};
};

}  // namespace k3::shell
