/*
 * Keeps the highscore panel's picture in menuSheet in step with the shown category, which lives in
 * the settings record and is changed here only through the owning GameSettings. EnterResult and
 * the choices write the category into the settings. The Stamp functions copy the matching pictures
 * within menuSheet, and also to the screen when the panel already rests. WriteTable redraws the
 * rows into menuSheet, and PresentTable carries that area through sceneLayer to the screen. A
 * ranked result sits in its local table with its name pending; NameEntryTick draws the typed name
 * until a finishing key, and then StoreConfirmedName writes it into that row.
 */
#include "game/screens/highscores/highscore_sheet.h"

#include <algorithm>
#include <array>

#include "shared/layout/menu_sheet.h"
#include "shared/layout/screen.h"
#include "game/shell/choice_labels.h"
#include "game/shell/highscore_ranking.h"
#include "game/shell/number_format.h"

namespace k3::shell {

namespace {

namespace menu = layout::menu;

// Sheet columns of a table row.
constexpr int kNameX = 923;
// The two detail columns hold the save count and level of the detail view; the date and score
// columns are given by their right edges.
constexpr int kDetailSecondX = 1023;
constexpr int kDetailThirdX = 1103;
constexpr int kDateRight = 1276;
constexpr int kScoreRight = 1388;
constexpr int kExplanationX = 943;
// Passed as DrawLargeText's alignment argument: dates and scores are placed by their right edge,
// the heading on the table.
constexpr int kRightAligned = 99;
constexpr int kCentredOnTable = 4;
// Entries with this date are never shown.
constexpr double kHiddenEntryDate = 50.0;
// The name cursor: the light face of the large font with its dark shadow.
constexpr platform::Colour kCursorColour = platform::Rgb565(255, 255, 250);
constexpr platform::Colour kCursorShadow = platform::Rgb565(10, 8, 24);
// PresentTable shows the screen from this line down.
constexpr int kPresentFromY = 180;

using layout::buttons::HighscoresAction;
using layout::buttons::HighscoresZone;
using sound::Cue;

// The choice labels: the list each belongs to and the value it chooses.
enum class LabelList { Variant, Difficulty, Table };
// One label of the panel: its button action, the list whose setting it writes and the value
// written there.
struct HighscoreChoice {
    HighscoresAction action;
    LabelList list;
    int value;
};
// The values of HighscoreTable; ShownBlock maps 2 to the world block and every other value to the
// local block.
constexpr int kLocalTable = 1;
constexpr int kWorldTable = 2;
// Order within each list matters: NextChoice steps through one list's entries in this order and
// wraps to its first.
constexpr std::array<HighscoreChoice, 9> kChoices{{
    {HighscoresAction::Construct, LabelList::Variant, rules::CONSTRUCT},
    {HighscoresAction::Continue, LabelList::Variant, rules::CONTINUE},
    {HighscoresAction::Clear, LabelList::Variant, rules::CLEAR},
    {HighscoresAction::Classic, LabelList::Variant, rules::CLASSIC},
    {HighscoresAction::Eenvoudig, LabelList::Difficulty, rules::EENVOUDIG},
    {HighscoresAction::Middel, LabelList::Difficulty, rules::MIDDEL},
    {HighscoresAction::Moeilijk, LabelList::Difficulty, rules::MOEILIJK},
    {HighscoresAction::LocalTable, LabelList::Table, kLocalTable},
    {HighscoresAction::WorldTable, LabelList::Table, kWorldTable},
}};

// Linear search; returns nullptr for actions that are no label, such as PlayModeSwitch, which
// Choose handles before looking at the choice.
const HighscoreChoice* ChoiceOf(HighscoresAction action) {
    for (const HighscoreChoice& c : kChoices)
        if (c.action == action) return &c;
    return nullptr;
}

// The label after the one of value `current` in `list`, the first after the last.
HighscoresAction NextChoice(LabelList list, int current) {
    const HighscoreChoice* first = nullptr;
    bool takeNext = false;
    for (const HighscoreChoice& c : kChoices) {
        if (c.list != list) continue;
        if (first == nullptr) first = &c;
        if (takeNext) return c.action;
        // takeNext is set on the entry matching current, so the following entry of the same list
        // is returned. For example, Difficulty with MIDDEL gives Moeilijk, while MOEILIJK ends the
        // loop and falls through to the first entry, Eenvoudig.
        takeNext = c.value == current;
    }
    // A current value that matches no entry also yields the first label; each of the three lists
    // has entries in kChoices, so first is never null here.
    return first->action;
}

int Clamped(int value, int low, int high) {
    return std::clamp(value, low, high);
}

// Out-of-range codes are pulled into 1..2, 1..4 and 1..3 before the lookup, so a zero or stale
// setting still names a real category; for example, variant 0 is read as 1.
int CategoryOfCodes(int playMode, int variant, int difficulty) {
    return records::CategoryFromGameCodes(Clamped(playMode, 1, 2), Clamped(variant, 1, 4),
                                          Clamped(difficulty, 1, 3));
}

// Turns a screen point into the sheet point that shows there while the panel rests.
geometry::Point ToSheet(geometry::Point shown) {
    return {shown.x - menu::HighscoreSheetToScreen.x, shown.y - menu::HighscoreSheetToScreen.y};
}

}  // namespace

// settings_ is the record behind owner_; Choose relies on reading a setter's result back through
// settings_ right after calling it.
THighscoreSheet::THighscoreSheet(TSurfaces& surfaces, TTextDrawer& text,
                                   GameSettings& settings, records::THighscores& highscores,
                                   const TLocaleValues& locale, CueFn cue)
    : surfaces_(surfaces),
      text_(text),
      owner_(settings),
      settings_(settings.Record()),
      highscores_(highscores),
      locale_(locale),
      cue_(std::move(cue)) {}

int THighscoreSheet::ShownBlock() const {
    return settings_.HighscoreTable == 2 ? records::kWorldBlock : records::kLocalBlock;
}

int THighscoreSheet::ShownCategory() const {
    return CategoryOfCodes(settings_.HighscorePlayMode, settings_.HighscoreVariant,
                           settings_.HighscoreDifficulty);
}

// A world table whose top entry scores 0 counts as empty, and the explanation page replaces its
// rows.
bool THighscoreSheet::ShowsExplanation() const {
    return ShownBlock() == records::kWorldBlock &&
           highscores_.Table(records::kWorldBlock, ShownCategory())[0].Score == 0;
}

// ---- ranking ------------------------------------------------------------------------------

void THighscoreSheet::EnterResult(const rules::TGameState& state, double now) {
    // An earlier entry still without its name keeps its place with the name typed so far.
    ConfirmPendingName();
    // The shown pictures are forgotten (0), so no later comparison in Choose can match a picture
    // from before this result.
    newEntry_ = false;
    shownVariant_ = 0;
    shownDifficulty_ = 0;
    shownTable_ = 0;
    owner_.SetHighscoreTable(1);
    owner_.SetHighscorePlayMode(Clamped(state.PlayMode, 1, 2));
    owner_.SetHighscoreVariant(Clamped(state.Variant, 1, 4));
    owner_.SetHighscoreDifficulty(Clamped(state.Difficulty, 1, 3));
    // entryCategory_ keeps the entry's category even when the shown category changes later, so the
    // name goes into the row that was inserted.
    entryCategory_ = ShownCategory();
    records::THighscoreTable& table = highscores_.Table(records::kLocalBlock, entryCategory_);
    // A rank of 0 means the score is not placed: nothing is inserted and no name entry follows.
    entryRank_ = RankResult(table, state.Score, state.PlayMode == rules::LIMIT, now);
    if (entryRank_ == 0) return;
    InsertAtRank(table, entryRank_, ResultEntry(state, now));
    newEntry_ = true;
    namePending_ = true;
    resultEntered_ = true;
    name_.Start(lastName_);
}

// ---- the panel ------------------------------------------------------------------------------

void THighscoreSheet::Stamp(const geometry::Rect& picture, geometry::Point shownAt, bool onScreen) {
    // The picture is copied within menuSheet to the sheet position of shownAt; with onScreen, the
    // same pixels also go straight to the screen, so a resting panel updates without a full
    // redraw.
    const geometry::Point at = ToSheet(shownAt);
    surfaces_.menuSheet.Copy(surfaces_.menuSheet, picture, at.x, at.y);
    if (onScreen) surfaces_.ToScreen(surfaces_.menuSheet, picture, shownAt.x, shownAt.y);
}

void THighscoreSheet::StampVariant(bool onScreen) {
    // The clamped value both picks the picture (index value - 1) and is remembered for Choose's
    // change test; the same holds for difficulty and table.
    shownVariant_ = Clamped(settings_.HighscoreVariant, 1, 4);
    Stamp(menu::HighscoreVariantPictures[static_cast<size_t>(shownVariant_ - 1)],
          menu::HighscoreVariantShown, onScreen);
    MarkChosenLabel(surfaces_, ChoiceList::HighscoreVariant, shownVariant_, onScreen);
}

void THighscoreSheet::StampDifficulty(bool onScreen) {
    shownDifficulty_ = Clamped(settings_.HighscoreDifficulty, 1, 3);
    Stamp(menu::HighscoreDifficultyPictures[static_cast<size_t>(shownDifficulty_ - 1)],
          menu::HighscoreDifficultyShown, onScreen);
    MarkChosenLabel(surfaces_, ChoiceList::HighscoreDifficulty, shownDifficulty_, onScreen);
}

void THighscoreSheet::StampTable(bool onScreen) {
    shownTable_ = Clamped(settings_.HighscoreTable, 1, 2);
    Stamp(menu::HighscoreTablePictures[static_cast<size_t>(shownTable_ - 1)],
          menu::HighscoreTableShown, onScreen);
    MarkChosenLabel(surfaces_, ChoiceList::HighscoreTable, shownTable_, onScreen);
}

void THighscoreSheet::StampLimitMark(bool onScreen) {
    // Play mode 2 shows the LIMIT mark on; every other value shows it off.
    Stamp(
        settings_.HighscorePlayMode == 2 ? menu::HighscoreLimitMarkOn : menu::HighscoreLimitMarkOff,
        menu::HighscoreLimitMarkShown, onScreen);
}

void THighscoreSheet::PrepareSheet() {
    StampVariant(false);
    StampDifficulty(false);
    StampTable(false);
    StampLimitMark(false);
    // PrepareSheet always starts in the names view.
    detailView_ = 0;
    WriteTable();
}

void THighscoreSheet::Arrived() {
    // Only a result ranked by EnterResult and not yet closed starts the name entry; NameEntryTick
    // does nothing until nameEntry_ is set here.
    if (!newEntry_) return;
    cue_(Cue::NewHighscore);
    nameEntry_ = true;
}

// ---- the table ----------------------------------------------------------------------------

void THighscoreSheet::WriteRow(int rank, const records::THighscoreEntry& entry, bool limitTable) {
    const int y = menu::HighscoreRowTop(rank);
    // The detail view replaces the name only for entries with a playing time; the others show
    // their name even in that view.
    if (detailView_ == 1 && entry.PlayingSeconds > 0) {
        text_.DrawLargeText(FormatDuration(entry.PlayingSeconds), kNameX, y, 0, 0, true);
        // In a limit table the save count is left out, and the level takes the save count's
        // column.
        const int levelX = limitTable ? kDetailSecondX : kDetailThirdX;
        if (!limitTable) {
            text_.DrawLargeText("S:" + PadNumber(entry.SaveCount, 3), kDetailSecondX, y, 0, 0,
                                true);
        }
        if (entry.LevelReached > 0) {
            text_.DrawLargeText("L:" + PadNumber(entry.LevelReached, 3), levelX, y, 0, 0, true);
        }
    } else {
        text_.DrawLargeText(entry.Name.Text(), kNameX, y, 0, 0, true);
    }
    text_.DrawLargeText(FormatShortDate(entry.Date, locale_.ShortDateFormat), kDateRight, y,
                        kRightAligned, 0, true);
    text_.DrawLargeText(FormatThousands(entry.Score, locale_.ThousandsSeparator), kScoreRight, y,
                        kRightAligned, 0, true);
}

void THighscoreSheet::WriteTable() {
    Surface& m = surfaces_.menuSheet;
    // The blank strip first wipes the last table's rows from the sheet; this matters because
    // hidden entries draw nothing over their row.
    m.Copy(m, menu::HighscoreBlankStrip, menu::HighscoreBlankDestination.x,
           menu::HighscoreBlankDestination.y);
    // The rank numbers stand beside the rows of a table, never beside the explanation.
    const bool explanation = ShowsExplanation();
    m.Copy(m, explanation ? menu::HighscoreRankBlank : menu::HighscoreRankNumbers,
           menu::HighscoreRankColumn.x, menu::HighscoreRankColumn.y);
    if (explanation) {
        // Each explanation line carries its own y, so the row layout plays no part.
        for (const TExplanationLine& line : locale_.Words->WorldwideExplanation) {
            text_.DrawLargeText(line.Text, kExplanationX, line.Y, 0, 0, true);
        }
        return;
    }
    const int category = ShownCategory();
    const records::THighscoreTable& table = highscores_.Table(ShownBlock(), category);
    const bool limitTable = records::CategoryMode(category) == 1;
    for (int rank = 1; rank <= records::kRanks; ++rank) {
        const records::THighscoreEntry& entry = table[static_cast<size_t>(rank - 1)];
        // A hidden entry leaves its row blank, while its rank number stays in the column beside
        // it.
        if (entry.Date == kHiddenEntryDate) continue;
        WriteRow(rank, entry, limitTable);
    }
    // While the name of a new entry waits, the heading asks for it.
    const std::string heading =
        namePending_ ? locale_.Words->NamePrompt : CategoryTitle(*locale_.Words, category);
    text_.DrawLargeText(heading, 0, menu::HighscoreCategoryTop, kCentredOnTable, 0, true);
}

void THighscoreSheet::PresentTable() {
    const geometry::Rect& area = menu::HighscoreTableArea;
    // The table area first goes into sceneLayer at its screen position. Then everything of
    // sceneLayer from kPresentFromY down is copied to the screen, so the screen and the layer
    // agree below that line.
    surfaces_.sceneLayer.Copy(surfaces_.menuSheet, area, area.x + menu::HighscoreSheetToScreen.x,
                              area.y + menu::HighscoreSheetToScreen.y);
    const int height = surfaces_.sceneLayer.height() - kPresentFromY;
    surfaces_.screen.Copy(surfaces_.sceneLayer, {0, kPresentFromY, layout::screen::Width, height},
                          0, kPresentFromY);
}

// ---- the name -------------------------------------------------------------------------------

int THighscoreSheet::NameFieldScreenY() const {
    return menu::HighscoreNameField(entryRank_).y + menu::HighscoreSheetToScreen.y;
}

void THighscoreSheet::StoreConfirmedName() {
    // The name goes into the row at entryRank_ of entryCategory_'s local table, whatever table is
    // shown now. Clearing both flags makes the next WriteTable show the category title again.
    const std::string name = name_.Confirm(lastName_);
    records::THighscoreTable& table = highscores_.Table(records::kLocalBlock, entryCategory_);
    table[static_cast<size_t>(entryRank_ - 1)].Name.Assign(name);
    namePending_ = false;
    nameEntry_ = false;
}

void THighscoreSheet::NameEntryTick() {
    if (!nameEntry_) return;
    // A finishing key ends the entry. The name is stored, and the whole table is rewritten and
    // shown, which also replaces the name prompt in the heading.
    if (name_.Finishing()) {
        detailView_ = 0;
        StoreConfirmedName();
        WriteTable();
        PresentTable();
        return;
    }
    const geometry::Rect field = menu::HighscoreNameField(entryRank_);
    const int x = field.x + menu::HighscoreSheetToScreen.x;
    const int y = NameFieldScreenY();
    // The field's background from menuSheet is first put back on the screen, wiping the previous
    // name and cursor before the current name is drawn.
    surfaces_.ToScreen(surfaces_.menuSheet, field, x, y);
    name_.ApplyKey();
    const bool cursor = name_.BlinkStep();
    const int width = text_.DrawLargeText(name_.Name(), x, y, 0, 0, false);
    // The returned text width places the cursor just after the name's last letter.
    if (cursor) DrawNameCursor(x + width + kNameCursorGap, y);
}

void THighscoreSheet::DrawNameCursor(int x, int lineTop) {
    const int height = kNameCursorBottom - kNameCursorTop + 1;
    // The shadow is the bar moved one pixel right and down; it is filled first, so the bar covers
    // it except along its lower and right edges.
    const geometry::Rect shadow{x + 1, lineTop + kNameCursorTop + 1, kNameCursorWidth, height};
    const geometry::Rect bar{x, lineTop + kNameCursorTop, kNameCursorWidth, height};
    for (Surface* target : {&surfaces_.sceneLayer, &surfaces_.screen}) {
        target->FillRect(shadow, kCursorShadow);
        target->FillRect(bar, kCursorColour);
    }
}

bool THighscoreSheet::TypeCharacter(uint8_t character) {
    if (!nameEntry_) return false;
    const uint8_t key = NameKeyOf(character);
    // A refused character still returns true: the entry takes it, but it adds nothing and plays no
    // cue.
    if (key == kNoNameKey) return true;
    cue_(Cue::NameKey);
    name_.SetKey(key);
    return true;
}

void THighscoreSheet::ConfirmPendingName() {
    // Without a pending name this does nothing, so EnterResult can call it before every ranking.
    if (!namePending_) return;
    StoreConfirmedName();
    newEntry_ = false;
}

// ---- choices --------------------------------------------------------------------------------

void THighscoreSheet::Choose(HighscoresAction action) {
    const bool playMode = action == HighscoresAction::PlayModeSwitch;
    const HighscoreChoice* choice = ChoiceOf(action);
    if (!playMode && choice == nullptr) return;
    // The name being typed gets kNameEnter as its waiting key, so the next NameEntryTick finishes
    // and stores it.
    if (nameEntry_) name_.SetKey(kNameEnter);
    if (playMode) {
        cue_(Cue::Click);
        // Subtracting from 3 swaps 1 and 2; an out-of-range mode is clamped first, so 0 becomes 1
        // and then 2.
        owner_.SetHighscorePlayMode(3 - Clamped(settings_.HighscorePlayMode, 1, 2));
        StampLimitMark(true);
        WriteTable();
        PresentTable();
        return;
    }
    bool changed = false;
    if (choice->list == LabelList::Variant) {
        owner_.SetHighscoreVariant(choice->value);
        // Choosing the label that is already shown skips the stamp, the redraw and the cue.
        if (settings_.HighscoreVariant != shownVariant_) {
            StampVariant(true);
            changed = true;
        }
    } else if (choice->list == LabelList::Difficulty) {
        owner_.SetHighscoreDifficulty(choice->value);
        if (settings_.HighscoreDifficulty != shownDifficulty_) {
            StampDifficulty(true);
            changed = true;
        }
    } else {
        owner_.SetHighscoreTable(choice->value);
        if (settings_.HighscoreTable != shownTable_) {
            StampTable(true);
            changed = true;
        }
    }
    if (!changed) return;
    WriteTable();
    PresentTable();
    cue_(Cue::Choice);
}

void THighscoreSheet::ChooseNext(HighscoresZone zone) {
    switch (zone) {
        case HighscoresZone::NextVariant:
            // The step starts from the clamped value, which is the picture the player sees.
            Choose(NextChoice(LabelList::Variant, Clamped(settings_.HighscoreVariant, 1, 4)));
            break;
        case HighscoresZone::NextDifficulty:
            Choose(NextChoice(LabelList::Difficulty,
                              Clamped(settings_.HighscoreDifficulty, 1, 3)));
            break;
        case HighscoresZone::NextTable:
            Choose(NextChoice(LabelList::Table, Clamped(settings_.HighscoreTable, 1, 2)));
            break;
    }
}

bool THighscoreSheet::SwitchDetailView() {
    if (nameEntry_) return false;
    cue_(Cue::Click);
    // detailView_ toggles between 0 and 1.
    detailView_ = 1 - detailView_;
    WriteTable();
    PresentTable();
    return true;
}

void THighscoreSheet::Close() {
    if (nameEntry_) name_.SetKey(kNameEnter);
    // A later Arrived starts no name entry; namePending_ is left for NameEntryTick or
    // ConfirmPendingName to clear.
    newEntry_ = false;
}

}  // namespace k3::shell
