/*
 * Builds a highscore entry from a finished game and places it in a table. RankResult finds the
 * rank, possibly zeroing rank 10's score first, and InsertAtRank then shifts the lower entries and
 * stores the entry there.
 */
#include "game/shell/highscore_ranking.h"

#include "game/rules/variants.h"

namespace k3::shell {

namespace {

constexpr int32_t kLimitGameSeconds = 2700;

}  // namespace

records::THighscoreEntry ResultEntry(const rules::TGameState& state, double now) {
    records::THighscoreEntry entry;
    entry.Name.Assign("");
    entry.Score = state.Score;
    entry.Date = now;
    entry.PlayingSeconds = state.PlayMode == rules::LIMIT
                               ? kLimitGameSeconds - state.TimeLeft
                               : state.SecondsPlayed + state.EarlierSeconds;
    const bool levels = rules::RulesOfCode(state.Variant).HasLevels();
    entry.LevelReached = levels ? state.LevelNumber + 1 : -1;
    entry.SaveCount = state.SaveCount;
    return entry;
}

int RankResult(records::THighscoreTable& table, int32_t score, bool limitMode, double now) {
    records::THighscoreEntry& last = table[records::kRanks - 1];
    // Zeroing rank 10 lets the scan below reach it for any score above 0: with rank 9 at 120 and a
    // young rank 10 at 100, a score of 50 gets rank 10.
    if (limitMode && score > 0 && last.Date + kLimitRankTenDays > now) last.Score = 0;
    for (int rank = 1; rank <= records::kRanks; ++rank) {
        if (table[static_cast<size_t>(rank - 1)].Score <= score) return rank;
    }
    return 0;
}

void InsertAtRank(records::THighscoreTable& table, int rank,
                  const records::THighscoreEntry& entry) {
    if (rank < 1 || rank > records::kRanks) return;
    // Runs from the bottom up so each entry is copied before the one above overwrites it; rank
    // 10's old entry is the one lost.
    for (int i = records::kRanks - 1; i >= rank; --i) {
        table[static_cast<size_t>(i)] = table[static_cast<size_t>(i - 1)];
    }
    table[static_cast<size_t>(rank - 1)] = entry;
}

}  // namespace k3::shell
