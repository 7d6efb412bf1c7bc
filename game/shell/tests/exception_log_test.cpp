#include "game/shell/exception_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace k3::shell {
namespace {

namespace fs = std::filesystem;

TEST(ExceptionLog, HeaderOnceThenRunningNumbersAcrossRuns) {
    const std::string dir =
        (fs::temp_directory_path() / ("k3shell-log-" + std::to_string(std::random_device{}())))
            .string();
    fs::create_directories(dir);
    EXPECT_EQ(AppendExceptionLog(dir, "2024-01-15 12:00:00", "first\nsecond line"), 1);
    EXPECT_EQ(AppendExceptionLog(dir, "2024-01-15 12:00:01", "again"), 2);
    std::ifstream in(dir + "/k3.log");
    std::stringstream text;
    text << in.rdbuf();
    const std::string log = text.str();
    EXPECT_EQ(log.find("KORVANE 3"), 0u);
    EXPECT_NE(log.find("Error #1  2024-01-15 12:00:00  first second line\n"), std::string::npos);
    EXPECT_NE(log.find("Error #2  2024-01-15 12:00:01  again\n"), std::string::npos);
    fs::remove_all(dir);
    EXPECT_EQ(AppendExceptionLog(dir + "/missing/folder", "t", "x"), 0);
}

// The running number goes on from any number a log holds, also one past the 32-bit
// range or with more digits than a number holds (it then stays at the largest).
TEST(ExceptionLog, RunningNumberReadsLargeNumbersSafely) {
    struct Case {
        std::string lastEntry;
        uint64_t next;
    };
    const Case cases[] = {
        {"Error #2147483647  t  m", 2147483648u},
        {"Error #41  t  m\nError #7  t  m", 42},
        {"Error #18446744073709551614  t  m", kMaxRunningNumber},
        {"Error #99999999999999999999  t  m", kMaxRunningNumber},
        {"Error #123456789012345678901234567890  t  m", kMaxRunningNumber},
        {"Error #-5  t  m", 1},
        {"Error #  t  m", 1},
    };
    for (const Case& c : cases) {
        const fs::path dir = fs::temp_directory_path() /
                             ("k3shell-log-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        std::ofstream(dir / "k3.log") << "header\n" << c.lastEntry << "\n";
        EXPECT_EQ(AppendExceptionLog(dir.string(), "t", "x"), c.next) << c.lastEntry;
        fs::remove_all(dir);
    }
}

TEST(ExceptionLog, DisplayErrorsGetTheDutchMessage) {
    const std::string log = ExceptionLogPath("/home/anna/.local/share/k3/");
    EXPECT_EQ(log, "/home/anna/.local/share/k3/k3.log");
    EXPECT_EQ(ExceptionMessageFor(DutchGameTexts(), "DirectDraw surface lost", log)
                  .rfind("U heeft DirectX 6.1 of hoger nodig!", 0),
              0u);
    EXPECT_EQ(ExceptionMessageFor(DutchGameTexts(), "no DIRECTory", log).rfind("U heeft", 0), 0u);
    for (const GameTexts* words : {&DutchGameTexts(), &EnglishGameTexts()}) {
        const std::string general = ExceptionMessageFor(*words, "cannot read picture", log);
        EXPECT_EQ(general.rfind("An error occ", 0), 0u);
        // The log is named where it is in this run, which is not always the program's
        // folder; the files of this system are "k3" and "k3.log" (letter case matters).
        EXPECT_NE(general.find("Read the file /home/anna/.local/share/k3/k3.log for the exact "
                               "error message."),
                  std::string::npos)
            << general;
        EXPECT_EQ(general.find("K3.LOG"), std::string::npos);
        EXPECT_EQ(general.find("KORVANE directory"), std::string::npos);
    }
}

}  // namespace
}  // namespace k3::shell
