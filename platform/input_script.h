// Scripted input for the null back end and the headless drivers.
//
// One event per line: "<tick> <event>", where event is one of
//   move X Y | down left|right | up left|right | key NAME | keydown NAME | keyup NAME |
//   char C | activate | deactivate | quit
// NAME is a key name of KeyName() (ESCAPE, RETURN, SPACE, BACKSPACE, F1..F12,
// A..Z, 0..9, ...). C is one character (UTF-8 that maps to Windows-1252) or a
// code written 0xNN (a blank is "char 0x20"). "key NAME" delivers key down and key up;
// "keydown NAME" only the key down, for a key held while others are pressed
// ("keydown SHIFT", "key TAB", "keyup SHIFT" is Shift+Tab). Blank lines
// and lines starting with '#' are ignored. Ticks must not decrease from line to line. Events of
// tick N are delivered, in file order, before frame tick N runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input_event.h"

namespace k3::platform {

struct ScriptEvent {
    std::uint64_t tick = 0;
    InputEvent event;
};

struct InputScript {
    std::vector<ScriptEvent> events;
};

struct ScriptParseResult {
    bool ok = false;
    InputScript script;
    int error_line = 0;  // 1-based line of the first bad line when !ok
    std::string error;   // "line 7: unknown key name 'FOO'"
};

ScriptParseResult ParseInputScript(const std::string& text);

// The character a key types on its own in the real window, which delivers it right
// after the key-down: RETURN 0x0D, SPACE 0x20, BACKSPACE 0x08, TAB 0x09, ESCAPE 0x1B;
// 0 for every other key (letters and digits depend on the keyboard and are scripted
// with "char").
std::uint8_t CharacterOfKey(Key key);
// Adds after every scripted key-down whose key types a character (CharacterOfKey) that
// character, at the same tick, so that "key RETURN" confirms a name entry as in the
// real window.
void AddKeyCharacters(InputScript& script);
// Reads and parses a file; a missing file gives !ok with error_line 0.
ScriptParseResult LoadInputScript(const std::string& path);

}  // namespace k3::platform
