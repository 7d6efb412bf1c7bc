/*
 * Turns the headless tool's command-line arguments into Options and holds the usage text printed
 * for --help. ParseOptions reads flag/value pairs from left to right, checks every number through
 * ParseUnsigned, and stops at the first problem, storing its reason through the optional error
 * pointer. The required --dir and --ticks are checked only after all arguments have been read.
 */
#include "tools/bonusgame-headless/headless_options.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace bonus::headless {
namespace {

// Accepts only decimal digits that fit in max; value stays untouched on failure.
bool ParseUnsigned(const std::string& text, std::uint64_t max, std::uint64_t& value) {
    // strtoull would accept a sign, and a minus would wrap to a huge number, so both signs are
    // refused here.
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long parsed = std::strtoull(text.c_str(), &end, 10);
    // errno catches overflow beyond unsigned long long, end rejects trailing text such as "12x",
    // and max applies the caller's range.
    if (errno != 0 || end != text.c_str() + text.size() || parsed > max) return false;
    value = parsed;
    return true;
}

}  // namespace

const char* const kUsage =
    "usage: bonusgame-headless --dir DIR --ticks N [--script FILE] [--seed S]\n"
    "                          [--dump TICK:FILE.png]... [--state FILE.json]\n"
    "       bonusgame-headless --help\n"
    "Runs the shooter on the null back end for N frames of 26 ms (virtual time)\n"
    "in the program folder DIR (data/, font.des, high.dat), feeding the scripted\n"
    "input; --dump writes the frame drawn at tick TICK (0 is the first) as PNG,\n"
    "--state the final values as JSON. --seed sets the random numbers (default 1).\n"
    "The texts are German, or English when K3_LANGUAGE=en (or the stored choice) says so.\n"
    "\n"
    "Script: one event per line, \"TICK EVENT\"; the events of tick N arrive, in\n"
    "file order, before frame N is drawn. Ticks must not decrease. Blank lines and\n"
    "lines starting with # are ignored. Events:\n"
    "  move X Y           the pointer moves to screen pixel (X, Y) (640 x 480)\n"
    "  down left|right    a mouse button goes down; up left|right: it goes up\n"
    "  key NAME           a key goes down and up; keyup NAME: only up\n"
    "                     NAME: A..Z, 0..9, SPACE, RETURN, ESCAPE, BACKSPACE,\n"
    "                     LEFT, RIGHT, UP, DOWN, TAB, F1..F12, SHIFT, ...\n"
    "  char C             a typed character: one character or 0xNN\n"
    "                     (the shooter reads keys, not characters)\n"
    "  activate | deactivate | quit\n"
    "                     the window gains or loses the focus / is closed\n"
    "Example: \"2 key SPACE\" leaves the logo, \"10 move 300 100\" and\n"
    "\"12 down left\" click the new-game button (the hot spot is the pointer + 25).\n"
    "\n"
    "Exit status: 0 done, 1 the program could not start or a dump or the state\n"
    "file could not be written, 2 a bad command line or script.\n";

// Options not named keep what the caller put in; a flag given twice keeps its last value, except
// --dump, which adds.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string* error) {
    auto fail = [&](const std::string& reason) {
        if (error) *error = reason;
        return false;
    };
    bool have_ticks = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // --help ends parsing at once and returns success, so arguments after it are never
        // checked, nor are the required ones.
        if (flag == "--help" || flag == "-h") {
            options.help = true;
            return true;
        }
        // Every other flag takes the next argument as its value, so an unknown flag in last place
        // is reported as needing a value, not as unknown.
        if (i + 1 >= args.size()) return fail(flag + " needs a value");
        const std::string& value = args[++i];
        if (flag == "--dir") {
            options.dir = value;
        } else if (flag == "--ticks") {
            // Zero is refused as well, giving a range from 1 to 100000000.
            if (!ParseUnsigned(value, 100000000, options.ticks) || options.ticks == 0) {
                return fail("--ticks needs a whole number from 1 to 100000000: " + value);
            }
            have_ticks = true;
        } else if (flag == "--script") {
            options.script = value;
        } else if (flag == "--seed") {
            std::uint64_t seed = 0;
            // The value is parsed as 64 bits and capped at the 32-bit maximum, so the cast below
            // cannot lose bits.
            if (!ParseUnsigned(value, std::numeric_limits<std::uint32_t>::max(), seed)) {
                return fail("--seed needs a whole number from 0 to 4294967295: " + value);
            }
            options.seed = static_cast<std::uint32_t>(seed);
        } else if (flag == "--dump") {
            const std::size_t colon = value.find(':');
            std::uint64_t tick = 0;
            // Splits at the first colon: "10:a.png" gives tick 10 and file "a.png"; "10:" (no
            // file) and ":a.png" (empty tick) are refused.
            if (colon == std::string::npos || colon + 1 >= value.size() ||
                !ParseUnsigned(value.substr(0, colon), std::numeric_limits<std::uint64_t>::max(),
                               tick)) {
                return fail("--dump needs TICK:FILE.png: " + value);
            }
            // Indexed by tick; a repeated tick adds another file for the same frame.
            options.dumps[tick].push_back(value.substr(colon + 1));
        } else if (flag == "--state") {
            options.state = value;
        } else {
            return fail("unknown option " + flag);
        }
    }
    // Checked last, after every flag has had its turn, so their order on the command line does not
    // matter.
    if (options.dir.empty()) return fail("--dir is missing");
    if (!have_ticks) return fail("--ticks is missing");
    return true;
}

}  // namespace bonus::headless
