// The tables computed from the store rank as every launcher's merge ranks its copy, and
// a damaged list is told from a sound one.
#include <gtest/gtest.h>

#include <functional>

#include "central/list_check.h"
#include "central/merge_run.h"
#include "central/result_store.h"
#include "central/tests/central_fixture.h"
#include "records/bytes.h"

namespace k3::central {
namespace {

using namespace k3::records;
using testing::kNow;
using testing::MakeUpload;

constexpr int kCat = CategoryIndex(0, 1, 0);  // CONTINUE EENVOUDIG
constexpr int kOther = CategoryIndex(1, 3, 2);  // CLASSIC MOEILIJK LIMIT

// "NAME:score" for each rank of a table, empty places left out.
std::vector<std::string> Ranking(const TCentralList& list, int category) {
    std::vector<std::string> out;
    for (const TCentralEntry& place : list.Tables[category])
        if (place.Entry.Score != 0)
            out.push_back(place.Entry.Name.Text() + ":" + std::to_string(place.Entry.Score));
    return out;
}

class Ranked : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        store = OpenSqliteStore(":memory:", error);
        ASSERT_TRUE(store) << error;
    }
    // The list an older service published: ranks in order, each a day apart.
    void Listed(std::vector<std::pair<std::string, int32_t>> ranks) {
        StoredUpload seed;
        seed.File = "master2.k3h";
        seed.Accepted = true;
        for (size_t r = 0; r < ranks.size(); ++r) {
            TUploadEntry e;
            e.Score = ranks[r].second;
            e.Date = kNow - 50 - static_cast<double>(r);
            seed.Results.push_back({kCat, ranks[r].first, e});
        }
        ASSERT_EQ(store->Add({seed}), "");
        Merge({});
    }
    // Stores the uploads as one batch; true when the list changed.
    bool Merge(const std::vector<TUploadRecord>& uploads) {
        std::vector<StoredUpload> batch;
        for (const TUploadRecord& r : uploads) {
            StoredUpload s;
            s.File = std::to_string(++files);
            s.Accepted = s.Decoded = true;
            s.Name = r.PlayerName.Text();
            for (int c = 0; c < kCategories; ++c)
                if (r.Entries[c].Score != 0) s.Results.push_back({c, "", r.Entries[c]});
            batch.push_back(std::move(s));
        }
        EXPECT_EQ(store->Add(batch), "");
        bool changed = false;
        list = ListFromTables(list, store->Tables(kRanks), kNow, changed);
        return changed;
    }
    std::unique_ptr<ResultStore> store;
    TCentralList list = EmptyCentralList(kNow - 100);
    int files = 0;
};

TEST_F(Ranked, EachPlayerKeepsOnlyTheBestResultPerCategory) {
    EXPECT_TRUE(Merge({MakeUpload("ANNA", {{kCat, 500}, {kOther, 90}}, kNow - 3),
                       MakeUpload("BERT", {{kCat, 700}}, kNow - 3),
                       MakeUpload("ANNA", {{kCat, 900}, {kOther, 40}}, kNow - 2),
                       MakeUpload("ANNA", {{kCat, 600}}, kNow - 1)}));
    EXPECT_EQ(Ranking(list, kCat), (std::vector<std::string>{"ANNA:900", "BERT:700"}));
    // The better result of another category came from an earlier upload.
    EXPECT_EQ(Ranking(list, kOther), (std::vector<std::string>{"ANNA:90"}));
    EXPECT_EQ(list.Tables[kCat][0].Entry.Date, kNow - 2);
}

TEST_F(Ranked, RanksAsTheLauncherDoes) {
    // The player's worse listed result gives way; a result listed under another name with
    // the same date and score is not listed twice; the rest are pushed down.
    Listed({{"CARL", 2000}, {"DORA", 1500}, {"EMMA", 1000}, {"ANNA", 500}, {"FRED", 400}});
    EXPECT_TRUE(Merge({MakeUpload("ANNA", {{kCat, 1200}}, kNow - 1),
                       MakeUpload("COPYCAT", {{kCat, 1500}}, kNow - 51)}));  // DORA's result
    EXPECT_EQ(Ranking(list, kCat), (std::vector<std::string>{"CARL:2000", "DORA:1500", "ANNA:1200",
                                                             "EMMA:1000", "FRED:400"}));
}

TEST_F(Ranked, NothingChangesWhenNoResultIsBetter) {
    Listed({{"ANNA", 900}, {"BERT", 800}});
    const auto before = EncodeCentralList(list);
    EXPECT_FALSE(Merge({MakeUpload("ANNA", {{kCat, 800}}), MakeUpload("BERT", {})}));
    EXPECT_EQ(EncodeCentralList(list), before);
}

TEST_F(Ranked, EqualScoresKeepTheFirstUploadAhead) {
    Merge({MakeUpload("ZORA", {{kCat, 700}}, kNow - 5)});
    Merge({MakeUpload("ADAM", {{kCat, 700}}, kNow - 6)});
    EXPECT_EQ(Ranking(list, kCat), (std::vector<std::string>{"ZORA:700", "ADAM:700"}));
}

TEST_F(Ranked, AFullTableTakesOnlyBetterResults) {
    std::vector<std::pair<std::string, int32_t>> ranks;
    for (int r = 0; r < kRanks; ++r) ranks.push_back({"P" + std::to_string(r), 1000 - 10 * r});
    Listed(ranks);
    EXPECT_FALSE(Merge({MakeUpload("LOW", {{kCat, 910}})}));
    EXPECT_TRUE(Merge({MakeUpload("HIGH", {{kCat, 911}})}));
    EXPECT_EQ(Ranking(list, kCat).back(), "HIGH:911");
}

TEST(CentralListDamage, TellsASoundListFromDamagedOnes) {
    TCentralList list = EmptyCentralList(kNow - 100);
    list.Tables[kCat][0].Entry.Name.Assign("ANNA");
    list.Tables[kCat][0].Entry.Score = 900;
    list.Tables[kCat][1].Entry.Name.Assign("BERT");
    list.Tables[kCat][1].Entry.Score = 800;
    const auto sound = EncodeCentralList(list);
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
        auto bytes = sound;
        c.damage(bytes);
        const std::string damage = CentralListDamage(bytes.data(), bytes.size());
        EXPECT_NE(damage.find(c.reason), std::string::npos) << c.what << ": " << damage;
    }
}

}  // namespace
}  // namespace k3::central
