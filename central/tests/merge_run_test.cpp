/*
 * Runs RunMerge end to end on temporary roots at the fixed time kNow and checks what each run
 * leaves behind. That covers the list, page and data published under pub/, the uploads moved from
 * incoming/ into day folders of archive/ or rejected/, the JSON lines in k3central.log, and the
 * counts in MergeResult. Each test prepares the roots, runs, then reads the files back. Failure
 * states are covered too: a damaged list, a root without its folders, and moves that cannot
 * happen. PublishNews, which copies a news file into every root's pub/, is tested last.
 */
#include "central/merge_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <fstream>
#include <map>
#include <sstream>

#include "central/list_check.h"
#include "central/publish.h"
#include "central/tests/central_fixture.h"
#include "records/central_list.h"

namespace k3::central {
namespace {

namespace fs = std::filesystem;
using namespace k3::records;
using testing::kNow;
using testing::MakeUpload;
using testing::TempRoot;

// The one category every upload in this file scores in.
constexpr int kCat = CategoryIndex(0, 0, 1);  // CONSTRUCT MIDDEL

class MergeRun : public ::testing::Test {
  protected:
    // Uploads younger than SettleSeconds wait for a later run, as UploadsStillBeingWrittenWait
    // shows with a one-second-old file.
    MergeOptions Options() const {
        MergeOptions o;
        o.Roots = {root.path()};
        o.SettleSeconds = 5;
        return o;
    }
    // Reads and decodes the first root's published list; a failed decode fails the test and yields
    // a default list.
    TCentralList List() const { return ListAt(root); }
    static TCentralList ListAt(const TempRoot& r) {
        const auto bytes = TempRoot::ReadBytes(r / "pub/master2.k3h");
        const auto list = DecodeCentralList(bytes.data(), bytes.size());
        EXPECT_TRUE(list);
        return list ? *list : TCentralList{};
    }
    // Each log line is parsed as its own JSON object; a line that is not JSON throws and fails the
    // test.
    std::vector<nlohmann::json> LogLines(const fs::path& file) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    TempRoot root;
};

// No list exists before the run, yet one is published with Unknown8 at 1 and ListStamp at kNow,
// and empty places carry the name NOBODY.
TEST_F(MergeRun, WithoutAListAnEmptyOneIsPublishedReadableForEveryone) {
    const MergeResult result = RunMerge(Options(), kNow);
    EXPECT_EQ(result.Status, MergeStatus::Done) << result.Message;
    EXPECT_TRUE(result.ListPublished);
    const TCentralList list = List();
    EXPECT_EQ(list.Unknown8, 1);
    EXPECT_EQ(list.ListStamp, kNow);
    EXPECT_EQ(list.Tables[kCat][0].Entry.Name.Text(), "NOBODY");
    // Others must be able to read the published list.
    const auto perms = fs::status(root / "pub/master2.k3h").permissions();
    EXPECT_NE(perms & fs::perms::others_read, fs::perms::none);
    // The page and the data are published in the same run as the list.
    EXPECT_EQ(root.FilesBelow("pub"),  // no temp left
              (std::vector<std::string>{"index.html", "list.json", "master2.k3h"}));
}

// Three uploads: one sound, one with a flipped bit in its check value, one with a score the run
// treats as impossible; only the first is accepted.
TEST_F(MergeRun, AcceptedResultsReachTheListAndForgedOnesNever) {
    root.Upload("1001.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{kCat, 4'000}})));
    auto forged = EncodeUploadRecord(MakeUpload("MALLORY", {{kCat, 9'000}}));
    // A single flipped bit is enough for the refusal reason "wrong check value".
    forged[256 + 2 * 32 + 24] ^= 0x10;  // check value
    root.Upload("1002.k3u", forged);
    TUploadRecord impossible = MakeUpload("EVE", {{kCat, 250'000'000}});
    root.Upload("1003.k3u", EncodeUploadRecord(impossible));

    const MergeResult result = RunMerge(Options(), kNow);
    EXPECT_EQ(result.Status, MergeStatus::Done) << result.Message;
    EXPECT_EQ(result.Accepted, 1u);
    EXPECT_EQ(result.Refused, 2u);
    const TCentralList list = List();
    EXPECT_EQ(list.Tables[kCat][0].Entry.Name.Text(), "ANNA");
    EXPECT_EQ(list.Tables[kCat][0].Entry.Score, 4'000);
    // The second place stays empty, so neither refused score reached the table.
    EXPECT_EQ(list.Tables[kCat][1].Entry.Score, 0);

    EXPECT_TRUE(root.FilesBelow("incoming").empty());
    EXPECT_EQ(root.FilesBelow("archive"), (std::vector<std::string>{"1001.k3u"}));
    EXPECT_EQ(root.FilesBelow("rejected"), (std::vector<std::string>{"1002.k3u", "1003.k3u"}));
    // Archived files go into a folder named after the day of kNow.
    EXPECT_TRUE(fs::is_directory(root / "archive/2023-03-15"));
    // The archive grants others no access at all.
    EXPECT_EQ(fs::status(root / "archive").permissions() & fs::perms::others_all, fs::perms::none);

    // One line per upload in the order handled: accepted ones with name and categories, refused
    // ones with their reason.
    const auto lines = LogLines(root / "k3central.log");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["file"], "1001.k3u");
    EXPECT_EQ(lines[0]["name"], "ANNA");
    EXPECT_EQ(lines[0]["categories"], nlohmann::json::array({"CONSTRUCT MIDDEL"}));
    EXPECT_EQ(lines[0]["result"], "accepted");
    EXPECT_EQ(lines[0]["time"], "2023-03-15 12:00:00");
    EXPECT_EQ(lines[1]["name"], "MALLORY");
    EXPECT_EQ(lines[1]["result"], "refused");
    EXPECT_EQ(lines[1]["reason"], "wrong check value");
    EXPECT_EQ(lines[2]["reason"], "impossible score 250000000 in CONSTRUCT MIDDEL");
}

TEST_F(MergeRun, UploadsStillBeingWrittenWait) {
    const auto sound = EncodeUploadRecord(MakeUpload("ANNA", {{kCat, 4'000}}));
    root.Upload("fresh.k3u", sound, 1.0);                          // just written
    root.Upload("growing.k3u", {sound.begin(), sound.begin() + 512}, 60.0);  // short, recent
    root.Upload("cutoff.k3u", {sound.begin(), sound.begin() + 512}, 7'200.0);  // short, stale
    // With SettleSeconds 5, fresh (1 s) waits. growing is short but only a minute old, so it waits
    // too. cutoff is just as short but two hours old, so it is refused.
    const MergeResult result = RunMerge(Options(), kNow);
    EXPECT_EQ(result.Left, 2u);
    EXPECT_EQ(result.Refused, 1u);
    EXPECT_EQ(root.FilesBelow("incoming"), (std::vector<std::string>{"fresh.k3u", "growing.k3u"}));
    EXPECT_EQ(root.FilesBelow("rejected"), (std::vector<std::string>{"cutoff.k3u"}));
    // Nothing was accepted, so the kCat table stays empty.
    EXPECT_EQ(List().Tables[kCat][0].Entry.Score, 0);

    MergeOptions later = Options();
    later.SettleSeconds = 0;  // as a run some seconds later sees it
    // Without a settle time fresh is taken, but growing still waits, so a short recent file waits
    // whatever SettleSeconds is.
    EXPECT_EQ(RunMerge(later, kNow).Accepted, 1u);
    EXPECT_EQ(List().Tables[kCat][0].Entry.Score, 4'000);
    EXPECT_EQ(root.FilesBelow("incoming"), (std::vector<std::string>{"growing.k3u"}));
}

TEST_F(MergeRun, ADamagedListIsNeverReplaced) {
    TCentralList list = EmptyCentralList(kNow - 9);
    list.Tables[kCat][0].Entry.Name.Assign("OLDTIMER");
    list.Tables[kCat][0].Entry.Score = 12'345;
    auto bytes = EncodeCentralList(list);
    bytes.resize(9'000);  // cut off by a full disk
    TempRoot::WriteBytes(root / "pub/master2.k3h", bytes);
    root.Upload("1.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{kCat, 4'000}})));

    // A list that fails the check stops the run before anything is touched: the file keeps its
    // bytes, the upload stays in incoming/ and no log is written.
    const MergeResult result = RunMerge(Options(), kNow);
    EXPECT_EQ(result.Status, MergeStatus::ListDamaged);
    // The message names the list and quotes the damage found, here its size of 9000 bytes.
    EXPECT_NE(result.Message.find("master2.k3h is damaged (size 9000 bytes"), std::string::npos)
        << result.Message;
    EXPECT_EQ(TempRoot::ReadBytes(root / "pub/master2.k3h"), bytes);
    EXPECT_EQ(root.FilesBelow("incoming"), (std::vector<std::string>{"1.k3u"}));
    EXPECT_FALSE(fs::exists(root / "k3central.log"));
}

TEST_F(MergeRun, ANewListIsCountedAndKeepsTheSoftwareRelease) {
    TCentralList list = EmptyCentralList(kNow - 9);
    list.Unknown8 = 41;
    list.ServerRelease = 24;
    // The published list starts with Unknown8 at 41 and ServerRelease at 24.
    TempRoot::WriteBytes(root / "pub/master2.k3h", EncodeCentralList(list));

    // Nothing arrived: the list stays as it is.
    EXPECT_FALSE(RunMerge(Options(), kNow).ListPublished);
    // With nothing published, the count is unchanged.
    EXPECT_EQ(List().Unknown8, 41);

    root.Upload("1.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{kCat, 4'000}})));
    // An accepted upload that changes a table publishes a new list: Unknown8 goes up by one, the
    // release is kept and the stamp becomes the run's time.
    EXPECT_TRUE(RunMerge(Options(), kNow).ListPublished);
    EXPECT_EQ(List().Unknown8, 42);
    EXPECT_EQ(List().ServerRelease, 24);
    EXPECT_EQ(List().ListStamp, kNow);

    // The same upload once more (say the run before died before moving it): no new list.
    root.Upload("1.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{kCat, 4'000}})));
    // The same ANNA 4000 is accepted again but changes no table, so no list is published even
    // though the run's time differs.
    const MergeResult again = RunMerge(Options(), kNow + 0.1);
    EXPECT_EQ(again.Accepted, 1u);
    EXPECT_FALSE(again.ListPublished);
    EXPECT_EQ(List().Unknown8, 42);
    // Both copies are kept in the archive under distinct names.
    EXPECT_EQ(root.FilesBelow("archive"), (std::vector<std::string>{"1-1.k3u", "1.k3u"}));

    // A new SoftwareRelease on its own is enough for a new list, which carries 25 and raises
    // Unknown8 to 43.
    MergeOptions release = Options();
    release.SoftwareRelease = 25;
    EXPECT_TRUE(RunMerge(release, kNow).ListPublished);
    EXPECT_EQ(List().ServerRelease, 25);
    EXPECT_EQ(List().Unknown8, 43);
}

// Uploads from two roots merge into one list, and both roots' pub/ get identical bytes.
TEST_F(MergeRun, OneMergeServesSeveralFrontEnds) {
    TempRoot second;
    TempRoot third;
    root.Upload("1.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{kCat, 4'000}})));
    second.Upload("2.k3u", EncodeUploadRecord(MakeUpload("BERT", {{kCat, 5'000}})));
    MergeOptions o = Options();
    o.Roots = {root.path(), second.path()};
    EXPECT_EQ(RunMerge(o, kNow).Accepted, 2u);
    const auto published = TempRoot::ReadBytes(root / "pub/master2.k3h");
    EXPECT_EQ(TempRoot::ReadBytes(second / "pub/master2.k3h"), published);
    // BERT's 5000 ranks above ANNA's 4000 though the two came from different roots.
    EXPECT_EQ(List().Tables[kCat][0].Entry.Name.Text(), "BERT");
    EXPECT_EQ(List().Tables[kCat][1].Entry.Name.Text(), "ANNA");
    EXPECT_EQ(second.FilesBelow("archive"), (std::vector<std::string>{"2.k3u"}));

    // A front end added later receives the current list without any upload.
    o.Roots.push_back(third.path());
    // The third root has no list, so this run publishes although no upload arrived.
    EXPECT_TRUE(RunMerge(o, kNow).ListPublished);
    EXPECT_EQ(TempRoot::ReadBytes(third / "pub/master2.k3h"), published);
}

// Root lists with Unknown8 5 and 6: the merge goes on from the one with 6, so KEEPER stays and,
// with no upload, the count stays 6.
TEST_F(MergeRun, AFrontEndWithTheNewerListWins) {
    TempRoot second;
    TCentralList older = EmptyCentralList(kNow - 9);
    older.Unknown8 = 5;
    TCentralList newer = older;
    newer.Unknown8 = 6;
    newer.Tables[kCat][0].Entry.Name.Assign("KEEPER");
    newer.Tables[kCat][0].Entry.Score = 777;
    TempRoot::WriteBytes(root / "pub/master2.k3h", EncodeCentralList(older));
    TempRoot::WriteBytes(second / "pub/master2.k3h", EncodeCentralList(newer));
    MergeOptions o = Options();
    o.Roots = {root.path(), second.path()};
    RunMerge(o, kNow);
    EXPECT_EQ(List().Tables[kCat][0].Entry.Name.Text(), "KEEPER");
    EXPECT_EQ(List().Unknown8, 6);
}

// MaxUploads 2 with three uploads: the first run takes two and leaves one, the second takes the
// rest.
TEST_F(MergeRun, ARunTakesAtMostItsShareAndLeavesTheRest) {
    for (int i = 0; i < 3; ++i)
        root.Upload(std::to_string(i) + ".k3u",
                    EncodeUploadRecord(MakeUpload("P" + std::to_string(i), {{kCat, 100 + i}})));
    MergeOptions o = Options();
    o.MaxUploads = 2;
    const MergeResult first = RunMerge(o, kNow);
    EXPECT_EQ(first.Accepted, 2u);
    EXPECT_EQ(first.Left, 1u);
    const MergeResult second = RunMerge(o, kNow);
    EXPECT_EQ(second.Accepted, 1u);
    EXPECT_EQ(second.Left, 0u);
    // P0's 100 is the lowest of 100, 101 and 102, so it ends in the third place.
    EXPECT_EQ(List().Tables[kCat][2].Entry.Score, 100);
}

// Twelve log lines overflow LogMaxBytes 1024, so the log rotates into k3central.log.1; both files
// stay within the limit and no second older file is kept. KeepDays 30 removes the older day folder
// and keeps the recent one.
TEST_F(MergeRun, TheLogIsRotatedAndOldArchiveDaysGo) {
    MergeOptions o = Options();
    o.LogMaxBytes = 1'024;
    o.KeepDays = 30;
    fs::create_directories(root / "archive/2022-12-01");
    fs::create_directories(root / "archive/2023-03-01");
    for (int i = 0; i < 12; ++i)
        root.Upload(std::to_string(i) + ".k3u", EncodeUploadRecord(MakeUpload("P", {{kCat, 100}})));
    RunMerge(o, kNow);
    const auto current = fs::file_size(root / "k3central.log");
    const auto older = fs::file_size(root / "k3central.log.1");
    EXPECT_LE(current, 1'024u);
    EXPECT_LE(older, 1'024u);
    EXPECT_GT(current + older, 1'024u);
    EXPECT_FALSE(fs::exists(root / "k3central.log.2"));
    EXPECT_FALSE(fs::exists(root / "archive/2022-12-01"));
    EXPECT_TRUE(fs::exists(root / "archive/2023-03-01"));
}

// Without incoming/ the root is refused, and no list is published there.
TEST_F(MergeRun, ARootWithoutItsFoldersIsRefused) {
    fs::remove(root / "incoming");
    const MergeResult result = RunMerge(Options(), kNow);
    EXPECT_EQ(result.Status, MergeStatus::RootUnusable);
    EXPECT_NE(result.Message.find("no pub/ and incoming/"), std::string::npos);
    EXPECT_FALSE(fs::exists(root / "pub/master2.k3h"));
}

// After JAN DE VRIES is listed, the same name with a doubled blank is refused as a look-alike.
// PIET is accepted, and "PIET " with a trailing blank is refused.
TEST_F(MergeRun, ANameThatOnlyLooksLikeAListedPlayersIsRefused) {
    root.Upload("1.k3u", EncodeUploadRecord(MakeUpload("JAN DE VRIES", {{kCat, 100}})));
    ASSERT_EQ(RunMerge(Options(), kNow).Accepted, 1u);
    root.Upload("2.k3u", EncodeUploadRecord(MakeUpload("JAN  DE VRIES", {{kCat, 900}})));
    root.Upload("3.k3u", EncodeUploadRecord(MakeUpload("PIET", {{kCat, 50}})));
    root.Upload("4.k3u", EncodeUploadRecord(MakeUpload("PIET ", {{kCat, 60}})));
    const MergeResult result = RunMerge(Options(), kNow);
    EXPECT_EQ(result.Accepted, 1u);
    EXPECT_EQ(result.Refused, 2u);
    EXPECT_EQ(List().Tables[kCat][0].Entry.Name.Text(), "JAN DE VRIES");
    const auto lines = LogLines(root / "k3central.log");
    // The first run's line comes first, then one line each for uploads 2, 3 and 4, so the second
    // and fourth entries hold the refusals.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1]["reason"], "player name looks like the listed player \"JAN DE VRIES\"");
    EXPECT_EQ(lines[3]["reason"], "player name with a blank at its start or end");
}

TEST_F(MergeRun, EachVerdictIsLoggedBeforeItsUploadMoves) {
    // The archive's day folder is in the way (a file): no accepted upload can move.
    TempRoot::WriteBytes(root / "archive/2023-03-15", {1});
    root.Upload("1.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{kCat, 100}})));
    root.Upload("2.k3u", std::vector<uint8_t>(1'024, 0));
    // The accepted upload cannot move, so the run ends with WriteFailed; the 1024 zero bytes are
    // refused and moved to rejected/.
    const MergeResult result = RunMerge(Options(), kNow);
    EXPECT_EQ(result.Status, MergeStatus::WriteFailed);
    EXPECT_NE(result.Message.find("cannot move"), std::string::npos);
    // The refused one moved; the accepted one stays for the next run; both verdicts
    // are in the log.
    EXPECT_EQ(root.FilesBelow("incoming"), (std::vector<std::string>{"1.k3u"}));
    EXPECT_EQ(root.FilesBelow("rejected"), (std::vector<std::string>{"2.k3u"}));
    const auto lines = LogLines(root / "k3central.log");
    // Both verdicts are logged even though one move failed, so each line is written before its
    // move.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["file"], "1.k3u");
    EXPECT_EQ(lines[0]["result"], "accepted");
    EXPECT_EQ(lines[1]["file"], "2.k3u");
    // Stored once: merging it again does not publish a new list.
    fs::remove(root / "archive/2023-03-15");
    // With the way clear, 1.k3u is accepted again but is already stored, so no list is published
    // and incoming/ empties.
    const MergeResult again = RunMerge(Options(), kNow);
    EXPECT_EQ(again.Accepted, 1u);
    EXPECT_FALSE(again.ListPublished);
    EXPECT_TRUE(root.FilesBelow("incoming").empty());
}

// Five unusable files: a symbolic link, a hard link, a named pipe, a folder and a file over the
// record size. With MaxUploads 1, 1.k3u is still accepted, so none of them took its place, and
// none counts as refused.
TEST_F(MergeRun, UnusableFilesAreSetAsideOnceEachAndTakeNoPlaceInTheBatch) {
    const fs::path in = root / "incoming";
    TempRoot::WriteBytes(root / "outside", std::vector<uint8_t>(1'024, 0));
    fs::create_symlink(root / "outside", in / "link.k3u");
    fs::create_hard_link(root / "outside", in / "hard.k3u");
    ASSERT_EQ(::mkfifo((in / "pipe.k3u").c_str(), 0644), 0);
    fs::create_directory(in / "folder.k3u");
    root.Upload("huge.k3u", std::vector<uint8_t>(5'000, 0));
    root.Upload("1.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{kCat, 100}})));
    MergeOptions o = Options();
    o.MaxUploads = 1;
    const MergeResult result = RunMerge(o, kNow);
    EXPECT_EQ(result.Status, MergeStatus::Done) << result.Message;
    EXPECT_EQ(result.Accepted, 1u);
    EXPECT_EQ(result.Refused, 0u);
    EXPECT_EQ(result.Unusable, 5u);
    EXPECT_EQ(result.UnusableReports.size(), 5u);
    // All five left incoming/. The link moved as a link and the folder as a folder, while the file
    // they point to stays where it was.
    EXPECT_TRUE(root.FilesBelow("incoming").empty());
    EXPECT_TRUE(fs::is_symlink(root / "rejected/2023-03-15/link.k3u"));
    EXPECT_TRUE(fs::is_directory(root / "rejected/2023-03-15/folder.k3u"));
    EXPECT_TRUE(fs::exists(root / "outside"));
    std::map<std::string, std::string> logged;
    for (const auto& line : LogLines(root / "k3central.log"))
        if (line["result"] == "unusable") logged[line["file"]] = line["reason"];
    EXPECT_EQ(logged.size(), 5u);
    EXPECT_EQ(logged["hard.k3u"], "a hard link (the file has other names)");
    EXPECT_EQ(logged["huge.k3u"], "larger than an upload record (5000 bytes)");

    // One that cannot be moved (rejected/ is in the way) is reported in the first run only.
    fs::remove_all(root / "rejected");
    TempRoot::WriteBytes(root / "rejected", {1});
    fs::create_symlink(root / "outside", in / "stuck.k3u");
    // rejected/ is now a file, so stuck.k3u cannot move and stays in incoming/; this first run
    // reports it.
    EXPECT_EQ(RunMerge(o, kNow).UnusableReports.size(), 1u);
    // The next run counts it as unusable again but reports it no more, so the log holds a single
    // line for it.
    const MergeResult second = RunMerge(o, kNow);
    EXPECT_EQ(second.Unusable, 1u);
    EXPECT_TRUE(second.UnusableReports.empty());
    size_t stuckLines = 0;
    for (const auto& line : LogLines(root / "k3central.log")) stuckLines += line["file"] == "stuck.k3u";
    EXPECT_EQ(stuckLines, 1u);
}

TEST_F(MergeRun, TheOldestUploadsGoFirst) {
    for (int i = 0; i < 5; ++i)
        root.Upload("u" + std::to_string(i) + ".k3u",
                    EncodeUploadRecord(MakeUpload("P" + std::to_string(i), {{kCat, 100 + i}})),
                    60.0 * (10 - (i * 3) % 5));  // ages 10, 7, 9, 6, 8 minutes
    // Oldest first: u0 (10 min) and u2 (9 min) go in the first run, logged in that order.
    MergeOptions o = Options();
    o.MaxUploads = 2;
    const MergeResult first = RunMerge(o, kNow);
    EXPECT_EQ(first.Accepted, 2u);
    EXPECT_EQ(first.Left, 3u);
    EXPECT_EQ(root.FilesBelow("archive"), (std::vector<std::string>{"u0.k3u", "u2.k3u"}));
    const auto lines = LogLines(root / "k3central.log");
    EXPECT_EQ(lines[0]["file"], "u0.k3u");
    EXPECT_EQ(lines[1]["file"], "u2.k3u");
    // The second run takes u4 (8 min) and u1 (7 min), leaving u3 at 6 minutes.
    RunMerge(o, kNow);
    EXPECT_EQ(root.FilesBelow("incoming"), (std::vector<std::string>{"u3.k3u"}));
}

// A player name made of markup: the page must escape it, while list.json holds it unchanged.
TEST_F(MergeRun, ThePageAndTheDataFollowTheList) {
    root.Upload("1.k3u", EncodeUploadRecord(MakeUpload("<SCRIPT>ALERT(1)</SCRIPT>", {{kCat, 700}})));
    ASSERT_TRUE(RunMerge(Options(), kNow).ListPublished);
    const auto page = TempRoot::ReadBytes(root / "pub/index.html");
    const std::string html(page.begin(), page.end());
    EXPECT_EQ(html.find("<SCRIPT>"), std::string::npos);
    EXPECT_NE(html.find("&lt;SCRIPT&gt;ALERT(1)&lt;/SCRIPT&gt;"), std::string::npos);
    const auto data = TempRoot::ReadBytes(root / "pub/list.json");
    const auto json = nlohmann::json::parse(data.begin(), data.end());
    // The data's list number is 1, as for a first published list.
    EXPECT_EQ(json["list"], 1);
    EXPECT_EQ(json["categories"][kCat]["name"], "CONSTRUCT MIDDEL");
    EXPECT_EQ(json["categories"][kCat]["places"][0]["name"], "<SCRIPT>ALERT(1)</SCRIPT>");
    EXPECT_EQ(json["categories"][kCat]["places"][0]["score"], 700);
    // The page's mode is exactly 0644.
    EXPECT_EQ(fs::status(root / "pub/index.html").permissions(), fs::perms(0644));
}

// Leftover temporaries beside the published files are removed once a run publishes, leaving just
// the three published files.
TEST_F(MergeRun, TemporariesOfKilledRunsAreRemovedFromPub) {
    TempRoot::WriteBytes(root / "pub/.master2.k3h.tmp--123456789-0", {1});
    TempRoot::WriteBytes(root / "pub/.index.html.tmp-999999-4", {1});
    root.Upload("1.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{kCat, 100}})));
    ASSERT_TRUE(RunMerge(Options(), kNow).ListPublished);
    EXPECT_EQ(root.FilesBelow("pub"), (std::vector<std::string>{"index.html", "list.json", "master2.k3h"}));
}

// A news file of exactly kNewsMaxBytes reaches every root as pub/k3mn.rtf. One byte more, 65537
// against a maximum of 65536, is refused with its size in the message, and the earlier copy is
// kept.
TEST(PublishNews, TheNewsReachesEveryRootAndAnOversizedOneNone) {
    TempRoot a;
    TempRoot b;
    const fs::path source = a / "news.rtf";
    TempRoot::WriteBytes(source, std::vector<uint8_t>(kNewsMaxBytes, 'n'));
    EXPECT_EQ(PublishNews(source, {a.path(), b.path()}), "");
    EXPECT_EQ(fs::file_size(b / "pub/k3mn.rtf"), kNewsMaxBytes);

    TempRoot::WriteBytes(source, std::vector<uint8_t>(kNewsMaxBytes + 1, 'x'));
    const std::string error = PublishNews(source, {a.path(), b.path()});
    EXPECT_NE(error.find("65537 bytes; launchers accept at most 65536"), std::string::npos) << error;
    EXPECT_EQ(TempRoot::ReadBytes(a / "pub/k3mn.rtf"), std::vector<uint8_t>(kNewsMaxBytes, 'n'));
    // A missing source gives a non-empty error.
    EXPECT_NE(PublishNews(a / "missing.rtf", {a.path()}), "");
}

}  // namespace
}  // namespace k3::central
