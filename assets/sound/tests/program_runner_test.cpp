/*
 * Runs real system programs through RunProgramCapturingOutput. The ran flag is true once a program
 * exits, whatever its status. It is false, with an error naming the cause, when the program cannot
 * start, outlasts its time limit in seconds, or none is given.
 */
#include "assets/sound/program_runner.h"

#include <gtest/gtest.h>

#include <string>

namespace k3::assets {
namespace {

std::string Text(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(ProgramRunnerTest, PassesArgumentsLiterallyAndCollectsTheOutput) {
    // printf reuses its format for each argument, so the unchanged spaces, semicolon and $HOME
    // show that nothing split or expanded them.
    const ProgramResult result =
        RunProgramCapturingOutput({"printf", "%s|", "a b; echo x", "$HOME"}, 10.0);
    ASSERT_TRUE(result.ran) << result.error;
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(Text(result.output), "a b; echo x|$HOME|") << "no shell sees the arguments";
}

TEST(ProgramRunnerTest, ReportsExitStatusMissingProgramsAndHangs) {
    const ProgramResult failing = RunProgramCapturingOutput({"false"}, 10.0);
    EXPECT_TRUE(failing.ran);
    EXPECT_EQ(failing.exitCode, 1);

    const ProgramResult missing = RunProgramCapturingOutput({"/nonexistent/program"}, 10.0);
    EXPECT_FALSE(missing.ran);
    EXPECT_NE(missing.error.find("/nonexistent/program"), std::string::npos) << missing.error;

    const ProgramResult hanging = RunProgramCapturingOutput({"sleep", "30"}, 0.2);
    EXPECT_FALSE(hanging.ran);
    EXPECT_NE(hanging.error.find("did not finish"), std::string::npos) << hanging.error;

    EXPECT_FALSE(RunProgramCapturingOutput({}, 1.0).ran);
}

}  // namespace
}  // namespace k3::assets
