/*
 * Turns the text of an input script into a list of timed input events. ParseInputScript walks the
 * text line by line, skips blank lines and lines whose first non-blank character is '#', and hands
 * each other line to ParseLine, which splits it into words and builds events from the verb with
 * the small token parsers. The first failing line, or a line whose tick is lower than an earlier
 * line's, ends parsing with no events kept and an error naming the line. LoadInputScript reads a
 * size-capped file and parses it. AddKeyCharacters can then add character events after the key
 * presses that type a character.
 */
#include "platform/input_script.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "shared/regular_file.h"
#include "shared/windows1252.h"

namespace k3::platform {
namespace {

// Largest coordinate accepted in a script; far outside any window, small enough
// that later arithmetic on it cannot overflow.
constexpr long kMaxCoordinate = 100000;

// Digits only, so signs, blanks and hex are refused; at most 18 digits keeps the value below
// 10^18, well inside 64 bits, so stoull cannot throw out_of_range. "007" gives 7.
bool ParseUnsigned(const std::string& token, std::uint64_t& value) {
    if (token.empty() || token.find_first_not_of("0123456789") != std::string::npos) return false;
    if (token.size() > 18) return false;
    value = std::stoull(token);
    return true;
}

bool ParseCoordinate(const std::string& token, int& value) {
    if (token.empty()) return false;
    errno = 0;
    char* end = nullptr;
    // strtol accepts leading blanks and a sign, so "-20" and "+5" pass; "5x" is refused because
    // end then does not point at the terminating NUL.
    const long v = std::strtol(token.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < -kMaxCoordinate || v > kMaxCoordinate) return false;
    value = static_cast<int>(v);
    return true;
}

bool ParseButton(const std::string& token, MouseButton& button) {
    if (token == "left") {
        button = MouseButton::kLeft;
        return true;
    }
    if (token == "right") {
        button = MouseButton::kRight;
        return true;
    }
    return false;
}

// Parses the character argument of "char": one character (UTF-8) or 0xNN.
bool ParseCharacter(const std::string& arg, std::uint8_t& code, std::string& reason) {
    // The hex form is "0x" plus one or two hex digits: "0x41" gives 0x41, "0x100" is too long, and
    // "0x0" parses but is refused as 0. A bare "0x" is too short for this branch and fails below
    // as more than one character.
    if (arg.size() >= 3 && arg[0] == '0' && (arg[1] == 'x' || arg[1] == 'X')) {
        if (arg.size() > 4 ||
            arg.find_first_not_of("0123456789abcdefABCDEF", 2) != std::string::npos) {
            reason = "bad character code '" + arg + "' (use 0x01..0xFF)";
            return false;
        }
        const unsigned long v = std::strtoul(arg.c_str() + 2, nullptr, 16);
        if (v == 0 || v > 0xFF) {
            reason = "bad character code '" + arg + "' (use 0x01..0xFF)";
            return false;
        }
        code = static_cast<std::uint8_t>(v);
        return true;
    }
    std::size_t pos = 0;
    if (arg.empty()) {
        reason = "missing character";
        return false;
    }
    // pos is advanced past the first code point; if anything is left, the argument held more than
    // one character.
    const char32_t cp = text::NextUtf8CodePoint(arg, &pos);
    if (pos != arg.size()) {
        reason = "expected one character, got '" + arg + "'";
        return false;
    }
    // Typed characters never include the code page's undefined bytes or NUL.
    const int b = text::Windows1252ByteOf(cp, text::UndefinedBytes::kAsNoCharacter);
    // A result of zero or less means there is no byte to send, NUL included.
    if (b <= 0) {
        reason = "character '" + arg + "' has no Windows-1252 code";
        return false;
    }
    code = static_cast<std::uint8_t>(b);
    return true;
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

// Parses one non-empty, non-comment line into events; false with a reason.
bool ParseLine(const std::string& line, std::vector<ScriptEvent>& out, std::string& reason) {
    // words[0] always exists: ParseInputScript only passes lines with a non-blank character, and
    // SplitWords splits on the same whitespace.
    const std::vector<std::string> words = SplitWords(line);
    std::uint64_t tick = 0;
    if (!ParseUnsigned(words[0], tick)) {
        reason = "expected a tick number, got '" + words[0] + "'";
        return false;
    }
    if (words.size() < 2) {
        reason = "missing event after tick";
        return false;
    }
    const std::string& verb = words[1];
    const std::size_t args = words.size() - 2;
    // Every verb checks its exact argument count before indexing words[2] or words[3], which keeps
    // those reads inside the vector.
    auto want_args = [&](std::size_t n) {
        if (args == n) return true;
        reason = "'" + verb + "' takes " + std::to_string(n) + " argument(s), got " +
                 std::to_string(args);
        return false;
    };
    ScriptEvent ev;
    ev.tick = tick;
    if (verb == "move") {
        if (!want_args(2)) return false;
        ev.event.type = InputEventType::kMouseMove;
        if (!ParseCoordinate(words[2], ev.event.x) || !ParseCoordinate(words[3], ev.event.y)) {
            reason = "bad coordinates '" + words[2] + " " + words[3] + "'";
            return false;
        }
        out.push_back(ev);
        return true;
    }
    if (verb == "down" || verb == "up") {
        if (!want_args(1)) return false;
        ev.event.type = verb == "down" ? InputEventType::kMouseDown : InputEventType::kMouseUp;
        if (!ParseButton(words[2], ev.event.button)) {
            reason = "unknown mouse button '" + words[2] + "' (use left or right)";
            return false;
        }
        out.push_back(ev);
        return true;
    }
    if (verb == "key" || verb == "keydown" || verb == "keyup") {
        if (!want_args(1)) return false;
        const Key key = KeyFromName(words[2]);
        if (key == Key::kNone) {
            reason = "unknown key name '" + words[2] + "'";
            return false;
        }
        ev.event.key = key;
        // "key" gives a press and then a release on the same tick, "keydown" only the press,
        // "keyup" only the release.
        if (verb != "keyup") {
            ev.event.type = InputEventType::kKeyDown;
            out.push_back(ev);
            if (verb == "keydown") return true;
        }
        ev.event.type = InputEventType::kKeyUp;
        out.push_back(ev);
        return true;
    }
    if (verb == "char") {
        // The argument is the raw text after "char ", so that "char #" and
        // non-ASCII characters work; surrounding blanks are not part of it.
        const std::size_t at = line.find("char") + 4;
        std::string arg = line.substr(at);
        const std::size_t first = arg.find_first_not_of(" \t");
        // A trailing '\r' is trimmed here as well; an argument of only blanks becomes empty and is
        // reported as a missing character.
        const std::size_t last = arg.find_last_not_of(" \t\r");
        arg = first == std::string::npos ? std::string() : arg.substr(first, last - first + 1);
        ev.event.type = InputEventType::kCharacter;
        if (!ParseCharacter(arg, ev.event.character, reason)) return false;
        out.push_back(ev);
        return true;
    }
    if (verb == "activate" || verb == "deactivate" || verb == "quit") {
        if (!want_args(0)) return false;
        ev.event.type = verb == "activate"     ? InputEventType::kActivated
                        : verb == "deactivate" ? InputEventType::kDeactivated
                                               : InputEventType::kQuit;
        out.push_back(ev);
        return true;
    }
    reason = "unknown event '" + verb + "'";
    return false;
}

}  // namespace

ScriptParseResult ParseInputScript(const std::string& text) {
    ScriptParseResult result;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    std::uint64_t last_tick = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank by the same rule that splits a line into words (a line of vertical
        // tabs or form feeds has no words either).
        const std::size_t first = line.find_first_not_of(" \t\r\n\v\f");
        // Only lines whose first non-blank character is '#' are comments; a '#' later in a line
        // belongs to that line.
        if (first == std::string::npos || line[first] == '#') continue;
        std::string reason;
        std::vector<ScriptEvent> events;
        if (!ParseLine(line, events, reason)) {
            result.error_line = number;
            result.error = "line " + std::to_string(number) + ": " + reason;
            // On failure ok stays false and the event list is emptied, so a caller never gets part
            // of a script.
            result.script.events.clear();
            return result;
        }
        // A parsed line yields at least one event and all of its events share one tick, so the
        // first one stands for the line. Equal ticks are allowed and keep file order; a line at
        // tick 3 after one at tick 5 is refused.
        if (events.front().tick < last_tick) {
            result.error_line = number;
            result.error = "line " + std::to_string(number) + ": tick " +
                           std::to_string(events.front().tick) + " is before tick " +
                           std::to_string(last_tick) + " of an earlier line";
            result.script.events.clear();
            return result;
        }
        last_tick = events.front().tick;
        result.script.events.insert(result.script.events.end(), events.begin(), events.end());
    }
    result.ok = true;
    return result;
}

ScriptParseResult LoadInputScript(const std::string& path) {
    // Far beyond any script a test or a recording writes.
    constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;
    // The read is capped at 16 MiB and refuses anything that is not a regular file; a failure
    // leaves ok false and describes the problem.
    const shared::TFileBytes read = shared::ReadWholeRegularFile(path, kMaxScriptBytes);
    if (!read) {
        ScriptParseResult result;
        result.error = path + ": cannot open input script (" +
                       shared::DescribeFileProblem(read.Problem) + ")";
        return result;
    }
    ScriptParseResult result = ParseInputScript(std::string(read.Bytes.begin(), read.Bytes.end()));
    // The path is put before the message, giving "path: line N: reason".
    if (!result.ok) result.error = path + ": " + result.error;
    return result;
}

// The keys whose press also types a character, with its Windows-1252 code; 0 means the key types
// nothing.
std::uint8_t CharacterOfKey(Key key) {
    switch (key) {
        case Key::kBackspace:
            return 0x08;
        case Key::kTab:
            return 0x09;
        case Key::kReturn:
            return 0x0D;
        case Key::kEscape:
            return 0x1B;
        case Key::kSpace:
            return 0x20;
        default:
            return 0;
    }
}

// The list is rebuilt in order, and each key press of such a key is followed at once by its
// character event at the same tick. Example: "3 key return" becomes a Return press, character
// 0x0D, then a Return release, all at tick 3. Releases and other events are copied unchanged.
void AddKeyCharacters(InputScript& script) {
    std::vector<ScriptEvent> events;
    events.reserve(script.events.size());
    for (const ScriptEvent& e : script.events) {
        events.push_back(e);
        if (e.event.type != InputEventType::kKeyDown) continue;
        const std::uint8_t character = CharacterOfKey(e.event.key);
        if (character == 0) continue;
        ScriptEvent typed;
        typed.tick = e.tick;
        typed.event.type = InputEventType::kCharacter;
        typed.event.character = character;
        events.push_back(typed);
    }
    script.events = std::move(events);
}

}  // namespace k3::platform
