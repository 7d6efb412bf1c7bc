#include "game/shell/command_line.h"

namespace k3::shell {

TLaunchWords ParseLaunchWords(const std::vector<std::string>& words) {
    TLaunchWords result;
    auto word = [&words](size_t n) -> std::string { return n <= words.size() ? words[n - 1] : ""; };
    result.Accepted = word(1) == kLaunchMarker;
    result.RestartLauncher = word(4) != "quit";
    result.WindowRequested = word(3) == "window";
    std::string dir = word(2);
    for (char& c : dir) {
        if (c == '|') c = ' ';
    }
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    result.LauncherDir = dir;
    return result;
}

std::string LauncherProgramPath(const TLaunchWords& words) {
    if (words.LauncherDir.empty()) return "";
    return words.LauncherDir + "k3";
}

}  // namespace k3::shell
