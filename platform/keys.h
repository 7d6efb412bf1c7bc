// The key codes the programs see. They are numbered like the classic PC virtual-key
// codes (Escape 27, A 65, F1 112 ...), so code that stores or compares key numbers
// (a typed name built from key codes, for instance) keeps its values.
#pragma once

#include <string>

namespace k3::platform {

enum class Key : int {
    kNone = 0,
    kBackspace = 8,
    kTab = 9,
    kReturn = 13,
    kShift = 16,
    kControl = 17,
    kAlt = 18,
    kPause = 19,
    kCapsLock = 20,
    kEscape = 27,
    kSpace = 32,
    kPageUp = 33,
    kPageDown = 34,
    kEnd = 35,
    kHome = 36,
    kLeft = 37,
    kUp = 38,
    kRight = 39,
    kDown = 40,
    kInsert = 45,
    kDelete = 46,
    k0 = 48,    // k1..k9 follow: 49..57
    kA = 65,    // kB..kZ follow: 66..90
    kF1 = 112,  // kF2..kF12 follow: 113..123
    kF12 = 123,
};

// Key for a digit 0..9, a letter 'A'..'Z' / 'a'..'z', or F-key number 1..12;
// kNone when out of range.
Key DigitKey(int digit);
Key LetterKey(char letter);
Key FunctionKey(int number);

// The numeric code (the virtual-key number) of a key.
constexpr int KeyCode(Key k) {
    return static_cast<int>(k);
}

// Name used in input scripts and logs: "ESCAPE", "RETURN", "SPACE", "BACKSPACE",
// "TAB", "F1".."F12", "A".."Z", "0".."9", "LEFT", "RIGHT", "UP", "DOWN", "HOME",
// "END", "PAGEUP", "PAGEDOWN", "INSERT", "DELETE", "SHIFT", "CONTROL", "ALT",
// "PAUSE", "CAPSLOCK". Unknown codes give "KEY<number>".
std::string KeyName(Key k);
// Inverse of KeyName, ignoring letter case ("escape" works too); kNone if unknown.
Key KeyFromName(const std::string& name);

}  // namespace k3::platform
