// GameProgram::StopBySignal: the program asked to end by a signal (a session that logs
// out, a service manager, Ctrl+C in a terminal) closes without losing anything.
#include <cstdio>

#include "game/main/game_program.h"
#include "records/saved_games.h"

namespace k3::program {

void GameProgram::StopBySignal(int signo) {
    if (ending_ != EndReason::Running) return;
    if (feed_) {
        stopSignal_ = signo;
        EndProgram(EndReason::Signalled);  // watching writes nothing
        return;
    }
    StartFacts& facts = parts_.Facts;
    platform_.loop().SetFrameTimerEnabled(false);
    facts.MenuShown = false;
    sound_.StopMusic();
    // A game under way is put aside for the next start, as the boss key does; a name
    // being typed is taken as confirmed; then everything a close writes is written.
    const bool underWay = GameUnderWay();
    parts_.View.HighscoreSheet.ConfirmPendingName();
    if (underWay) {
        rules_.Slots().PutAsideForBossKey(parts_.Records.SavedGames.Slots[records::kBossSlot],
                                          platform_.NowDayCount(),
                                          parts_.Screens.Session.MenuSelection);
    }
    records::CountProgramRun(parts_.Records.SavedGames);
    if (facts.WindowMode) parts_.Records.Settings.SetOwnPointer(facts.SavedOwnPointer != 0);
    const StoreOutcome stored = files_.WriteAll(rules_.State());
    files_.WriteRegistry();
    // Nobody may be there to answer a box: what was lost goes to standard error.
    if (!stored.AllStored()) {
        std::fprintf(stderr, "rozov: %s\n",
                     NotStoredText(*facts.Locale.Words, stored, facts.RecordDirShown).c_str());
    }
    stopSignal_ = signo;
    EndProgram(EndReason::Signalled);
}

}  // namespace k3::program
