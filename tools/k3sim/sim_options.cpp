/*
 * Parses k3sim's command line into SimOptions and turns the numeric variant, difficulty and mode
 * codes back into names. Three name arrays serve both directions, because a code is the 1-based
 * position of its name. ParseSimOptions walks the arguments once, taking the two switches alone
 * and every other option with the following word as its value. It stops at the first error with a
 * one-line reason. Options not given keep their defaults, and a repeated option keeps its last
 * value.
 */
#include "tools/k3sim/sim_options.h"

#include <array>
#include <charconv>

#include "game/rules/game_state.h"

namespace k3::rules {
namespace {

constexpr std::array<const char*, 4> kVariantNames = {"CONSTRUCT", "CONTINUE", "CLEAR", "CLASSIC"};
constexpr std::array<const char*, 3> kDifficultyNames = {"EENVOUDIG", "MIDDEL", "MOEILIJK"};
constexpr std::array<const char*, 2> kModeNames = {"NORMAL", "LIMIT"};

// Accepts only a whole base-10 integer within [low, high]. from_chars rejects leading spaces or
// '+', and the end-pointer check rejects trailing text, so "10e3" fails at 'e'. A number too large
// for long long also fails, and on any failure *value is left untouched.
bool ParseInteger(const std::string& text, long long low, long long high, long long* value) {
    if (text.empty()) return false;
    long long parsed = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, parsed);
    if (result.ec != std::errc() || result.ptr != end) return false;
    if (parsed < low || parsed > high) return false;
    *value = parsed;
    return true;
}

// A code given by number (1..names) or by its upper-case name.
template <size_t N>
bool ParseCode(const std::string& text, const std::array<const char*, N>& names, int32_t* code) {
    // The exact name is tried first, then a number from 1 to N, so "2" and "CONTINUE" both give 2;
    // "Clear" fails both tests.
    for (size_t i = 0; i < N; ++i) {
        if (text == names[i]) {
            *code = static_cast<int32_t>(i + 1);
            return true;
        }
    }
    long long value = 0;
    if (!ParseInteger(text, 1, static_cast<long long>(N), &value)) return false;
    *code = static_cast<int32_t>(value);
    return true;
}

// A code outside 1..N gives "?" instead of indexing past the array.
template <size_t N>
std::string CodeName(int32_t code, const std::array<const char*, N>& names) {
    if (code < 1 || code > static_cast<int32_t>(N)) return "?";
    return names[code - 1];
}

}  // namespace

std::string VariantName(int32_t variant) {
    return CodeName(variant, kVariantNames);
}
std::string DifficultyName(int32_t difficulty) {
    return CodeName(difficulty, kDifficultyNames);
}
std::string PlayModeName(int32_t mode) {
    return CodeName(mode, kModeNames);
}

std::string SimUsage() {
    return "usage: k3sim [--seed S] [--variant V] [--difficulty D] [--mode M] [--moves N]\n"
           "             [--think TICKS] [--blunder PERCENT] [--no-animation] [--quiet]\n"
           "  V: 1..4 or CONSTRUCT, CONTINUE, CLEAR, CLASSIC\n"
           "  D: 1..3 or EENVOUDIG, MIDDEL, MOEILIJK\n"
           "  M: 1..2 or NORMAL, LIMIT\n"
           "  S: 0..4294967295; N: 1..10000000 moves; TICKS: 0..100000 frame ticks of\n"
           "  thinking before each move; PERCENT: 0..100 of moves that click a wrong field\n";
}

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args,
                                          std::string* error) {
    SimOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--no-animation") {
            options.StoneAnimation = false;
            continue;
        }
        if (name == "--quiet") {
            options.Quiet = true;
            continue;
        }
        // Any other word, including a bare value like "CONSTRUCT" or a short form like "-v", is
        // rejected as unknown.
        const bool takesValue = name == "--seed" || name == "--variant" || name == "--difficulty" ||
                                name == "--mode" || name == "--moves" || name == "--think" ||
                                name == "--blunder";
        if (!takesValue) {
            *error = "unknown argument '" + name + "'";
            return std::nullopt;
        }
        // An option in last place with no value is refused rather than read past the end of
        // `args`.
        if (i + 1 >= args.size()) {
            *error = name + " needs a value";
            return std::nullopt;
        }
        // The increment consumes the value, so the loop resumes at the next option name.
        const std::string& value = args[++i];
        long long number = 0;
        bool ok = true;
        if (name == "--seed") {
            // The range is exactly that of uint32_t, so an accepted seed survives the cast;
            // 4294967296 is refused.
            ok = ParseInteger(value, 0, 4294967295LL, &number);
            options.Seed = static_cast<uint32_t>(number);
        } else if (name == "--variant") {
            ok = ParseCode(value, kVariantNames, &options.Variant);
        } else if (name == "--difficulty") {
            ok = ParseCode(value, kDifficultyNames, &options.Difficulty);
        } else if (name == "--mode") {
            ok = ParseCode(value, kModeNames, &options.PlayMode);
        } else if (name == "--moves") {
            ok = ParseInteger(value, 1, 10000000, &number);
            options.Moves = static_cast<int>(number);
        } else if (name == "--think") {
            ok = ParseInteger(value, 0, 100000, &number);
            options.ThinkTicks = static_cast<int>(number);
        } else {
            ok = ParseInteger(value, 0, 100, &number);
            options.BlunderPercent = static_cast<int>(number);
        }
        if (!ok) {
            *error = "bad value '" + value + "' for " + name;
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace k3::rules
