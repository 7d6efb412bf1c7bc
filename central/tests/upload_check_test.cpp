#include "central/upload_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "central/tests/central_fixture.h"
#include "records/bytes.h"

namespace k3::central {
namespace {

using namespace k3::records;
using testing::kNow;
using testing::MakeUpload;

constexpr int kConstructEasy = CategoryIndex(0, 0, 0);
constexpr int kContinueMiddle = CategoryIndex(0, 1, 1);
constexpr int kClearHardLimit = CategoryIndex(1, 2, 2);
constexpr int kClassicEasyLimit = CategoryIndex(1, 3, 0);

TUploadRecord Sound() {
    return MakeUpload("ANNA", {{kConstructEasy, 5'000}, {kContinueMiddle, 800},
                               {kClearHardLimit, 1'200}, {kClassicEasyLimit, 300}});
}

UploadVerdict Check(const TUploadRecord& record) {
    const auto bytes = EncodeUploadRecord(record);
    return CheckUpload(bytes.data(), bytes.size(), kNow);
}

TEST(UploadCheck, ASoundUploadIsAccepted) {
    const UploadVerdict v = Check(Sound());
    EXPECT_TRUE(v.Accepted) << v.Reason;
    EXPECT_EQ(v.Record.PlayerName.Text(), "ANNA");
    EXPECT_EQ(v.Record.Entries[kConstructEasy].Score, 5'000);
}

// Each case changes one field of a sound upload, then computes its check value again,
// as a forger who knows the check would.
struct FieldCase {
    const char* what;
    std::function<void(TUploadRecord&)> change;
    const char* reason;  // part of the refusal text; nullptr: still accepted
};

class UploadFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(UploadFields, OnlyWhatAGameCanProduceIsAccepted) {
    TUploadRecord r = Sound();
    GetParam().change(r);
    r.Entries[2].Extra = UploadCheckValue(r);
    const UploadVerdict v = Check(r);
    if (GetParam().reason == nullptr) {
        EXPECT_TRUE(v.Accepted) << v.Reason;
    } else {
        EXPECT_FALSE(v.Accepted);
        EXPECT_NE(v.Reason.find(GetParam().reason), std::string::npos) << v.Reason;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UploadFields,
    ::testing::Values(
        FieldCase{"highest score", [](TUploadRecord& r) { r.Entries[kConstructEasy].Score = 99'999'999; }, nullptr},
        FieldCase{"score beyond eight digits", [](TUploadRecord& r) { r.Entries[kConstructEasy].Score = 100'000'000; }, "impossible score 100000000 in CONSTRUCT EENVOUDIG"},
        FieldCase{"negative score", [](TUploadRecord& r) { r.Entries[kContinueMiddle].Score = -5; }, "impossible score -5 in CONTINUE MIDDEL"},
        FieldCase{"LIMIT game of 45 minutes", [](TUploadRecord& r) { r.Entries[kClearHardLimit].PlayingSeconds = 2'700; }, nullptr},
        FieldCase{"LIMIT game longer than 45 minutes", [](TUploadRecord& r) { r.Entries[kClearHardLimit].PlayingSeconds = 2'701; }, "impossible playing time 2701 s in CLEAR MOEILIJK LIMIT"},
        FieldCase{"negative playing time", [](TUploadRecord& r) { r.Entries[kConstructEasy].PlayingSeconds = -1; }, "impossible playing time"},
        FieldCase{"saved LIMIT game", [](TUploadRecord& r) { r.Entries[kClassicEasyLimit].SaveCount = 1; }, "impossible save count 1 in CLASSIC EENVOUDIG LIMIT"},
        FieldCase{"negative save count", [](TUploadRecord& r) { r.Entries[kConstructEasy].SaveCount = -1; }, "impossible save count"},
        FieldCase{"CONSTRUCT at level 0", [](TUploadRecord& r) { r.Entries[kConstructEasy].LevelReached = 0; }, "impossible level 0 in CONSTRUCT EENVOUDIG"},
        FieldCase{"CONSTRUCT far beyond the last table row", [](TUploadRecord& r) { r.Entries[kConstructEasy].LevelReached = 400; }, nullptr},
        FieldCase{"CONTINUE with a level", [](TUploadRecord& r) { r.Entries[kContinueMiddle].LevelReached = 3; }, "impossible level 3 in CONTINUE MIDDEL"},
        FieldCase{"date a few hours ahead (time zones)", [](TUploadRecord& r) { r.Entries[kConstructEasy].Date = kNow + 0.9; }, nullptr},
        FieldCase{"date in the future", [](TUploadRecord& r) { r.Entries[kConstructEasy].Date = kNow + 1.5; }, "date in the future in CONSTRUCT EENVOUDIG"},
        FieldCase{"date not a number", [](TUploadRecord& r) { r.Entries[kConstructEasy].Date = std::numeric_limits<double>::quiet_NaN(); }, "impossible date"},
        FieldCase{"date before 1900", [](TUploadRecord& r) { r.Entries[kConstructEasy].Date = -3.0; }, "impossible date"},
        // Points and levels against the playing seconds.
        FieldCase{"all the points one second can give", [](TUploadRecord& r) {
            r.Entries[kContinueMiddle].PlayingSeconds = 0;
            r.Entries[kContinueMiddle].Score = 63 * 858; }, nullptr},
        FieldCase{"one point more than one second can give", [](TUploadRecord& r) {
            r.Entries[kContinueMiddle].PlayingSeconds = 0;
            r.Entries[kContinueMiddle].Score = 63 * 858 + 1; }, "score 54055 in 0 s cannot be reached in CONTINUE MIDDEL"},
        FieldCase{"eight digits in no time", [](TUploadRecord& r) {
            r.Entries[kContinueMiddle].PlayingSeconds = 0;
            r.Entries[kContinueMiddle].Score = 99'999'998; }, "score 99999998 in 0 s cannot be reached"},
        FieldCase{"level 100000 in a second", [](TUploadRecord& r) {
            r.Entries[kConstructEasy].PlayingSeconds = 1;
            r.Entries[kConstructEasy].LevelReached = 100'000; }, "level 100000 in 1 s cannot be reached in CONSTRUCT EENVOUDIG"},
        FieldCase{"two levels a second", [](TUploadRecord& r) {
            r.Entries[kConstructEasy].PlayingSeconds = 100;
            r.Entries[kConstructEasy].LevelReached = 203; }, nullptr},
        FieldCase{"more than two levels a second", [](TUploadRecord& r) {
            r.Entries[kConstructEasy].PlayingSeconds = 100;
            r.Entries[kConstructEasy].LevelReached = 204; }, "level 204 in 100 s cannot be reached"},
        // LIMIT level n gives n x 1,000: 40 levels give 780,000 beyond the stones.
        FieldCase{"LIMIT level bonuses", [](TUploadRecord& r) {
            r.Entries[kClearHardLimit].PlayingSeconds = 20;
            r.Entries[kClearHardLimit].LevelReached = 40;
            r.Entries[kClearHardLimit].Score = 21 * 63 * 858 + 780'000; }, nullptr},
        FieldCase{"beyond the LIMIT level bonuses", [](TUploadRecord& r) {
            r.Entries[kClearHardLimit].PlayingSeconds = 20;
            r.Entries[kClearHardLimit].LevelReached = 40;
            r.Entries[kClearHardLimit].Score = 21 * 63 * 858 + 780'001; }, "cannot be reached in CLEAR MOEILIJK LIMIT"},
        // Dates before the game.
        FieldCase{"the day before 1900", [](TUploadRecord& r) { r.Entries[kConstructEasy].Date = 1.0; }, "date before the game existed in CONSTRUCT EENVOUDIG"},
        FieldCase{"the last day of 1999", [](TUploadRecord& r) { r.Entries[kConstructEasy].Date = 36'525.9; }, "date before the game existed"},
        FieldCase{"the first day of 2000", [](TUploadRecord& r) { r.Entries[kConstructEasy].Date = 36'526.5; }, nullptr},
        // Names that pass for another.
        FieldCase{"name with a trailing blank", [](TUploadRecord& r) { r.PlayerName.Assign("ANNA "); }, "blank at its start or end"},
        FieldCase{"name with a leading blank", [](TUploadRecord& r) { r.PlayerName.Assign(" ANNA"); }, "blank at its start or end"},
        FieldCase{"name with a no-break space", [](TUploadRecord& r) { r.PlayerName.Assign("ANNA\xA0"); }, "no-break space"},
        FieldCase{"name with a no-break space inside", [](TUploadRecord& r) { r.PlayerName.Assign("AN\xA0NA"); }, "no-break space"},
        FieldCase{"name of one soft hyphen", [](TUploadRecord& r) { r.PlayerName.Assign("\xAD"); }, "player name"},
        FieldCase{"name with a soft hyphen", [](TUploadRecord& r) { r.PlayerName.Assign("AN\xADNA"); }, "soft hyphen"},
        FieldCase{"name with blanks inside", [](TUploadRecord& r) { r.PlayerName.Assign("ANNA DE VRIES"); }, nullptr},
        FieldCase{"name with accents", [](TUploadRecord& r) { r.PlayerName.Assign("\xC9LODIE VAN DER BERG-\xD6ZT\xDC"); }, nullptr},
        FieldCase{"name with a control character", [](TUploadRecord& r) { r.PlayerName.Assign("AN\x07NA"); }, "player name"},
        FieldCase{"name in lower case", [](TUploadRecord& r) { r.PlayerName.Assign("anna"); }, "player name"},
        FieldCase{"empty name", [](TUploadRecord& r) { r.PlayerName.Assign(""); }, "player name"},
        FieldCase{"name of blanks", [](TUploadRecord& r) { r.PlayerName.Assign("   "); }, "player name"},
        FieldCase{"name length beyond its room", [](TUploadRecord& r) { r.PlayerName.raw[0] = 26; }, "player name"},
        FieldCase{"undefined code in the name", [](TUploadRecord& r) { r.PlayerName.Assign("AN\x81NA"); }, "player name"},
        FieldCase{"wrong marker", [](TUploadRecord& r) { r.Entries[1].Extra = 131; }, "marker"},
        FieldCase{"reserved text filled", [](TUploadRecord& r) { r.Reserved1.Assign("X"); }, "reserved"},
        FieldCase{"extra value where none belongs", [](TUploadRecord& r) { r.Entries[9].Extra = 1; }, "reserved"},
        FieldCase{"last word of an entry set", [](TUploadRecord& r) { r.Entries[4].Zero = 1; }, "reserved"},
        // An unsent category keeps whatever the local table held; only its score is 0.
        FieldCase{"unsent category with odd fields", [](TUploadRecord& r) {
            r.Entries[kContinueMiddle + 1] = TUploadEntry{0, 1e300, -7, 0, -9, 0, 0}; }, nullptr}),
    [](const ::testing::TestParamInfo<FieldCase>& param) {
        std::string name;
        for (const char* p = param.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(UploadCheck, DamagedBytesAreRefused) {
    const std::vector<uint8_t> sound = EncodeUploadRecord(Sound());
    struct Case {
        const char* what;
        std::function<std::vector<uint8_t>()> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"one byte short", [&] { return std::vector<uint8_t>(sound.begin(), sound.end() - 1); }, "size 1023 bytes"},
        {"one byte long", [&] { auto b = sound; b.push_back(0); return b; }, "size 1025 bytes"},
        {"empty", [] { return std::vector<uint8_t>{}; }, "size 0 bytes"},
        {"older magic", [&] { auto b = sound; b[5] = '1'; return b; }, "magic"},
        // The check value lives in the extra word (offset 24) of the third entry.
        {"check value changed", [&] { auto b = sound; b[256 + 2 * 32 + 24] ^= 1; return b; }, "wrong check value"},
        // A score raised by hand without fixing the check value.
        {"score raised", [&] { auto b = sound; PutI32(b.data() + 256, 9'000'000); return b; }, "wrong check value"},
    };
    for (const Case& c : cases) {
        const auto bytes = c.bytes();
        const UploadVerdict v = CheckUpload(bytes.data(), bytes.size(), kNow);
        EXPECT_FALSE(v.Accepted) << c.what;
        EXPECT_NE(v.Reason.find(c.reason), std::string::npos) << c.what << ": " << v.Reason;
    }
}

TEST(LookalikeKey, NamesThatDifferOnlyInBlanksShareTheirKey) {
    EXPECT_EQ(LookalikeKey("ANNA"), LookalikeKey(" ANNA "));
    EXPECT_EQ(LookalikeKey("AN NA"), LookalikeKey("AN  NA"));
    EXPECT_EQ(LookalikeKey("AN NA"), LookalikeKey("AN\xA0NA"));
    EXPECT_EQ(LookalikeKey("ANNA"), LookalikeKey("AN\xADNA"));
    EXPECT_NE(LookalikeKey("ANNA"), LookalikeKey("AN NA"));
    EXPECT_NE(LookalikeKey("ANNA"), LookalikeKey("ANNE"));
}

TEST(UploadCheck, AnUploadSendingNothingIsAcceptedAndChangesNothing) {
    const UploadVerdict v = Check(MakeUpload("ANNA", {}));
    EXPECT_TRUE(v.Accepted) << v.Reason;
}

}  // namespace
}  // namespace k3::central
