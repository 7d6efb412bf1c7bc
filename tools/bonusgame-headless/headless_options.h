// Command line of bonusgame-headless:
//   --dir DIR --ticks N [--script FILE] [--seed S] [--dump TICK:FILE.png]...
//   [--state FILE.json] | --help
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bonus::headless {

struct Options {
    std::string dir;
    std::uint64_t ticks = 0;
    std::string script;
    std::uint32_t seed = 1;
    std::map<std::uint64_t, std::vector<std::string>> dumps;  // tick -> PNG files
    std::string state;
    bool help = false;  // --help or -h: print the usage and do nothing else
};

// Parses the arguments after the program name. On a bad command line returns false
// with a one-line reason in *error. --help anywhere before a bad argument sets
// `help` and stops the parsing.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string* error);

// The usage text, with the syntax of the input script.
extern const char* const kUsage;

}  // namespace bonus::headless
