// The rules' parts bound together, and the frame tick of the rules.
#include "game/rules/game_rules.h"

namespace k3::rules {

GameRules::GameRules(RulesHost& host, RandomSource& random)
    : core_(host, random),
      clocks_(core_, flow_, play_, stock_),
      stock_(core_, clocks_),
      crossings_(core_, clocks_, flow_),
      play_(core_, clocks_, stock_, crossings_, flow_),
      flow_(core_, clocks_, stock_),
      slots_(core_, flow_, play_) {}

// The play work of one frame tick: the animations, then the gauge and a postponed panel
// report.
void GameRules::Tick() {
    play_.AdvanceAnimations();
    if (core_.State.SpeedGaugeRunning) clocks_.SpeedGaugeStep();
    clocks_.ServePostponedReport();
}

}  // namespace k3::rules
