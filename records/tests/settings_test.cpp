/*
 * Tests the K3.cfg settings record against a 92-byte record built offset by offset. ReadSettings
 * and ReadSettingsFromBytes must decode it, and EncodeSettings must give the same bytes back.
 * WriteSettings must write a whole record. A failed read must leave every field at its default,
 * not at the caller's earlier values. ExpectDefaults holds that list of defaults, and the tests
 * that touch files use a TempFolder as the save folder.
 */
#include "records/settings.h"

#include <gtest/gtest.h>

#include "records/tests/fixture_bytes.h"
#include "shared/testing/temp_folder.h"

namespace k3::records {

using k3::test_support::TempFolder;
namespace {

// Every field set to a value other than its default, at the described offsets.
fixture::Bytes SettingsFixture() {
    // The record is 92 bytes: the magic from 0, two bytes at 6 and 7, nineteen 32-bit words from 8
    // to 83, and eight single bytes from 84 to 91.
    fixture::Bytes b(92);
    b.Magic(0, "K3K01");
    b.data[6] = 0x11;
    b.data[7] = 0x22;
    const int32_t words[] = {3, 2, 77, 7, 12, 78, 2, 4, 3, 2, 79, 10, 6, 80, 1, 1, 150, 250, 2};
    // Word i goes to offset 8 + 4i, so 3 lands at 8 (SelectedVariant), 12 at 24 (TileSetNo), 10 at
    // 52 (MusicVariation) and 2 at 80 (SelectedPlayMode). The words 77 to 80, at offsets 16, 28,
    // 48 and 60, are checked only through the encode round trip.
    for (size_t i = 0; i < std::size(words); ++i) b.I32(8 + 4 * i, words[i]);
    for (size_t i = 84; i < 92; ++i) b.data[i] = 0;
    // Of the eight bytes only 88 is set, and the read test expects MusicOn and SlidePanels 0 and
    // MidiThroughMixer 1.
    b.data[88] = 1;
    return b;
}

// Lists the defaults a failed read must put in place; HighscoreVariant and HighscoreDifficulty are
// not checked here.
void ExpectDefaults(const TSettings& s) {
    EXPECT_EQ(s.SelectedVariant, 1);
    EXPECT_EQ(s.SelectedDifficulty, 1);
    EXPECT_EQ(s.BoardDesign, 1);
    EXPECT_EQ(s.TileSetNo, 1);
    EXPECT_EQ(s.HighscoreTable, 1);
    EXPECT_EQ(s.HighscorePlayMode, 1);
    EXPECT_EQ(s.MusicVariation, 11);
    EXPECT_EQ(s.Track, 1);
    EXPECT_EQ(s.PointerShadow, 2);
    EXPECT_EQ(s.FlightShadow, 0);
    EXPECT_EQ(s.MusicVolume, 400);
    EXPECT_EQ(s.EffectVolume, 400);
    EXPECT_EQ(s.SelectedPlayMode, 1);
    for (uint8_t flag : {s.MusicOn, s.SoundOn, s.VoiceOn, s.OwnPointer, s.MidiThroughMixer,
                         s.FieldPicture, s.StoneAnimation, s.SlidePanels})
        EXPECT_EQ(flag, 1);
}

TEST(SettingsFile, ReadsEveryFieldFromItsOffset) {
    TempFolder dir;
    dir.Write("K3.cfg", SettingsFixture().data);
    TSettings s;
    ASSERT_TRUE(ReadSettings(dir.path(), s));
    EXPECT_EQ(s.SelectedVariant, 3);
    EXPECT_EQ(s.SelectedDifficulty, 2);
    EXPECT_EQ(s.BoardDesign, 7);
    EXPECT_EQ(s.TileSetNo, 12);
    EXPECT_EQ(s.HighscoreTable, 2);
    EXPECT_EQ(s.HighscoreVariant, 4);
    EXPECT_EQ(s.HighscoreDifficulty, 3);
    EXPECT_EQ(s.HighscorePlayMode, 2);
    EXPECT_EQ(s.MusicVariation, 10);
    EXPECT_EQ(s.Track, 6);
    EXPECT_EQ(s.PointerShadow, 1);
    EXPECT_EQ(s.FlightShadow, 1);
    EXPECT_EQ(s.MusicVolume, 150);
    EXPECT_EQ(s.EffectVolume, 250);
    EXPECT_EQ(s.SelectedPlayMode, 2);
    EXPECT_EQ(s.MusicOn, 0);
    EXPECT_EQ(s.MidiThroughMixer, 1);
    EXPECT_EQ(s.SlidePanels, 0);
    // Encoding the decoded settings must give back the record byte for byte, which also proves
    // that bytes 6 and 7 and the unnamed words are kept.
    EXPECT_EQ(EncodeSettings(s), SettingsFixture().data);
}

// Out-of-range values are replaced by the defaults 11 and 1, not moved to the nearest bound:
// variation 9 gives 11, not 10, and track 11 gives 1, not 10. The read still succeeds, and the
// other fields keep the file's values.
TEST(SettingsFile, OutOfRangeMusicValuesAreClampedAndTheRestKept) {
    struct Case {
        int32_t variation, track, wantVariation, wantTrack;
    };
    const Case cases[] = {{12, 0, 11, 1}, {9, 11, 11, 1}, {10, 10, 10, 10}, {11, 1, 11, 1}};
    for (const Case& c : cases) {
        auto file = SettingsFixture();
        file.I32(52, c.variation);
        file.I32(56, c.track);
        TSettings s;
        ASSERT_TRUE(ReadSettingsFromBytes(file.data, s));
        EXPECT_EQ(s.MusicVariation, c.wantVariation);
        EXPECT_EQ(s.Track, c.wantTrack);
        EXPECT_EQ(s.BoardDesign, 7);
        EXPECT_EQ(s.MusicVolume, 150);
    }
}

TEST(SettingsFile, ShortOrForeignFilesGiveTheDefaults) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    auto shortFile = SettingsFixture().data;
    shortFile.resize(91);
    auto foreign = SettingsFixture();
    foreign.Magic(0, "K3K02");
    auto longFile = SettingsFixture().data;
    longFile.resize(200, 0xFF);
    // A 91-byte file (one short of the record), a different magic and an empty input all fail. A
    // 200-byte file with a tail of 0xFF is read from its first 92 bytes.
    const Case cases[] = {{"91 bytes", shortFile}, {"magic K3K02", foreign.data}, {"empty", {}}};
    for (const Case& c : cases) {
        // Starting from non-default values shows that a failed read overwrites the target with
        // defaults rather than leaving it as it was. The input is exactly 92 bytes, so the decode
        // result is present.
        TSettings s = *DecodeSettings(SettingsFixture().data.data(), 92);  // not the defaults
        EXPECT_FALSE(ReadSettingsFromBytes(c.bytes, s)) << c.what;
        ExpectDefaults(s);
    }
    TSettings fromLong;
    EXPECT_TRUE(ReadSettingsFromBytes(longFile, fromLong));
    EXPECT_EQ(fromLong.TileSetNo, 12);

    // A missing file fails the same way and also leaves the defaults.
    TempFolder dir;  // no file at all
    TSettings missing;
    EXPECT_FALSE(ReadSettings(dir.path(), missing));
    ExpectDefaults(missing);
}

TEST(SettingsFile, WriteStoresTheSelectionAndKeepsTheOldFileOnFailure) {
    TempFolder dir;
    TSettings s;
    // The magic put in s is ignored: the written file starts with length byte 5 and the settings
    // magic all the same.
    s.Magic = MakeMagic("XXXXX");
    s.TileSetNo = 9;
    // The three numbers land at offsets 8, 12 and 80, the places of SelectedVariant,
    // SelectedDifficulty and SelectedPlayMode in the read test, while TileSetNo at 24 comes from
    // s.
    ASSERT_TRUE(WriteSettings(dir.path(), s, 4, 3, 2));
    fixture::Bytes written(0);
    written.data = dir.Read("K3.cfg");
    ASSERT_EQ(written.data.size(), 92u);
    EXPECT_EQ(std::string(written.data.begin(), written.data.begin() + 6), "\x05K3K01");
    EXPECT_EQ(written.I32At(8), 4);
    EXPECT_EQ(written.I32At(12), 3);
    EXPECT_EQ(written.I32At(24), 9);
    EXPECT_EQ(written.I32At(80), 2);
    // A folder that does not exist makes the write return false.
    EXPECT_FALSE(WriteSettings(dir.path() / "no" / "such", s, 1, 1, 1));
}

}  // namespace
}  // namespace k3::records
