// Scripted input for the null back end and the headless drivers.
//
// One event per line: "<tick> <event>", where event is one of
//   move X Y | down left|right | up left|right | key NAME | keyup NAME |
//   char C | activate | deactivate | quit
// NAME is a key name of KeyName() (ESCAPE, RETURN, SPACE, BACKSPACE, F1..F12,
// A..Z, 0..9, ...). C is one character (UTF-8 that maps to Windows-1252) or a
// code written 0xNN (a blank is "char 0x20"). "key NAME" delivers key down and key up. Blank lines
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
// Reads and parses a file; a missing file gives !ok with error_line 0.
ScriptParseResult LoadInputScript(const std::string& path);

}  // namespace k3::platform
