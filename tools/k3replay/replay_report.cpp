/*
 * Builds k3replay's report and its exit verdict from a replay and the outcome of playing it.
 * VerdictOf gives Refused when the run produced no result, and otherwise compares the result with
 * the claimed one. ReplayReportJson uses VerdictOf for its "agrees" field, so the printed flag and
 * the exit status never differ. Small helpers turn enum values into the lower-case, hyphenated
 * names used in the JSON.
 */
#include "tools/k3replay/replay_report.h"

#include <nlohmann/json.hpp>

namespace k3::replay {
namespace {

// A value outside the listed enumerators falls past the switch and gives "?".
const char* EndingName(records::ReplayEnding ending) {
    switch (ending) {
        case records::ReplayEnding::Unfinished:
            return "unfinished";
        case records::ReplayEnding::CreditsGone:
            return "credits-gone";
        case records::ReplayEnding::TimeUp:
            return "time-up";
        case records::ReplayEnding::StockUsed:
            return "stock-used";
    }
    return "?";
}

nlohmann::json ResultJson(const records::ReplayResult& result) {
    return {{"score", result.Score},
            {"playing_seconds", result.PlayingSeconds},
            {"level", result.Level},
            {"ending", EndingName(result.Ending)}};
}

// A replay that does not start a new game was resumed, either by the boss key or from a save slot.
const char* StartName(const records::Replay& replay) {
    if (replay.Start == records::ReplayStart::NewGame) return "new-game";
    return replay.ResumedByBossKey ? "boss-key" : "save-slot";
}

}  // namespace

// A missing result means the rules refused to play, and that is decided before any comparison.
ReplayVerdict VerdictOf(const records::Replay& replay, const ReplayOutcome& outcome) {
    if (!outcome.Result) return ReplayVerdict::Refused;
    return outcome.Agrees(replay.Claimed) ? ReplayVerdict::Agrees : ReplayVerdict::Disagrees;
}

std::string ReplayReportJson(const std::string& file, const records::Replay& replay,
                             const ReplayOutcome& outcome) {
    // The codes are 1-based, so index 0 is an empty placeholder; for example, Variant 3 gives
    // "CLEAR".
    static const char* const kModes[] = {"", "NORMAL", "LIMIT"};
    static const char* const kVariants[] = {"", "CONSTRUCT", "CONTINUE", "CLEAR", "CLASSIC"};
    static const char* const kDifficulties[] = {"", "EENVOUDIG", "MIDDEL", "MOEILIJK"};
    nlohmann::json j;
    j["file"] = file;
    j["start"] = StartName(replay);
    j["mode"] = kModes[replay.PlayMode];
    j["variant"] = kVariants[replay.Variant];
    j["difficulty"] = kDifficulties[replay.Difficulty];
    j["seed"] = replay.Seed;
    j["rules_version"] = replay.RulesVersion;
    j["inputs"] = replay.Inputs.size();
    j["claimed"] = ResultJson(replay.Claimed);
    // Exactly one of "replayed" and "refusal" is null: "replayed" when the rules refused,
    // "refusal" when they played.
    j["replayed"] = outcome.Result ? ResultJson(*outcome.Result) : nlohmann::json(nullptr);
    j["refusal"] = outcome.Result ? nlohmann::json(nullptr) : nlohmann::json(outcome.Refusal);
    j["ticks"] = outcome.Ticks;
    j["agrees"] = VerdictOf(replay, outcome) == ReplayVerdict::Agrees;
    // Names and refusals are ASCII; a file name that is not valid UTF-8 is replaced.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The exit statuses listed here are the values of ReplayVerdict.
std::string K3ReplayUsage() {
    return "usage: k3replay FILE.k3r\n"
           "       k3replay --help | --version\n"
           "\n"
           "Plays a replay of a Korvane 3 game with the rules alone (no window, no sound)\n"
           "and prints one line of JSON: the replay's category and start, the result it\n"
           "claims, the result the rules reproduce (or why they refused to play it) and\n"
           "whether the two agree.\n"
           "\n"
           "Exit status:\n"
           "  0  the replay reproduces the result it claims\n"
           "  1  it plays to another result (an edited claim or edited inputs)\n"
           "  2  a bad command line\n"
           "  3  the file is no replay, damaged, or of an unknown format (message on\n"
           "     standard error, nothing on standard output)\n"
           "  4  the rules refuse to play it: recorded by other rules, a clock's second\n"
           "     out of place, or not over within the tick budget (the JSON says why)\n"
           "\n"
           "man k3replay says more.\n";
}

}  // namespace k3::replay
