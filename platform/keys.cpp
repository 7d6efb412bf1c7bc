/*
 * Converts between Key values and the names used in input scripts and logs. Digits, letters and
 * F1..F12 are computed from their consecutive code ranges, and every other named key comes from
 * one fixed table. KeyName scans that table forward and returns the first match, while KeyFromName
 * upper-cases its input before matching. Because aliases sit after the main names, a name written
 * by KeyName and read back by KeyFromName gives the same key.
 */
#include "platform/keys.h"

#include <array>
#include <utility>

namespace k3::platform {
namespace {

struct NamedKey {
    const char* name;
    Key key;
};

// ENTER, ESC and CTRL follow RETURN, ESCAPE and CONTROL. KeyName therefore never returns an alias,
// yet KeyFromName accepts both spellings. The size 23 must equal the number of entries.
constexpr std::array<NamedKey, 23> kNamedKeys{{
    {"BACKSPACE", Key::kBackspace},
    {"TAB", Key::kTab},
    {"RETURN", Key::kReturn},
    {"SHIFT", Key::kShift},
    {"CONTROL", Key::kControl},
    {"ALT", Key::kAlt},
    {"PAUSE", Key::kPause},
    {"CAPSLOCK", Key::kCapsLock},
    {"ESCAPE", Key::kEscape},
    {"SPACE", Key::kSpace},
    {"PAGEUP", Key::kPageUp},
    {"PAGEDOWN", Key::kPageDown},
    {"END", Key::kEnd},
    {"HOME", Key::kHome},
    {"LEFT", Key::kLeft},
    {"UP", Key::kUp},
    {"RIGHT", Key::kRight},
    {"DOWN", Key::kDown},
    {"INSERT", Key::kInsert},
    {"DELETE", Key::kDelete},
    {"ENTER", Key::kReturn},
    {"ESC", Key::kEscape},
    {"CTRL", Key::kControl},
}};

// Only ASCII a..z are changed; every other byte, UTF-8 included, passes through as it is.
std::string Upper(const std::string& s) {
    std::string u = s;
    for (char& ch : u) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return u;
}

}  // namespace

Key DigitKey(int digit) {
    if (digit < 0 || digit > 9) return Key::kNone;
    return static_cast<Key>(KeyCode(Key::k0) + digit);
}

Key LetterKey(char letter) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return Key::kNone;
    return static_cast<Key>(KeyCode(Key::kA) + (letter - 'A'));
}

Key FunctionKey(int number) {
    if (number < 1 || number > 12) return Key::kNone;
    return static_cast<Key>(KeyCode(Key::kF1) + number - 1);
}

std::string KeyName(Key k) {
    const int code = KeyCode(k);
    if (code >= KeyCode(Key::k0) && code <= KeyCode(Key::k0) + 9) {
        return std::string(1, static_cast<char>('0' + code - KeyCode(Key::k0)));
    }
    if (code >= KeyCode(Key::kA) && code <= KeyCode(Key::kA) + 25) {
        return std::string(1, static_cast<char>('A' + code - KeyCode(Key::kA)));
    }
    if (code >= KeyCode(Key::kF1) && code <= KeyCode(Key::kF12)) {
        return "F" + std::to_string(code - KeyCode(Key::kF1) + 1);
    }
    for (const NamedKey& nk : kNamedKeys) {
        if (nk.key == k) return nk.name;  // first entry is the canonical name
    }
    // A code outside the ranges and the table, for example 200, gives "KEY200". KeyFromName does
    // not accept this form and returns kNone for it.
    return "KEY" + std::to_string(code);
}

Key KeyFromName(const std::string& name) {
    const std::string u = Upper(name);
    if (u.empty()) return Key::kNone;
    if (u.size() == 1) {
        if (u[0] >= '0' && u[0] <= '9') return DigitKey(u[0] - '0');
        if (u[0] >= 'A' && u[0] <= 'Z') return LetterKey(u[0]);
        return Key::kNone;
    }
    // This test accepts "F" followed by one or two digits, so "F7" gives 7 and "F12" gives 12.
    // "F0" and "F13" also pass, and FunctionKey then returns kNone for them. A lone "F" has size 1
    // and was handled above, so the substring is never empty here.
    if (u[0] == 'F' && u.size() <= 3 && u.find_first_not_of("0123456789", 1) == std::string::npos) {
        return FunctionKey(std::stoi(u.substr(1)));
    }
    for (const NamedKey& nk : kNamedKeys) {
        if (u == nk.name) return nk.key;
    }
    return Key::kNone;
}

}  // namespace k3::platform
