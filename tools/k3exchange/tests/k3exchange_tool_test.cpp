// k3exchange on a program folder against a real FTP server: a complete exchange exits
// 0 and prints its steps; a failed one exits 1 and says what failed and what became of
// the local highscores; a wrong command line exits 2 and touches nothing.
#include "exchange/tests/ftp_server_process.h"
#include "records/central_list.h"
#include "records/highscores.h"
#include "records/tool_config.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace k3::tools {
namespace {

using exchange::test::FtpServerProcess;
using exchange::test::ReadFile;
using exchange::test::TempFolder;

// status stays -1 when popen fails or the tool does not end with a normal exit, so a crash never
// looks like one of the tool's exit codes.
struct ToolRun {
    int status = -1;
    std::string output;
};

// Runs the tool with `arguments` (already quoted for the shell), output and errors together.
// `environment` goes before the program ("env -u NAME").
ToolRun RunTool(const std::string& arguments, const std::string& environment = "") {
    ToolRun run;
    // The environment prefix comes first so "env -u NAME" applies to the tool; "2>&1" merges
    // stderr into the pipe, so the checks see lines meant for out and err alike.
    const std::string command =
        environment + " " + std::string(K3EXCHANGE_TOOL) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Builds the central list the test server hands out: ServerRelease 24, which the complete exchange
// expects to see printed as "server release: 24", and every place named "NOBODY".
std::string CentralListBytes() {
    records::TCentralList list;
    list.ServerRelease = 24;
    for (auto& table : list.Tables) {
        for (auto& place : table) place.Entry.Name.Assign("NOBODY");
    }
    const auto bytes = records::EncodeCentralList(list);
    return std::string(bytes.begin(), bytes.end());
}

// A temporary program folder whose DATA/SAVE holds a highscore file with one entry, at the first
// rank of the local block's category 0; every other entry is emptied.
class ProgramFolder {
  public:
    ProgramFolder() {
        std::filesystem::create_directories(saveDir());
        records::THighscores scores;
        // The same day value is given to the fixed clock when the complete exchange test loads the
        // file again.
        records::EmptyAllHighscores(scores, 45'000.0);
        scores.Table(records::kLocalBlock, 0)[0].Name.Assign("ANNA");
        scores.Table(records::kLocalBlock, 0)[0].Score = 1500;
        scores.Table(records::kLocalBlock, 0)[0].Date = 44'990.5;
        scores.Table(records::kLocalBlock, 0)[0].PlayingSeconds = 600;
        scores.Table(records::kLocalBlock, 0)[0].LevelReached = 3;
        records::RecordStatus status = records::RecordStatus::Ok;
        // The save status is not checked; the tests that follow read the folder as written here.
        records::SaveHighscores(saveDir(), scores, status);
    }
    std::string dir() const { return dir_.path().string(); }
    std::filesystem::path saveDir() const { return dir_.path() / "DATA" / "SAVE"; }

  private:
    TempFolder dir_;
};

TEST(K3ExchangeTool, CompleteExchangeExitsZeroAndPrintsItsSteps) {
    // The server offers the central list and the news file in its public folder before it starts.
    FtpServerProcess server;
    server.putPub("master2.k3h", CentralListBytes());
    server.putPub("k3mn.rtf", "{\\rtf1 news}");
    ASSERT_TRUE(server.start());
    ProgramFolder folder;
    const ToolRun run = RunTool("--program-dir " + folder.dir() + " --server ftp://127.0.0.1:" +
                            std::to_string(server.port()) +
                            " --name anna --email anna@example.org --upload-number 12 --release 23");
    EXPECT_EQ(run.status, 0) << run.output;
    for (const char* line : {"step: connect and log in", "step: receive the central list",
                             "step: receive the news", "step: change into incoming",
                             "sent: 12.k3u", "server release: 24", "outcome: exchange complete",
                             "results sent"}) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    }
    // --upload-number 12 names the uploaded file, and it is the only file that reaches incoming.
    EXPECT_EQ(server.incomingFiles(), std::vector<std::string>{"12.k3u"});
    records::THighscores stored;
    records::RecordStatus status = records::RecordStatus::Ok;
    records::LoadHighscores(folder.saveDir(), stored, status, records::FixedDayClock(45'000.0));
    EXPECT_EQ(status, records::RecordStatus::Ok);
    // The first worldwide place of category 0 now carries the local entry's name instead of the
    // central list's "NOBODY".
    EXPECT_EQ(stored.Table(records::kWorldBlock, 0)[0].Name.Text(), "ANNA");
    records::TToolConfig config;
    ASSERT_TRUE(records::LoadToolConfig(folder.saveDir(), config));
    // The name is stored as given on the command line, in lower case, not as it was uppercased in
    // the highscores.
    EXPECT_EQ(config.PlayerName.Text(), "anna");
    EXPECT_EQ(config.PlayerEMail.Text(), "anna@example.org");
}

TEST(K3ExchangeTool, FailedExchangeExitsOneWithItsReason) {
    FtpServerProcess server;
    server.putPub("master2.k3h", CentralListBytes());
    server.putPub("k3mn.rtf", "{\\rtf1 news}");
    // The fault option makes the server answer STOR with reply 553, so every step before the
    // upload succeeds.
    ASSERT_TRUE(server.start({"--fault", "STOR=reply:553"}));
    ProgramFolder folder;
    const ToolRun run = RunTool("--program-dir " + folder.dir() + " --server ftp://127.0.0.1:" +
                            std::to_string(server.port()) + " --name ANNA --timeout-ms 2000");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("outcome: the server refused the upload"), std::string::npos)
        << run.output;
    // Even with the upload refused, the worldwide list received earlier is kept in the local
    // highscores.
    EXPECT_NE(run.output.find("local highscores: worldwide list stored in the local highscores, "
                              "results not sent"),
              std::string::npos)
        << run.output;
}

TEST(K3ExchangeTool, WrongCommandLinesExitTwo) {
    ProgramFolder folder;
    const std::string before = ReadFile(folder.saveDir() / "K3.hsc");
    // In order: no arguments, no --program-dir, a server that is not ftp, a name containing '&',
    // no name, a timeout that is not a number, and a folder that does not exist.
    const std::string cases[] = {
        "",
        "--server ftp://127.0.0.1:21 --name ANNA",
        "--program-dir " + folder.dir() + " --server http://x.example --name ANNA",
        "--program-dir " + folder.dir() + " --server ftp://127.0.0.1:21 --name 'A&B'",
        "--program-dir " + folder.dir() + " --server ftp://127.0.0.1:21",
        "--program-dir " + folder.dir() + " --server ftp://127.0.0.1:21 --name A --timeout-ms x",
        "--program-dir " + folder.dir() + "/none --server ftp://127.0.0.1:21 --name A",
    };
    for (const std::string& arguments : cases) {
        // Removing K3_EXCHANGE_SERVER keeps the environment from supplying a server that the case
        // leaves out.
        const ToolRun run = RunTool(arguments, "env -u K3_EXCHANGE_SERVER");
        EXPECT_EQ(run.status, 2) << arguments << "\n" << run.output;
        EXPECT_NE(run.output.find("k3exchange: "), std::string::npos) << run.output;
    }
    // None of the wrong command lines changed K3.hsc by a single byte.
    EXPECT_EQ(ReadFile(folder.saveDir() / "K3.hsc"), before);
}

}  // namespace
}  // namespace k3::tools
