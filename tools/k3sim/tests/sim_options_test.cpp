/*
 * Checks ParseSimOptions on codes given by number or by exact upper-case name, on malformed input
 * that must be refused with a reason, and on numeric upper bounds and the two switches.
 */
#include "tools/k3sim/sim_options.h"

#include <gtest/gtest.h>

namespace k3::rules {
namespace {

// An empty argument list keeps the defaults 1, 1, 1; names and numbers map to the same 1-based
// codes, for example CLEAR to 3.
TEST(SimOptions, CodesByNumberOrUpperCaseName) {
    struct Case {
        std::vector<std::string> args;
        int32_t variant, difficulty, mode;
    };
    const Case cases[] = {
        {{}, 1, 1, 1},
        {{"--variant", "CLEAR", "--difficulty", "MOEILIJK", "--mode", "LIMIT"}, 3, 3, 2},
        {{"--variant", "4", "--difficulty", "2", "--mode", "1"}, 4, 2, 1},
        {{"--variant", "CONTINUE", "--mode", "NORMAL"}, 2, 1, 1},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto options = ParseSimOptions(c.args, &error);
        ASSERT_TRUE(options.has_value()) << error;
        EXPECT_EQ(options->Variant, c.variant);
        EXPECT_EQ(options->Difficulty, c.difficulty);
        EXPECT_EQ(options->PlayMode, c.mode);
    }
}

// Covers out-of-range codes, wrong case, negative and exponent numbers, a seed one past the
// uint32_t maximum, a missing value, and words that are not options.
TEST(SimOptions, RejectsOddArgumentsWithAReason) {
    const std::vector<std::vector<std::string>> bad = {
        {"--variant", "0"},
        {"--variant", "Clear"},
        {"--difficulty", "4"},
        {"--mode", "LIMITED"},
        {"--moves", "-3"},
        {"--moves", "10e3"},
        {"--seed", "4294967296"},
        {"--think"},
        {"--blunder", "x"},
        {"-v"},
        {"CONSTRUCT"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(ParseSimOptions(args, &error).has_value()) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

// Upper bounds are inclusive: the largest seed and a blunder rate of 100 are both accepted.
TEST(SimOptions, NumbersAndSwitches) {
    std::string error;
    const auto options = ParseSimOptions({"--seed", "4294967295", "--moves", "7", "--think", "30",
                                          "--blunder", "100", "--no-animation", "--quiet"},
                                         &error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(options->Seed, 4294967295u);
    EXPECT_EQ(options->Moves, 7);
    EXPECT_EQ(options->ThinkTicks, 30);
    EXPECT_EQ(options->BlunderPercent, 100);
    EXPECT_FALSE(options->StoneAnimation);
    EXPECT_TRUE(options->Quiet);
}

}  // namespace
}  // namespace k3::rules
