/*
 * Carries results between the local highscore record, the upload record and the downloaded central
 * list. BuildUpload picks one entry per category from block 0 and adds the extra values, with
 * ChooseUploadRank applying the age rule for LIMIT tables. MergeOwnResults edits the central
 * tables in place, and StoreCentralTables copies the central tables into block 1.
 */
#include "records/exchange_records.h"

#include "shared/windows1252.h"

namespace k3::records {

namespace {

int ChooseUploadRank(const THighscoreTable& table, int category, double now) {
    // Only LIMIT tables (mode 1) have the age rule. Example: with now 1,000 and rank 1 dated 800,
    // rank 1 is too old because 800 + 91 < 1,000; if rank 2 is dated 950, index 1 is returned.
    if (CategoryMode(category) != 1) return 0;
    auto tooOld = [now](const THighscoreEntry& e) { return e.Date + kLimitUploadMaxAgeDays < now; };
    if (!tooOld(table[0])) return 0;
    for (int r = 0; r < kRanks; ++r) {
        if (!tooOld(table[r])) return r;
    }
    // When every rank is too old, rank 1 is sent anyway.
    return 0;
}

}  // namespace

TUploadRecord BuildUpload(const THighscores& local, const UploadInput& input) {
    TUploadRecord record;
    record.ReleaseNumber = input.ReleaseNumber;
    // The name is upper-cased first, and Assign then cuts it to the room.
    record.PlayerName.Assign(k3::text::UpperCase1252(input.PlayerName));
    record.PlayerEMail.Assign(input.PlayerEMail);
    for (int c = 0; c < kCategories; ++c) {
        const THighscoreTable& table = local.Table(kLocalBlock, c);
        const THighscoreEntry& best = table[ChooseUploadRank(table, c, input.Now)];
        TUploadEntry& entry = record.Entries[c];
        // An unchecked category still sends the date and the other fields of its chosen entry;
        // only the score is 0.
        entry.Score = input.Sent[c] ? best.Score : 0;
        entry.Date = best.Date;
        entry.PlayingSeconds = best.PlayingSeconds;
        entry.LevelReached = best.LevelReached;
        entry.SaveCount = best.SaveCount;
    }
    record.Entries[0].Extra = input.ProgramRuns;
    record.Entries[1].Extra = kUploadMarkerValue;
    // Set last, after every other field of the record, because the check value is computed from
    // the record.
    record.Entries[2].Extra = UploadCheckValue(record);
    return record;
}

void MergeOwnResults(TCentralList& list, const TUploadRecord& upload, double now) {
    const std::string name = upload.PlayerName.Text();
    for (int c = 0; c < kCategories; ++c) {
        TCentralTable& table = list.Tables[c];
        const TUploadEntry& result = upload.Entries[c];
        bool insert = true;
        int replace = -1;
        for (int r = 0; r < kRanks; ++r) {
            const THighscoreEntry& listed = table[r].Entry;
            // Names are compared byte for byte as text; the uploaded name is already in upper
            // case.
            if (listed.Name.Text() == name) {
                if (result.Score > listed.Score) {
                    // When several worse entries carry the name, the lowest-placed one is the one
                    // removed.
                    replace = r;
                } else {
                    insert = false;
                }
            }
            // Any listed entry with the same date and score blocks the insert, whatever name it
            // has.
            if (listed.Date == result.Date && listed.Score == result.Score) insert = false;
        }
        if (result.Score == 0) insert = false;
        if (!insert) continue;

        // A worse entry at rank 10 is not removed here, because the insertion below pushes it off
        // the end.
        if (replace >= 0 && replace < kRanks - 1) {
            // Whole central entries move, so each place's 8 extra bytes move with its entry.
            for (int r = replace; r < kRanks - 1; ++r) table[r] = table[r + 1];
            table[kRanks - 1].Entry = EmptyHighscoreEntry(now);  // its Extra stays
        }
        int place = -1;
        for (int r = 0; r < kRanks; ++r) {
            // The test is strictly lower, so an equal score already listed keeps the higher place.
            // Example: scores 500, 400, 300 and a result of 400 give index 2.
            if (table[r].Entry.Score < result.Score) {
                place = r;
                break;
            }
        }
        // No listed score is lower, so the result does not reach the ten places.
        if (place < 0) continue;
        for (int r = kRanks - 1; r > place; --r) table[r] = table[r - 1];
        THighscoreEntry& entry = table[place].Entry;  // its Extra stays
        entry.Name.Assign(name);
        entry.Score = result.Score;
        entry.Date = result.Date;
        entry.PlayingSeconds = result.PlayingSeconds;
        entry.LevelReached = result.LevelReached;
        entry.SaveCount = result.SaveCount;
    }
}

void StoreCentralTables(const TCentralList& list, THighscores& scores) {
    for (int c = 0; c < kCategories; ++c) {
        for (int r = 0; r < kRanks; ++r) {
            const THighscoreEntry& central = list.Tables[c][r].Entry;
            THighscoreEntry& entry = scores.Table(kWorldBlock, c)[r];
            // Rebuilding the name from its text clears the bytes beyond its length and caps a
            // damaged length at the room; the unused bytes of the local entry keep their values.
            entry.Name.Assign(central.Name.Text());
            entry.Score = central.Score;
            entry.Date = central.Date;
            entry.PlayingSeconds = central.PlayingSeconds;
            entry.LevelReached = central.LevelReached;
            entry.SaveCount = central.SaveCount;
        }
    }
}

}  // namespace k3::records
