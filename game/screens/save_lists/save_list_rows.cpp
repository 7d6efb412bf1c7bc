#include "game/screens/save_lists/save_list_rows.h"

#include <algorithm>
#include <utility>

#include "shared/layout/menu_sheet.h"
#include "shared/layout/screen.h"
#include "game/rules/game_rules.h"
#include "game/shell/number_format.h"
#include "records/highscores.h"

namespace k3::shell {
namespace {

namespace menu = layout::menu;
namespace w = records::slot_word;

// Columns of a row in the list picture: texts start at kFirstColumn, right-aligned ones
// end at kTextRight (the row strip is 1058 .. 1488; a large glyph's picture reaches 4
// pixels past its advance).
constexpr int kFirstColumn = 1063;
constexpr int kTextRight = 1478;
constexpr int kRightAligned = 99;
// The statistics view: a word in the small font stands on the numbers' baseline
// (kWordDrop lower than their line), kWordGap before its number; columns are kColumnGap
// apart, a large font's space.
constexpr int kWordDrop = 8;
constexpr int kWordGap = 4;
constexpr int kColumnGap = 8;
// The usual widest numbers of the columns: they set the columns' places.
constexpr const char* kUsualTime = "00:00.00";
constexpr const char* kUsualCount = "000";

// The list area on the screen and the row pitch.
constexpr int kAreaLeft = 210;
constexpr int kAreaTop = 77;
constexpr int kAreaRight = 705;
constexpr int kAreaBottom = 527;
constexpr int kRowPitch = 45;
// The marker of row r stands at (224, 91 + 45 r).
constexpr int kMarkerX = 224;
constexpr int kMarkerTop = 91;

int TextTop(int row) {
    return 42 + kRowPitch * row;
}

}  // namespace

std::vector<TRowText> SlotRowTexts(int row, const records::SaveSlotWords& slot, int details,
                                   const TLocaleValues& locale) {
    const int y = TextTop(row);
    if (slot[w::Variant] == 0) return {{locale.Words->FreeSlot, kFirstColumn, y, 0}};
    if (!rules::SlotKeeper::SlotHoldsGame(slot)) {
        return {{locale.Words->DamagedSlot, kFirstColumn, y, 0}};
    }
    if (details == 0) {
        return CategoryRowTexts(row, slot[w::Variant], slot[w::Difficulty],
                                records::SlotSavedAt(slot), locale);
    }
    const GameTexts& words = *locale.Words;
    const char separator = locale.ThousandsSeparator;
    std::vector<TRowText> texts;
    int pen = kFirstColumn;
    const auto column = [&](const std::string& word, const std::string& number,
                            const char* usual) {
        texts.push_back({word, pen, y + kWordDrop, 0, FontId::Small});
        const int numberX = pen + TextWidth(FontId::Small, word, 0) + kWordGap;
        texts.push_back({number, numberX, y, 0});
        const int width = std::max(TextWidth(FontId::Large, number, 0),
                                   TextWidth(FontId::Large, usual, 0));
        pen = numberX + width + kColumnGap;
    };
    column(words.TimeWord, FormatDuration(slot[w::PlayingSeconds]), kUsualTime);
    column(words.SavedWord, FormatThousands(slot[w::SaveCount], separator), kUsualCount);
    if (slot[w::LevelShown] > 0) {
        column(words.LevelWord, FormatThousands(slot[w::LevelShown], separator), kUsualCount);
    }
    const std::string score = FormatThousands(slot[w::Score], separator);
    const int scoreLeft = kTextRight - TextWidth(FontId::Large, score, 0);
    texts.push_back({score, kTextRight, y, kRightAligned});
    const int wordRight = scoreLeft - kWordGap;
    if (wordRight - TextWidth(FontId::Small, words.ScoreWord, 0) >= pen) {
        texts.push_back({words.ScoreWord, wordRight, y + kWordDrop, kRightAligned, FontId::Small});
    }
    return texts;
}

std::vector<TRowText> CategoryRowTexts(int row, int variant, int difficulty, double savedAt,
                                       const TLocaleValues& locale) {
    const int y = TextTop(row);
    const int category = records::CategoryFromGameCodes(rules::NORMAL, variant, difficulty);
    return {
        {CategoryTitle(*locale.Words, category), kFirstColumn, y, 0},
        // Right-aligned like the score of the other view, one space between the date and
        // the time: so the longest category keeps a space's room before the date.
        {FormatShortDate(savedAt, locale.ShortDateFormat) + " " + FormatTimeOfDay(savedAt),
         kTextRight, y, kRightAligned},
    };
}

int ListRowAt(int x, int y) {
    if (x < kAreaLeft || x >= kAreaRight || y < kAreaTop || y >= kAreaBottom) return -1;
    return (y - kAreaTop) / kRowPitch;
}

void TSaveListRows::DrawSlotRow(int row, const records::SaveSlotWords& slot,
                            const TLocaleValues& locale, bool present) {
    DrawRowTexts(row, SlotRowTexts(row, slot, SlotDetails, locale), present);
}

void TSaveListRows::DrawRowTexts(int row, std::vector<TRowText> texts, bool present) {
    if (row < 0 || row >= kListRows) return;
    Surface& sheet = s_.menuSheet;
    const geometry::Rect place = menu::SaveListRowPlace(row);
    sheet.Copy(sheet, menu::SaveListRowBlank(row), place.x, place.y);
    std::vector<TRowText>& written = written_[static_cast<size_t>(row)];
    written = std::move(texts);
    for (const TRowText& t : written) {
        if (t.Font == FontId::Small) {
            text_.DrawSmallText(t.Text, t.X, t.Y, t.Alignment, 0, true, true);
        } else {
            text_.DrawLargeText(t.Text, t.X, t.Y, t.Alignment, 0, true);
        }
    }
    if (present) Present();
}

void TSaveListRows::Present() {
    const platform::Rect picture = menu::SaveListPanel;
    const geometry::Point at = layout::screen::SaveListPanelRest;
    const platform::Rect frame = menu::OptionsTopFrame;
    for (Surface* target : {&s_.sceneLayer, &s_.boardLayer, &s_.screen}) {
        target->Copy(s_.menuSheet, picture, at.x, at.y);
        target->CopyKeyed(s_.menuSheet, frame, 0, 0, platform::kBlack);
    }
}

void TSaveListRows::MarkRow(int row, bool on) {
    if (row < 0 || row >= kListRows) return;
    const geometry::Rect& marker = on ? menu::RowMarkerOn : menu::RowMarkerOff;
    s_.ToScreen(s_.menuSheet, marker, kMarkerX, kMarkerTop + kRowPitch * row);
}

const std::vector<TRowText>& TSaveListRows::WrittenRow(int row) const {
    static const std::vector<TRowText> kNone;
    if (row < 0 || row >= kListRows) return kNone;
    return written_[static_cast<size_t>(row)];
}

}  // namespace k3::shell
