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

TEST(ExceptionLog, DisplayErrorsGetTheDutchMessage) {
    EXPECT_EQ(ExceptionMessageFor("DirectDraw surface lost")
                  .rfind("U heeft DirectX 6.1 of hoger nodig!", 0),
              0u);
    EXPECT_EQ(ExceptionMessageFor("no DIRECTory").rfind("U heeft", 0), 0u);
    const std::string general = ExceptionMessageFor("cannot read picture");
    EXPECT_EQ(general.rfind("An error occured.", 0), 0u);
    EXPECT_NE(general.find("for the exact error message."), std::string::npos);
}

}  // namespace
}  // namespace k3::shell
