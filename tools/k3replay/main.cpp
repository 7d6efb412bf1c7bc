// k3replay: plays a replay file with the rules alone and prints what it reproduces.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "game/replay/replay_runner.h"
#include "records/replay_file.h"
#include "shared/program_info.h"
#include "tools/k3replay/replay_report.h"

using namespace k3::replay;

// The exit code is a ReplayVerdict. Usage errors and unreadable files print only to standard
// error; otherwise one JSON line goes to standard output and the code says whether the replay
// agrees with its claim.
int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (k3::AnswerInfoRequest("k3replay", K3ReplayUsage(), words, std::cout)) return 0;
    // Exactly one non-empty argument is accepted. Any word starting with '-' is an unknown option,
    // except "-" alone, which passes as a file name.
    if (words.size() != 1 || words[0].empty() || (words[0][0] == '-' && words[0] != "-")) {
        std::fprintf(stderr, "k3replay: %s\n%s",
                     words.size() == 1 ? "unknown option" : "one replay file is needed",
                     K3ReplayUsage().c_str());
        return static_cast<int>(ReplayVerdict::Usage);
    }
    const std::string& file = words[0];
    const k3::records::ReplayReadResult read = k3::records::ReadReplayFile(file);
    if (!read.Game) {
        std::fprintf(stderr, "k3replay: %s: refused: %s\n", file.c_str(), read.Refusal.c_str());
        return static_cast<int>(ReplayVerdict::Unreadable);
    }
    const ReplayOutcome outcome = RunReplay(*read.Game);
    std::cout << ReplayReportJson(file, *read.Game, outcome) << "\n";
    return static_cast<int>(VerdictOf(*read.Game, outcome));
}
