/*
 * Builds a Json tree from each record kind that k3records show prints, mapping every field of the
 * record structure. Shared helpers give these fields the same shape in every kind: text fields are
 * converted from Windows-1252 to UTF-8, fixed byte arrays become arrays of numbers, each date
 * appears as its raw day count next to a readable "_text" twin, highscore entries carry a rank
 * that starts at 1, and categories appear as number and name. Each top-level function is
 * independent and reads only the record it is given.
 */
#include "tools/k3records/record_json.h"

#include <string>

#include "records/day_clock.h"
#include "shared/windows1252.h"

namespace k3::tools {

using namespace k3::records;

namespace {

template <size_t Room>
std::string Utf8(const ShortString<Room>& text) {
    // Bytes that Windows-1252 leaves undefined come out as control characters rather than failing,
    // so every stored byte of a name stays visible.
    return k3::text::Windows1252ToUtf8(text.Text(), k3::text::UndefinedBytes::kAsControlCharacters);
}

std::string MagicUtf8(const RecordMagic& magic) {
    return k3::text::Windows1252ToUtf8(MagicText(magic), k3::text::UndefinedBytes::kAsControlCharacters);
}

template <size_t N>
Json ByteArray(const std::array<uint8_t, N>& bytes) {
    Json out = Json::array();
    for (uint8_t b : bytes) out.push_back(b);
    return out;
}

// For the key "date" this writes both "date" (the day count) and "date_text" (FormatDayCount's
// text).
void PutDate(Json& j, const char* key, double date) {
    j[key] = date;
    j[std::string(key) + "_text"] = FormatDayCount(date);
}

Json EntryJson(const THighscoreEntry& e, int rank) {
    Json j;
    j["rank"] = rank;
    j["name"] = Utf8(e.Name);
    j["score"] = e.Score;
    PutDate(j, "date", e.Date);
    j["playing_seconds"] = e.PlayingSeconds;
    j["level_reached"] = e.LevelReached;
    j["save_count"] = e.SaveCount;
    return j;
}

Json CategoryJson(int category) {
    Json j;
    j["category"] = category;
    j["name"] = CategoryName(category);
    return j;
}

}  // namespace

// The result nests blocks, then categories, then ranks, with every rank listed, empty ones
// included.
Json HighscoresJson(const THighscores& scores) {
    Json j;
    j["magic"] = MagicUtf8(scores.Magic);
    j["checksum"] = scores.Checksum;
    Json blocks = Json::array();
    for (int b = 0; b < kHighscoreBlocks; ++b) {
        Json block;
        block["block"] = b;
        // Any block other than kLocalBlock is labelled worldwide.
        block["name"] = b == kLocalBlock ? "local" : "worldwide";
        Json tables = Json::array();
        for (int c = 0; c < kCategories; ++c) {
            Json table = CategoryJson(c);
            Json entries = Json::array();
            for (int r = 0; r < kRanks; ++r)
                entries.push_back(EntryJson(scores.Table(b, c)[r], r + 1));
            table["entries"] = std::move(entries);
            tables.push_back(std::move(table));
        }
        block["tables"] = std::move(tables);
        blocks.push_back(std::move(block));
    }
    j["blocks"] = std::move(blocks);
    return j;
}

// Each slot is a flat word array read at the offsets in slot_word; named single words are listed
// first, then the stock, the board and the closing words.
Json SavedGamesJson(const TSavedGames& games) {
    namespace w = slot_word;
    Json j;
    j["magic"] = MagicUtf8(games.Magic);
    j["checksum"] = games.Checksum;
    PutDate(j, "created_at", games.CreatedAt);
    j["program_runs"] = games.ProgramRuns;
    // Labels for the words inside each Board record, in the order they appear there.
    j["board_record_fields"] = {"StoneId",    "Motif",       "TopColour", "BottomColour",
                                "LeftColour", "RightColour", "Flags"};
    Json slots = Json::array();
    for (int s = 0; s < kSlotCount; ++s) {
        const SaveSlotWords& slot = games.Slots[s];
        Json js;
        js["slot"] = s;
        // A slot counts as empty exactly when its Variant word is 0.
        js["empty"] = slot[w::Variant] == 0;
        const std::pair<const char*, int> words[] = {
            {"ReturnsInRow", w::ReturnsInRow},
            {"MenuVariant", w::MenuVariant},
            {"MenuDifficulty", w::MenuDifficulty},
            {"CurrentStone", w::CurrentStone},
            {"PreviousStone", w::PreviousStone},
            {"Variant", w::Variant},
            {"Difficulty", w::Difficulty},
            {"StonesOnBoard", w::StonesOnBoard},
            {"MarkedStonesLeft", w::MarkedStonesLeft},
            {"MarkedFieldsLeft", w::MarkedFieldsLeft},
            {"TimeLeft", w::TimeLeft},
            {"Score", w::Score},
            {"Credits", w::Credits},
            {"StockPos", w::StockPos},
            {"LevelNumber", w::LevelNumber},
            {"LevelIndex", w::LevelIndex},
        };
        for (const auto& [name, index] : words) js[name] = slot[static_cast<size_t>(index)];
        PutDate(js, "SavedAt", SlotSavedAt(slot));
        Json stock = Json::array();
        // The stock is 72 consecutive words starting at w::Stock.
        for (int i = 0; i < 72; ++i) stock.push_back(slot[static_cast<size_t>(w::Stock + i)]);
        js["Stock"] = std::move(stock);
        Json board = Json::array();
        for (int field = 0; field < 96; ++field) {
            Json record = Json::array();
            for (int k = 0; k < w::BoardRecordWords; ++k)
                record.push_back(
                    slot[static_cast<size_t>(w::Board + field * w::BoardRecordWords + k)]);
            board.push_back(std::move(record));
        }
        js["Board"] = std::move(board);
        js["PlayingSeconds"] = slot[w::PlayingSeconds];
        js["LevelShown"] = slot[w::LevelShown];
        js["SaveCount"] = slot[w::SaveCount];
        js["BossTie"] = slot[w::BossTie];
        js["BossTimeLeft"] = slot[w::BossTimeLeft];
        slots.push_back(std::move(js));
    }
    j["slots"] = std::move(slots);
    return j;
}

// Every field, the Unused ones included, is written under its own member name, so the whole record
// can be inspected.
Json SettingsJson(const TSettings& s) {
    Json j;
    j["Magic"] = MagicUtf8(s.Magic);
    j["Unused6"] = ByteArray(s.Unused6);
    j["SelectedVariant"] = s.SelectedVariant;
    j["SelectedDifficulty"] = s.SelectedDifficulty;
    j["Unused16"] = s.Unused16;
    j["BoardDesign"] = s.BoardDesign;
    j["TileSetNo"] = s.TileSetNo;
    j["Unused28"] = s.Unused28;
    j["HighscoreTable"] = s.HighscoreTable;
    j["HighscoreVariant"] = s.HighscoreVariant;
    j["HighscoreDifficulty"] = s.HighscoreDifficulty;
    j["HighscorePlayMode"] = s.HighscorePlayMode;
    j["Unused48"] = s.Unused48;
    j["MusicVariation"] = s.MusicVariation;
    j["Track"] = s.Track;
    j["Unused60"] = s.Unused60;
    j["PointerShadow"] = s.PointerShadow;
    j["FlightShadow"] = s.FlightShadow;
    j["MusicVolume"] = s.MusicVolume;
    j["EffectVolume"] = s.EffectVolume;
    j["SelectedPlayMode"] = s.SelectedPlayMode;
    j["MusicOn"] = s.MusicOn;
    j["SoundOn"] = s.SoundOn;
    j["VoiceOn"] = s.VoiceOn;
    j["OwnPointer"] = s.OwnPointer;
    j["MidiThroughMixer"] = s.MidiThroughMixer;
    j["FieldPicture"] = s.FieldPicture;
    j["StoneAnimation"] = s.StoneAnimation;
    j["SlidePanels"] = s.SlidePanels;
    return j;
}

Json ToolConfigJson(const TToolConfig& config) {
    Json j;
    PutDate(j, "CentralListStamp", config.CentralListStamp);
    j["PlayerName"] = Utf8(config.PlayerName);
    j["PlayerEMail"] = Utf8(config.PlayerEMail);
    // The Unused bytes are shown as numbers, not as text.
    j["Unused"] = ByteArray(config.Unused);
    return j;
}

Json CentralListJson(const TCentralList& list) {
    Json j;
    j["magic"] = MagicUtf8(list.Magic);
    // The member Unknown8 is written under the key "unused_8".
    j["unused_8"] = list.Unknown8;
    j["ServerRelease"] = list.ServerRelease;
    PutDate(j, "ListStamp", list.ListStamp);
    Json tables = Json::array();
    for (int c = 0; c < kCategories; ++c) {
        Json table = CategoryJson(c);
        Json entries = Json::array();
        for (int r = 0; r < kRanks; ++r) {
            Json e = EntryJson(list.Tables[c][r].Entry, r + 1);
            // Central list places carry Extra bytes beside the highscore entry, printed as a
            // number array for each rank.
            e["extra"] = ByteArray(list.Tables[c][r].Extra);
            entries.push_back(std::move(e));
        }
        table["entries"] = std::move(entries);
        tables.push_back(std::move(table));
    }
    j["tables"] = std::move(tables);
    return j;
}

// Upload entries have no name; the player's name and e-mail address appear once, at the record
// level.
Json UploadJson(const TUploadRecord& record) {
    Json j;
    j["magic"] = MagicUtf8(record.Magic);
    j["ReleaseNumber"] = record.ReleaseNumber;
    j["PlayerName"] = Utf8(record.PlayerName);
    j["PlayerEMail"] = Utf8(record.PlayerEMail);
    j["Reserved1"] = Utf8(record.Reserved1);
    j["Reserved2"] = ByteArray(record.Reserved2);
    // True when the Extra value of the category 2 entry equals what UploadCheckValue computes from
    // the record.
    j["check_value_matches"] = record.Entries[2].Extra == UploadCheckValue(record);
    Json entries = Json::array();
    for (int c = 0; c < kCategories; ++c) {
        // One entry per category, each carrying its own score, date, playing time, level, save
        // count and the Extra and Zero words.
        const TUploadEntry& e = record.Entries[c];
        Json je = CategoryJson(c);
        je["score"] = e.Score;
        PutDate(je, "date", e.Date);
        je["playing_seconds"] = e.PlayingSeconds;
        je["level_reached"] = e.LevelReached;
        je["save_count"] = e.SaveCount;
        je["extra"] = e.Extra;
        je["zero"] = e.Zero;
        entries.push_back(std::move(je));
    }
    j["entries"] = std::move(entries);
    return j;
}

}  // namespace k3::tools
