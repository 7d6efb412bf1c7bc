/*
 * Tests for starting programs, opening addresses and finding the program's own folder. Starting a
 * program is checked through a helper named at build time, which writes every argument after the
 * first into the file that the first one names, one per line; a poll then reads that file back.
 * The other tests check only refusals and failures, which need no helper.
 */
#include "platform/process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/tests/test_files.h"

#ifndef K3_ARGV_WRITER
#error "K3_ARGV_WRITER must name the helper program"
#endif

namespace k3::platform {
namespace {

// Waits (up to 10 s) for the helper's output file and returns its lines.
std::vector<std::string> WaitForLines(const std::string& path) {
    // 1000 checks 10 ms apart; if the file never appears, the result is an empty list and the
    // comparison fails.
    for (int i = 0; i < 1000 && !std::filesystem::exists(path); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

TEST(StartProgramTest, PassesEachArgumentUnchangedWithoutAShell) {
    testing::ScratchDir dir;
    const std::string out = dir / "argv.txt";
    // The blanks, shell signs, quotes and empty string would be split, expanded or dropped if a
    // shell saw them.
    const std::vector<std::string> args = {
        out, "DAVLO", "/home/my games|k3/", "with blanks", "$HOME;`id`", "'quoted\"", ""};
    std::string error;
    ASSERT_TRUE(StartProgram(K3_ARGV_WRITER, args, &error)) << error;
    const std::vector<std::string> lines = WaitForLines(out);
    EXPECT_EQ(lines, std::vector<std::string>(args.begin() + 1, args.end()));
    // The started program is not left as our zombie child.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(StartProgramTest, MissingOrNonExecutableProgramFails) {
    testing::ScratchDir dir;
    testing::WriteBytes(dir / "plain.txt", {'x'});
    std::string error;
    EXPECT_FALSE(StartProgram(dir / "no-such-program", {}, &error));
    EXPECT_NE(error.find("no-such-program"), std::string::npos) << error;
    EXPECT_FALSE(StartProgram(dir / "plain.txt", {}, &error));
    EXPECT_FALSE(StartProgram(dir.path().string(), {}, &error));  // a folder
    EXPECT_FALSE(StartProgram("", {}, &error));
    EXPECT_FALSE(StartProgram("k3-no-such-program-in-path", {}, &error));
}

TEST(OpenUrlTest, RefusesAddressesThatAreNotWebMailOrFile) {
    std::string error;
    // Covers option-like text, other schemes, an empty string and a bare path; each reply must
    // contain "refusing".
    for (const char* bad : {"--help", "javascript:alert(1)", "ftp://x", "", "/etc/passwd"}) {
        EXPECT_FALSE(OpenUrl(bad, &error)) << bad;
        EXPECT_NE(error.find("refusing"), std::string::npos) << error;
    }
}

TEST(ProgramDirTest, IsTheFolderOfThisTestProgram) {
    const std::filesystem::path dir = ProgramDir();
    EXPECT_TRUE(dir.is_absolute());
    // platform_tests lies beside this test binary, so this holds only if ProgramDir names the
    // folder of the running program.
    EXPECT_TRUE(std::filesystem::exists(dir / "platform_tests")) << dir;
}

}  // namespace
}  // namespace k3::platform
