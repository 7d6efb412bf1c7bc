// Command line of k3sim.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace k3::rules {

struct SimOptions {
    uint32_t Seed = 1;
    int32_t Variant = 1;     // CONSTRUCT
    int32_t Difficulty = 1;  // EENVOUDIG
    int32_t PlayMode = 1;    // normal
    int Moves = 1000;
    int ThinkTicks = 0;
    int BlunderPercent = 0;
    bool StoneAnimation = true;
    bool Quiet = false;  // summary only
};

// Parses the arguments after the program name. On failure returns nothing and puts a
// one-line reason into `error`.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string* error);

std::string SimUsage();

// Names used in the output: "CONSTRUCT", "MIDDEL", "LIMIT" ...
std::string VariantName(int32_t variant);
std::string DifficultyName(int32_t difficulty);
std::string PlayModeName(int32_t mode);

}  // namespace k3::rules
