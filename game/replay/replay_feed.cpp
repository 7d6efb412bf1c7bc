/*
 * Drives the rules from a stored replay. ticks_ counts the rules ticks fed so far, and next_
 * indexes the next input to hand on.
 */
#include "game/replay/replay_feed.h"

#include "game/replay/replay_inputs.h"

namespace k3::replay {

void ReplayFeed::NewGameStarting() {
    random_.Seed(static_cast<uint32_t>(replay_.Seed));
}

void ReplayFeed::RulesTick() {
    // While awaitingNotice_ is set, nothing is fed and ticks_ stays put until LevelNoticeClosed
    // clears the flag.
    if (awaitingNotice_) return;
    const std::vector<records::ReplayInput>& inputs = replay_.Inputs;
    for (; next_ < inputs.size() && inputs[next_].Tick == ticks_; ++next_) {
        const records::ReplayInput& input = inputs[next_];
        switch (input.Kind) {
            case records::ReplayInputKind::ConfirmNotice:
                if (actions_.CloseLevelNotice) actions_.CloseLevelNotice();
                awaitingNotice_ = true;
                // The return skips the loop's own increment, so next_ is stepped here. Inputs
                // after the confirmation wait for the notice to close.
                ++next_;
                return;
            case records::ReplayInputKind::LevelSecond:
                rules_.LevelClockSecond();
                break;
            case records::ReplayInputKind::PlayingSecond:
                rules_.PlayingSecond();
                break;
            case records::ReplayInputKind::StoneAnimation:
                if (actions_.SetStoneAnimation) actions_.SetStoneAnimation(input.First != 0);
                break;
            default:
                HandPlayerInput(rules_, input);
                break;
        }
    }
    // An input recorded at tick t reaches the rules in the call that finds ticks_ equal to t.
    ++ticks_;
}

bool ReplayFeed::GameOverNoticeClosed() {
    if (actions_.End) actions_.End();
    return false;
}

}  // namespace k3::replay
