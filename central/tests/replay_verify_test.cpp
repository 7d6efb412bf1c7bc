// Uploads with their replays: a fake player stands in for the rules. Its "replay" file is
// the text "<category> <score> <seconds> <level>" (what it reproduces) or "refuse <why>".
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "central/merge_run.h"
#include "central/moderation.h"
#include "central/replay_check.h"
#include "central/tests/central_fixture.h"
#include "records/central_list.h"
#include "records/replay_file.h"

namespace k3::central {
namespace {

namespace fs = std::filesystem;
using namespace k3::records;
using testing::kNow;
using testing::MakeUpload;
using testing::TempRoot;

// kCat is 1 and kOther is 3, as the replay texts below show. The fake replays name categories by
// these numbers, and the named replay files give them as two digits.
constexpr int kCat = CategoryIndex(0, 0, 1);    // CONSTRUCT MIDDEL: level 4, 3,600 s
constexpr int kOther = CategoryIndex(0, 1, 0);  // CONTINUE (level -1)

// Stands in for the replay checker. Play parses the text described at the top and counts its
// calls, so a test can show that a replay was never played.
class FakePlayer final : public ReplayPlayer {
  public:
    std::variant<ReplayedResult, std::string> Play(const std::vector<uint8_t>& file) override {
        ++played;
        std::istringstream in(std::string(file.begin(), file.end()));
        std::string first;
        in >> first;
        // A refusal comes back as the string alternative of the variant, and the merge reports it
        // as "replay refused: " followed by the reason.
        if (first == "refuse") {
            std::string why;
            // Skips the space after "refuse", so the reason starts at its first word.
            std::getline(in >> std::ws, why);
            return why;
        }
        ReplayedResult r;
        // Otherwise the first word must be a category number, and stoi throws on anything else.
        r.Category = std::stoi(first);
        in >> r.Score >> r.PlayingSeconds >> r.LevelReached;
        return r;
    }
    int played = 0;
};

std::vector<uint8_t> Text(const std::string& text) { return {text.begin(), text.end()}; }

// Unlike LogActs, this keeps every line, so a test can count the single line that a merged upload
// writes.
std::vector<nlohmann::json> LogLines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Reads the list as clients receive it.
TCentralList ListAt(const TempRoot& root) {
    const auto bytes = TempRoot::ReadBytes(root / "pub/master2.k3h");
    return *DecodeCentralList(bytes.data(), bytes.size());
}

// One upload from ANNA with a kCat and a kOther result, sent with or without a plain-named replay,
// and what the merge must make of it.
struct ReplayCase {
    const char* Name;
    const char* Replay;  // nullptr: the upload comes without one
    // False leaves MergeOptions::Player null, so no replay can be played.
    bool WithPlayer;
    bool Accepted;
    const char* Reason;       // of a refusal
    bool Verified;
    const char* ReplayFolder;  // where the replay ends up ("" none)
};

class ReplayVerification : public ::testing::TestWithParam<ReplayCase> {};

// In every case the merge finishes Done, empties incoming and logs exactly one line for the
// upload. The replay decides whether the upload is accepted, and it moves to the same folder as
// its upload.
TEST_P(ReplayVerification, TheReplayDecidesAndGoesWithItsUpload) {
    const ReplayCase& c = GetParam();
    TempRoot root;
    FakePlayer player;
    MergeOptions o;
    o.Roots = {root.path()};
    // Without a player the replay is not played, so the upload is handled as if it had none, but
    // the replay still moves along with it.
    o.Player = c.WithPlayer ? &player : nullptr;
    // 4,000 points in CONSTRUCT MIDDEL (3,600 s, level 4) and 500 in CONTINUE EASY.
    if (c.Replay) root.Upload("77.k3r", Text(c.Replay), 90.0);
    root.Upload("77.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{kCat, 4'000}, {kOther, 500}})));

    const MergeResult result = RunMerge(o, kNow);
    ASSERT_EQ(result.Status, MergeStatus::Done) << result.Message;
    EXPECT_EQ(result.Accepted, c.Accepted ? 1u : 0u);
    EXPECT_TRUE(root.FilesBelow("incoming").empty());
    const auto lines = LogLines(root / "k3central.log");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["result"], c.Accepted ? "accepted" : "refused");
    if (!c.Accepted) {
        EXPECT_EQ(lines[0]["reason"], c.Reason);
    }
    EXPECT_EQ(lines[0].contains("verified"), c.Verified);
    const std::string uploadFolder = c.Accepted ? "archive" : "rejected";
    // Two files when the replay went with the upload, otherwise one. NoReplay has ReplayFolder "",
    // so only the upload is counted.
    EXPECT_EQ(root.FilesBelow(uploadFolder).size(), std::string(c.ReplayFolder) == uploadFolder ? 2u : 1u);

    // list.json marks each place as verified or not and, when it is verified, links the replay by
    // a path relative to pub/.
    const auto json = nlohmann::json::parse(TempRoot::ReadBytes(root / "pub/list.json"));
    const auto& places = json["categories"][kCat]["places"];
    ASSERT_EQ(places.size(), c.Accepted ? 1u : 0u);
    if (c.Accepted) {
        EXPECT_EQ(places[0]["verified"], c.Verified);
        // Only the verified category carries the mark.
        EXPECT_EQ(json["categories"][kOther]["places"][0]["verified"], false);
        EXPECT_EQ(places[0].contains("replay"), c.Verified);
        if (c.Verified) {
            const std::string link = places[0]["replay"];
            EXPECT_EQ(TempRoot::ReadBytes(root / "pub" / link), Text(c.Replay));
            // Published replays are readable by everyone, and the page offers them as downloads.
            EXPECT_EQ(fs::status(root / "pub" / link).permissions(), fs::perms(0644));
            const auto page = TempRoot::ReadBytes(root / "pub/index.html");
            EXPECT_NE(std::string(page.begin(), page.end()).find("href=\"" + link + "\" download"),
                      std::string::npos);
        }
    }
}

// A replay must match score, seconds and level exactly. One unit off in any of them refuses the
// whole upload, kOther included. A replay of a category the upload does not send also refuses it.
// Without a player even "0 1 1 1" is neither played nor checked, yet it is still archived with its
// upload.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayVerification,
    ::testing::Values(
        ReplayCase{"Verified", "1 4000 3600 4", true, true, "", true, "archive"},
        ReplayCase{"DisagreeingScore", "1 3999 3600 4", true, false,
                   "the replay disagrees in CONSTRUCT MIDDEL: score 3999, 3600 s, level 4 replayed, "
                   "score 4000, 3600 s, level 4 sent",
                   false, "rejected"},
        ReplayCase{"DisagreeingSeconds", "1 4000 3599 4", true, false,
                   "the replay disagrees in CONSTRUCT MIDDEL: score 4000, 3599 s, level 4 replayed, "
                   "score 4000, 3600 s, level 4 sent",
                   false, "rejected"},
        ReplayCase{"DisagreeingLevel", "1 4000 3600 5", true, false,
                   "the replay disagrees in CONSTRUCT MIDDEL: score 4000, 3600 s, level 5 replayed, "
                   "score 4000, 3600 s, level 4 sent",
                   false, "rejected"},
        ReplayCase{"OfACategoryNotSent", "5 4000 3600 4", true, false,
                   "the replay is of CONTINUE MOEILIJK, which the upload does not send", false, "rejected"},
        ReplayCase{"Refused", "refuse damaged: wrong check value", true, false,
                   "replay refused: damaged: wrong check value", false, "rejected"},
        ReplayCase{"NoReplay", nullptr, true, true, "", false, ""},
        ReplayCase{"NoPlayerTakesItAsNoReplay", "0 1 1 1", false, true, "", false, "archive"}),
    [](const ::testing::TestParamInfo<ReplayCase>& param) { return param.param.Name; });

// An upload sending two results (CONSTRUCT MIDDEL and CONTINUE EASY) with its replays,
// the first "77.k3r", further ones "77-c<NN>.k3r".
struct ReplaySetCase {
    // Also used as the suffix of the test name.
    const char* Name;
    // Each replay reaches incoming aged 90 s, ahead of the upload.
    std::vector<std::pair<std::string, std::string>> Replays;  // file name, content
    bool Accepted;
    const char* Reason;     // of a refusal
    // The names of the categories the replays verified, joined with a comma and a space.
    const char* Verified;   // the log's "verified" ("" absent)
    bool CatVerified;
    bool OtherVerified;
};

class ReplaySets : public ::testing::TestWithParam<ReplaySetCase> {};

// A plain-named replay counts for the category it replays, and a named one for the category in its
// name. Each listed place must then link the replay of its own category.
TEST_P(ReplaySets, EachReplayVerifiesTheResultOfItsCategory) {
    const ReplaySetCase& c = GetParam();
    TempRoot root;
    FakePlayer player;
    MergeOptions o;
    o.Roots = {root.path()};
    o.Player = &player;
    // Collects every file sent, so the folder the upload ends in can be checked to hold exactly
    // these.
    std::vector<std::string> sentFiles{"77.k3u"};
    for (const auto& [name, content] : c.Replays) {
        root.Upload(name, Text(content), 90.0);
        sentFiles.push_back(name);
    }
    root.Upload("77.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{kCat, 4'000}, {kOther, 500}})));

    const MergeResult result = RunMerge(o, kNow);
    ASSERT_EQ(result.Status, MergeStatus::Done) << result.Message;
    EXPECT_EQ(result.Accepted, c.Accepted ? 1u : 0u);
    // Replays that came with their upload are never set aside as unusable, even when they cause a
    // refusal.
    EXPECT_EQ(result.Unusable, 0u);
    // The upload and all its replays moved together.
    EXPECT_TRUE(root.FilesBelow("incoming").empty());
    // Sorted to match the order in which FilesBelow returns names.
    std::sort(sentFiles.begin(), sentFiles.end());
    EXPECT_EQ(root.FilesBelow(c.Accepted ? "archive" : "rejected"), sentFiles);
    const auto lines = LogLines(root / "k3central.log");
    ASSERT_EQ(lines.size(), 1u);
    if (!c.Accepted) {
        EXPECT_EQ(lines[0]["reason"], c.Reason);
    }
    // value() gives "" when the key is absent, which matches the cases without any verification.
    EXPECT_EQ(lines[0].value("verified", ""), c.Verified);

    const auto json = nlohmann::json::parse(TempRoot::ReadBytes(root / "pub/list.json"));
    for (const auto& [category, verified] : {std::pair{kCat, c.CatVerified}, std::pair{kOther, c.OtherVerified}}) {
        SCOPED_TRACE(category);
        const auto& places = json["categories"][category]["places"];
        ASSERT_EQ(places.size(), c.Accepted ? 1u : 0u);
        if (!c.Accepted) continue;
        EXPECT_EQ(places[0]["verified"], verified);
        ASSERT_EQ(places[0].contains("replay"), verified);
        if (!verified) continue;
        // The published replay is the one of this category.
        const auto published = TempRoot::ReadBytes(root / "pub" / std::string(places[0]["replay"]));
        const std::string text(published.begin(), published.end());
        // Each fake replay text starts with its category number, so this shows the place links the
        // replay of its own category and not the other one.
        EXPECT_EQ(std::stoi(text), category) << text;
    }
}

// A plain-named replay may serve either result, as in TheFirstReplayOfTheSecondResult. A named one
// must replay the category its name gives, and only one replay per category is taken. A single
// disagreeing replay refuses the upload even when the other one matched.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaySets,
    ::testing::Values(
        ReplaySetCase{"TwoResultsTwoReplays",
                      {{"77.k3r", "1 4000 3600 4"}, {"77-c03.k3r", "3 500 3600 -1"}},
                      true, "", "CONSTRUCT MIDDEL, CONTINUE EENVOUDIG", true, true},
        ReplaySetCase{"TheSecondReplayMissing", {{"77.k3r", "1 4000 3600 4"}}, true, "", "CONSTRUCT MIDDEL",
                      true, false},
        ReplaySetCase{"OnlyANamedReplay", {{"77-c03.k3r", "3 500 3600 -1"}}, true, "", "CONTINUE EENVOUDIG",
                      false, true},
        ReplaySetCase{"TheFirstReplayOfTheSecondResult", {{"77.k3r", "3 500 3600 -1"}}, true, "",
                      "CONTINUE EENVOUDIG", false, true},
        ReplaySetCase{"ANamedReplayOfAnotherCategory",
                      {{"77.k3r", "1 4000 3600 4"}, {"77-c03.k3r", "1 4000 3600 4"}},
                      false, "the replay is of CONSTRUCT MIDDEL, its name says CONTINUE EENVOUDIG", "", false,
                      false},
        ReplaySetCase{"ANamedReplayOfACategoryNotSent", {{"77-c05.k3r", "5 4000 3600 4"}}, false,
                      "the replay is of CONTINUE MOEILIJK, which the upload does not send", "", false, false},
        ReplaySetCase{"TwoReplaysOfOneCategory",
                      {{"77.k3r", "3 500 3600 -1"}, {"77-c03.k3r", "3 500 3600 -1"}},
                      false, "two replays of CONTINUE EENVOUDIG", "", false, false},
        ReplaySetCase{"TheSecondReplayDisagrees",
                      {{"77.k3r", "1 4000 3600 4"}, {"77-c03.k3r", "3 499 3600 -1"}},
                      false,
                      "the replay disagrees in CONTINUE EENVOUDIG: score 499, 3600 s, level -1 replayed, "
                      "score 500, 3600 s, level -1 sent",
                      "", false, false}),
    [](const ::testing::TestParamInfo<ReplaySetCase>& param) { return param.param.Name; });

// Every merge here has the fake player, so each replay that reaches checking is played.
class ReplaysInTheMerge : public ::testing::Test {
  protected:
    MergeOptions Options() {
        MergeOptions o;
        o.Roots = {root.path()};
        o.Player = &player;
        return o;
    }
    // The replay is written 30 s older than its upload and replays the sent kCat result: the same
    // score, 3600 s and level 4.
    void Send(const std::string& stem, const std::string& name, int32_t score, bool withReplay,
              double age = 60.0) {
        if (withReplay) root.Upload(stem + ".k3r", Text("1 " + std::to_string(score) + " 3600 4"), age + 30);
        root.Upload(stem + ".k3u", EncodeUploadRecord(MakeUpload(name, {{kCat, score}})), age);
    }
    TempRoot root;
    FakePlayer player;
};

// 5.k3r, at 60 s old, may still get its upload, so it stays in incoming. 6.k3r, at 3600 s old, is
// set aside to rejected and reported as unusable. Neither of them is played.
TEST_F(ReplaysInTheMerge, AReplayWithoutItsUploadWaitsThenIsSetAsideOnce) {
    root.Upload("5.k3r", Text("1 4000 3600 4"), 60.0);       // its upload is still coming
    root.Upload("6.k3r", Text("1 4000 3600 4"), 3'600.0);    // its upload never came
    root.Upload("6x.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{kCat, 100}})));
    MergeResult result = RunMerge(Options(), kNow);
    EXPECT_EQ(result.Status, MergeStatus::Done) << result.Message;
    EXPECT_EQ(result.Accepted, 1u);
    EXPECT_EQ(result.Unusable, 1u);
    ASSERT_EQ(result.UnusableReports.size(), 1u);
    EXPECT_EQ(result.UnusableReports[0], "6.k3r: a replay without its upload");
    EXPECT_EQ(root.FilesBelow("incoming"), (std::vector<std::string>{"5.k3r"}));
    EXPECT_EQ(root.FilesBelow("rejected"), (std::vector<std::string>{"6.k3r"}));
    EXPECT_EQ(player.played, 0);
    // Its upload arrives: the two go together.
    root.Upload("5.k3u", EncodeUploadRecord(MakeUpload("BERT", {{kCat, 4'000}})));
    // 6.k3r, already in rejected, is not reported again, and 5.k3r moves to archive together with
    // its upload.
    result = RunMerge(Options(), kNow);
    EXPECT_EQ(result.Accepted, 1u);
    EXPECT_TRUE(result.UnusableReports.empty());
    EXPECT_EQ(root.FilesBelow("archive"), (std::vector<std::string>{"5.k3r", "5.k3u", "6x.k3u"}));
}

// A named replay joins the upload of its stem only when its name gives a real category. So
// 4-c24.k3r is set aside even though 4.k3u is there, while 9-c03.k3r verifies the kOther result of
// 9.k3u.
TEST_F(ReplaysInTheMerge, NamedReplaysWithoutTheirUploadAreSetAsideOnce) {
    root.Upload("5-c03.k3r", Text("3 500 3600 -1"), 60.0);     // its upload is still coming
    root.Upload("6-c03.k3r", Text("3 500 3600 -1"), 3'600.0);  // its upload never came
    root.Upload("4-c24.k3r", Text("3 500 3600 -1"), 3'600.0);  // no category 24: not 4.k3u's
    root.Upload("4.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{kCat, 100}})));
    root.Upload("9-c03.k3r", Text("3 500 3600 -1"), 3'600.0);  // its upload is there
    root.Upload("9.k3u", EncodeUploadRecord(MakeUpload("CARL", {{kOther, 500}})));
    MergeResult result = RunMerge(Options(), kNow);
    EXPECT_EQ(result.Status, MergeStatus::Done) << result.Message;
    EXPECT_EQ(result.Accepted, 2u);
    std::vector<std::string> reports = result.UnusableReports;
    std::sort(reports.begin(), reports.end());
    EXPECT_EQ(reports, (std::vector<std::string>{"4-c24.k3r: a replay without its upload",
                                                 "6-c03.k3r: a replay without its upload"}));
    EXPECT_EQ(root.FilesBelow("incoming"), (std::vector<std::string>{"5-c03.k3r"}));
    EXPECT_EQ(root.FilesBelow("rejected"), (std::vector<std::string>{"4-c24.k3r", "6-c03.k3r"}));
    EXPECT_EQ(LogLines(root / "k3central.log").back()["verified"], "CONTINUE EENVOUDIG");
    // Its upload arrives: the two go together.
    root.Upload("5.k3u", EncodeUploadRecord(MakeUpload("BERT", {{kOther, 500}})));
    result = RunMerge(Options(), kNow);
    EXPECT_EQ(result.Accepted, 1u);
    EXPECT_TRUE(result.UnusableReports.empty());
    EXPECT_EQ(root.FilesBelow("archive"),
              (std::vector<std::string>{"4.k3u", "5-c03.k3r", "5.k3u", "9-c03.k3r", "9.k3u"}));
}

// A replay only half a second old holds back its upload too: the upload is counted in Left and
// both files stay. With SettleSeconds at 0, the next run takes them up together and the replay
// verifies the result.
TEST_F(ReplaysInTheMerge, AnUploadWaitsWhileItsReplayIsStillBeingWritten) {
    root.Upload("7.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{kCat, 4'000}})));
    root.Upload("7.k3r", Text("1 4000 3600 4"), 0.5);
    MergeResult result = RunMerge(Options(), kNow);
    EXPECT_EQ(result.Accepted + result.Refused, 0u);
    EXPECT_EQ(result.Left, 1u);
    EXPECT_EQ(root.FilesBelow("incoming"), (std::vector<std::string>{"7.k3r", "7.k3u"}));
    MergeOptions later = Options();
    later.SettleSeconds = 0;
    result = RunMerge(later, kNow);
    EXPECT_EQ(result.Accepted, 1u);
    EXPECT_EQ(LogLines(root / "k3central.log").back()["verified"], "CONSTRUCT MIDDEL");
}

// An oversized replay and a symbolic link are both refused before anything is played, so played
// stays 0. Each refusal refuses its upload, and both pairs go to rejected.
TEST_F(ReplaysInTheMerge, AReplayTooLargeOrALinkRefusesItsUpload) {
    root.Upload("8.k3r", std::vector<uint8_t>(kMaxReplayBytes + 1, '1'));
    root.Upload("8.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{kCat, 4'000}})));
    TempRoot::WriteBytes(root / "outside", Text("1 4000 3600 4"));
    fs::create_symlink(root / "outside", root / "incoming/9.k3r");
    root.Upload("9.k3u", EncodeUploadRecord(MakeUpload("BERT", {{kCat, 4'000}})));
    const MergeResult result = RunMerge(Options(), kNow);
    EXPECT_EQ(result.Refused, 2u);
    EXPECT_EQ(player.played, 0);
    const auto lines = LogLines(root / "k3central.log");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["reason"], "replay refused: larger than a replay (" +
                                      std::to_string(kMaxReplayBytes + 1) + " bytes)");
    EXPECT_EQ(lines[1]["reason"], "replay refused: a symbolic link");
    EXPECT_EQ(root.FilesBelow("rejected"), (std::vector<std::string>{"8.k3r", "8.k3u", "9.k3r", "9.k3u"}));
    // The link's target outside incoming is neither moved nor removed.
    EXPECT_TRUE(fs::exists(root / "outside"));
}

// With RequireVerified, only BERT's verified 4000 is listed. His unverified 5000 is higher and
// ANNA's unverified 9000 higher still, but neither is listed, and the second place stays empty.
TEST_F(ReplaysInTheMerge, RequireVerifiedListsOnlyVerifiedResults) {
    Send("1", "ANNA", 9'000, false);
    Send("2", "BERT", 4'000, true);
    Send("3", "BERT", 5'000, false);  // BERT's best, but unverified
    MergeOptions o = Options();
    o.RequireVerified = true;
    ASSERT_EQ(RunMerge(o, kNow).Accepted, 3u);
    TCentralList list = ListAt(root);
    EXPECT_EQ(list.Tables[kCat][0].Entry.Name.Text(), "BERT");
    EXPECT_EQ(list.Tables[kCat][0].Entry.Score, 4'000);
    EXPECT_EQ(list.Tables[kCat][1].Entry.Score, 0);
    // Without the option every best result is listed, the verified one marked.
    o.RequireVerified = false;
    // Resending ANNA's 9000 with a replay marks her listed result verified. With the option off,
    // BERT's unverified 5000 now beats his 4000 for second place.
    Send("4", "ANNA", 9'000, true, 50.0);  // the same result again, now with its replay
    ASSERT_EQ(RunMerge(o, kNow).Accepted, 1u);
    list = ListAt(root);
    EXPECT_EQ(list.Tables[kCat][0].Entry.Name.Text(), "ANNA");
    EXPECT_EQ(list.Tables[kCat][1].Entry.Score, 5'000);
    const auto json = nlohmann::json::parse(TempRoot::ReadBytes(root / "pub/list.json"));
    const auto& places = json["categories"][kCat]["places"];
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0]["verified"], true);  // verified by the later upload
    EXPECT_EQ(places[1]["verified"], false);
}

// The store keeps each replay under its result id. pub/replays holds "<result id>.k3r" only for
// places in the published list.
TEST_F(ReplaysInTheMerge, TheStoreKeepsTheReplayAndPubOnlyThoseOfListedPlaces) {
    Send("1", "ANNA", 4'000, true);
    ASSERT_EQ(RunMerge(Options(), kNow).Accepted, 1u);
    std::string error;
    auto store = OpenSqliteStore(StoreFileFor(Options()).string(), error);
    ASSERT_TRUE(store) << error;
    const auto tables = store->Tables(kRanks);
    ASSERT_EQ(tables[kCat].size(), 1u);
    EXPECT_TRUE(tables[kCat][0].Verified);
    EXPECT_EQ(store->Replay(tables[kCat][0].ResultId), Text("1 4000 3600 4"));
    const auto shown = ShowTables(Options(), kCat, error);
    ASSERT_TRUE(shown) << error;
    EXPECT_NE(shown->find("ANNA  4000  2023-03-13 12:00:00  upload 1  verified\n"), std::string::npos) << *shown;
    const std::string published = std::to_string(tables[kCat][0].ResultId) + ".k3r";
    EXPECT_EQ(root.FilesBelow("pub/replays"), (std::vector<std::string>{published}));

    // Ten better unverified results push it out of the list: its replay leaves pub/.
    for (int i = 0; i < kRanks; ++i)
        Send("b" + std::to_string(i), "P" + std::to_string(i), 5'000 + i, false);
    // The loop sent kRanks results of 5000 and up, all above 4000. They fill every place, so ANNA
    // drops out and her replay leaves pub/.
    ASSERT_TRUE(RunMerge(Options(), kNow).ListPublished);
    EXPECT_TRUE(root.FilesBelow("pub/replays").empty());
    EXPECT_TRUE(store->Replay(tables[kCat][0].ResultId));  // still kept
}

}  // namespace
}  // namespace k3::central
