// The words the launcher passes to the game: "DAVLO", the launcher's folder with every
// blank written as "|", optionally "window" and optionally "quit".
#pragma once

#include <string>
#include <vector>

namespace k3::shell {

inline constexpr const char* kLaunchMarker = "DAVLO";
inline constexpr const char* kLaunchRefusalText = "Use 'k3' to start the game.";

struct TLaunchWords {
    bool Accepted = false;         // word 1 is exactly the marker (case-sensitive)
    std::string LauncherDir;       // word 2, "|" turned back into blanks, ends with "/"
    bool WindowRequested = false;  // word 3 is "window"
    bool RestartLauncher = true;   // word 4 is not exactly "quit"
};

// `words` are the program's arguments without the program name.
TLaunchWords ParseLaunchWords(const std::vector<std::string>& words);

// The launcher program to start at close: LauncherDir + "k3". Empty when the folder is
// unknown (no word 2): the game then cannot know which program to start.
std::string LauncherProgramPath(const TLaunchWords& words);

// "--replay FILE" watches a replay in a window instead of playing.
inline constexpr const char* kWatchOption = "--replay";
struct TWatchRequest {
    bool Asked = false;  // the first word is --replay
    std::string File;
    std::string Error;  // a malformed request: what is wrong
};
TWatchRequest ParseWatchRequest(const std::vector<std::string>& words);

// The words the watching program runs with: the marker, no launcher folder, a window,
// and no launcher started at the end.
std::vector<std::string> WatchLaunchWords();

}  // namespace k3::shell
