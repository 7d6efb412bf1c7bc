/*
 * Tests the exchange of highscores with a central list. It covers decoding and encoding the
 * central list and the upload record at their byte offsets, and the order of checks when a
 * downloaded list is read. It also covers building an upload from the local tables, merging the
 * player's own results into central tables, and copying central tables into the worldwide block.
 * Helpers build local tables with known scores and dates, a default upload input, and central
 * tables from name and score pairs, so each expected value can be worked out by hand.
 */
#include "records/exchange_records.h"

#include <gtest/gtest.h>

#include "records/tests/fixture_bytes.h"
#include "shared/testing/temp_folder.h"

namespace k3::records {

using k3::test_support::TempFolder;
namespace {

constexpr double kNow = 45700.0;

// Central list fixture: every place "C<category>-<rank>" with falling scores.
fixture::Bytes CentralFixture() {
    // The 14,424 bytes are a 24-byte header followed by 24 categories of 10 places of 60 bytes
    // each.
    fixture::Bytes b(14424);
    b.Magic(0, "K3H01");
    b.I32(8, -99);
    b.I32(12, 24);
    b.F64(16, 45699.5);
    for (int c = 0; c < 24; ++c)
        for (int r = 0; r < 10; ++r) {
            // E.g. category 23, rank 9 starts at 24 + 13,800 + 540 = 14,364, the last place in the
            // file.
            const size_t at = 24 + 600 * c + 60 * r;
            // Each place gets score 10000 - 1000 × rank, date 45000 + rank, playing seconds 100 +
            // rank, level rank and save count 0.
            fixture::PutEntry(b, at,
                              {"C" + std::to_string(c) + "-" + std::to_string(r), 10000 - 1000 * r,
                               45000.0 + r, 100 + r, r, 0});
            // Bytes 52 to 59 of each place get c + r + k, so every place's trailing bytes differ
            // and must survive a decode and encode unchanged.
            for (int k = 52; k < 60; ++k) b.data[at + k] = static_cast<uint8_t>(c + r + k);
        }
    return b;
}

TEST(CentralList, DecodesTheDescribedOffsetsAndEncodesThemBack) {
    const auto file = CentralFixture();
    auto list = DecodeCentralList(file.data.data(), file.data.size());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Unknown8, -99);
    EXPECT_EQ(list->ServerRelease, 24);
    EXPECT_EQ(list->ListStamp, 45699.5);
    EXPECT_EQ(list->Tables[23][9].Entry.Name.Text(), "C23-9");
    EXPECT_EQ(list->Tables[23][9].Entry.Score, 1000);
    // Category 5, rank 3, byte 52 holds 5 + 3 + 52 = 60.
    EXPECT_EQ(list->Tables[5][3].Extra[0], 5 + 3 + 52);
    EXPECT_EQ(EncodeCentralList(*list), file.data);
    // One byte short of the full size is refused.
    EXPECT_FALSE(DecodeCentralList(file.data.data(), 14423));
}

TEST(CentralList, ReadChecksTheReadThenTheLocalTablesThenTheMagic) {
    TempFolder dir;
    THighscores local;
    EmptyAllHighscores(local, kNow);
    // The stored checksum matches the tables, which the Valid case below relies on.
    local.Checksum = HighscoreChecksum(local);
    TCentralList list;
    const auto path = dir.path() / "down.tmp";

    EXPECT_EQ(ReadCentralList(path, local, list), CentralListCheck::ReadFailed);
    auto file = CentralFixture();
    dir.Write("down.tmp", std::vector<uint8_t>(file.data.begin(), file.data.begin() + 1000));
    // A 1,000-byte file is too short and also gives ReadFailed.
    EXPECT_EQ(ReadCentralList(path, local, list), CentralListCheck::ReadFailed);

    file.data[5] = '2';  // K3H02
    dir.Write("down.tmp", file.data);
    EXPECT_EQ(ReadCentralList(path, local, list), CentralListCheck::WrongMagic);
    // The changed copy keeps local's checksum but has one different score. With the wrong magic
    // still in the file it reports LocalTablesChanged, so the local check comes before the magic
    // check.
    THighscores changed = local;
    changed.Table(0, 0)[0].Score = 1;
    EXPECT_EQ(ReadCentralList(path, changed, list), CentralListCheck::LocalTablesChanged);

    dir.Write("down.tmp", CentralFixture().data);
    ASSERT_EQ(ReadCentralList(path, local, list), CentralListCheck::Valid);
    EXPECT_EQ(list.ServerRelease, 24);
}

TEST(UploadRecord, EncodesTheDescribedOffsets) {
    TUploadRecord record;
    record.ReleaseNumber = 23;
    record.PlayerName.Assign("ANNA");
    record.PlayerEMail.Assign("a@b.nl");
    record.Entries[23].Score = 777;
    record.Entries[23].Date = 45001.5;
    record.Entries[23].Extra = 9;
    fixture::Bytes want(1024);
    // The 1,024 bytes hold the header, the name from 12, the e-mail from 38, and from 256 one
    // 32-byte entry per category: score at +0, date at +4, a word at +16 and Extra at +24, with
    // 256 + 24 × 32 = 1,024.
    want.Magic(0, "K3U02");
    want.I32(8, 23);
    want.Text(12, "ANNA");
    want.Text(38, "a@b.nl");
    for (int c = 0; c < 24; ++c) want.I32(256 + 32 * c + 16, 0);
    want.I32(256 + 32 * 23, 777);
    want.F64(256 + 32 * 23 + 4, 45001.5);
    want.I32(256 + 32 * 23 + 24, 9);
    EXPECT_EQ(EncodeUploadRecord(record), want.data);
    auto decoded = DecodeUploadRecord(want.data.data(), want.data.size());
    ASSERT_TRUE(decoded);
    // Decoding and then encoding again must give back the very same bytes.
    EXPECT_EQ(EncodeUploadRecord(*decoded), want.data);
}

THighscores LocalTables() {
    THighscores local;
    EmptyAllHighscores(local, kNow);
    for (int c = 0; c < kCategories; ++c)
        for (int r = 0; r < kRanks; ++r) {
            THighscoreEntry& e = local.Table(kLocalBlock, c)[r];
            e.Name.Assign("local");
            // Rank r of category c scores 5000 - 100r + c and is r + 1 days old, so rank 1 of each
            // category scores 5000 + c and every rank is young.
            e.Score = 5000 - 100 * r + c;
            e.Date = kNow - 1 - r;
            e.PlayingSeconds = 60 + r;
            e.LevelReached = r;
            e.SaveCount = 0;
        }
    return local;
}

UploadInput Input() {
    UploadInput input;
    input.ReleaseNumber = 23;
    input.PlayerName = "jan de vries";
    input.PlayerEMail = "Jan@Example.org";
    input.ProgramRuns = 42;
    input.Sent.fill(true);
    input.Now = kNow;
    return input;
}

TEST(BuildUpload, TakesRankOneAndTheExtraValues) {
    const TUploadRecord record = BuildUpload(LocalTables(), Input());
    // The name is upper-cased, while the e-mail is sent as given.
    EXPECT_EQ(record.PlayerName.Text(), "JAN DE VRIES");
    EXPECT_EQ(record.PlayerEMail.Text(), "Jan@Example.org");
    EXPECT_EQ(record.ReleaseNumber, 23);
    for (int c = 0; c < kCategories; ++c) EXPECT_EQ(record.Entries[c].Score, 5000 + c);
    // Entry 0's Extra carries the input's ProgramRuns, 42.
    EXPECT_EQ(record.Entries[0].Extra, 42);
    EXPECT_EQ(record.Entries[1].Extra, 132);
    uint32_t sum = 0;
    // Entry 2's Extra is the wrapping sum of four fields over all 24 entries, XORed with a
    // constant.
    for (const auto& e : record.Entries)
        sum += static_cast<uint32_t>(e.Score + e.PlayingSeconds + e.LevelReached + e.SaveCount);
    EXPECT_EQ(record.Entries[2].Extra, static_cast<int32_t>(sum ^ uint32_t{0x3A6C15E9}));
    EXPECT_EQ(record.Entries[3].Extra, 0);
}

TEST(BuildUpload, LimitTablesPassOverRanksOlderThan91Days) {
    struct Case {
        const char* what;
        int category;
        std::vector<double> ages;  // days before now, ranks 1..; the rest 200 days
        int32_t wantScore;
    };
    // In case 1, ranks 1 and 2 are 100 days old and passed over, so rank 3 at index 2 gives 5000 -
    // 200 + 14 = 4814. With every rank old, rank 1 is taken anyway. Exactly 91 days still counts
    // as young. Category 2, a normal table, is never checked for age.
    const Case cases[] = {
        {"ranks 1, 2 old, rank 3 young", 14, {100, 100, 10}, 4800 + 14},
        {"every rank old", 14, {}, 5000 + 14},
        {"rank 1 exactly 91 days old stays", 13, {91}, 5000 + 13},
        {"normal mode ignores age", 2, {365}, 5000 + 2},
    };
    for (const Case& c : cases) {
        THighscores local = LocalTables();
        for (int r = 0; r < kRanks; ++r)
            local.Table(kLocalBlock, c.category)[r].Date =
                kNow - (r < static_cast<int>(c.ages.size()) ? c.ages[r] : 200.0);
        EXPECT_EQ(BuildUpload(local, Input()).Entries[c.category].Score, c.wantScore) << c.what;
    }
}

TEST(BuildUpload, ClearedCategorySendsZeroAndTheCheckValueCountsIt) {
    UploadInput input = Input();
    input.Sent[7] = false;
    const TUploadRecord record = BuildUpload(LocalTables(), input);
    EXPECT_EQ(record.Entries[7].Score, 0);
    // The cleared category's 0 enters the check value, so it differs from the value sent when all
    // categories are sent.
    EXPECT_EQ(record.Entries[2].Extra, UploadCheckValue(record));
    EXPECT_NE(record.Entries[2].Extra, BuildUpload(LocalTables(), Input()).Entries[2].Extra);
}

// One central table given by (name, score) pairs, date 45000 + rank, Extra = rank.
TCentralTable Table(std::vector<std::pair<std::string, int32_t>> places) {
    TCentralTable table;
    // Places past the given pairs become X with score 0, and each place's trailing bytes all hold
    // its index, so moves can be traced.
    for (int r = 0; r < kRanks; ++r) {
        auto [name, score] =
            r < static_cast<int>(places.size()) ? places[r] : std::make_pair("X", 0);
        table[r].Entry.Name.Assign(name);
        table[r].Entry.Score = score;
        table[r].Entry.Date = 45000.0 + r;
        table[r].Extra.fill(static_cast<uint8_t>(r));
    }
    return table;
}

std::vector<std::pair<std::string, int32_t>> Places(const TCentralTable& table) {
    std::vector<std::pair<std::string, int32_t>> out;
    // Only names and scores are compared; dates and trailing bytes are left out.
    for (const auto& p : table) out.emplace_back(p.Entry.Name.Text(), p.Entry.Score);
    return out;
}

TEST(MergeOwnResults, FollowsTheInsertAndReplaceRules) {
    using P = std::vector<std::pair<std::string, int32_t>>;
    const P base = {{"A", 1000}, {"B", 700}, {"C", 600}, {"N", 500}, {"D", 400},
                    {"E", 300},  {"F", 200}, {"G", 100}, {"H", 90},  {"I", 80}};
    struct Case {
        const char* what;
        P table;
        int32_t score;
        double date;
        P want;
    };
    const Case cases[] = {
        {"own worse entry removed, new one at rank 2",
         base,
         800,
         46000.0,
         {{"A", 1000},
          {"N", 800},
          {"B", 700},
          {"C", 600},
          {"D", 400},
          {"E", 300},
          {"F", 200},
          {"G", 100},
          {"H", 90},
          {"I", 80}}},
        {"own better entry blocks",
         {{"A", 1000}, {"B", 950}, {"N", 900}},
         800,
         46000.0,
         {{"A", 1000},
          {"B", 950},
          {"N", 900},
          {"X", 0},
          {"X", 0},
          {"X", 0},
          {"X", 0},
          {"X", 0},
          {"X", 0},
          {"X", 0}}},
        {"same result under another name blocks",
         {{"A", 1000}, {"Q", 800}},
         800,
         45001.0,
         {{"A", 1000},
          {"Q", 800},
          {"X", 0},
          {"X", 0},
          {"X", 0},
          {"X", 0},
          {"X", 0},
          {"X", 0},
          {"X", 0},
          {"X", 0}}},
        {"too low to enter", base, 50, 46000.0, base},
        {"score 0 never enters",
         {{"A", 10}},
         0,
         46000.0,
         {{"A", 10},
          {"X", 0},
          {"X", 0},
          {"X", 0},
          {"X", 0},
          {"X", 0},
          {"X", 0},
          {"X", 0},
          {"X", 0},
          {"X", 0}}},
        {"own entry at rank 10 is pushed out",
         {{"A", 1000},
          {"B", 900},
          {"C", 800},
          {"D", 700},
          {"E", 600},
          {"F", 500},
          {"G", 400},
          {"H", 300},
          {"I", 200},
          {"N", 100}},
         850,
         46000.0,
         {{"A", 1000},
          {"B", 900},
          {"N", 850},
          {"C", 800},
          {"D", 700},
          {"E", 600},
          {"F", 500},
          {"G", 400},
          {"H", 300},
          {"I", 200}}},
    };
    // Every case works on category 6 with player N and the case's score and date.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TCentralList list;
        list.Tables[6] = Table(c.table);
        TUploadRecord upload;
        upload.PlayerName.Assign("N");
        upload.Entries[6].Score = c.score;
        upload.Entries[6].Date = c.date;
        MergeOwnResults(list, upload, kNow);
        EXPECT_EQ(Places(list.Tables[6]), c.want);
    }
}

TEST(MergeOwnResults, TrailingBytesStayWithTheirPlaceOrEntry) {
    TCentralList list;
    list.Tables[0] = Table({{"A", 1000},
                            {"B", 700},
                            {"N", 500},
                            {"C", 400},
                            {"D", 300},
                            {"E", 200},
                            {"F", 100},
                            {"G", 90},
                            {"H", 80},
                            {"I", 70}});
    TUploadRecord upload;
    upload.PlayerName.Assign("N");
    upload.Entries[0].Score = 800;
    upload.Entries[0].Date = 46000.0;
    upload.Entries[0].LevelReached = 4;
    MergeOwnResults(list, upload, kNow);
    const TCentralTable& t = list.Tables[0];
    // N removed from rank 3 (C moved up with its bytes), then inserted at rank 2: the
    // entries from rank 2 down moved with their bytes, rank 2 kept its own.
    EXPECT_EQ(t[1].Entry.Name.Text(), "N");
    // The inserted entry brings LevelReached 4 from the upload.
    EXPECT_EQ(t[1].Entry.LevelReached, 4);
    EXPECT_EQ(t[1].Extra[0], 1);
    EXPECT_EQ(t[2].Entry.Name.Text(), "B");
    EXPECT_EQ(t[2].Extra[0], 1);
    EXPECT_EQ(t[3].Entry.Name.Text(), "C");
    EXPECT_EQ(t[3].Extra[0], 3);
    EXPECT_EQ(t[9].Entry.Name.Text(), "I");
    EXPECT_EQ(t[9].Extra[0], 9);
}

TEST(StoreCentralTables, FillsTheWorldwideBlockOnly) {
    const auto file = CentralFixture();
    const TCentralList list = *DecodeCentralList(file.data.data(), file.data.size());
    THighscores scores = LocalTables();
    StoreCentralTables(list, scores);
    // Category 17, rank 5 comes from the fixture: score 10000 - 4 × 1000 = 6000, date 45004,
    // playing seconds 104 and level 4.
    const THighscoreEntry& e = scores.Table(kWorldBlock, 17)[4];
    EXPECT_EQ(e.Name.Text(), "C17-4");
    EXPECT_EQ(e.Score, 6000);
    EXPECT_EQ(e.Date, 45004.0);
    EXPECT_EQ(e.PlayingSeconds, 104);
    EXPECT_EQ(e.LevelReached, 4);
    // The local block keeps the entry that LocalTables put there.
    EXPECT_EQ(scores.Table(kLocalBlock, 17)[4].Name.Text(), "local");
}

}  // namespace
}  // namespace k3::records
