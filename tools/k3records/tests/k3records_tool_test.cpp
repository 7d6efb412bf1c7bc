// Runs the k3records program as a user would: on written fixtures, a missing file,
// random bytes and folders for the start-up/close cycle.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "records/highscores.h"
#include "records/saved_games.h"
#include "records/tests/fixture_bytes.h"
#include "shared/testing/temp_folder.h"

namespace k3::records {

using k3::test_support::TempFolder;
namespace {

using nlohmann::json;
// Fixed current time, passed as a day count with --now, so that dates the tool writes are
// predictable; the tests expect 45500.5 back.
constexpr const char* kNow = "45500.5";

// Outcome of one run of the program, with standard output and standard error captured whole.
struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    // nlohmann::json::parse throws if the tool printed nothing or text that is not JSON, which
    // fails the calling test.
    json Json() const { return json::parse(out); }
};

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ToolTest : public ::testing::Test {
  protected:
    TempFolder dir;

    // Runs the program through the shell with each argument in single quotes and sends both output
    // streams to files in the temporary folder. It then reads and deletes those files, so a later
    // run in the same folder starts clean.
    ToolRun RunTool(const std::vector<std::string>& args) {
        std::string command = std::string("'") + K3RECORDS_TOOL + "'";
        for (const std::string& a : args) command += " '" + a + "'";
        const auto out = dir.path() / ".out";
        const auto err = dir.path() / ".err";
        command += " >'" + out.string() + "' 2>'" + err.string() + "'";
        ToolRun run;
        const int raw = std::system(command.c_str());
        // std::system returns a wait status. A normal exit gives its code, and a death by signal
        // becomes 128 plus the signal number, so a crash never reads as exit code 0.
        run.exitCode = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        run.out = Slurp(out);
        run.err = Slurp(err);
        std::filesystem::remove(out);
        std::filesystem::remove(err);
        return run;
    }

    // Writes the bytes under `name` in the temporary folder and returns the full path, ready to
    // pass as an argument.
    std::string Put(const std::string& name, const std::vector<uint8_t>& bytes) {
        dir.Write(name, bytes);
        return (dir.path() / name).string();
    }
};

// A single byte 0xDC in a stored name must come out as the two UTF-8 bytes C3 9C, while score,
// date and counters pass through unchanged.
TEST_F(ToolTest, ShowsAHighscoreFileWithNamesAsUtf8) {
    auto file = fixture::HscFixture(kHighscoreChecksumKey);
    fixture::PutEntry(file, fixture::HscOffset(0, 0, 0, 0, 0),
                      {"M\xDCLLER", 999999, 45001.5, 321, 7, 2});
    // Sealing after the edit keeps the checksum valid, so the expected status is 0.
    fixture::SealHsc(file, kHighscoreChecksumKey);
    const ToolRun run = RunTool({"show", "--now", kNow, Put("K3.hsc", file.data)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json j = run.Json();
    EXPECT_EQ(j["kind"], "highscores");
    EXPECT_EQ(j["layout"], "current");
    EXPECT_EQ(j["status"], 0);
    const json& first = j["blocks"][0]["tables"][0]["entries"][0];
    EXPECT_EQ(first["name"], "M\xC3\x9CLLER");
    EXPECT_EQ(first["score"], 999999);
    EXPECT_EQ(first["date"], 45001.5);
    EXPECT_EQ(first["playing_seconds"], 321);
    EXPECT_EQ(first["level_reached"], 7);
    EXPECT_EQ(first["save_count"], 2);
    EXPECT_EQ(j["blocks"][1]["tables"][23]["name"], "CLASSIC MOEILIJK LIMIT");
    EXPECT_EQ(j["blocks"][1]["tables"][23]["entries"].size(), 10u);
}

TEST_F(ToolTest, ShowRunsTheProgramsChecksOnARecognisedFile) {
    auto file = fixture::HscFixture(kHighscoreChecksumKey);
    // Writing into block 1 after the fixture was sealed breaks its checksum. The tool must report
    // status 1 and show that block as the program would rebuild it, with "NOBODY" entries dated at
    // kNow.
    file.I32(fixture::HscOffset(1, 0, 0, 0, 0) + 28, 5);  // checksum no longer matches
    const ToolRun run = RunTool({"show", "--now", kNow, Put("scores.bin", file.data)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json j = run.Json();
    EXPECT_EQ(j["status"], 1);
    EXPECT_EQ(j["blocks"][1]["tables"][0]["entries"][0]["name"], "NOBODY");
    EXPECT_EQ(j["blocks"][1]["tables"][0]["entries"][0]["date"], 45500.5);
}

TEST_F(ToolTest, RecognisesEveryKindBySizeAndMagic) {
    // Each fixture carries its kind's magic and size. The earlier highscore layout and the central
    // list share "K3H01" and differ only in size, and the tool configuration has no magic, only
    // its 212 bytes.
    fixture::Bytes earlier(15852);
    earlier.Magic(0, "K3H01");
    fixture::SealEarlierHsc(earlier, kHighscoreChecksumKey);
    fixture::Bytes sav(33772);
    sav.Magic(0, "K3L01");
    sav.I32(20, 8);
    fixture::SealSav(sav, kSavedGamesChecksumKey);
    fixture::Bytes cfg(92);
    cfg.Magic(0, "K3K01");
    cfg.I32(56, 0);  // Track 0 is clamped to 1
    fixture::Bytes tool(212);
    tool.Text(8, "ANNA");
    fixture::Bytes central(14424);
    central.Magic(0, "K3H01");
    central.I32(12, 31);
    fixture::Bytes upload(1024);
    upload.Magic(0, "K3U02");
    upload.I32(8, 23);
    struct Case {
        const char* name;
        const fixture::Bytes* bytes;
        const char* kind;
        const char* key;
        json value;
    };
    const Case cases[] = {
        {"old.hsc", &earlier, "highscores", "layout", "earlier"},
        {"K3.sav", &sav, "saved-games", "program_runs", 8},
        {"K3.cfg", &cfg, "settings", "Track", 1},
        {"K3Tool.cfg", &tool, "tool-config", "PlayerName", "ANNA"},
        {"down.tmp", &central, "central-list", "ServerRelease", 31},
        {"up.tmp", &upload, "upload", "ReleaseNumber", 23},
    };
    // For each case, status 0 plus one field proves the record was read, for example Track 0
    // coming back clamped to 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = RunTool({"show", Put(c.name, c.bytes->data)});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const json j = run.Json();
        EXPECT_EQ(j["kind"], c.kind);
        EXPECT_EQ(j["status"], 0);
        EXPECT_EQ(j[c.key], c.value);
    }
}

TEST_F(ToolTest, MissingFilesRandomBytesAndBadCommandsFailClearly) {
    // A fixed seed gives the same noise on every run.
    std::mt19937 random(5);
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    std::vector<uint8_t> noise(24972);
    for (auto& b : noise) b = static_cast<uint8_t>(random());
    noise[0] = 0;  // no magic
    // A 3000-byte file that starts like a saved-game file; the refusal must name the full size
    // 33772.
    std::vector<uint8_t> cutSave(3000, 0);
    cutSave[0] = 5;
    std::copy_n("K3L01", 5, cutSave.begin() + 1);
    // Exit code 1 marks a bad command line and 2 a file problem. For "no command" the expected
    // text is empty, which matches any error output.
    const Case cases[] = {
        {"missing file", {"show", (dir.path() / "K3.hsc").string()}, 2, "no such file"},
        {"random bytes", {"show", Put("noise", noise)}, 2, "not a record file"},
        {"cut saved-game file", {"show", Put("cut", cutSave)}, 2, "33772"},
        {"a folder", {"show", dir.path().string()}, 2, "not a regular file"},
        {"unknown kind", {"show", "--as", "pictures", "x"}, 1, "unknown kind"},
        {"bad date", {"cycle", "--now", "soon", "x"}, 1, "--now"},
        {"no command", {}, 1, ""},
        {"unknown command", {"erase", "x"}, 1, "unknown command"},
        {"cycle on a file", {"cycle", Put("plain", {1})}, 2, "not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

// With --as, recognition is skipped and the bytes are loaded as the program would load them,
// whatever their size, so every run must exit with 0.
TEST_F(ToolTest, ForcedKindLoadsAnythingAsTheProgramWould) {
    std::mt19937 random(11);
    // The sizes cover an empty file, one shorter than a magic, and sizes equal to the record sizes
    // used elsewhere in these tests.
    for (size_t size : {size_t{0}, size_t{7}, size_t{15852}, size_t{24972}, size_t{40000}}) {
        std::vector<uint8_t> noise(size);
        for (auto& b : noise) b = static_cast<uint8_t>(random());
        const std::string path = Put("noise", noise);
        for (const char* kind : {"highscores", "saved-games", "settings", "tool-config"}) {
            SCOPED_TRACE(std::string(kind) + " " + std::to_string(size));
            const ToolRun run = RunTool({"show", "--as", kind, "--now", kNow, path});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            // Random bytes fail every check; the tool configuration has none but its size.
            const bool readWhole = kind == std::string("tool-config") && size >= 212;
            EXPECT_EQ(run.Json()["status"], readWhole ? 0 : 1);
        }
    }
}

// Three cycles in one folder: first with no files, then with the files the first cycle wrote, then
// with a damaged highscore file.
TEST_F(ToolTest, CycleCountsRunsAndWritesBothFiles) {
    const std::string folder = dir.path().string();
    ToolRun first = RunTool({"cycle", "--now", kNow, folder});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.Json()["highscores_load_status"], 0);   // missing: status left at 0
    EXPECT_EQ(first.Json()["saved_games_load_status"], 1);  // missing: made afresh
    EXPECT_EQ(first.Json()["program_runs"], 2);
    EXPECT_EQ(dir.Read("K3.hsc").size(), 24972u);
    EXPECT_EQ(dir.Read("K3.sav").size(), 33772u);

    ToolRun second = RunTool({"cycle", folder});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.Json()["highscores_load_status"], 0);
    EXPECT_EQ(second.Json()["saved_games_load_status"], 0);
    EXPECT_EQ(second.Json()["program_runs"], 3);
    fixture::Bytes sav(0);
    sav.data = dir.Read("K3.sav");
    // The run count stored in the saved-game file at offset 20 matches the reported program_runs.
    EXPECT_EQ(sav.I32At(20), 3);
    EXPECT_EQ(sav.F64At(12), 45500.5);  // creation date kept from the first cycle

    // The right size but filled with 0x33, so the checksum fails and load status is 1, while the
    // run count kept in the saved-game file still rises.
    dir.Write("K3.hsc", std::vector<uint8_t>(24972, 0x33));
    ToolRun broken = RunTool({"cycle", folder});
    ASSERT_EQ(broken.exitCode, 0) << broken.err;
    EXPECT_EQ(broken.Json()["highscores_load_status"], 1);
    EXPECT_EQ(broken.Json()["program_runs"], 4);
}

TEST_F(ToolTest, CycleReportsAFileThatCannotBeWritten) {
    // A folder where K3.sav should be makes only that write fail: the exit code is 3 and the save
    // status 2, while the highscore save still reports 0.
    std::filesystem::create_directory(dir.path() / "K3.sav");  // a folder in the file's place
    const ToolRun run = RunTool({"cycle", "--now", kNow, dir.path().string()});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.Json()["saved_games_load_status"], 1);
    EXPECT_EQ(run.Json()["saved_games_save_status"], 2);
    EXPECT_EQ(run.Json()["highscores_save_status"], 0);
    EXPECT_NE(run.err.find("could not be written"), std::string::npos);
}

}  // namespace
}  // namespace k3::records
