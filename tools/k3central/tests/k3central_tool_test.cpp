// The k3central program as the operator runs it: its command line and exit status, the
// lock on a root, runs killed at any moment, files it may not read, the moderation
// commands, the order in which a list reaches the disk, and the watching service
// reacting to an arriving upload, a changed news text, an oversized upload and SIGTERM.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <fstream>
#include <random>
#include <regex>
#include <set>

#include "central/root_lock.h"
#include "central/tests/central_fixture.h"
#include "records/central_list.h"

namespace {

namespace fs = std::filesystem;
using namespace k3::records;
using k3::central::testing::MakeUpload;
using k3::central::testing::TempRoot;

// status is the exit code, or -1 when the process did not end through exit, for example when a
// signal killed it; output holds stdout and stderr interleaved.
struct ToolRun {
    int status = -1;
    std::string output;
};

// Runs k3central with `args`, stdout and stderr together.
ToolRun Central(const std::vector<std::string>& args) {
    // Each argument is put in single quotes so that one with spaces, such as "NOBODY ELSE" or a
    // category name, reaches the program as a single argument.
    std::string command = K3CENTRAL_TOOL;
    for (const std::string& a : args) command += " '" + a + "'";
    command += " 2>&1";
    ToolRun run;
    std::FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    // pclose gives a wait status; only a normal exit yields a code, anything else leaves -1.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Every wrong command line must end with 1, name its reason and show the usage. Zero is no valid
// --max-uploads and a negative --lock-wait is refused too.
TEST(K3CentralCommandLine, WrongCommandLinesAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{}, "no command given"},
        {{"publish", "--root", "/x"}, "unknown command 'publish'"},
        {{"merge"}, "merge needs at least one --root DIR"},
        {{"merge", "--root"}, "--root needs a value"},
        {{"merge", "--root", "/x", "--settle-seconds", "soon"}, "--settle-seconds wants a number, not 'soon'"},
        {{"merge", "--root", "/x", "--max-uploads", "0"}, "--max-uploads wants a number, not '0'"},
        {{"merge", "--root", "/x", "--max-uploads", "2.5"}, "--max-uploads wants a whole number"},
        {{"watch", "--root", "/x", "--frobnicate", "1"}, "unknown option '--frobnicate'"},
        {{"merge", "watch", "--root", "/x"}, "unexpected 'watch'"},
        {{"ban", "--root", "/x"}, "ban needs a NAME"},
        {{"remove", "--root", "/x"}, "remove needs --upload ID"},
        {{"remove", "--root", "/x", "--upload", "abc"}, "--upload wants a number"},
        {{"show", "--root", "/x", "--category", "CHESS"}, "--category wants 0..23 or a name"},
        {{"merge", "--root", "/x", "--lock-wait", "-1"}, "--lock-wait wants a number"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Central(c.args);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("usage: k3central merge"), std::string::npos);
    }
    // --help is no error: it exits 0.
    EXPECT_EQ(Central({"--help"}).status, 0);
}

// Exit statuses traced in turn: a missing root gives 2 because it cannot be opened for the lock, a
// directory without pub/ and incoming/ gives 2, a sound upload gives 0, a damaged list gives 2,
// and news that cannot be published gives 3.
TEST(K3CentralCommandLine, ExitStatusTellsWhatHappened) {
    TempRoot root;
    ToolRun run = Central({"merge", "--root", (root / "nowhere").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("nowhere: cannot be opened to lock it"), std::string::npos) << run.output;
    fs::create_directories(root / "bare");
    run = Central({"merge", "--root", (root / "bare").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("no pub/ and incoming/ folders"), std::string::npos) << run.output;

    root.Upload("1.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{3, 500}})));
    run = Central({"merge", "--root", root.path().string(), "--software-release", "24"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("1 accepted, 0 refused, 0 left for a later run; list 1 published"),
              std::string::npos) << run.output;

    // A 100-byte list of zeros stands where a list of 14424 bytes belongs; the merge refuses to
    // replace it and ends with 2.
    TempRoot::WriteBytes(root / "pub/master2.k3h", std::vector<uint8_t>(100, 0));
    run = Central({"merge", "--root", root.path().string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("is damaged (size 100 bytes, not 14424); refusing to replace it"),
              std::string::npos) << run.output;

    TempRoot fresh;
    // Because the status is 3 and not the merge's own status, the merge of this fresh root ended 0
    // and only the news failed.
    TempRoot::WriteBytes(fresh / "big.rtf", std::vector<uint8_t>(70'000, 'x'));
    run = Central({"merge", "--root", fresh.path().string(), "--news", (fresh / "big.rtf").string()});
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.output.find("news not published"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(fresh / "pub/k3mn.rtf"));
}

// Polls `done` for up to 20 s (the service reacts within about a second).
template <typename F>
bool Eventually(F done) {
    // 400 polls with 50 ms between them make up the 20 s; the last check after the final sleep
    // gives `done` one more chance.
    for (int i = 0; i < 400; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

// The watch runs in a child process, so the test can send it SIGHUP and SIGTERM and read its exit
// status.
TEST(K3CentralWatch, MergesArrivingUploadsRepublishesTheNewsAndEndsOnSigterm) {
    TempRoot root;
    TempRoot::WriteBytes(root / "news.rtf", {'{', '1', '}'});
    const std::string rootText = root.path().string();
    const std::string newsText = (root / "news.rtf").string();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child sends its stdout to watch.out and runs k3central; 127 marks an exec that failed.
    if (pid == 0) {
        std::freopen((root / "watch.out").c_str(), "w", stdout);
        execl(K3CENTRAL_TOOL, "k3central", "watch", "--root", rootText.c_str(), "--news",
              newsText.c_str(), "--settle-seconds", "0.2", (char*)nullptr);
        _exit(127);
    }
    const fs::path list = root / "pub/master2.k3h";
    // Unknown8 of the decoded list is used as the count of lists published so far: 1 for the
    // first, empty list, 2 after the upload, 3 after the ban. -1 means no list could be read yet.
    auto listCount = [&] {
        const auto bytes = TempRoot::ReadBytes(list);
        const auto decoded = DecodeCentralList(bytes.data(), bytes.size());
        return decoded ? decoded->Unknown8 : -1;
    };
    EXPECT_TRUE(Eventually([&] { return listCount() == 1; }));  // the first, empty list
    EXPECT_EQ(TempRoot::ReadBytes(root / "pub/k3mn.rtf"), (std::vector<uint8_t>{'{', '1', '}'}));

    // An upload arrives as an FTP server writes it: created, written, closed.
    TempRoot::WriteBytes(root / "incoming/777.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{3, 500}})));
    EXPECT_TRUE(Eventually([&] { return listCount() == 2; }));
    EXPECT_TRUE(Eventually([&] { return root.FilesBelow("archive").size() == 1; }));

    // Changing only the news source, with no upload, is enough for the watch to publish k3mn.rtf
    // again.
    TempRoot::WriteBytes(root / "news.rtf", {'{', '2', '}'});
    EXPECT_TRUE(Eventually([&] {
        return TempRoot::ReadBytes(root / "pub/k3mn.rtf") == std::vector<uint8_t>{'{', '2', '}'};
    }));

    const auto bytes = TempRoot::ReadBytes(list);
    const auto merged = DecodeCentralList(bytes.data(), bytes.size());
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->Tables[3][0].Entry.Name.Text(), "ANNA");

    // A ban while the watch holds the root is stored; SIGHUP has the watch publish it.
    const ToolRun ban = Central({"ban", "ANNA", "--root", rootText, "--lock-wait", "0.2"});
    EXPECT_EQ(ban.status, 0) << ban.output;
    EXPECT_EQ(listCount(), 2);
    kill(pid, SIGHUP);
    EXPECT_TRUE(Eventually([&] { return listCount() == 3; }));

    // SIGTERM ends the watch with exit 0, and the last list it wrote no longer shows ANNA's 500 at
    // the top of table 3.
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const auto after = TempRoot::ReadBytes(list);
    EXPECT_EQ(DecodeCentralList(after.data(), after.size())->Tables[3][0].Entry.Score, 0);
}


// Collects the "file" value from each log line; lines without it are skipped, and a log that
// cannot be opened yields an empty vector.
std::vector<std::string> LogFiles(const fs::path& log) {
    std::vector<std::string> files;
    std::ifstream in(log);
    const std::regex file("\"file\":\"([^\"]*)\"");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, file)) files.push_back(m[1]);
    }
    return files;
}

TEST(K3CentralLock, ASecondMergeWaitsItsTimeThenEndsWithoutTouchingAnything) {
    TempRoot root;
    root.Upload("1.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{3, 500}})));
    // The test process takes the lock with no wait, as a running watch would hold it.
    k3::central::RootLock holder;  // as a running watch holds it
    std::string message;
    ASSERT_EQ(holder.Acquire({root.path()}, 0, message), k3::central::RootLock::Outcome::Locked);

    const auto start = std::chrono::steady_clock::now();
    // The merge waits its full 0.5 s and then gives up with 4; incoming/, pub/ and the log are
    // left untouched.
    ToolRun run = Central({"merge", "--root", root.path().string(), "--lock-wait", "0.5"});
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(run.status, 4) << run.output;
    EXPECT_NE(run.output.find("another k3central (merge, watch or a moderation command) is working on this root; nothing was done"),
              std::string::npos) << run.output;
    EXPECT_EQ(root.FilesBelow("incoming"), (std::vector<std::string>{"1.k3u"}));
    EXPECT_TRUE(root.FilesBelow("pub").empty());
    EXPECT_FALSE(fs::exists(root / "k3central.log"));
    // A moderation act is stored all the same, for the holder to publish.
    run = Central({"ban", "X", "--root", root.path().string(), "--lock-wait", "0"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("the running k3central publishes the list at its next run"), std::string::npos)
        << run.output;
    EXPECT_TRUE(root.FilesBelow("pub").empty());

    // Released while the merge waits: it goes on.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        holder.Release();
    });
    run = Central({"merge", "--root", root.path().string(), "--lock-wait", "20"});
    release.join();
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(root.FilesBelow("incoming").empty());
}

// Runs killed at random moments never lose a verdict: every upload that left incoming/
// has its log line, the list is always whole, and the next run finishes the work.
TEST(K3CentralKill, EveryMovedUploadHasItsVerdictAndTheListIsNeverTorn) {
    // 3,000 uploads merged 400 per run need several runs, so kills land between runs as well as
    // inside them.
    constexpr int kUploads = 3'000;
    constexpr int kBatch = 400;
    auto fill = [](const TempRoot& root, int count) {
        for (int i = 0; i < count; ++i) {
            // Scores 100 + i make each upload's score unique; 700 names repeat, so players have
            // several uploads.
            auto record = MakeUpload("PLAYER " + std::to_string(i % 700), {{3, 100 + i}});
            // Every tenth upload, i % 10 == 9, has its Extra changed so that it is refused and
            // moved to rejected/.
            if (i % 10 == 9) record.Entries[2].Extra ^= 1;  // refused ones too
            TempRoot::WriteBytes(root / "incoming" / (std::to_string(i) + ".k3u"), EncodeUploadRecord(record));
        }
    };
    // How long one run of a batch takes here, so that the kills fall all over it.
    std::chrono::steady_clock::duration runTime;
    {
        TempRoot calibration;
        fill(calibration, kBatch);
        const auto start = std::chrono::steady_clock::now();
        Central({"merge", "--root", calibration.path().string(), "--settle-seconds", "0"});
        runTime = std::chrono::steady_clock::now() - start;
    }
    TempRoot root;
    fill(root, kUploads);
    const std::string rootText = root.path().string();
    const std::string batch = std::to_string(kBatch);
    // A fixed seed gives the same kill times on every run of the test.
    std::mt19937 random(11);
    for (int round = 0; round < 16; ++round) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            std::freopen("/dev/null", "w", stdout);
            execl(K3CENTRAL_TOOL, "k3central", "merge", "--root", rootText.c_str(), "--settle-seconds", "0",
                  "--max-uploads", batch.c_str(), (char*)nullptr);
            _exit(127);
        }
        // Each kill comes after 20% to just under 120% of a run's duration, so some runs are cut
        // early and some have already finished.
        std::this_thread::sleep_for(runTime * (0.2 + (random() % 1000) / 1000.0));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);

        // Every file found in archive/ or rejected/ must already have its log line; a moved upload
        // without one would be a lost verdict.
        std::vector<std::string> logged = LogFiles(root / "k3central.log");
        std::sort(logged.begin(), logged.end());
        for (const char* kind : {"archive", "rejected"}) {
            for (const std::string& moved : root.FilesBelow(kind))
                EXPECT_TRUE(std::binary_search(logged.begin(), logged.end(), moved))
                    << moved << " moved without its verdict in round " << round;
        }
        // A list that exists must be exactly kCentralListSize bytes, so a kill never leaves a
        // partly written list.
        if (fs::exists(root / "pub/master2.k3h")) {
            EXPECT_EQ(fs::file_size(root / "pub/master2.k3h"), kCentralListSize);
        }
    }
    // Up to 11 uninterrupted runs drain whatever the killed runs left in incoming/.
    ToolRun run = Central({"merge", "--root", rootText, "--settle-seconds", "0"});
    for (int i = 0; i < 10 && !root.FilesBelow("incoming").empty(); ++i)
        run = Central({"merge", "--root", rootText, "--settle-seconds", "0"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(root.FilesBelow("incoming").empty());
    // Every upload ends in exactly one of archive/ or rejected/, with none lost and none counted
    // twice.
    EXPECT_EQ(root.FilesBelow("archive").size() + root.FilesBelow("rejected").size(), size_t{kUploads});
    for (const auto& e : fs::directory_iterator(root / "pub"))
        EXPECT_NE(e.path().filename().string()[0], '.') << e.path();  // no temporary left
    const auto bytes = TempRoot::ReadBytes(root / "pub/master2.k3h");
    const auto list = DecodeCentralList(bytes.data(), bytes.size());
    ASSERT_TRUE(list);
    // The top score would be i = 2999 with 3099, but 2999 % 10 == 9 is refused; i = 2998 gives
    // 3098, which is 100 + kUploads - 2.
    EXPECT_EQ(list->Tables[3][0].Entry.Score, 100 + kUploads - 2);  // the best sound one
}

TEST(K3CentralUnusable, AnUploadTheServiceMayNotReadIsSetAsideAndReported) {
    TempRoot root;
    root.Upload("1.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{3, 500}})));
    root.Upload("2.k3u", EncodeUploadRecord(MakeUpload("BERT", {{3, 400}})));
    fs::permissions(root / "incoming/2.k3u", fs::perms::owner_read | fs::perms::owner_write);
    std::vector<std::string> args = {"merge", "--root", root.path().string()};
    std::string command;
    // As root, the file belongs to root with mode 0600 and the service runs as uid 65534, which
    // owns the folders and 1.k3u. Without root, the file's permission bits are cleared instead.
    if (geteuid() == 0) {
        // As vsftpd stores it: the FTP user's file, 0600; the service runs as another user.
        ASSERT_EQ(chown((root / "incoming/2.k3u").c_str(), 0, 0), 0);
        for (const fs::path& p : {root.path(), root / "incoming", root / "pub"})
            ASSERT_EQ(chown(p.c_str(), 65534, 65534), 0);
        ASSERT_EQ(chown((root / "incoming/1.k3u").c_str(), 65534, 65534), 0);
        command = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    } else {
        fs::permissions(root / "incoming/2.k3u", fs::perms::none);
    }
    command += K3CENTRAL_TOOL;
    for (const std::string& a : args) command += " '" + a + "'";
    command += " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[512];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    // Either way 2.k3u is counted as unusable and moved to rejected/; moving it needs write access
    // to the folders, not read access to the file.
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_NE(output.find("1 accepted, 0 refused, 1 unusable, 0 left"), std::string::npos) << output;
    EXPECT_NE(output.find("unusable: 2.k3u: not readable by the service"), std::string::npos) << output;
    EXPECT_TRUE(root.FilesBelow("incoming").empty());
    EXPECT_EQ(root.FilesBelow("rejected"), (std::vector<std::string>{"2.k3u"}));
}

TEST(K3CentralModeration, BanShowRemoveAndUnbanFromTheCommandLine) {
    TempRoot root;
    const std::string r = root.path().string();
    root.Upload("1.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{3, 500}})));
    // This name is uploaded as single-byte letters; show prints it in UTF-8, and ban accepts the
    // UTF-8 name typed in lower case.
    root.Upload("2.k3u", EncodeUploadRecord(MakeUpload("J\xC9R\xD4ME", {{3, 900}})));
    ASSERT_EQ(Central({"merge", "--root", r}).status, 0);
    // A category can be given by name in any case; show prints it in upper case, and this table is
    // empty.
    ToolRun run = Central({"show", "--root", r, "--category", "CONSTRUCT eenvoudig limit"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "CONSTRUCT EENVOUDIG LIMIT\n  (empty)\n");
    run = Central({"show", "--root", r, "--category", "3"});
    // The upload id printed after ANNA's rival's place is captured for the remove command below.
    const std::regex place("1\\. J\xC3\x89R\xC3\x94ME  900  [0-9: -]+  upload ([0-9]+)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.output, m, place)) << run.output;
    const std::string uploadId = m[1];

    run = Central({"ban", "j\xC3\xa9r\xC3\xb4me", "--reason", "cheating", "--root", r});  // typed in lower case
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("ban J\xC3\x89R\xC3\x94ME done; list 2 published"), std::string::npos) << run.output;
    EXPECT_NE(Central({"show", "--root", r}).output.find("1. ANNA  500"), std::string::npos);
    // An unban of a name that is not banned is refused with 1 while the list stays publishable.
    EXPECT_EQ(Central({"unban", "NOBODY ELSE", "--root", r}).status, 1);
    EXPECT_EQ(Central({"unban", "J\xC3\x89R\xC3\x94ME", "--root", r}).status, 0);
    run = Central({"remove", "--upload", uploadId, "--reason", "double account", "--root", r});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(Central({"show", "--root", r}).output.find("1. ANNA  500"), std::string::npos);
    // An upload id that is unknown is refused with 1 in the same way.
    EXPECT_EQ(Central({"remove", "--upload", "4711", "--root", r}).status, 1);
    EXPECT_EQ(Central({"rebuild", "--root", r}).status, 0);
    EXPECT_EQ(Central({"import-archive", "--root", r}).status, 0);
}

// The list's bytes reach the disk before it replaces the old one, and the rename reaches
// the disk before the run goes on to move uploads: watched with strace.
TEST(K3CentralDurability, TheListIsOnTheDiskBeforeItReplacesTheOldOneAndBeforeUploadsMove) {
    // The test is skipped where strace cannot run, rather than failing.
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "strace cannot trace here (not installed or ptrace not allowed)";
    TempRoot root;
    root.Upload("1.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{3, 500}})));
    const std::string trace = (root / "trace").string();
    const std::string command = "strace -f -qq -e trace=openat,fsync,fdatasync,rename,renameat,renameat2,close -o '" +
                                trace + "' " + K3CENTRAL_TOOL + " merge --root '" + root.path().string() +
                                "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(trace);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    auto find = [&](const std::regex& re, size_t from) {
        for (size_t i = from; i < lines.size(); ++i)
            if (std::regex_search(lines[i], re)) return i;
        return lines.size();
    };
    // The temporary list is a dot file in pub/ created with O_CREAT; its descriptor is taken from
    // the call's return value.
    const size_t open = find(std::regex("openat\\(.*pub/\\.master2\\.k3h\\.tmp-[0-9]+-[0-9]+\", .*O_CREAT.*= ([0-9]+)"), 0);
    ASSERT_LT(open, lines.size()) << "no temporary list created";
    std::smatch m;
    std::regex_search(lines[open], m, std::regex("= ([0-9]+)$"));
    const std::string fd = m[1];
    // Order checked: fsync of the temporary's descriptor, its rename onto master2.k3h, opening
    // pub/ as a directory, an fsync after that, and only then the renameat2 that moves
    // incoming/1.k3u.
    const size_t sync = find(std::regex("fsync\\(" + fd + "\\)"), open);
    const size_t rename = find(std::regex("rename.*\\.master2\\.k3h\\.tmp-.*pub/master2\\.k3h\""), open);
    const size_t folder = find(std::regex("openat\\(.*/pub\", O_RDONLY[A-Z_|]*O_DIRECTORY"), rename);
    const size_t folderSync = find(std::regex("fsync\\("), folder);
    const size_t move = find(std::regex("renameat2\\(.*incoming/1\\.k3u"), 0);
    EXPECT_LT(sync, rename);
    EXPECT_LT(rename, folderSync);
    EXPECT_LT(folderSync, move);
    EXPECT_LT(move, lines.size());
}

// Each upload's log line is handed to the system before the upload is renamed: a run
// killed between the two leaves the upload in incoming/, never moved without its verdict.
TEST(K3CentralDurability, EachVerdictIsWrittenBeforeItsUploadMoves) {
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "strace cannot trace here (not installed or ptrace not allowed)";
    TempRoot root;
    for (int i = 0; i < 40; ++i) {
        auto record = MakeUpload("PLAYER " + std::to_string(i), {{3, 100 + i}});
        // Every third upload (14 of the 40) is made to be refused, so verdicts of both kinds are
        // checked.
        if (i % 3 == 0) record.Entries[2].Extra ^= 1;
        root.Upload(std::to_string(1000 + i) + ".k3u", EncodeUploadRecord(record));
    }
    const std::string trace = (root / "trace").string();
    // -s 4096 keeps strace from cutting written strings short, so the file name in each log line
    // stays visible.
    const std::string command = "strace -f -qq -s 4096 -e trace=write,renameat2 -o '" + trace + "' " +
                                K3CENTRAL_TOOL + " merge --root '" + root.path().string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(trace);
    std::set<std::string> logged;
    size_t moves = 0;
    // strace prints the log's quotes escaped, which is why the pattern matches backslash-quote
    // pairs.
    const std::regex logWrite("write\\(.*\\\\\"file\\\\\":\\\\\"([0-9]+\\.k3u)");
    const std::regex move("renameat2\\(.*incoming/([0-9]+\\.k3u)\"");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, logWrite)) logged.insert(m[1]);
        if (std::regex_search(line, m, move)) {
            ++moves;
            // An upload's move counts only if a write naming it was seen earlier in the trace.
            EXPECT_TRUE(logged.count(m[1])) << m[1] << " moved before its verdict was written";
        }
    }
    // All 40 uploads are moved, accepted and refused alike.
    EXPECT_EQ(moves, 40u);
}

TEST(K3CentralWatch, AnUploadGrowingBeyondARecordIsRemovedAtOnce) {
    TempRoot root;
    const std::string rootText = root.path().string();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::freopen((root / "watch.out").c_str(), "w", stdout);
        // A settle time of 30 s keeps the merge from taking the file during the test, so removing
        // it can only come from its size.
        execl(K3CENTRAL_TOOL, "k3central", "watch", "--root", rootText.c_str(), "--settle-seconds", "30",
              (char*)nullptr);
        _exit(127);
    }
    EXPECT_TRUE(Eventually([&] { return fs::exists(root / "pub/master2.k3h"); }));
    {
        std::ofstream out(root / "incoming/flood.k3u", std::ios::binary);
        // 1,000 bytes still fit within a record and the file is kept; at 2,000 bytes it no longer
        // does and the watch deletes it.
        out << std::string(1'000, 'x') << std::flush;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(fs::exists(root / "incoming/flood.k3u"));  // within a record: kept
        out << std::string(1'000, 'x') << std::flush;
        EXPECT_TRUE(Eventually([&] { return !fs::exists(root / "incoming/flood.k3u"); }));
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    const auto out = TempRoot::ReadBytes(root / "watch.out");
    // The watch reports the size at which it removed the file, 2000 bytes.
    EXPECT_NE(std::string(out.begin(), out.end()).find("flood.k3u: removed at 2000 bytes"), std::string::npos);
}

}  // namespace
