/*
 * Turns the launcher's argument words and a --replay request into plain settings for the game's
 * start.
 */
#include "game/shell/command_line.h"

namespace k3::shell {

TLaunchWords ParseLaunchWords(const std::vector<std::string>& words) {
    TLaunchWords result;
    // Word n is 1-based, and a missing word reads as empty. With no arguments, Accepted is false
    // and RestartLauncher stays true.
    auto word = [&words](size_t n) -> std::string { return n <= words.size() ? words[n - 1] : ""; };
    result.Accepted = word(1) == kLaunchMarker;
    result.RestartLauncher = word(4) != "quit";
    result.WindowRequested = word(3) == "window";
    std::string dir = word(2);
    for (char& c : dir) {
        if (c == '|') c = ' ';
    }
    // The trailing slash lets "k3" be appended directly; an empty folder stays empty, which
    // LauncherProgramPath reads as unknown.
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    result.LauncherDir = dir;
    return result;
}

std::string LauncherProgramPath(const TLaunchWords& words) {
    if (words.LauncherDir.empty()) return "";
    return words.LauncherDir + "k3";
}

TWatchRequest ParseWatchRequest(const std::vector<std::string>& words) {
    TWatchRequest request;
    if (words.empty() || words[0] != kWatchOption) return request;
    request.Asked = true;
    // A bare --replay and an empty file name both count as a missing file.
    if (words.size() < 2 || words[1].empty()) {
        request.Error = "--replay needs the replay file to watch";
    } else if (words.size() > 2) {
        request.Error = "--replay takes one file, and nothing after it";
    } else {
        request.File = words[1];
    }
    return request;
}

std::vector<std::string> WatchLaunchWords() {
    return {kLaunchMarker, "", "window", "quit"};
}

}  // namespace k3::shell
