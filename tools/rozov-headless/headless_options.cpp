/*
 * Turns the tool's argument list into HeadlessOptions and supplies the usage text that is printed
 * for help or after an error. ParseHeadlessOptions reads the arguments from left to right. It
 * stops at the first bad one, sets an Error message and leaves Ok false. Numbers go through
 * ParseUnsigned, which accepts only plain decimal digits up to a maximum that the caller gives.
 * Everything after a bare "--" is kept as it is, as the game's words.
 */
#include "tools/rozov-headless/headless_options.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace k3::program::headless {
namespace {

// Accepts only 1 to 19 ASCII digits, so signs, spaces and hex are rejected. Nineteen nines is
// below 2^64, so strtoull cannot overflow here. The result is then checked against max, and *value
// is written only on success. For example, "-3" fails the digit check, while "99999999999" passes
// it but fails the max check for a seed.
bool ParseUnsigned(const std::string& text, uint64_t max, uint64_t* value) {
    if (text.empty() || text.size() > 19) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    const unsigned long long parsed = std::strtoull(text.c_str(), nullptr, 10);
    if (parsed > max) return false;
    *value = parsed;
    return true;
}

}  // namespace

std::string HeadlessUsage() {
    return "usage: rozov-headless [--program-dir DIR] [--ticks N] [--script FILE] [--seed S]\n"
           "                      [--dump TICK:FILE.png|FILE.json]... [--state FILE.json] "
           "[--every-tick]\n"
           "                      [-- WORD...]\n"
           "--every-tick: run every frame tick, also those the game would sleep through\n"
           "script lines: <tick> <event>, events of tick N arrive before frame tick N:\n"
           "  move X Y | down left|right | up left|right | key NAME | keyup NAME |\n"
           "  char C | activate | deactivate | quit\n"
           "  NAME: ESCAPE, RETURN, SPACE, BACKSPACE, F1..F12, A..Z, 0..9, ...; \"key\" is a\n"
           "  press and a release, and RETURN, SPACE, BACKSPACE, TAB and ESCAPE also type\n"
           "  their character as in the real window. C: one character or 0xNN.\n";
}

// A repeated option overwrites the earlier value, except --dump, which appends. --help returns at
// once with Help and Ok set, but only if no bad option comes before it.
ParseResult ParseHeadlessOptions(const std::vector<std::string>& args) {
    ParseResult result;
    HeadlessOptions& o = result.Options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The words after "--" are copied as they are, even ones that look like options.
        // WordsGiven is set even when no words follow, so an empty list then replaces the default
        // words.
        if (arg == "--") {
            o.WordsGiven = true;
            o.Words.assign(args.begin() + static_cast<long>(i) + 1, args.end());
            break;
        }
        if (arg == "-h" || arg == "--help") {
            result.Help = true;
            result.Ok = true;
            return result;
        }
        if (arg == "--every-tick") {
            o.EveryTick = true;
            continue;
        }
        // Every option that is left needs a following value; anything else on the command line is
        // rejected as unknown.
        const bool takesValue = arg == "--program-dir" || arg == "--ticks" || arg == "--script" ||
                                arg == "--seed" || arg == "--dump" || arg == "--state";
        if (!takesValue) {
            result.Error = "unknown option '" + arg + "'";
            return result;
        }
        // A value option given as the last argument fails here instead of reading past the end of
        // args.
        if (i + 1 >= args.size()) {
            result.Error = "option " + arg + " needs a value";
            return result;
        }
        const std::string value = args[++i];
        if (arg == "--program-dir") {
            o.ProgramDir = value;
        } else if (arg == "--ticks") {
            // The tick count is capped at 100,000,000, so "ten" or "-3" fail, and so does a larger
            // number.
            if (!ParseUnsigned(value, 100'000'000, &o.Ticks)) {
                result.Error = "--ticks needs a number of frame ticks, not '" + value + "'";
                return result;
            }
        } else if (arg == "--script") {
            o.ScriptPath = value;
        } else if (arg == "--seed") {
            uint64_t seed = 0;
            // Parsed into 64 bits and capped at the uint32_t maximum, so the cast below never
            // drops bits.
            if (!ParseUnsigned(value, std::numeric_limits<uint32_t>::max(), &seed)) {
                result.Error = "--seed needs a number from 0 to 4294967295, not '" + value + "'";
                return result;
            }
            o.Seed = static_cast<uint32_t>(seed);
        } else if (arg == "--dump") {
            const size_t colon = value.find(':');
            DumpRequest dump;
            // Splits at the first colon: "26:a.png" gives tick 26 and path "a.png". A missing
            // colon ("26"), an empty path ("5:") or a tick that is not a number ("x:a.png",
            // ":a.png") is an error. Any later colons stay in the path.
            if (colon == std::string::npos || colon + 1 >= value.size() ||
                !ParseUnsigned(value.substr(0, colon), 100'000'000, &dump.Tick)) {
                result.Error = "--dump needs TICK:FILE.png, not '" + value + "'";
                return result;
            }
            dump.Path = value.substr(colon + 1);
            o.Dumps.push_back(dump);
        } else if (arg == "--state") {
            o.StatePath = value;
        }
    }
    result.Ok = true;
    return result;
}

}  // namespace k3::program::headless
