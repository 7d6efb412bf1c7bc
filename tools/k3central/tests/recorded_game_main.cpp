// k3central_recorded_game: a genuine game for the end-to-end test, played headless with
// the game's recorder, kept as the game keeps it beside its records.
//
//   k3central_recorded_game DIR NAME CATEGORY SEED [CATEGORY SEED ...]
//       plays a game of each CATEGORY (0..23, each once) with its SEED and writes
//       DIR/K3.hsc with NAME's local results as the games claim them (everything else
//       empty) and each game's replay in DIR/replays/ under its entry's kept name
//       (records/replay_store.h). Prints a line per game: category, score, playing
//       seconds and level reached.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/replay/tests/recorded_games.h"
#include "records/day_clock.h"
#include "records/exchange_records.h"
#include "records/highscores.h"
#include "records/replay_store.h"

using namespace k3::records;

int main(int argc, char** argv) {
    if (argc < 5 || argc % 2 != 1) {
        std::cerr << "usage: k3central_recorded_game DIR NAME CATEGORY SEED [CATEGORY SEED ...]\n";
        return 1;
    }
    const std::string dir = argv[1];
    const std::string name = argv[2];
    const double now = SystemClock().Now();
    auto local = std::make_unique<THighscores>();
    EmptyAllHighscores(*local, now);
    std::vector<std::pair<int, Replay>> games;
    for (int a = 3; a + 1 < argc; a += 2) {
        const int category = std::atoi(argv[a]);
        const long seed = std::atol(argv[a + 1]);
        if (category < 0 || category >= kCategories || seed < 0 ||
            local->Table(kLocalBlock, category)[0].Score != 0) {
            std::cerr << "k3central_recorded_game: each CATEGORY once, 0..23, SEED not negative\n";
            return 1;
        }
        k3::replay::testing::RecordedGameOptions options;
        options.PlayMode = CategoryMode(category) + 1;
        options.Variant = CategoryVariant(category) + 1;
        options.Difficulty = CategoryDifficulty(category) + 1;
        options.Seed = static_cast<uint32_t>(seed);
        Replay game = k3::replay::testing::RecordGame(options);
        if (game.Claimed.Score <= 0) {
            std::cerr << "k3central_recorded_game: the game of category " << category
                      << " scored nothing; try another seed\n";
            return 2;
        }
        THighscoreEntry& e = local->Table(kLocalBlock, category)[0];
        e.Name.Assign(name);
        e.Score = game.Claimed.Score;
        e.Date = now - 1.0;
        e.PlayingSeconds = game.Claimed.PlayingSeconds;
        e.LevelReached = game.Claimed.Level;
        e.SaveCount = 0;
        games.emplace_back(category, std::move(game));
    }
    RecordStatus status = RecordStatus::Ok;
    SaveHighscores(dir, *local, status);
    bool kept = status == RecordStatus::Ok;
    for (const auto& [category, game] : games)
        kept = kept && KeepReplay(dir, category, local->Table(kLocalBlock, category)[0], game);
    if (!kept) {
        std::cerr << "k3central_recorded_game: cannot write into " << dir << "\n";
        return 3;
    }
    for (const auto& [category, game] : games) {
        const THighscoreEntry& e = local->Table(kLocalBlock, category)[0];
        std::cout << category << ' ' << e.Score << ' ' << e.PlayingSeconds << ' ' << e.LevelReached << '\n';
    }
    return 0;
}
