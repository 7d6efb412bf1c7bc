/*
 * Tests reading and writing the saved-games record "K3.sav". SavFixture builds a valid file byte
 * by byte at the word offsets from fixture::SavWordOffset and seals it with fixture::SealSav and
 * kSavedGamesChecksumKey. LoadWith puts a file (or none) into a new folder and loads it with
 * FixedDayClock(kNow), so a record made fresh gets a known creation date, and ExpectFresh checks
 * that fresh state. The cases cover the round trip, the clamping of the run count, damaged files
 * and a save followed by a load.
 */
#include "records/saved_games.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

#include "records/tests/fixture_bytes.h"
#include "shared/testing/temp_folder.h"

namespace k3::records {

using k3::test_support::TempFolder;
namespace {

using fixture::SavWordOffset;

// A fixed day value so the CreatedAt of a fresh record can be compared exactly.
constexpr double kNow = 45600.75;

// A valid "K3.sav": two occupied slots and the boss slot, the rest empty.
fixture::Bytes SavFixture() {
    // The record is exactly 33772 bytes: one byte less is refused, while extra bytes after it are
    // ignored.
    fixture::Bytes b(33772);
    b.Magic(0, "K3L01");
    b.F64(12, 45123.5);  // created
    b.I32(20, 17);       // program runs
    // Slot 10 is the boss slot per the test below, so its Variant is 1 + 10 % 4 = 3 and its Score
    // 123450.
    for (int slot : {2, 7, 10}) {
        b.I32(SavWordOffset(slot, 5), 1 + slot % 4);           // Variant
        b.I32(SavWordOffset(slot, 6), 2);                      // Difficulty
        b.I32(SavWordOffset(slot, 10), 300 + slot);            // TimeLeft
        b.I32(SavWordOffset(slot, 11), 12345 * slot);          // Score
        b.I32(SavWordOffset(slot, 12), 25);                    // Credits
        b.I32(SavWordOffset(slot, 14), slot);                  // LevelNumber
        b.F64(SavWordOffset(slot, 16), 45200.25 + slot);       // saved at
        b.I32(SavWordOffset(slot, 18 + 71), 70);               // last stock word
        // Board records are 7 words each from word 90; field (11, 7) is record 11 * 8 + 7 = 95, so
        // word 90 + 665 = 755.
        b.I32(SavWordOffset(slot, 90 + 7 * (11 * 8 + 7)), 5);  // field (11, 7), StoneId
        b.I32(SavWordOffset(slot, 762), 999);                  // playing seconds
        b.I32(SavWordOffset(slot, 764), slot == 10 ? 99 : 3);  // SaveCount
        // 2 + 100 * 7 = 702, which the boss slot must hand back as BossTie.
        b.I32(SavWordOffset(slot, 765), 2 + 100 * 7);
        b.I32(SavWordOffset(slot, 766), 1234);
    }
    fixture::SealSav(b, kSavedGamesChecksumKey);
    return b;
}

struct Loaded {
    RecordStatus status;
    TSavedGames games;
};

Loaded LoadWith(const std::vector<uint8_t>* file) {
    TempFolder dir;
    if (file) dir.Write("K3.sav", *file);
    // WriteFailed is set first, so a load that never sets the status would show up as a failure.
    Loaded loaded{RecordStatus::WriteFailed, {}};
    LoadSavedGames(dir.path(), loaded.games, loaded.status, FixedDayClock(kNow));
    return loaded;
}

void ExpectFresh(const Loaded& loaded) {
    EXPECT_EQ(loaded.status, RecordStatus::ReadFailed);
    // A fresh record counts this run as the first.
    EXPECT_EQ(loaded.games.ProgramRuns, 1);
    EXPECT_EQ(loaded.games.CreatedAt, kNow);
    for (const SaveSlotWords& slot : loaded.games.Slots) {
        EXPECT_EQ(slot[slot_word::Variant], 0);
        EXPECT_EQ(slot[slot_word::PlayingSeconds], 0);
        EXPECT_EQ(slot[slot_word::SaveCount], 0);
    }
}

TEST(SavedGameFile, ValidFileLoadsEveryWordFromItsOffset) {
    const auto file = SavFixture();
    Loaded loaded = LoadWith(&file.data);
    ASSERT_EQ(loaded.status, RecordStatus::Ok);
    EXPECT_EQ(loaded.games.CreatedAt, 45123.5);
    EXPECT_EQ(loaded.games.ProgramRuns, 17);
    const SaveSlotWords& boss = loaded.games.Slots[kBossSlot];
    EXPECT_EQ(boss[slot_word::Variant], 3);
    EXPECT_EQ(boss[slot_word::Score], 123450);
    EXPECT_EQ(SlotSavedAt(boss), 45210.25);
    EXPECT_EQ(boss[slot_word::Stock + 71], 70);
    EXPECT_EQ(boss[slot_word::Board + slot_word::BoardRecordWords * (11 * 8 + 7)], 5);
    EXPECT_EQ(boss[slot_word::SaveCount], 99);
    EXPECT_EQ(boss[slot_word::BossTie], 702);
    EXPECT_EQ(boss[slot_word::BossTimeLeft], 1234);
    EXPECT_EQ(loaded.games.Slots[7][slot_word::Score], 7 * 12345);
    EXPECT_EQ(loaded.games.Slots[0][slot_word::Variant], 0);
    // Encoding the loaded games must rebuild the fixture byte for byte, check value included.
    EXPECT_EQ(EncodeSavedGames(loaded.games), file.data);
}

// The checksum does not cover the program-run count: a file may bring any value. One
// no player can reach is brought into range (the slots stay), so that counting the
// next run cannot overflow.
TEST(SavedGameFile, UnreachableProgramRunCountIsBroughtIntoRange) {
    struct Case {
        int32_t stored;
        int32_t loaded;
    };
    // INT32_MAX is cut to kMaxProgramRuns, while 0 and INT32_MIN become 1; slot data must load in
    // each case.
    for (const Case& c : {Case{INT32_MAX, kMaxProgramRuns}, Case{kMaxProgramRuns, kMaxProgramRuns},
                          Case{0, 1}, Case{INT32_MIN, 1}, Case{5, 5}}) {
        auto file = SavFixture();
        file.I32(20, c.stored);
        Loaded loaded = LoadWith(&file.data);
        ASSERT_EQ(loaded.status, RecordStatus::Ok) << c.stored;
        EXPECT_EQ(loaded.games.ProgramRuns, c.loaded) << c.stored;
        EXPECT_EQ(loaded.games.Slots[7][slot_word::Score], 7 * 12345);
        CountProgramRun(loaded.games);
        // The next run adds one but never passes kMaxProgramRuns.
        EXPECT_EQ(loaded.games.ProgramRuns, std::min(c.loaded + 1, kMaxProgramRuns)) << c.stored;
    }
}

TEST(SavedGameFile, MissingOrBrokenFileGivesElevenEmptySlots) {
    struct Case {
        const char* what;
        std::function<void(fixture::Bytes&)> damage;
    };
    const Case cases[] = {
        {"changed score", [](fixture::Bytes& b) { b.I32(SavWordOffset(7, 11), 1); }},
        {"changed date of saving", [](fixture::Bytes& b) { b.F64(SavWordOffset(2, 16), 90000.0); }},
        {"magic K3H01", [](fixture::Bytes& b) { b.data[3] = 'H'; }},
        {"one byte short", [](fixture::Bytes& b) { b.data.pop_back(); }},
        {"empty file", [](fixture::Bytes& b) { b.data.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto file = SavFixture();
        c.damage(file);
        ExpectFresh(LoadWith(&file.data));
    }
    SCOPED_TRACE("missing file");
    ExpectFresh(LoadWith(nullptr));
}

TEST(SavedGameFile, SaveSealsTheRecordAndALongerFileStillReads) {
    TempFolder dir;
    TSavedGames games;
    RecordStatus status = RecordStatus::Ok;
    LoadSavedGames(dir.path(), games, status, FixedDayClock(kNow));
    // The fresh record had one run, so the file must hold 2.
    games.ProgramRuns += 1;
    games.Slots[4][slot_word::Variant] = 2;
    // -50 goes into the checksum as a signed word and must round trip.
    games.Slots[4][slot_word::Score] = -50;  // the checksum wraps; any word value is fine
    SetSlotSavedAt(games.Slots[4], 45601.0);
    SaveSavedGames(dir.path(), games, status);
    ASSERT_EQ(status, RecordStatus::Ok);

    // Made empty and filled from the written file, so the I32At and F64At readers can be used on
    // it.
    fixture::Bytes written(0);
    written.data = dir.Read("K3.sav");
    ASSERT_EQ(written.data.size(), 33772u);
    EXPECT_EQ(written.I32At(20), 2);
    EXPECT_EQ(written.F64At(12), kNow);
    EXPECT_EQ(written.F64At(SavWordOffset(4, 16)), 45601.0);
    auto resealed = written;
    fixture::SealSav(resealed, kSavedGamesChecksumKey);
    // Sealing the file again must give the same check word, so SaveSavedGames wrote a correct
    // checksum.
    EXPECT_EQ(written.I32At(8), resealed.I32At(8));

    // 0xAA filler up to 40000 bytes must not change the load.
    written.data.resize(40000, 0xAA);  // extra bytes after the record are not read
    dir.Write("K3.sav", written.data);
    Loaded again{RecordStatus::WriteFailed, {}};
    LoadSavedGames(dir.path(), again.games, again.status, FixedDayClock(kNow + 1));
    EXPECT_EQ(again.status, RecordStatus::Ok);
    EXPECT_EQ(again.games.ProgramRuns, 2);
    EXPECT_EQ(ReadProgramRuns(dir.path()), 2);
}

}  // namespace
}  // namespace k3::records
