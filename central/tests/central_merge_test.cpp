/*
 * Tests MergeUploads, which folds a batch of upload records into the per-category tables of a
 * central list, and CentralListDamage, which checks an encoded list for damage. ListWith builds a
 * list with ranks already filled in, and Ranking reads a table back as "NAME:score" strings, so
 * each test can compare a whole ranking at once. MergeUploads returns true only when the list
 * changed, and the tests check that value alongside the resulting order.
 */
#include "central/central_merge.h"

#include <gtest/gtest.h>

#include <functional>

#include "central/list_check.h"
#include "central/tests/central_fixture.h"

namespace k3::central {
namespace {

using namespace k3::records;
using testing::kNow;
using testing::MakeUpload;

// Two categories in distinct tables, so a result in one must never move the ranking of the other.
constexpr int kCat = CategoryIndex(0, 1, 0);  // CONTINUE EENVOUDIG
constexpr int kOther = CategoryIndex(1, 3, 2);  // CLASSIC MOEILIJK LIMIT

// "NAME:score" for each rank of a table, empty places left out.
std::vector<std::string> Ranking(const TCentralList& list, int category) {
    // A place with score 0 counts as empty, so a table holding two results yields two strings
    // whatever its length.
    std::vector<std::string> out;
    for (const TCentralEntry& place : list.Tables[category])
        if (place.Entry.Score != 0)
            out.push_back(place.Entry.Name.Text() + ":" + std::to_string(place.Entry.Score));
    return out;
}

// Ranks are filled in the order given, without sorting, so callers pass scores already descending;
// dates step back one per rank from kNow - 50, so rank 1 gets kNow - 51.
TCentralList ListWith(int category, std::vector<std::pair<std::string, int32_t>> ranks) {
    TCentralList list = EmptyCentralList(kNow - 100);
    for (size_t r = 0; r < ranks.size(); ++r) {
        THighscoreEntry& e = list.Tables[category][r].Entry;
        e.Name.Assign(ranks[r].first);
        e.Score = ranks[r].second;
        e.Date = kNow - 50 - static_cast<double>(r);
    }
    return list;
}

// ANNA uploads three times: only her 900 stays in kCat, while in kOther her 90 from the first
// upload beats the 40 from the second, so the best is chosen per category rather than per upload.
TEST(CentralMerge, EachPlayerKeepsOnlyTheBestResultOfTheBatchPerCategory) {
    TCentralList list = EmptyCentralList(kNow - 100);
    const std::vector<TUploadRecord> batch = {
        MakeUpload("ANNA", {{kCat, 500}, {kOther, 90}}, kNow - 3),
        MakeUpload("BERT", {{kCat, 700}}, kNow - 3),
        MakeUpload("ANNA", {{kCat, 900}, {kOther, 40}}, kNow - 2),
        MakeUpload("ANNA", {{kCat, 600}}, kNow - 1),
    };
    EXPECT_TRUE(MergeUploads(list, batch, kNow));
    EXPECT_EQ(Ranking(list, kCat), (std::vector<std::string>{"ANNA:900", "BERT:700"}));
    // The better result of another category came from an earlier upload.
    EXPECT_EQ(Ranking(list, kOther), (std::vector<std::string>{"ANNA:90"}));
    // The kept place carries the date of the upload that brought the 900.
    EXPECT_EQ(list.Tables[kCat][0].Entry.Date, kNow - 2);
}

TEST(CentralMerge, RanksAsTheLauncherDoes) {
    // The player's worse listed result gives way; a result listed under another name with
    // the same date and score is not listed twice; the rest are pushed down.
    TCentralList list = ListWith(kCat, {{"CARL", 2000}, {"DORA", 1500}, {"EMMA", 1000},
                                        {"ANNA", 500}, {"FRED", 400}});
    TUploadRecord anna = MakeUpload("ANNA", {{kCat, 1200}}, kNow - 1);
    // DORA sits at rank 1, which ListWith dates kNow - 51, so this upload matches her date and
    // score exactly and is dropped.
    TUploadRecord copy = MakeUpload("COPYCAT", {{kCat, 1500}}, kNow - 51);  // DORA's result
    EXPECT_TRUE(MergeUploads(list, {anna, copy}, kNow));
    // ANNA's 500 drops out, so five places remain and EMMA and FRED each move down one.
    EXPECT_EQ(Ranking(list, kCat), (std::vector<std::string>{"CARL:2000", "DORA:1500", "ANNA:1200",
                                                             "EMMA:1000", "FRED:400"}));
}

TEST(CentralMerge, NothingChangesWhenNoResultIsBetter) {
    TCentralList list = ListWith(kCat, {{"ANNA", 900}, {"BERT", 800}});
    const auto before = EncodeCentralList(list);
    // BERT uploads no result at all and ANNA's 800 is below her listed 900, so false comes back
    // and the encoded bytes are unchanged.
    EXPECT_FALSE(MergeUploads(list, {MakeUpload("ANNA", {{kCat, 800}}), MakeUpload("BERT", {})}, kNow));
    EXPECT_EQ(EncodeCentralList(list), before);
}

// The two 700s tie; ZORA, earlier in the batch, stays ahead even though ADAM comes first by name.
TEST(CentralMerge, EqualScoresKeepTheFirstUploadAhead) {
    TCentralList list = EmptyCentralList(kNow - 100);
    MergeUploads(list, {MakeUpload("ZORA", {{kCat, 700}}, kNow - 5),
                        MakeUpload("ADAM", {{kCat, 700}}, kNow - 4)}, kNow);
    EXPECT_EQ(Ranking(list, kCat), (std::vector<std::string>{"ZORA:700", "ADAM:700"}));
}

TEST(CentralMerge, AFullTableTakesOnlyBetterResults) {
    std::vector<std::pair<std::string, int32_t>> ranks;
    // Scores run 1000, 990 and so on down to 910 at the last place, so an equal score does not
    // push out the last place but one point more does.
    for (int r = 0; r < kRanks; ++r) ranks.push_back({"P" + std::to_string(r), 1000 - 10 * r});
    TCentralList list = ListWith(kCat, ranks);
    EXPECT_FALSE(MergeUploads(list, {MakeUpload("LOW", {{kCat, 910}})}, kNow));
    EXPECT_TRUE(MergeUploads(list, {MakeUpload("HIGH", {{kCat, 911}})}, kNow));
    EXPECT_EQ(Ranking(list, kCat).back(), "HIGH:911");
}

TEST(CentralListDamage, TellsASoundListFromDamagedOnes) {
    // The sound list encodes to 14424 bytes, since removing 100 must report 14324.
    const auto sound = EncodeCentralList(ListWith(kCat, {{"ANNA", 900}, {"BERT", 800}}));
    EXPECT_EQ(CentralListDamage(sound.data(), sound.size()), "");
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* reason;
    };
    // The first table starts at 24; CONTINUE EENVOUDIG is table 3; entries are 60 bytes.
    const size_t table = 24 + 3 * 600;
    const Case cases[] = {
        {"cut short", [](auto& b) { b.resize(b.size() - 100); }, "size 14324 bytes"},
        {"zero bytes", [](auto& b) { b.clear(); }, "size 0 bytes"},
        {"wrong magic", [](auto& b) { b[1] = 'X'; }, "wrong magic"},
        {"out of order", [&](auto& b) { PutI32(b.data() + table + 60 + 28, 950); }, "out of order at CONTINUE EENVOUDIG rank 2"},
        {"negative score", [&](auto& b) { PutI32(b.data() + table + 28, -1); }, "negative score"},
        {"name too long", [&](auto& b) { b[table] = 40; }, "name longer than 25"},
    };
    for (const Case& c : cases) {
        // Each case damages its own copy of the sound bytes, so one case's damage does not carry
        // into the next.
        auto bytes = sound;
        c.damage(bytes);
        const std::string damage = CentralListDamage(bytes.data(), bytes.size());
        // Only part of the reason has to match; on failure the case name and the full message are
        // printed.
        EXPECT_NE(damage.find(c.reason), std::string::npos) << c.what << ": " << damage;
    }
}

}  // namespace
}  // namespace k3::central
