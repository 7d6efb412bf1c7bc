// k3sim: plays a game of the rules without screen or sound. The player lays each
// offered stone on the first field where it fits (a star on the first laid stone) and
// gives it back when it fits nowhere; the animations and the one-second timers run on a
// virtual clock exactly as in the game. One line per move, then a summary.
#include <cstdio>
#include <string>
#include <vector>

#include "game/rules/autoplay/autoplay.h"
#include "game/rules/variants.h"
#include "tools/k3sim/sim_options.h"

using namespace k3::rules;

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(SimUsage().c_str(), stdout);
        return 0;
    }
    std::string error;
    const auto parsed = ParseSimOptions(args, &error);
    if (!parsed) {
        std::fprintf(stderr, "k3sim: %s\n%s", error.c_str(), SimUsage().c_str());
        return 2;
    }
    const SimOptions& options = *parsed;

    AutoplayOptions play;
    play.Variant = options.Variant;
    play.Difficulty = options.Difficulty;
    play.PlayMode = options.PlayMode;
    play.Seed = options.Seed;
    play.ThinkTicks = options.ThinkTicks;
    play.BlunderPercent = options.BlunderPercent;
    play.StoneAnimation = options.StoneAnimation;
    HeadlessSession session(play);
    session.Start();

    MoveRecord move;
    while (session.MovesPlayed() < options.Moves && session.PlayMove(&move)) {
        if (!options.Quiet) std::printf("%s\n", FormatMove(move).c_str());
    }
    const SessionEnd end =
        session.End() == SessionEnd::Running ? SessionEnd::MoveLimit : session.End();

    const TGameState& s = session.Rules().State();
    const bool levels = RulesOfCode(s.Variant).HasLevels();
    const std::string level = levels ? std::to_string(s.LevelNumber + 1) : "-";
    std::printf(
        "summary variant %s difficulty %s mode %s seed %u score %d credits %d level %s "
        "stones %d moves %d seconds %lld ended %s\n",
        VariantName(s.Variant).c_str(), DifficultyName(s.Difficulty).c_str(),
        PlayModeName(options.PlayMode).c_str(), options.Seed, s.Score, s.Credits, level.c_str(),
        session.StonesLaid(), session.MovesPlayed(),
        static_cast<long long>(session.ElapsedMs() / 1000), SessionEndName(end));
    return end == SessionEnd::Stuck ? 1 : 0;
}
