// The highscore screen's sheet: the panel's picture with the chosen category's marks and table,
// the ranking of a finished game into its local table, the name typed into the new
// entry, the choices of the panel and the table's two views.
//
// The table is written into the panel's picture in menuSheet (rank i at sheet y
// 690 + 22 i) and shown by PresentTable; while the panel rests a sheet point (x, y) is
// at (x - 754, y - 496) on the screen. The panel's movement, the screen state and the
// buttons belong to the owner, which calls these operations at the described moments.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "shared/layout/buttons.h"
#include "game/rules/game_state.h"
#include "game/shell/game_settings.h"
#include "game/shell/highscore_name.h"
#include "game/shell/locale_values.h"
#include "game/shell/surfaces.h"
#include "game/shell/text.h"
#include "game/sound/cue.h"
#include "records/highscores.h"
#include "records/settings.h"

namespace k3::shell {


class THighscoreSheet {
  public:
    using CueFn = std::function<void(sound::Cue cue)>;

    // The shown category is the settings' HighscoreTable, HighscoreVariant,
    // HighscoreDifficulty and HighscorePlayMode; the sheet changes them through `settings`.
    THighscoreSheet(TSurfaces& surfaces, TTextDrawer& text, GameSettings& settings,
                     records::THighscores& highscores, const TLocaleValues& locale, CueFn cue);

    // A finished game: the local table of its category is shown, and its result is
    // ranked there. A ranked result is put into the table at once with an empty name
    // and waits for the name (NewEntry); the name entry starts with LastName.
    void EnterResult(const rules::TGameState& state, double now);

    // Before the panel comes in: the pictures of the shown variant, difficulty and table
    // and the LIMIT mark are stamped into the panel, the names view is chosen and the
    // table is written; while a new entry waits for its name, the table's heading asks
    // for it (NamePrompt) instead of naming the category.
    void PrepareSheet();

    // The panel has arrived: with a new entry waiting, cue 10 and the name entry starts.
    void Arrived();

    // The frame tick's work while the name is typed: a finishing key confirms the name
    // and shows the table; otherwise the waiting key is applied and the name is drawn
    // with its blinking cursor.
    void NameEntryTick();

    // A character typed while the name is typed: an accepted one (NameKeyOf) plays
    // cue 11 and becomes the entry's next key; a refused one changes nothing. Returns
    // whether the name entry took the character (false when no name is typed).
    bool TypeCharacter(uint8_t character);

    // The variant, difficulty and table labels and the play-mode switch; any other
    // action does nothing. A name being typed is finished at the next tick.
    void Choose(layout::buttons::HighscoresAction action);
    // The click zones over the pictures: the next variant, difficulty or table.
    void ChooseNext(layout::buttons::HighscoresZone zone);

    // Names <-> playing statistics (cue 5); refused (false) while the name is typed.
    bool SwitchDetailView();

    // The close button or Escape: a name being typed is finished at the next tick, and
    // no new entry waits any more.
    void Close();

    // The program ends (close or boss key): an entry still waiting for its name gets
    // the name typed so far ("NOBODY" when empty), without drawing.
    void ConfirmPendingName();

    void WriteTable();
    void PresentTable();

    // --- observers ---
    bool NewEntry() const { return newEntry_; }
    bool NameEntry() const { return nameEntry_; }
    // The entry is in the table and its name not yet confirmed.
    bool NamePending() const { return namePending_; }
    // A result was entered into the local tables since the program started.
    bool ResultEntered() const { return resultEntered_; }
    int EntryRank() const { return entryRank_; }
    int EntryCategory() const { return entryCategory_; }
    int DetailView() const { return detailView_; }
    const std::string& LastName() const { return lastName_; }
    const TNameEntry& Name() const { return name_; }
    // The block (0 local, 1 worldwide) and category of the shown table.
    int ShownBlock() const;
    int ShownCategory() const;
    // The table shows the explanation page instead of entries.
    bool ShowsExplanation() const;

  private:
    void StampVariant(bool onScreen);
    void StampDifficulty(bool onScreen);
    void StampTable(bool onScreen);
    void StampLimitMark(bool onScreen);
    void Stamp(const geometry::Rect& picture, geometry::Point shownAt, bool onScreen);
    void WriteRow(int rank, const records::THighscoreEntry& entry, bool limitTable);
    void StoreConfirmedName();
    int NameFieldScreenY() const;
    // The blinking cursor after the typed name, in the row whose text line starts at
    // screen y `lineTop`.
    void DrawNameCursor(int x, int lineTop);

    TSurfaces& surfaces_;
    TTextDrawer& text_;
    GameSettings& owner_;
    const records::TSettings& settings_;  // the owner's record
    records::THighscores& highscores_;
    const TLocaleValues& locale_;
    CueFn cue_;

    // The pictures the panel shows (0: forgotten), so that choosing the shown value
    // again changes nothing on the screen.
    int shownVariant_ = 0;
    int shownDifficulty_ = 0;
    int shownTable_ = 0;

    bool newEntry_ = false;
    bool nameEntry_ = false;
    bool namePending_ = false;
    bool resultEntered_ = false;
    int entryCategory_ = 0;
    int entryRank_ = 0;
    TNameEntry name_;
    std::string lastName_;
    int detailView_ = 0;
};

}  // namespace k3::shell
