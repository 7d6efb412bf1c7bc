/*
 * Turns the rules' current state into the result a replay claims and the runner reproduces: the
 * score, the playing seconds, the level and the ending, read once from TGameState and from the
 * last game-over kind.
 */
#include "game/replay/replay_result.h"

#include "game/rules/variants.h"

namespace k3::replay {

records::ReplayResult ResultOfGame(const rules::GameRules& rules) {
    const rules::TGameState& s = rules.State();
    records::ReplayResult result;
    result.Score = s.Score;
    // LIMIT counts its clock down, so 100 s left gives 2700 - 100 = 2600; every other mode adds
    // SecondsPlayed to EarlierSeconds.
    result.PlayingSeconds = s.PlayMode == rules::LIMIT ? kLimitGameSeconds - s.TimeLeft
                                                       : s.SecondsPlayed + s.EarlierSeconds;
    const bool levels = rules::RulesOfCode(s.Variant).HasLevels();
    result.Level = levels ? s.LevelNumber + 1 : -1;
    // None maps to Unfinished, so a game still running when the inputs run out reports that
    // ending.
    switch (rules.LastGameOver()) {
        case rules::GameOverKind::None:
            result.Ending = records::ReplayEnding::Unfinished;
            break;
        case rules::GameOverKind::NoCredits:
            result.Ending = records::ReplayEnding::CreditsGone;
            break;
        case rules::GameOverKind::AllStonesLaid:
            result.Ending = records::ReplayEnding::StockUsed;
            break;
        case rules::GameOverKind::TimeUp:
            result.Ending = records::ReplayEnding::TimeUp;
            break;
    }
    return result;
}

}  // namespace k3::replay
