#include "tools/bonusgame-headless/headless_options.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace bonus::headless {
namespace {

bool ParseUnsigned(const std::string& text, std::uint64_t max, std::uint64_t& value) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long parsed = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size() || parsed > max) return false;
    value = parsed;
    return true;
}

}  // namespace

const char* const kUsage =
    "usage: bonusgame-headless --dir DIR --ticks N [--script FILE] [--seed S]\n"
    "                          [--dump TICK:FILE.png]... [--state FILE.json]\n"
    "Runs the shooter on the null back end for N frames of 26 ms (virtual time)\n"
    "in the program folder DIR, feeding the scripted input; --dump writes the\n"
    "frame drawn at tick TICK (0 is the first) as PNG, --state the final values.\n";

bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string* error) {
    auto fail = [&](const std::string& reason) {
        if (error) *error = reason;
        return false;
    };
    bool have_ticks = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (i + 1 >= args.size()) return fail(flag + " needs a value");
        const std::string& value = args[++i];
        if (flag == "--dir") {
            options.dir = value;
        } else if (flag == "--ticks") {
            if (!ParseUnsigned(value, 100000000, options.ticks) || options.ticks == 0) {
                return fail("--ticks needs a whole number from 1 to 100000000: " + value);
            }
            have_ticks = true;
        } else if (flag == "--script") {
            options.script = value;
        } else if (flag == "--seed") {
            std::uint64_t seed = 0;
            if (!ParseUnsigned(value, std::numeric_limits<std::uint32_t>::max(), seed)) {
                return fail("--seed needs a whole number from 0 to 4294967295: " + value);
            }
            options.seed = static_cast<std::uint32_t>(seed);
        } else if (flag == "--dump") {
            const std::size_t colon = value.find(':');
            std::uint64_t tick = 0;
            if (colon == std::string::npos || colon + 1 >= value.size() ||
                !ParseUnsigned(value.substr(0, colon), std::numeric_limits<std::uint64_t>::max(),
                               tick)) {
                return fail("--dump needs TICK:FILE.png: " + value);
            }
            options.dumps[tick].push_back(value.substr(colon + 1));
        } else if (flag == "--state") {
            options.state = value;
        } else {
            return fail("unknown option " + flag);
        }
    }
    if (options.dir.empty()) return fail("--dir is missing");
    if (!have_ticks) return fail("--ticks is missing");
    return true;
}

}  // namespace bonus::headless
