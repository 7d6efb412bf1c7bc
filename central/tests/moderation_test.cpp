// The store behind the list and the moderation commands, on real roots and stores.
#include "central/moderation.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "central/merge_run.h"
#include "central/result_store.h"
#include "central/tests/central_fixture.h"
#include "records/central_list.h"

namespace k3::central {
namespace {

namespace fs = std::filesystem;
using namespace k3::records;
using testing::kNow;
using testing::MakeUpload;
using testing::TempRoot;

// Every test in this fixture puts its results in this one category.
constexpr int kCat = CategoryIndex(0, 1, 1);  // CONTINUE MIDDEL

// Each test gets a fresh TempRoot. The helpers run the public calls on it and read back what those
// calls leave there: the published binary list, the SQLite store and the JSON log.
class Moderation : public ::testing::Test {
  protected:
    // Every helper and command gets this same value, so they all resolve the same store file
    // through StoreFileFor.
    MergeOptions Options() const {
        MergeOptions o;
        o.Roots = {root.path()};
        return o;
    }
    // Sends one upload with a single kCat result. It is dated two seconds before kNow unless the
    // test orders one player's results itself.
    void Upload(const std::string& file, const std::string& name, int32_t score, double date = kNow - 2) {
        root.Upload(file, EncodeUploadRecord(MakeUpload(name, {{kCat, score}}, date)));
    }
    MergeResult Merge() { return RunMerge(Options(), kNow); }
    // "NAME score" of the published table, rank 1 first, empty places left out.
    std::vector<std::string> Table(int category = kCat) const {
        // Reads the published file rather than the store, so the assertions check what clients
        // download.
        const auto bytes = TempRoot::ReadBytes(root / "pub/master2.k3h");
        const auto list = DecodeCentralList(bytes.data(), bytes.size());
        std::vector<std::string> out;
        // A missing or undecodable list gives the single line "no list". That line fails any
        // comparison, instead of the code dereferencing an empty optional.
        if (!list) return {"no list"};
        // Score 0 marks an empty place, so a category with two players yields two strings.
        for (const auto& place : list->Tables[category])
            if (place.Entry.Score > 0) out.push_back(place.Entry.Name.Text() + " " + std::to_string(place.Entry.Score));
        return out;
    }
    // Returns the upload id behind the named player's listed kCat place, or 0 when the name is not
    // listed.
    int64_t UploadIdOf(const std::string& name) {
        std::string error;
        auto store = OpenSqliteStore(StoreFileFor(Options()).string(), error);
        const ComputedTables tables = store->Tables(kRanks);
        for (const auto& place : tables[kCat])
            if (place.Entry.Name.Text() == name) return place.UploadId;
        return 0;
    }
    // Keeps only the lines with an "act" key, which the moderation commands write, so merge lines
    // drop out. A line that is not JSON makes parse throw.
    std::vector<nlohmann::json> LogActs() const {
        std::vector<nlohmann::json> acts;
        std::ifstream in(root / "k3central.log");
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line);
            if (json.contains("act")) acts.push_back(json);
        }
        return acts;
    }
    TempRoot root;
};

// Scores run from 1000 to 1010, plus 50000. The ten places hold CHEATER and HONEST 10 down to
// HONEST 2. The ban moves everyone up one, so HONEST 1 comes back as tenth.
TEST_F(Moderation, ABannedPlayerLeavesTheListAndTheResultsPushedOutComeBack) {
    // Eleven honest players and one cheater: the cheater pushes rank 10 out.
    for (int i = 0; i < 11; ++i) Upload("h" + std::to_string(i) + ".k3u", "HONEST " + std::to_string(i), 1'000 + i);
    Upload("x.k3u", "CHEATER", 50'000);
    ASSERT_EQ(Merge().Accepted, 12u);
    std::vector<std::string> table = Table();
    ASSERT_EQ(table.size(), 10u);
    EXPECT_EQ(table.front(), "CHEATER 50000");
    EXPECT_EQ(table.back(), "HONEST 2 1002");

    // The name is given in lower case, yet the log below records CHEATER, so the name is matched
    // and recorded in upper case.
    const ModerationOutcome ban = Ban(Options(), "cheater", "forged check value", kNow);
    EXPECT_TRUE(ban.Ok) << ban.Message;
    EXPECT_TRUE(ban.Publication.ListPublished);
    table = Table();
    EXPECT_EQ(table.front(), "HONEST 10 1010");
    EXPECT_EQ(table.back(), "HONEST 1 1001");

    // Later uploads of a banned name are stored but not listed.
    Upload("x2.k3u", "CHEATER", 60'000);
    // The new upload is accepted and stored yet not listed, so the ban is applied when the list is
    // built.
    EXPECT_EQ(Merge().Accepted, 1u);
    EXPECT_EQ(Table().front(), "HONEST 10 1010");

    // The 60000 stored during the ban heads the table at once, so nothing sent while the player
    // was banned was discarded.
    EXPECT_TRUE(Unban(Options(), "CHEATER", "appeal granted", kNow).Ok);
    EXPECT_EQ(Table().front(), "CHEATER 60000");
    // Refused, and the count of two acts below shows that it writes nothing to the log.
    const ModerationOutcome again = Unban(Options(), "CHEATER", "", kNow);
    EXPECT_FALSE(again.Ok);
    EXPECT_NE(again.Message.find("not banned"), std::string::npos);

    const auto acts = LogActs();
    ASSERT_EQ(acts.size(), 2u);
    EXPECT_EQ(acts[0]["act"], "ban");
    EXPECT_EQ(acts[0]["subject"], "CHEATER");
    EXPECT_EQ(acts[0]["reason"], "forged check value");
    EXPECT_EQ(acts[1]["act"], "unban");
    EXPECT_EQ(acts[1]["reason"], "appeal granted");
}

// ANNA's 3000 at kNow-5 is beaten by her 9000 at kNow-1, so only the 9000 is listed. Removing the
// 9000 upload lets the stored 3000 take her place again.
TEST_F(Moderation, ARemovedUploadLeavesItsResultsOutForGoodAndThePlayersEarlierBestComesBack) {
    Upload("1.k3u", "ANNA", 3'000, kNow - 5);
    Upload("2.k3u", "BERT", 2'000);
    ASSERT_EQ(Merge().Accepted, 2u);
    Upload("3.k3u", "ANNA", 9'000, kNow - 1);  // a better result, later found forged
    ASSERT_EQ(Merge().Accepted, 1u);
    EXPECT_EQ(Table(), (std::vector<std::string>{"ANNA 9000", "BERT 2000"}));

    // The listed place holds the 9000, so this is the id of the upload sent as 3.k3u.
    const int64_t id = UploadIdOf("ANNA");
    ASSERT_GT(id, 0);
    EXPECT_TRUE(RemoveUpload(Options(), id, "impossible run", kNow).Ok);
    EXPECT_EQ(Table(), (std::vector<std::string>{"ANNA 3000", "BERT 2000"}));

    // The same record sent again stays removed; an unknown id is refused.
    TempRoot::WriteBytes(root / "incoming/3.k3u",
                         EncodeUploadRecord(MakeUpload("ANNA", {{kCat, 9'000}}, kNow - 1)));
    // Ages the file by a minute, so this merge takes it up instead of holding it back as too
    // fresh.
    fs::last_write_time(root / "incoming/3.k3u", fs::file_time_type::clock::now() - std::chrono::minutes(1));
    Merge();
    EXPECT_EQ(Table(), (std::vector<std::string>{"ANNA 3000", "BERT 2000"}));
    const ModerationOutcome unknown = RemoveUpload(Options(), 999, "", kNow);
    EXPECT_FALSE(unknown.Ok);
    EXPECT_NE(unknown.Message.find("no accepted upload with the id 999"), std::string::npos);

    // Rebuilding from the store gives the same list and is logged.
    const ModerationOutcome rebuilt = Rebuild(Options(), "after the cleanup", kNow);
    EXPECT_TRUE(rebuilt.Ok) << rebuilt.Message;
    EXPECT_TRUE(rebuilt.Publication.ListPublished);
    EXPECT_EQ(Table(), (std::vector<std::string>{"ANNA 3000", "BERT 2000"}));
    EXPECT_EQ(LogActs().back()["act"], "rebuild");
}

// Quotes, semicolons and SQL comments in the name and the reason would break or change a statement
// built as text. Ban, Rebuild and ShowTables all succeeding shows these values travel as
// parameters.
TEST_F(Moderation, NamesAreBoundParametersNeverSql) {
    const std::string hostile = "X');DROP TABLE RESULTS;--";  // 25 characters
    Upload("1.k3u", "ANNA", 3'000);
    Upload("2.k3u", hostile, 2'000);
    ASSERT_EQ(Merge().Accepted, 2u);
    EXPECT_TRUE(Ban(Options(), hostile, "'; DELETE FROM banned; --", kNow).Ok);
    EXPECT_EQ(Table(), (std::vector<std::string>{"ANNA 3000"}));
    EXPECT_TRUE(Rebuild(Options(), "", kNow).Ok);
    EXPECT_EQ(Table(), (std::vector<std::string>{"ANNA 3000"}));
    std::string error;
    const auto shown = ShowTables(Options(), kCat, error);
    ASSERT_TRUE(shown) << error;
    EXPECT_NE(shown->find("1. ANNA  3000"), std::string::npos) << *shown;
    EXPECT_NE(shown->find("banned: \"" + hostile + "\""), std::string::npos) << *shown;
}

// Only kCat has a place, so the whole output for all categories is one heading and one line: rank,
// name, score, date and upload id.
TEST_F(Moderation, ShowNamesTheUploadOfEveryPlace) {
    Upload("1.k3u", "ANNA", 3'000);
    Merge();
    std::string error;
    const auto shown = ShowTables(Options(), std::nullopt, error);
    ASSERT_TRUE(shown) << error;
    EXPECT_EQ(*shown, "CONTINUE MIDDEL\n  1. ANNA  3000  2023-03-13 12:00:00  upload " +
                          std::to_string(UploadIdOf("ANNA")) + "\n");
}

TEST_F(Moderation, TheArchiveOfAnOlderServiceFillsTheStoreOnce) {
    // What an older service left: archived uploads and a list of ten.
    TempRoot::WriteBytes(root / "archive/2023-01-02/1.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{kCat, 4'000}})));
    TempRoot::WriteBytes(root / "archive/2023-01-03/2.k3u", EncodeUploadRecord(MakeUpload("BERT", {{kCat, 5'000}})));
    // A hundred zero bytes are counted as read but not accepted, which gives 3 read and 2
    // accepted.
    TempRoot::WriteBytes(root / "archive/2023-01-03/3.k3u", std::vector<uint8_t>(100, 0));  // damaged
    const ModerationOutcome first = ImportArchive(Options(), kNow);
    EXPECT_TRUE(first.Ok) << first.Message;
    EXPECT_NE(first.Message.find("3 archived uploads read, 2 accepted"), std::string::npos) << first.Message;
    EXPECT_EQ(Table(), (std::vector<std::string>{"BERT 5000", "ANNA 4000"}));
    // A second import finds nothing new and so publishes nothing.
    const ModerationOutcome second = ImportArchive(Options(), kNow);
    EXPECT_TRUE(second.Ok);
    EXPECT_FALSE(second.Publication.ListPublished);  // nothing new
    EXPECT_EQ(Table(), (std::vector<std::string>{"BERT 5000", "ANNA 4000"}));
}

// All three tie at 5000, and ZORA (kNow-50) stays before ADAM (kNow-40), who stays before BERT
// (kNow-2). Rebuild keeps that order, so the places taken from the old list live in the store and
// not only in the file.
TEST_F(Moderation, ANewStoreTakesInTheListPublishedBeforeIt) {
    // A list of an older service: two players, equal scores in the order they came.
    TCentralList list;
    for (auto& table : list.Tables)
        for (auto& place : table) place.Entry = EmptyHighscoreEntry(kNow - 100);
    list.Unknown8 = 7;
    list.Tables[kCat][0].Entry.Name.Assign("ZORA");
    list.Tables[kCat][0].Entry.Score = 5'000;
    list.Tables[kCat][0].Entry.Date = kNow - 50;
    list.Tables[kCat][1].Entry.Name.Assign("ADAM");
    list.Tables[kCat][1].Entry.Score = 5'000;
    list.Tables[kCat][1].Entry.Date = kNow - 40;
    TempRoot::WriteBytes(root / "pub/master2.k3h", EncodeCentralList(list));
    Upload("1.k3u", "BERT", 5'000);
    EXPECT_EQ(Merge().Accepted, 1u);
    EXPECT_EQ(Table(), (std::vector<std::string>{"ZORA 5000", "ADAM 5000", "BERT 5000"}));
    EXPECT_TRUE(Rebuild(Options(), "", kNow).Ok);
    EXPECT_EQ(Table(), (std::vector<std::string>{"ZORA 5000", "ADAM 5000", "BERT 5000"}));
}

// Uses the store directly. Repeated uploads of one result keep a single place, and a lookalike
// check finds a stored name that differs only in spacing.
TEST(ResultStore, AResultIsKeptOnceAndABatchIsAllOrNothing) {
    TempRoot root;
    std::string error;
    auto store = OpenSqliteStore((root / "store.sqlite").string(), error);
    ASSERT_TRUE(store) << error;
    EXPECT_TRUE(store->IsEmpty());
    // The store file gives others no permission at all.
    EXPECT_EQ(fs::status(root / "store.sqlite").permissions() & fs::perms::others_all, fs::perms::none);
    StoredUpload u;
    u.Received = "2023-03-15 12:00:00";
    u.Root = "/srv";
    u.File = "1.k3u";
    u.Digest = 1;
    u.Accepted = true;
    u.Decoded = true;
    u.Name = "ANNA";
    TUploadEntry e;
    e.Score = 700;
    e.Date = kNow - 1;
    u.Results = {{kCat, "", e}};
    StoredUpload again = u;  // the same result in a later upload
    again.File = "2.k3u";
    // An empty string means success. These are three uploads, two of them the very same, carrying
    // one identical result, so only one place is kept.
    ASSERT_EQ(store->Add({u, again, u}), "");
    EXPECT_FALSE(store->IsEmpty());
    const auto tables = store->Tables(kRanks);
    ASSERT_EQ(tables[kCat].size(), 1u);
    EXPECT_EQ(tables[kCat][0].Entry.Score, 700);
    StoredUpload other = u;
    other.File = "3.k3u";
    other.Name = "JAN DE VRIES";
    ASSERT_EQ(store->Add({other}), "");
    const std::vector<std::optional<std::string>> expected = {"JAN DE VRIES", std::nullopt, std::nullopt};
    error.clear();
    auto batch = store->BeginBatch(error);
    ASSERT_TRUE(batch) << error;
    std::vector<std::optional<std::string>> found;
    // A doubled space finds the stored JAN DE VRIES. The exact name finds nothing, and so does the
    // name with its first space removed.
    for (const char* name : {"JAN  DE VRIES", "JAN DE VRIES", "JANDE VRIES"}) found.push_back(batch->Lookalike(name));
    EXPECT_EQ(found, expected);
    batch.reset();
    // Returns true only the first time a key is reported.
    EXPECT_TRUE(store->FirstReport("key"));
    EXPECT_FALSE(store->FirstReport("key"));
}

}  // namespace
}  // namespace k3::central
