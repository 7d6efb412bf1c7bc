// Record logic of the worldwide highscore exchange: building the upload record from the
// local tables, merging the player's own results into the downloaded central tables,
// and storing the central tables as the worldwide block of the highscore record. The
// transfer itself belongs to the launcher.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "records/central_list.h"
#include "records/highscores.h"
#include "records/upload_record.h"

namespace k3::records {

// Ranks of LIMIT tables older than this many days are passed over for a younger one.
constexpr double kLimitUploadMaxAgeDays = 91.0;

struct UploadInput {
    int32_t ReleaseNumber = 0;
    std::string_view PlayerName;           // Windows-1252, as typed; sent in upper case, cut to 25
    std::string_view PlayerEMail;          // Windows-1252, as typed; cut to 100
    int32_t ProgramRuns = 1;               // program runs of the saved-game file
    std::array<bool, kCategories> Sent{};  // categories whose box is checked
    double Now = 0.0;
};

// The upload record from block 0 of `local`: per category rank 1, except that a LIMIT
// category whose rank 1 is older than 91 days sends its best rank that is not (rank 1
// when none is); categories not sent get score 0; then the extra values (program runs,
// 132, the check value).
TUploadRecord BuildUpload(const THighscores& local, const UploadInput& input);

// Puts each category's uploaded result into the central table unless the player's name
// is already there with an equal or better score, the same result (date and score) is
// already listed, or the score is 0. A worse entry under the player's name is removed
// first; emptied places get "NOBODY" with date `now`. The 8 trailing bytes of every
// place travel with the entries and are never changed.
void MergeOwnResults(TCentralList& list, const TUploadRecord& upload, double now);

// Block 1 of `scores` := the central tables (name cut to 25 characters, score, date,
// playing seconds, level reached, save count).
void StoreCentralTables(const TCentralList& list, THighscores& scores);

}  // namespace k3::records
