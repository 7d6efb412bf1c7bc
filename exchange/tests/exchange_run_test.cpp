// One exchange against a real FTP server with faults injected: for each failure the
// report names it and what it means for "K3.hsc", and "K3.hsc" is exactly as the
// report says (byte for byte unchanged, or holding the merged list); transfer files
// never stay behind; a whole exchange stores and sends what it should.
#include "exchange/curl_ftp_transport.h"
#include "exchange/exchange_run.h"
#include "exchange/tests/ftp_server_process.h"
#include "records/central_list.h"
#include "records/highscores.h"
#include "records/replay_store.h"
#include "records/upload_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace k3::exchange {
namespace {

using test::FtpServerProcess;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// A fixed day number used as "now" in every request and every load, so date-dependent results
// cannot vary between runs.
constexpr double kNow = 45'000.5;
constexpr int kConstructEasy = records::CategoryIndex(0, 0, 0);

// Builds a highscore entry. Playing time and level are fixed because only name, score and date
// matter to the cases.
records::THighscoreEntry Entry(const std::string& name, int32_t score, double date) {
    records::THighscoreEntry entry;
    entry.Name.Assign(name);
    entry.Score = score;
    entry.Date = date;
    entry.PlayingSeconds = 600;
    entry.LevelReached = 3;
    return entry;
}

// Every place "W<category>-<rank>", scores 2000, 1800, ... 200.
records::TCentralList CentralList(int32_t serverRelease) {
    // With scores 2000, 1800, 1600, 1400 ... in each table, ANNA's 1500 merges in at index 3 of
    // CONSTRUCT EENVOUDIG.
    records::TCentralList list;
    list.ServerRelease = serverRelease;
    list.ListStamp = 44'999.25;
    for (int c = 0; c < records::kCategories; ++c) {
        for (int r = 0; r < records::kRanks; ++r) {
            list.Tables[c][r].Entry = Entry("W" + std::to_string(c) + "-" + std::to_string(r + 1),
                                            2000 - 200 * r, 44'000.0 + r);
        }
    }
    return list;
}

// Turns an encoded byte vector into a string for putPub, ReadFile comparisons and
// report.storedFile.
std::string Bytes(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A save folder with ANNA's 1500 in CONSTRUCT EENVOUDIG.
class Player {
  public:
    Player() {
        std::filesystem::create_directories(saveDir());
        records::THighscores scores;
        // Starts from empty tables dated the day before kNow, then places ANNA's result in the
        // local block and saves the result as K3.hsc.
        records::EmptyAllHighscores(scores, kNow - 1);
        scores.Table(records::kLocalBlock, kConstructEasy)[0] = Entry("ANNA", 1500, 44'990.5);
        records::RecordStatus status = records::RecordStatus::Ok;
        records::SaveHighscores(saveDir(), scores, status);
    }
    std::filesystem::path saveDir() const { return dir_.path() / "DATA" / "SAVE"; }
    std::string file(const char* name) const { return ReadFile(saveDir() / name); }
    bool exists(const char* name) const { return std::filesystem::exists(saveDir() / name); }

    // Builds a request aimed at the local test server. The highscores are loaded from disk now, so
    // a later write to K3.hsc makes the loaded copy stale.
    ExchangeRequest request(int port) const {
        ExchangeRequest request;
        request.saveDir = saveDir();
        request.server.host = "127.0.0.1";
        request.server.port = port;
        request.server.password = "highscores@davlo.example";
        request.server.timeOutMs = 1000;  // the faults that stall are over in a second
        request.local = LoadLocalHighscores(saveDir(), kNow);
        request.releaseNumber = 23;
        request.playerName = "anna";
        request.playerEMail = "anna@voorbeeld.nl";
        // Marks every category as to be sent.
        request.sent.fill(true);
        request.now = kNow;
        // Upload files are named from this number: "4711.k3u", and "4711.k3r" for a replay.
        request.uploadNumber = 4711;
        return request;
    }

  private:
    TempFolder dir_;
};

// Records the steps as the observer hears them.
class StepLog : public ExchangeObserver {
  public:
    void StepStarted(ExchangeStep step) override { steps.push_back(step); }
    // Sets overExpected if the bytes reported ever exceed the expected size, so a test can require
    // that progress never runs past what was announced.
    void TransferProgress(int64_t bytes, int32_t expected) override {
        if (bytes > expected) overExpected = true;
        ++progressCalls;
    }
    std::vector<ExchangeStep> steps;
    int progressCalls = 0;
    bool overExpected = false;
};

// One row of the parameterised fault test: server faults, the content the server holds, and the
// failure and highscore consequence the report must give.
struct FaultCase {
    const char* name;
    std::vector<std::string> serverArguments;  // faults for the server
    const char* serverContent;  // "normal", "no list", "no news", "no incoming", ...
    ExchangeFailure failure;
    LocalHighscores highscores;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const FaultCase& fault, std::ostream* out) {
    *out << fault.name;
}

class ExchangeFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ExchangeFaults, EndWithTheirReasonAndKeepTheHighscoresAsReported) {
    const FaultCase& fault = GetParam();
    const std::string content = fault.serverContent;
    FtpServerProcess server;
    // Starts from a valid list of server release 24; the other content words then damage or remove
    // one part of it.
    std::string list = Bytes(records::EncodeCentralList(CentralList(24)));
    // Overwrites one header byte so the list must be refused as ListInvalid.
    if (content == "wrong magic") list[5] = '2';
    // Cuts the list to 7000 bytes. Alone this gives ListInvalid; combined with an announced size
    // of 14424 bytes it gives TransferCutOff.
    if (content == "short list") list.resize(7'000);
    if (content != "no list") server.putPub("master2.k3h", list);
    if (content != "no news") server.putPub("k3mn.rtf", "{\\rtf1 Nieuws}");
    // Removing "incoming" makes the upload fail as UploadRefused.
    if (content == "no incoming") std::filesystem::remove_all(server.root() / "incoming");
    ASSERT_TRUE(server.start(fault.serverArguments));

    Player player;
    WriteFile(player.saveDir() / "k3info.rtf", "{\\rtf1 oud}");
    const std::string before = player.file("K3.hsc");
    ExchangeRequest request = player.request(server.port());
    // Replaces the port with one where nothing listens, so the connect is refused.
    if (content == "closed port") request.server.port = test::ClosedPort();
    // Rewrites K3.hsc with an extra result after the request's copy was loaded. The exchange must
    // then notice the change and end with LocalTablesChanged.
    if (content == "local changed") {
        // The game wrote a result after the exchange loaded the highscores.
        records::THighscores scores = request.local.tables;
        scores.Table(records::kLocalBlock, 5)[0] = Entry("ANNA", 300, kNow);
        records::RecordStatus status = records::RecordStatus::Ok;
        records::SaveHighscores(player.saveDir(), scores, status);
    }
    // Captured after the "local changed" rewrite, so Unchanged means "as the game left it", not
    // "as the exchange loaded it".
    const std::string atStart = player.file("K3.hsc");

    CurlFtpTransport transport;
    StepLog log;
    const ExchangeReport report = RunExchange(request, transport, log);

    EXPECT_EQ(report.failure, fault.failure) << FailureDescription(report.failure) << " / "
                                             << report.lastCommand.detail;
    EXPECT_EQ(report.highscores, fault.highscores);
    EXPECT_NE(FailureTextId(report.failure), 0);
    EXPECT_NE(ConsequenceTextId(report.highscores), 0);
    // Unchanged must mean byte for byte equal. Otherwise the merged list must be on disk, with
    // ANNA at index 3 as traced in CentralList.
    if (fault.highscores == LocalHighscores::Unchanged) {
        EXPECT_EQ(player.file("K3.hsc"), atStart);
    } else {
        const auto stored = LoadLocalHighscores(player.saveDir(), kNow);
        EXPECT_EQ(stored.tables.Table(records::kWorldBlock, kConstructEasy)[3].Name.Text(), "ANNA");
    }
    // Nothing was sent, whatever reached the server's folder.
    const auto uploads = content == "no incoming" ? std::vector<std::string>{}
                                                  : server.incomingFiles();
    // Any file that reached "incoming" must be shorter than a whole upload record. With the folder
    // removed the list is left empty, since it cannot be listed.
    for (const std::string& upload : uploads) {
        EXPECT_LT(std::filesystem::file_size(server.root() / "incoming" / upload),
                  records::kUploadRecordSize)
            << upload;
    }
    // The temporary download and upload files must be gone after every outcome.
    EXPECT_FALSE(player.exists("down.tmp"));
    EXPECT_FALSE(player.exists("up.tmp"));
    ASSERT_FALSE(log.steps.empty());
    // Done is reported last even when the exchange fails.
    EXPECT_EQ(log.steps.back(), ExchangeStep::Done);
    // Progress past the expected size is tolerated only where the server announced more bytes than
    // it holds.
    EXPECT_FALSE(log.overExpected && content != "short list");
}

// Server arguments for cases with no fault.
const std::vector<std::string> kNone;
// Fault("PASS", "reply:530") gives {"--fault", "PASS=reply:530"}, the argument pair the test
// server takes.
std::vector<std::string> Fault(const std::string& when, const std::string& what) {
    return {"--fault", when + "=" + what};
}

// The generator names each instance after the case's name field, so these names use underscores
// and no spaces.
INSTANTIATE_TEST_SUITE_P(
    Exchange, ExchangeFaults,
    ::testing::Values(
        FaultCase{"server_down", kNone, "closed port", ExchangeFailure::ServerNotReached,
                  LocalHighscores::Unchanged},
        FaultCase{"no_greeting", Fault("greeting", "silent"), "normal", ExchangeFailure::TimedOut,
                  LocalHighscores::Unchanged},
        FaultCase{"login_530", Fault("PASS", "reply:530"), "normal", ExchangeFailure::LoginRefused,
                  LocalHighscores::Unchanged},
        FaultCase{"no_pub_folder", Fault("CWD pub", "reply:550"), "normal",
                  ExchangeFailure::ListNotFound, LocalHighscores::Unchanged},
        FaultCase{"no_list", kNone, "no list", ExchangeFailure::ListNotFound,
                  LocalHighscores::Unchanged},
        FaultCase{"no_news", kNone, "no news", ExchangeFailure::NewsNotFound,
                  LocalHighscores::Unchanged},
        FaultCase{"list_425", Fault("RETR", "reply:425"), "normal",
                  ExchangeFailure::TransferCutOff, LocalHighscores::Unchanged},
        FaultCase{"list_426", Fault("RETR master2.k3h", "reply:426"), "normal",
                  ExchangeFailure::TransferCutOff, LocalHighscores::Unchanged},
        FaultCase{"list_cut_off", {"--announce", "master2.k3h=14424"}, "short list",
                  ExchangeFailure::TransferCutOff, LocalHighscores::Unchanged},
        FaultCase{"control_dropped", Fault("RETR k3mn.rtf", "drop"), "normal",
                  ExchangeFailure::TransferCutOff, LocalHighscores::Unchanged},
        FaultCase{"no_reply", Fault("RETR master2.k3h", "silent"), "normal",
                  ExchangeFailure::TimedOut, LocalHighscores::Unchanged},
        FaultCase{"no_incoming_folder", kNone, "no incoming", ExchangeFailure::UploadRefused,
                  LocalHighscores::Unchanged},
        FaultCase{"wrong_magic", kNone, "wrong magic", ExchangeFailure::ListInvalid,
                  LocalHighscores::Unchanged},
        FaultCase{"short_list", kNone, "short list", ExchangeFailure::ListInvalid,
                  LocalHighscores::Unchanged},
        FaultCase{"local_highscores_changed", kNone, "local changed",
                  ExchangeFailure::LocalTablesChanged, LocalHighscores::Unchanged},
        FaultCase{"upload_refused", Fault("STOR", "reply:553"), "normal",
                  ExchangeFailure::UploadRefused, LocalHighscores::MergedNotSent},
        FaultCase{"upload_426", Fault("STOR", "reply:426"), "normal",
                  ExchangeFailure::TransferCutOff, LocalHighscores::MergedNotSent},
        FaultCase{"upload_control_dropped", Fault("STOR", "drop"), "normal",
                  ExchangeFailure::TransferCutOff, LocalHighscores::MergedNotSent},
        FaultCase{"upload_no_reply", Fault("STOR", "silent"), "normal",
                  ExchangeFailure::TimedOut, LocalHighscores::MergedNotSent}),
    [](const ::testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.name); });

TEST(Exchange, WholeExchangeStoresTheListAndSendsTheResults) {
    FtpServerProcess server;
    server.putPub("master2.k3h", Bytes(records::EncodeCentralList(CentralList(24))));
    server.putPub("k3mn.rtf", "{\\rtf1 Release 24}");
    ASSERT_TRUE(server.start());
    Player player;
    // No faults and a list of release 24: the whole exchange must succeed and leave the highscores
    // merged and sent.
    const ExchangeRequest request = player.request(server.port());
    CurlFtpTransport transport;
    StepLog log;
    const ExchangeReport report = RunExchange(request, transport, log);

    ASSERT_TRUE(report.succeeded()) << FailureDescription(report.failure) << " / "
                                    << report.lastCommand.detail;
    EXPECT_EQ(report.highscores, LocalHighscores::MergedAndSent);
    EXPECT_EQ(ConsequenceTextId(report.highscores), 0);
    EXPECT_EQ(report.serverRelease, 24);
    EXPECT_EQ(report.listStamp, 44'999.25);
    EXPECT_TRUE(report.newsStored);
    EXPECT_EQ(player.file("k3info.rtf"), "{\\rtf1 Release 24}");
    // The upload name comes from uploadNumber 4711.
    EXPECT_EQ(report.uploadName, "4711.k3u");
    EXPECT_EQ(server.incomingFiles(), std::vector<std::string>{"4711.k3u"});
    const std::string up = ReadFile(server.root() / "incoming" / "4711.k3u");
    // A sent record must be exactly kUploadRecordSize bytes; the fault test relies on this when it
    // treats smaller files as not sent.
    ASSERT_EQ(up.size(), records::kUploadRecordSize);
    const auto record = records::DecodeUploadRecord(
        reinterpret_cast<const uint8_t*>(up.data()), up.size());
    ASSERT_TRUE(record.has_value());
    // The request's "anna" arrives as "ANNA".
    EXPECT_EQ(record->PlayerName.Text(), "ANNA");
    EXPECT_EQ(record->Entries[kConstructEasy].Score, 1500);
    // Entry 2's Extra field must hold the record's check value.
    EXPECT_EQ(record->Entries[2].Extra, records::UploadCheckValue(*record));

    const auto stored = LoadLocalHighscores(player.saveDir(), kNow);
    EXPECT_EQ(stored.status, records::RecordStatus::Ok);
    EXPECT_EQ(stored.tables.Table(records::kWorldBlock, kConstructEasy)[3].Name.Text(), "ANNA");
    EXPECT_EQ(stored.tables.Table(records::kLocalBlock, kConstructEasy)[0].Score, 1500);
    ASSERT_TRUE(report.storedFile.has_value());
    // The bytes the report returns must be exactly the K3.hsc now on disk.
    EXPECT_EQ(Bytes(*report.storedFile), player.file("K3.hsc"));
    EXPECT_FALSE(player.exists("down.tmp"));
    EXPECT_FALSE(player.exists("up.tmp"));

    // One login, the described order, and QUIT at the end.
    std::vector<std::string> commands;
    // rfind(verb, 0) == 0 is a prefix test: it keeps only lines that start with one of the verbs.
    for (const std::string& line : server.commands()) {
        for (const char* verb : {"USER", "CWD", "RETR", "STOR", "QUIT"}) {
            if (line.rfind(verb, 0) == 0) commands.push_back(line);
        }
    }
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "USER anonymous"), 1);
    EXPECT_EQ(commands.back(), "QUIT");
    // Gives a command's index, or commands.size() when it is missing, which sorts after every
    // command present.
    const auto at = [&](const std::string& line) {
        return std::find(commands.begin(), commands.end(), line) - commands.begin();
    };
    EXPECT_LT(at("CWD pub"), at("RETR master2.k3h"));
    EXPECT_LT(at("RETR master2.k3h"), at("RETR k3mn.rtf"));
    EXPECT_LT(at("RETR k3mn.rtf"), at("CWD incoming"));
    EXPECT_LT(at("CWD incoming"), at("STOR 4711.k3u"));
    EXPECT_GT(log.progressCalls, 0);
}

TEST(Exchange, NewsLargerThanTheCapIsRefusedAndTheExchangeGoesOn) {
    FtpServerProcess server;
    server.putPub("master2.k3h", Bytes(records::EncodeCentralList(CentralList(24))));
    // 4 << 20 is 4,194,304 bytes of text, far over the news cap.
    server.putPub("k3mn.rtf", "{\\rtf1 " + std::string(4 << 20, 'x') + "}");
    ASSERT_TRUE(server.start());
    Player player;
    WriteFile(player.saveDir() / "k3info.rtf", "{\\rtf1 oud}");
    CurlFtpTransport transport;
    StepLog log;
    const ExchangeReport report = RunExchange(player.request(server.port()), transport, log);
    EXPECT_TRUE(report.succeeded()) << FailureDescription(report.failure);
    EXPECT_TRUE(report.newsRefused);
    EXPECT_FALSE(report.newsStored);
    // The old news file is removed, not kept, when the new one is refused.
    EXPECT_FALSE(player.exists("k3info.rtf"));
    // A refused news text does not stop the upload.
    EXPECT_EQ(server.incomingFiles(), std::vector<std::string>{"4711.k3u"});
}

TEST(Exchange, CancelFromAnotherThreadEndsAStalledExchange) {
    FtpServerProcess server;
    server.putPub("master2.k3h", Bytes(records::EncodeCentralList(CentralList(24))));
    ASSERT_TRUE(server.start(Fault("RETR", "silent")));
    Player player;
    const std::string before = player.file("K3.hsc");
    ExchangeRequest request = player.request(server.port());
    // 600000 ms is ten minutes, so the stalled RETR can only end through Cancel.
    request.server.timeOutMs = 600'000;  // only the cancel can end it

    CurlFtpTransport transport;
    class CancelAtList : public StepLog {
      public:
        explicit CancelAtList(FtpTransport& transport) : transport_(transport) {}
        void StepStarted(ExchangeStep step) override {
            StepLog::StepStarted(step);
            // Cancel is called from another thread while RunExchange is blocked in the silent list
            // download.
            if (step == ExchangeStep::ListReceived) {
                canceller = std::thread([this] { transport_.Cancel(); });
            }
        }
        std::thread canceller;

      private:
        FtpTransport& transport_;
    } log(transport);
    const ExchangeReport report = RunExchange(request, transport, log);
    // Joined before the log is destroyed, because destroying a joinable std::thread calls
    // std::terminate.
    log.canceller.join();
    EXPECT_EQ(report.failure, ExchangeFailure::Cancelled);
    EXPECT_EQ(report.highscores, LocalHighscores::Unchanged);
    EXPECT_EQ(player.file("K3.hsc"), before);
}

}  // namespace
}  // namespace k3::exchange

namespace k3::exchange {
namespace {

// The category of BERT's second result in the two-result case.
constexpr int kClassicEasy = records::CategoryIndex(0, 3, 0);

// A replay that claims `entry` as its result (its inputs do not matter here).
records::Replay ReplayClaiming(const records::THighscoreEntry& entry) {
    records::Replay replay;
    replay.Claimed = {entry.Score, entry.PlayingSeconds, entry.LevelReached,
                      records::ReplayEnding::CreditsGone};
    // One input is enough: only the claimed result is compared with the entry being sent.
    replay.Inputs = {{3, records::ReplayInputKind::GiveBack, 0, 0}};
    return replay;
}

// Replays are sent before the record. The first replay takes the upload's name, a further one adds
// its category, and a replay whose claim differs from the sent entry is not sent.
TEST(Exchange, KeptReplaysGoFirstUnderTheUploadsNameAndOnlyWhenTheyClaimTheSentResult) {
    struct Case {
        const char* name;
        bool secondResult;        // BERT's 900 in CLASSIC EENVOUDIG as well
        int32_t claimedScore;     // of ANNA's kept replay (1500 is hers)
        std::vector<std::string> serverArguments;
        std::vector<std::string> incoming;  // sorted
        std::vector<std::string> storOrder;
        bool succeeded;
    };
    const std::vector<Case> cases = {
        {"one result with its replay", false, 1500, kNone, {"4711.k3r", "4711.k3u"},
         {"STOR 4711.k3r", "STOR 4711.k3u"}, true},
        {"two results: the second replay under its category", true, 1500, kNone,
         {"4711-c09.k3r", "4711.k3r", "4711.k3u"},
         {"STOR 4711.k3r", "STOR 4711-c09.k3r", "STOR 4711.k3u"}, true},
        {"a replay that claims another result stays home", false, 1499, kNone, {"4711.k3u"},
         {"STOR 4711.k3u"}, true},
        {"a refused replay sends no record", false, 1500, Fault("STOR 4711.k3r", "reply:553"), {},
         {"STOR 4711.k3r"}, false},
    };
    // Each case starts a fresh server and a fresh save folder, so uploads of one case cannot leak
    // into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FtpServerProcess server;
        server.putPub("master2.k3h", Bytes(records::EncodeCentralList(CentralList(24))));
        server.putPub("k3mn.rtf", "{\\rtf1 Release 24}");
        ASSERT_TRUE(server.start(c.serverArguments));
        Player player;
        records::THighscores tables;
        records::RecordStatus status = records::RecordStatus::Ok;
        // Loads with the clock fixed at kNow, so the entry read back matches the one the exchange
        // will load.
        records::LoadHighscores(player.saveDir(), tables, status, records::FixedDayClock(kNow));
        const records::THighscoreEntry anna = tables.Table(records::kLocalBlock, kConstructEasy)[0];
        records::Replay annas = ReplayClaiming(anna);
        // Changing only the claimed score decides whether the replay matches: 1500 equals ANNA's
        // score, 1499 does not.
        annas.Claimed.Score = c.claimedScore;
        ASSERT_TRUE(records::KeepReplay(player.saveDir(), kConstructEasy, anna, annas));
        if (c.secondResult) {
            records::THighscoreEntry bert = Entry("BERT", 900, 44'995.0);
            // -1 marks "no level" for a CLASSIC result.
            bert.LevelReached = -1;  // CLASSIC has no levels
            tables.Table(records::kLocalBlock, kClassicEasy)[0] = bert;
            // Saved before player.request runs, so the request's loaded tables already hold BERT's
            // 900.
            records::SaveHighscores(player.saveDir(), tables, status);
            ASSERT_TRUE(records::KeepReplay(player.saveDir(), kClassicEasy, bert, ReplayClaiming(bert)));
        }
        CurlFtpTransport transport;
        StepLog log;
        const ExchangeReport report = RunExchange(player.request(server.port()), transport, log);
        EXPECT_EQ(report.succeeded(), c.succeeded) << FailureDescription(report.failure);
        // A refused replay leaves the merged list stored but nothing sent, and stops before the
        // record is uploaded.
        if (!c.succeeded) {
            EXPECT_EQ(report.failure, ExchangeFailure::UploadRefused);
            EXPECT_EQ(report.highscores, LocalHighscores::MergedNotSent);
        }
        std::vector<std::string> incoming = server.incomingFiles();
        // Sorted because directory iteration order is unspecified; the STOR order is checked
        // separately from the command log.
        std::sort(incoming.begin(), incoming.end());
        EXPECT_EQ(incoming, c.incoming);
        std::vector<std::string> stors;
        for (const std::string& line : server.commands()) {
            if (line.rfind("STOR", 0) == 0) stors.push_back(line);
        }
        EXPECT_EQ(stors, c.storOrder);
        // The replay sent must be byte for byte the file kept in the save folder.
        if (c.succeeded && c.claimedScore == 1500) {
            EXPECT_EQ(ReadFile(server.root() / "incoming" / "4711.k3r"),
                      ReadFile(records::KeptReplayPath(player.saveDir(), kConstructEasy, anna)));
        }
    }
}

}  // namespace
}  // namespace k3::exchange
