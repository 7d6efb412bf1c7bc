// The k3central program as the operator runs it: its command line and exit status, and
// the watching service reacting to an arriving upload, a changed news text and SIGTERM.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "central/tests/central_fixture.h"
#include "records/central_list.h"

namespace {

namespace fs = std::filesystem;
using namespace k3::records;
using k3::central::testing::MakeUpload;
using k3::central::testing::TempRoot;

struct ToolRun {
    int status = -1;
    std::string output;
};

// Runs k3central with `args`, stdout and stderr together.
ToolRun Central(const std::vector<std::string>& args) {
    std::string command = K3CENTRAL_TOOL;
    for (const std::string& a : args) command += " '" + a + "'";
    command += " 2>&1";
    ToolRun run;
    std::FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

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
    };
    for (const Case& c : cases) {
        const ToolRun run = Central(c.args);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("usage: k3central merge"), std::string::npos);
    }
    EXPECT_EQ(Central({"--help"}).status, 0);
}

TEST(K3CentralCommandLine, ExitStatusTellsWhatHappened) {
    TempRoot root;
    ToolRun run = Central({"merge", "--root", (root / "nowhere").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("no pub/ and incoming/ folders"), std::string::npos) << run.output;

    root.Upload("1.k3u", EncodeUploadRecord(MakeUpload("ANNA", {{3, 500}})));
    run = Central({"merge", "--root", root.path().string(), "--software-release", "24"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("1 accepted, 0 refused, 0 left for a later run; list 1 published"),
              std::string::npos) << run.output;

    TempRoot::WriteBytes(root / "pub/master2.k3h", std::vector<uint8_t>(100, 0));
    run = Central({"merge", "--root", root.path().string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("is damaged (size 100 bytes, not 14424); refusing to replace it"),
              std::string::npos) << run.output;

    TempRoot fresh;
    TempRoot::WriteBytes(fresh / "big.rtf", std::vector<uint8_t>(70'000, 'x'));
    run = Central({"merge", "--root", fresh.path().string(), "--news", (fresh / "big.rtf").string()});
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.output.find("news not published"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(fresh / "pub/k3mn.rtf"));
}

// Polls `done` for up to 20 s (the service reacts within about a second).
template <typename F>
bool Eventually(F done) {
    for (int i = 0; i < 400; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

TEST(K3CentralWatch, MergesArrivingUploadsRepublishesTheNewsAndEndsOnSigterm) {
    TempRoot root;
    TempRoot::WriteBytes(root / "news.rtf", {'{', '1', '}'});
    const std::string rootText = root.path().string();
    const std::string newsText = (root / "news.rtf").string();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::freopen((root / "watch.out").c_str(), "w", stdout);
        execl(K3CENTRAL_TOOL, "k3central", "watch", "--root", rootText.c_str(), "--news",
              newsText.c_str(), "--settle-seconds", "0.2", (char*)nullptr);
        _exit(127);
    }
    const fs::path list = root / "pub/master2.k3h";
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

    TempRoot::WriteBytes(root / "news.rtf", {'{', '2', '}'});
    EXPECT_TRUE(Eventually([&] {
        return TempRoot::ReadBytes(root / "pub/k3mn.rtf") == std::vector<uint8_t>{'{', '2', '}'};
    }));

    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const auto bytes = TempRoot::ReadBytes(list);
    const auto merged = DecodeCentralList(bytes.data(), bytes.size());
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->Tables[3][0].Entry.Name.Text(), "ANNA");
}

}  // namespace
