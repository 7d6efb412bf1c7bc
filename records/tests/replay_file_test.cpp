// The replay file: a fixture written from the documented offsets, the round trip, and
// every way a damaged or foreign replay is refused.
#include "records/replay_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "records/bytes.h"
#include "records/tests/fixture_bytes.h"
#include "shared/testing/temp_folder.h"

namespace k3::records {
namespace {

// CRC-32 (IEEE, reflected), written bit by bit from its definition.
uint32_t Crc32(const uint8_t* p, size_t n) {
    // Starts from all ones and inverts at the end, as CRC-32 requires.
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the reflected
        // polynomial is XORed in only after a 1 bit is shifted out.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void Seal(fixture::Bytes& b) {
    // The check covers every byte from offset 16 to the end and is stored at 12, so bytes 0 to 15
    // (magic, format, size, check) are outside it.
    b.I32(12, static_cast<int32_t>(Crc32(b.data.data() + 16, b.data.size() - 16)));
}

// A LIMIT CLEAR game on MOEILIJK with seed 0x0102030405060708, two inputs.
fixture::Bytes SmallReplay() {
    // A 56-byte header plus two 8-byte inputs, 72 bytes in all, the same value the size field at 8
    // holds.
    fixture::Bytes b(56 + 2 * 8);
    b.Magic(0, "K3R01");
    b.data[6] = 1;          // format version
    b.I32(8, 56 + 16);      // total size
    b.data[16] = 1;         // a new game
    b.data[17] = 2;         // LIMIT
    b.data[18] = 3;         // CLEAR
    b.data[19] = 3;         // the third difficulty
    // Low word 0x05060708 at 20 and high word 0x01020304 at 24 make the 64-bit seed
    // 0x0102030405060708.
    b.I32(20, 0x05060708);  // seed, low word first
    b.I32(24, 0x01020304);
    b.I32(28, 7);     // rules version
    b.I32(32, 2);     // inputs
    b.I32(36, 4321);  // claimed score
    b.I32(40, 615);   // playing seconds
    b.I32(44, 3);     // level
    b.data[48] = 2;   // ended by the time
    // Each input is a 4-byte tick followed by a kind byte and two field bytes.
    b.I32(56, 125);   // tick 125: a stone on field (11, 7)
    b.data[60] = 1;
    b.data[61] = 11;
    b.data[62] = 7;
    b.I32(64, 980);  // tick 980: give back
    b.data[68] = 2;
    Seal(b);
    return b;
}

TEST(ReplayFileTest, ReadsTheDocumentedLayoutAndWritesItBack) {
    const fixture::Bytes file = SmallReplay();
    const ReplayReadResult read = DecodeReplay(file.data.data(), file.data.size());
    ASSERT_TRUE(read.Game) << read.Refusal;
    const Replay& r = *read.Game;
    EXPECT_EQ(r.Start, ReplayStart::NewGame);
    EXPECT_EQ(r.PlayMode, 2);
    EXPECT_EQ(r.Variant, 3);
    EXPECT_EQ(r.Difficulty, 3);
    EXPECT_EQ(r.Seed, 0x0102030405060708u);
    EXPECT_EQ(r.RulesVersion, 7u);
    EXPECT_FALSE(r.Snapshot);
    const std::vector<ReplayInput> inputs = {{125, ReplayInputKind::LayStone, 11, 7},
                                             {980, ReplayInputKind::GiveBack, 0, 0}};
    EXPECT_EQ(r.Inputs, inputs);
    EXPECT_EQ(r.Claimed, (ReplayResult{4321, 615, 3, ReplayEnding::TimeUp}));
    // Encoding the decoded game must give the fixture back byte for byte, so every field has one
    // fixed place.
    EXPECT_EQ(EncodeReplay(r), file.data);
}

TEST(ReplayFileTest, AResumedGameKeepsItsSnapshotThroughAFile) {
    Replay replay;
    replay.Start = ReplayStart::FromSnapshot;
    SaveSlotWords words{};
    // i * 7919 - 3'000'000 gives negative words for small i (-3,000,000 at i = 0) and positive
    // ones later, so signed words are checked too.
    for (int i = 0; i < kSlotWords; ++i) words[static_cast<size_t>(i)] = i * 7919 - 3'000'000;
    replay.Snapshot = words;
    // All 64 bits set, so neither half of the seed may be lost.
    replay.Seed = ~uint64_t{0};
    for (uint32_t t = 0; t < 500; ++t) {
        // x = t % 12 and y = t % 8 stay on the board; a case below refuses x = 12.
        replay.Inputs.push_back({t * 3, ReplayInputKind::LayStone, static_cast<uint8_t>(t % 12),
                                 static_cast<uint8_t>(t % 8)});
    }
    // Pause and Continue share tick 1500: equal ticks are accepted, and only a falling tick is
    // refused.
    replay.Inputs.push_back({1500, ReplayInputKind::Pause, 0, 0});
    replay.Inputs.push_back({1500, ReplayInputKind::Continue, 0, 0});
    // A negative claimed score must come back unchanged.
    replay.Claimed = {-5, 2700, 12, ReplayEnding::CreditsGone};
    test_support::TempFolder folder;
    const auto path = folder.path() / "game.k3r";
    ASSERT_TRUE(WriteReplayFile(path, replay));
    const ReplayReadResult read = ReadReplayFile(path);
    ASSERT_TRUE(read.Game) << read.Refusal;
    EXPECT_EQ(read.Game->Snapshot, replay.Snapshot);
    EXPECT_EQ(read.Game->Inputs, replay.Inputs);
    EXPECT_EQ(read.Game->Claimed, replay.Claimed);
    EXPECT_EQ(read.Game->Seed, replay.Seed);
}

TEST(ReplayFileTest, DamagedOrForeignReplaysAreRefusedWithAReason) {
    struct Case {
        const char* name;
        std::function<void(fixture::Bytes&)> damage;
        // Sealing again after the damage makes the decoder reach the named field check instead of
        // stopping at the check value.
        bool reseal;  // a forger who also fixes the check value
        const char* reason;
    };
    // Each reason is a piece the refusal text must contain; "unknown input 2" names the second
    // input, at offset 64.
    const std::vector<Case> cases = {
        {"another record file", [](fixture::Bytes& b) { b.Magic(0, "K3H01"); }, true, "not a replay"},
        {"a newer format", [](fixture::Bytes& b) { b.data[6] = 3; }, true, "format 3"},
        {"no format", [](fixture::Bytes& b) { b.data[6] = 0; }, true, "format 0"},
        {"first-format flags", [](fixture::Bytes& b) { b.data[49] = 1; }, true, "reserved"},
        {"cut short", [](fixture::Bytes& b) { b.data.resize(b.data.size() - 8); }, true, "truncated"},
        {"the score edited", [](fixture::Bytes& b) { b.I32(36, 99'999); }, false, "check value"},
        {"an input moved", [](fixture::Bytes& b) { b.data[61] = 10; }, false, "check value"},
        {"an unknown start", [](fixture::Bytes& b) { b.data[16] = 3; }, true, "start"},
        {"a fifth variant", [](fixture::Bytes& b) { b.data[18] = 5; }, true, "category"},
        {"no difficulty", [](fixture::Bytes& b) { b.data[19] = 0; }, true, "category"},
        {"an unknown ending", [](fixture::Bytes& b) { b.data[48] = 9; }, true, "end of game"},
        {"reserved bytes used", [](fixture::Bytes& b) { b.data[55] = 1; }, true, "reserved"},
        {"more inputs claimed than held", [](fixture::Bytes& b) { b.I32(32, 3); }, true, "number of inputs"},
        {"an unknown input", [](fixture::Bytes& b) { b.data[68] = 6; }, true, "unknown input 2"},
        {"a stone off the board", [](fixture::Bytes& b) { b.data[61] = 12; }, true, "off the board"},
        {"a give-back with a field", [](fixture::Bytes& b) { b.data[69] = 1; }, true, "off the board"},
        {"inputs out of order", [](fixture::Bytes& b) { b.I32(64, 100); }, true, "out of order"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::Bytes b = SmallReplay();
        c.damage(b);
        // Unsealed cases must fail on the check value, since the edited bytes lie inside the
        // checked range.
        if (c.reseal) Seal(b);
        const ReplayReadResult read = DecodeReplay(b.data.data(), b.data.size());
        EXPECT_FALSE(read.Game);
        EXPECT_NE(read.Refusal.find(c.reason), std::string::npos) << read.Refusal;
    }
}

// The same game in the second format: settings flags and the kinds that came with it.
fixture::Bytes SecondFormatReplay() {
    fixture::Bytes b = SmallReplay();
    b.data[6] = 2;
    // Flags 1 | 4 = 5 give the settings {true, false, true}; the cases below refuse 8 for a new
    // game and 16 as a reserved flag.
    b.data[49] = 1 | 4;  // stone animation on, voice off, the first wrong click explains
    Seal(b);
    return b;
}

TEST(ReplayFileTest, TheSecondFormatCarriesSettingsClockSecondsAndTheBossKey) {
    fixture::Bytes file = SecondFormatReplay();
    const ReplayReadResult read = DecodeReplay(file.data.data(), file.data.size());
    ASSERT_TRUE(read.Game) << read.Refusal;
    EXPECT_EQ(read.Game->FormatVersion, 2);
    EXPECT_EQ(read.Game->Settings, (ReplaySettings{true, false, true}));
    EXPECT_FALSE(read.Game->ResumedByBossKey);
    EXPECT_EQ(EncodeReplay(*read.Game), file.data);

    // The first format reads as the default settings and is written back unchanged.
    const fixture::Bytes first = SmallReplay();
    const ReplayReadResult old = DecodeReplay(first.data.data(), first.data.size());
    ASSERT_TRUE(old.Game) << old.Refusal;
    EXPECT_EQ(old.Game->FormatVersion, 1);
    EXPECT_EQ(old.Game->Settings, ReplaySettings{});

    Replay replay;
    replay.Start = ReplayStart::FromSnapshot;
    replay.Snapshot = SaveSlotWords{};
    replay.ResumedByBossKey = true;
    replay.Settings = {false, true, false};
    // Eight words, which EncodeReplay puts after the snapshot as 32 bytes.
    replay.Carried = {-7, 31, 4, 1, 250, 1, 11, 0};
    replay.Inputs = {{0, ReplayInputKind::StoneAnimation, 1, 0},
                     {3, ReplayInputKind::FocusLost, 0, 0},
                     {62, ReplayInputKind::LevelSecond, 0, 0},
                     {62, ReplayInputKind::PlayingSecond, 0, 0},
                     {63, ReplayInputKind::StoneAnimation, 0, 0}};
    const std::vector<uint8_t> bytes = EncodeReplay(replay);
    // The carried state follows the snapshot: SpeedGauge is its second word.
    ASSERT_EQ(bytes.size(), kReplayHeaderSize + kSlotWords * 4 + 32 + 5 * kReplayInputSize);
    // Four bytes past the start of the carried words is the second word, whose value is 31.
    EXPECT_EQ(GetI32(bytes.data() + kReplayHeaderSize + kSlotWords * 4 + 4), 31);
    const ReplayReadResult again = DecodeReplay(bytes.data(), bytes.size());
    ASSERT_TRUE(again.Game) << again.Refusal;
    EXPECT_TRUE(again.Game->ResumedByBossKey);
    EXPECT_EQ(again.Game->Settings, replay.Settings);
    EXPECT_EQ(again.Game->Carried, replay.Carried);
    EXPECT_EQ(again.Game->Inputs, replay.Inputs);
}

TEST(ReplayFileTest, SecondFormatDamageIsRefused) {
    struct Case {
        const char* name;
        std::function<void(fixture::Bytes&)> damage;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"an unknown flag", [](fixture::Bytes& b) { b.data[49] = 16; }, "reserved"},
        {"a new game from the boss key", [](fixture::Bytes& b) { b.data[49] = 8; }, "boss key"},
        {"a tenth input kind", [](fixture::Bytes& b) { b.data[68] = 10; }, "unknown input 2"},
        {"a clock second with a field",
         [](fixture::Bytes& b) {
             b.data[68] = 7;
             b.data[69] = 1;
         },
         "off the board"},
        {"the animation option neither on nor off",
         [](fixture::Bytes& b) {
             // A field byte of 2 is neither off (0) nor on (1), so the input is refused.
             b.data[68] = 9;
             b.data[69] = 2;
         },
         "off the board"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::Bytes b = SecondFormatReplay();
        c.damage(b);
        Seal(b);
        const ReplayReadResult read = DecodeReplay(b.data.data(), b.data.size());
        EXPECT_FALSE(read.Game);
        EXPECT_NE(read.Refusal.find(c.reason), std::string::npos) << read.Refusal;
    }
}

TEST(ReplayFileTest, OnlyRegularFilesOfAReplaysSizeAreRead) {
    test_support::TempFolder folder;
    const auto fifo = folder.path() / "fifo.k3r";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO must be refused by its file type; opening it to read would wait for a writer.
    EXPECT_FALSE(ReadReplayFile(fifo).Game);  // refused, not waited on
    // A folder and a missing file are refused the same way.
    EXPECT_FALSE(ReadReplayFile(folder.path()).Game);
    EXPECT_FALSE(ReadReplayFile(folder.path() / "missing.k3r").Game);

    // One byte over the largest replay: refused without decoding the rest.
    std::vector<uint8_t> huge(kMaxReplayBytes + 1, 0);
    const fixture::Bytes small = SmallReplay();
    std::copy(small.data.begin(), small.data.end(), huge.begin());
    folder.Write("huge.k3r", huge);
    const ReplayReadResult read = ReadReplayFile(folder.path() / "huge.k3r");
    EXPECT_FALSE(read.Game);
    EXPECT_NE(read.Refusal.find("larger"), std::string::npos) << read.Refusal;
}

}  // namespace
}  // namespace k3::records
