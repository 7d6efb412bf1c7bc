/*
 * Tests loading, sanitising, checksumming and saving of the highscore file against byte fixtures
 * built apart from the unit. Loads go through a temporary folder holding "K3.hsc" and a clock
 * fixed at kNow, so every emptied place carries that date. The current file holds 2 blocks of 24
 * categories of 10 ranks of 52 bytes after a 12-byte header, 24,972 bytes in all. An earlier
 * layout with 60-byte entries is converted into the normal-mode tables. After each load, whether
 * it succeeded, failed or repaired entries, HighscoresUnchangedSinceLoad must be true.
 */
#include "records/highscores.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "records/tests/fixture_bytes.h"
#include "shared/testing/temp_folder.h"

namespace k3::records {

using k3::test_support::TempFolder;
namespace {

using fixture::HscOffset;

// Load date given to the fixed clock; emptied places are expected to carry it.
constexpr double kNow = 45500.5;

struct Loaded {
    RecordStatus status;
    THighscores scores;
};

Loaded LoadFromFolderWith(const std::vector<uint8_t>& file) {
    TempFolder dir;
    dir.Write("K3.hsc", file);
    // The status starts as WriteFailed, so a test can tell whether the load set it. A missing file
    // leaves it unchanged.
    Loaded loaded{RecordStatus::WriteFailed, {}};
    LoadHighscores(dir.path(), loaded.scores, loaded.status, FixedDayClock(kNow));
    return loaded;
}

// An emptied place has name NOBODY, zero score, seconds and saves, level -1 and the load date.
void ExpectEmpty(const THighscoreEntry& e, const std::string& where) {
    EXPECT_EQ(e.Name.Text(), "NOBODY") << where;
    EXPECT_EQ(e.Score, 0) << where;
    EXPECT_EQ(e.Date, kNow) << where;
    EXPECT_EQ(e.PlayingSeconds, 0) << where;
    EXPECT_EQ(e.LevelReached, -1) << where;
    EXPECT_EQ(e.SaveCount, 0) << where;
}

void ExpectAllEmpty(const THighscores& scores) {
    for (int b = 0; b < kHighscoreBlocks; ++b)
        for (int c = 0; c < kCategories; ++c)
            for (int r = 0; r < kRanks; ++r)
                ExpectEmpty(scores.Table(b, c)[r], "block " + std::to_string(b) + " category " +
                                                       std::to_string(c) + " rank " +
                                                       std::to_string(r));
}

void ExpectEntry(const THighscoreEntry& e, const fixture::Entry& want) {
    EXPECT_EQ(e.Name.Text(), want.name);
    EXPECT_EQ(e.Score, want.score);
    EXPECT_EQ(e.Date, want.date);
    EXPECT_EQ(e.PlayingSeconds, want.seconds);
    EXPECT_EQ(e.LevelReached, want.level);
    EXPECT_EQ(e.SaveCount, want.saved);
}

// All 480 places hold distinct entries, so a wrong offset or category index in the reader shows as
// a mismatch at that place.
TEST(HighscoreFile, ValidFileLoadsEveryPlaceFromItsOffset) {
    const auto file = fixture::HscFixture(kHighscoreChecksumKey);
    Loaded loaded = LoadFromFolderWith(file.data);
    ASSERT_EQ(loaded.status, RecordStatus::Ok);
    for (int b = 0; b < 2; ++b)
        for (int m = 0; m < 2; ++m)
            for (int v = 0; v < 4; ++v)
                for (int d = 0; d < 3; ++d)
                    for (int r = 0; r < 10; ++r)
                        ExpectEntry(loaded.scores.Table(b, CategoryIndex(m, v, d))[r],
                                    fixture::PlausibleEntry(b, m, v, d, r));
    // The checksum is kept as it was read from file offset 8.
    EXPECT_EQ(loaded.scores.Checksum, file.I32At(8));
    EXPECT_TRUE(HighscoresUnchangedSinceLoad(loaded.scores));
    // Nothing to sanitise, so the writer reproduces the file byte for byte.
    EXPECT_EQ(EncodeHighscores(loaded.scores), file.data);
}

// Damage to a score or to the first name byte, both counted by the checksum, breaks the sum. A
// wrong magic breaks the header. A cut to 24,000 bytes is below the full size but not below
// 20,000, so it cannot pass as the earlier layout. Every case must report ReadFailed and empty
// both blocks.
TEST(HighscoreFile, FailedChecksOrShortReadsEmptyBothBlocks) {
    struct Case {
        const char* what;
        std::function<void(fixture::Bytes&)> damage;
    };
    const Case cases[] = {
        {"one changed score", [](fixture::Bytes& b) { b.I32(HscOffset(1, 0, 2, 1, 3) + 28, 7); }},
        {"changed first name byte",
         [](fixture::Bytes& b) { b.data[HscOffset(0, 0, 0, 0, 0) + 1] ^= 1; }},
        {"magic K3H02", [](fixture::Bytes& b) { b.data[5] = '2'; }},
        {"magic length byte 4", [](fixture::Bytes& b) { b.data[0] = 4; }},
        {"cut to 24,000 bytes", [](fixture::Bytes& b) { b.data.resize(24000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto file = fixture::HscFixture(kHighscoreChecksumKey);
        c.damage(file);
        Loaded loaded = LoadFromFolderWith(file.data);
        EXPECT_EQ(loaded.status, RecordStatus::ReadFailed);
        ExpectAllEmpty(loaded.scores);
        EXPECT_TRUE(HighscoresUnchangedSinceLoad(loaded.scores));
    }
}

// A missing file is not a read failure. The status keeps WriteFailed, but the tables are still
// emptied, which overwrites the 999 score.
TEST(HighscoreFile, MissingFileEmptiesTablesAndLeavesTheStatus) {
    TempFolder dir;
    THighscores scores;
    scores.Table(0, 0)[0].Score = 999;
    RecordStatus status = RecordStatus::WriteFailed;
    LoadHighscores(dir.path(), scores, status, FixedDayClock(kNow));
    EXPECT_EQ(status, RecordStatus::WriteFailed);
    ExpectAllEmpty(scores);
    EXPECT_TRUE(HighscoresUnchangedSinceLoad(scores));
}

// Earlier layout: 2 blocks of 4 variants, 3 difficulties and 11 ranks of 60 bytes after the
// header, 12 + 264 × 60 = 15,852 bytes. Names like "OLD012-3" tell the places apart. The file is
// left unsealed so tests can edit it before sealing.
fixture::Bytes EarlierFixture() {
    fixture::Bytes b(15852);
    b.Magic(0, "K3H01");
    for (int bl = 0; bl < 2; ++bl)
        for (int v = 0; v < 4; ++v)
            for (int d = 0; d < 3; ++d)
                for (int r = 0; r < 11; ++r) {
                    fixture::Entry e = fixture::PlausibleEntry(bl, 0, v, d, r);
                    e.name = "OLD" + std::to_string(bl) + std::to_string(v) + std::to_string(d) +
                             "-" + std::to_string(r);
                    fixture::PutEntry(b, fixture::EarlierHscOffset(bl, v, d, r), e);
                    // The 8 trailing bytes of an old entry are ignored.
                    for (int k = 52; k < 60; ++k)
                        b.data[fixture::EarlierHscOffset(bl, v, d, r) + k] = 0xEE;
                }
    return b;
}

// Old tables fill only the normal-mode (mode 0) categories, and their 11th rank is dropped. Every
// LIMIT table must come out empty.
TEST(HighscoreFile, EarlierLayoutConvertsIntoTheNormalModeTables) {
    auto file = EarlierFixture();
    fixture::SealEarlierHsc(file, kHighscoreChecksumKey);
    for (size_t extra : {size_t{0}, size_t{3000}}) {  // 15,852 bytes, or more but below 20,000
        SCOPED_TRACE(extra);
        auto bytes = file.data;
        // Padding with 0x55 shows that bytes past the earlier layout are ignored while the size
        // stays below 20,000.
        bytes.resize(bytes.size() + extra, 0x55);
        Loaded loaded = LoadFromFolderWith(bytes);
        ASSERT_EQ(loaded.status, RecordStatus::Ok);
        for (int b = 0; b < 2; ++b)
            for (int v = 0; v < 4; ++v)
                for (int d = 0; d < 3; ++d) {
                    for (int r = 0; r < 10; ++r) {
                        fixture::Entry want = fixture::PlausibleEntry(b, 0, v, d, r);
                        want.name = "OLD" + std::to_string(b) + std::to_string(v) +
                                    std::to_string(d) + "-" + std::to_string(r);
                        ExpectEntry(loaded.scores.Table(b, CategoryIndex(0, v, d))[r], want);
                        ExpectEmpty(loaded.scores.Table(b, CategoryIndex(1, v, d))[r], "LIMIT");
                    }
                }
        EXPECT_TRUE(HighscoresUnchangedSinceLoad(loaded.scores));
    }
}

// The length byte 27 is followed by 27 letters, A to Z and then A again. Only the first 25 may be
// kept, giving A to Y.
TEST(HighscoreFile, EarlierLayoutNameIsCutTo25Characters) {
    auto file = EarlierFixture();
    const size_t at = fixture::EarlierHscOffset(0, 1, 2, 0);
    file.data[at] = 27;  // a damaged length byte beyond the room
    for (int i = 0; i < 27; ++i) file.data[at + 1 + i] = static_cast<uint8_t>('A' + i % 26);
    file.I32(at + 28, 200000);  // keep rank 1 the best (bytes 26, 27 were overwritten)
    fixture::SealEarlierHsc(file, kHighscoreChecksumKey);
    Loaded loaded = LoadFromFolderWith(file.data);
    ASSERT_EQ(loaded.status, RecordStatus::Ok);
    EXPECT_EQ(loaded.scores.Table(0, CategoryIndex(0, 1, 2))[0].Name.Text(),
              "ABCDEFGHIJKLMNOPQRSTUVWXY");
}

// Raising the stored sum by one, or cutting to 15,000 bytes (below the 15,852 needed), must each
// fail and empty every place.
TEST(HighscoreFile, EarlierLayoutWithBadChecksumOrShortReadFails) {
    auto file = EarlierFixture();
    fixture::SealEarlierHsc(file, kHighscoreChecksumKey);
    auto badSum = file;
    badSum.I32(8, file.I32At(8) + 1);
    auto shortFile = file;
    shortFile.data.resize(15000);
    for (const auto* bytes : {&badSum.data, &shortFile.data}) {
        Loaded loaded = LoadFromFolderWith(*bytes);
        EXPECT_EQ(loaded.status, RecordStatus::ReadFailed);
        ExpectAllEmpty(loaded.scores);
    }
}

// Sanitising, seen through the load of a byte-exact file.
struct SanitiseCase {
    const char* what;
    int mode, variant;
    std::function<void(fixture::Bytes&, size_t table)> edit;  // table: offset of rank 1
    std::vector<int32_t> scoresAfter;                         // 10 scores; 0 marks an emptied place
};

// Each case edits block 1, difficulty 1 of one category and lists the ten scores expected after
// the load. LIMIT entries over kLimitSecondsMax (2,750 passes, 3,001 does not) or with any save
// are emptied. So is a level in a variant that has none (CONTINUE), or a level 0 where levels
// start at 1. The remaining entries then close up, and empty places fill the bottom.
TEST(HighscoreFile, SanitisingEmptiesImpossibleEntriesAndRepairsTheOrder) {
    auto setScores = [](fixture::Bytes& b, size_t table, std::vector<int32_t> scores) {
        for (size_t r = 0; r < scores.size(); ++r) b.I32(table + 52 * r + 28, scores[r]);
    };
    const SanitiseCase cases[] = {
        {"LIMIT entry with 3,001 seconds",
         1,
         0,
         [](fixture::Bytes& b, size_t t) { b.I32(t + 52 * 9 + 40, 3001); },
         {100000, 99000, 98000, 97000, 96000, 95000, 94000, 93000, 92000, 0}},
        {"LIMIT entry with 2,750 seconds stays",
         1,
         0,
         [](fixture::Bytes& b, size_t t) { b.I32(t + 52 * 9 + 40, 2750); },
         {100000, 99000, 98000, 97000, 96000, 95000, 94000, 93000, 92000, 91000}},
        {"LIMIT entry saved once",
         1,
         3,
         [](fixture::Bytes& b, size_t t) { b.I32(t + 52 * 9 + 48, 1); },
         {100000, 99000, 98000, 97000, 96000, 95000, 94000, 93000, 92000, 0}},
        {"CONTINUE entry with level 3 at rank 4",
         0,
         1,
         [](fixture::Bytes& b, size_t t) { b.I32(t + 52 * 3 + 44, 3); },
         {100000, 99000, 98000, 96000, 95000, 94000, 93000, 92000, 91000, 0}},
        {"CONSTRUCT entry with level 0 at rank 10",
         0,
         0,
         [](fixture::Bytes& b, size_t t) { b.I32(t + 52 * 9 + 44, 0); },
         {100000, 99000, 98000, 97000, 96000, 95000, 94000, 93000, 92000, 0}},
        {"ranks 1 and 2 swapped",
         0,
         2,
         [&](fixture::Bytes& b, size_t t) {
             // Rank 1 at 99,000 lies below the 100,000 after it and is emptied. The rest move up,
             // and rank 10 becomes empty.
             setScores(b, t, {99000, 100000});
         },
         {100000, 98000, 97000, 96000, 95000, 94000, 93000, 92000, 91000, 0}},
        {"rank 3 jumps two places",
         0,
         3,
         [&](fixture::Bytes& b, size_t t) {
             // 100 and 90 both lie below the 500 after them and are emptied. 500 and the falling
             // rest move up two places.
             setScores(b, t, {100, 90, 500, 80, 70, 60, 50, 40, 30, 20});
         },
         {500, 80, 70, 60, 50, 40, 30, 20, 0, 0}},
        // No game ends below zero; left in place, a negative score would sit above the
        // empty place the repair appends, and every later load would reorder again.
        {"negative scores below an emptied place",
         0,
         1,
         [&](fixture::Bytes& b, size_t t) {
             // 5 and -3 lie below the 7 after them and are emptied, and every negative score after
             // 7 is emptied too, leaving only 7.
             setScores(b, t, {5, -3, 7, -4, -5, -6, -7, -8, -9, -10});
         },
         {7, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const SanitiseCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture per case keeps one case's edits out of the next.
        auto file = fixture::HscFixture(kHighscoreChecksumKey);
        // Round scores per rank make the expectations readable.
        for (int b = 0; b < 2; ++b)
            for (int r = 0; r < 10; ++r)
                file.I32(HscOffset(b, c.mode, c.variant, 1, r) + 28, 100000 - 1000 * r);
        const size_t table = HscOffset(1, c.mode, c.variant, 1, 0);
        c.edit(file, table);
        // Resealing after the edit lets the file pass its checksum and reach sanitising; otherwise
        // the whole load would fail.
        fixture::SealHsc(file, kHighscoreChecksumKey);
        Loaded loaded = LoadFromFolderWith(file.data);
        ASSERT_EQ(loaded.status, RecordStatus::Ok);
        const THighscoreTable& got = loaded.scores.Table(1, CategoryIndex(c.mode, c.variant, 1));
        for (int r = 0; r < 10; ++r) {
            EXPECT_EQ(got[r].Score, c.scoresAfter[r]) << "rank " << r + 1;
            if (c.scoresAfter[r] == 0) ExpectEmpty(got[r], "rank " + std::to_string(r + 1));
        }
        // The same table of block 0 was left alone.
        EXPECT_EQ(loaded.scores.Table(0, CategoryIndex(c.mode, c.variant, 1))[9].Score, 91000);
        EXPECT_TRUE(HighscoresUnchangedSinceLoad(loaded.scores));
    }
}

// CLEAR (variant 2) has levels, so a level -1 entry there is an empty place. The load replaces its
// old date 40,000 with the load date.
TEST(HighscoreFile, EmptyPlacesOfLevelTablesGetTheLoadDate) {
    auto file = fixture::HscFixture(kHighscoreChecksumKey);
    // An emptied CLEAR place as a previous run left it: level -1, date of that run.
    fixture::PutEntry(file, HscOffset(0, 0, 2, 0, 9), {"NOBODY", 0, 40000.0, 0, -1, 0});
    fixture::SealHsc(file, kHighscoreChecksumKey);
    Loaded loaded = LoadFromFolderWith(file.data);
    ASSERT_EQ(loaded.status, RecordStatus::Ok);
    EXPECT_EQ(loaded.scores.Table(0, CategoryIndex(0, 2, 0))[9].Date, kNow);
}

// The checksum adds the byte after the length byte even for an empty name. XOR with the key leaves
// the plain sum. The expectation relies on Assign("") leaving that byte at zero, so writing 'Q'
// adds exactly 'Q'.
TEST(HighscoreChecksum, CountsTheFirstNameByteAlsoForShortNames) {
    THighscores scores;
    EmptyAllHighscores(scores, kNow);
    scores.Table(0, 5)[2].Name.Assign("");
    const uint32_t key = static_cast<uint32_t>(kHighscoreChecksumKey);
    const uint32_t sumBefore = static_cast<uint32_t>(HighscoreChecksum(scores)) ^ key;
    scores.Table(0, 5)[2].Name.raw[1] = 'Q';  // beyond the length, still counted
    EXPECT_EQ(static_cast<uint32_t>(HighscoreChecksum(scores)) ^ key, sumBefore + 'Q');
}

// DateTerm roots |date|, roots again while the result is at least 2,147,483,647, then truncates:
// 45,000.5 roots to about 212.13, so 212. Infinite and NaN dates give 0. The largest double lies
// just under 2^1024, so five roots leave it just under 2^32, still too large, and the sixth gives
// just under 65,536, so 65535.
TEST(DateTerm, FollowsTheRootRule) {
    struct Case {
        double date;
        int32_t term;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0.0, 0},
        {45000.5, 212},
        {-45000.5, 212},
        {1e20, 100000},                      // root 1e10 is too large, root again
        {4.611686018427388e18, 46340},       // 2^62: root 2^31 is too large, root again
        {4.611686011984937e18, 2147483646},  // root just below the bound: taken once
        {inf, 0},
        {-inf, 0},
        {std::nan(""), 0},
        {std::numeric_limits<double>::max(), 65535},
    };
    for (const Case& c : cases) EXPECT_EQ(DateTerm(c.date), c.term) << c.date;
}

// One entry goes into category 23 of block 1. Its rank-1 offset, HscOffset(1, 1, 3, 2, 0) =
// 24,452, starts the last 520-byte table of the file.
TEST(HighscoreFile, SaveWritesTheWholeRecordAndReportsFailure) {
    TempFolder dir;
    THighscores scores;
    EmptyAllHighscores(scores, kNow);
    scores.Table(1, 23)[0].Name.Assign(std::string(30, 'Z'));  // cut to 25
    scores.Table(1, 23)[0].Score = 5;
    RecordStatus status = RecordStatus::ReadFailed;
    SaveHighscores(dir.path(), scores, status);
    EXPECT_EQ(status, RecordStatus::Ok);
    fixture::Bytes written(0);
    written.data = dir.Read("K3.hsc");
    // The file starts with the magic's length byte 5, then "K3H01".
    ASSERT_EQ(written.data.size(), 24972u);
    EXPECT_EQ(written.data[0], 5);
    EXPECT_EQ(std::string(written.data.begin() + 1, written.data.begin() + 6), "K3H01");
    const size_t last = HscOffset(1, 1, 3, 2, 0);
    EXPECT_EQ(written.data[last], 25);
    EXPECT_EQ(written.I32At(last + 28), 5);
    auto resealed = written;
    // Recomputing the checksum with the fixture's own rule must give the stored value.
    fixture::SealHsc(resealed, kHighscoreChecksumKey);
    EXPECT_EQ(written.I32At(8), resealed.I32At(8));

    // A folder that does not exist is not created; the save reports WriteFailed instead.
    SaveHighscores(dir.path() / "missing" / "folder", scores, status);
    EXPECT_EQ(status, RecordStatus::WriteFailed);
}

// A category index is mode × 12 + variant × 3 + difficulty, with Dutch names by default.
// CategoryFromGameCodes takes codes counted from 1: (2, 3, 2) means mode 1, variant 2, difficulty
// 1, so 12 + 6 + 1 = 19.
TEST(Categories, NamesAndGameCodesFollowTheFileOrder) {
    EXPECT_EQ(CategoryName(0), "CONSTRUCT EENVOUDIG");
    EXPECT_EQ(CategoryName(4), "CONTINUE MIDDEL");
    EXPECT_EQ(CategoryName(11), "CLASSIC MOEILIJK");
    EXPECT_EQ(CategoryName(12), "CONSTRUCT EENVOUDIG LIMIT");
    EXPECT_EQ(CategoryName(23), "CLASSIC MOEILIJK LIMIT");
    EXPECT_EQ(CategoryName(4, Language::English), "CONTINUE MEDIUM");
    EXPECT_EQ(CategoryName(23, Language::English), "CLASSIC HARD LIMIT");
    EXPECT_EQ(CategoryName(23, Language::Dutch), CategoryName(23));
    // Game codes: PlayMode 2 (LIMIT), Variant 3 (CLEAR), Difficulty 2 (MIDDEL).
    EXPECT_EQ(CategoryFromGameCodes(2, 3, 2), 19);
    EXPECT_EQ(CategoryName(19), "CLEAR MIDDEL LIMIT");
}

}  // namespace
}  // namespace k3::records
