/*
 * Shared replay playback helpers. StartReplayedGame puts the rules and the random source where the
 * recorded game began. CarriedState and RestoreCarriedState copy the play state that a snapshot
 * does not hold. HandPlayerInput passes one recorded player input to the matching rules call.
 */
#include "game/replay/replay_inputs.h"

#include <cstdint>
#include <limits>

#include "game/replay/replay_result.h"

namespace k3::replay {

std::string StartReplayedGame(rules::GameRules& rules, rules::SeededRandom& random,
                              const records::Replay& replay) {
    using records::ReplayStart;
    if (replay.RulesVersion != kRulesVersion) {
        return "recorded by rules version " + std::to_string(replay.RulesVersion) +
               ", these are version " + std::to_string(kRulesVersion);
    }
    // The seed field can hold more than 32 bits. A value above the 32-bit maximum is refused
    // rather than truncated.
    if (replay.Seed > std::numeric_limits<uint32_t>::max()) return "seed out of range";
    const uint32_t seed = static_cast<uint32_t>(replay.Seed);
    // Set at the program's start and cleared by its first wrong click, whatever the game.
    rules.SetWrongClickExplanation(replay.Settings.ExplainNextWrongClick);
    rules::MenuSelection menu;
    if (replay.Start == ReplayStart::NewGame) {
        rules.ChooseGame(replay.Variant, replay.Difficulty, replay.PlayMode);
        // The seed is set after the category is chosen and before NewGame, so the new game draws
        // from it.
        random.Seed(seed);
        rules.NewGame();
        return "";
    }
    if (!replay.Snapshot) return "the snapshot is missing";
    records::SaveSlotWords slot = *replay.Snapshot;
    if (replay.ResumedByBossKey) {
        if (!rules::SlotKeeper::BossSlotAsksResume(slot) ||
            !rules.Slots().ResumeFromBossSlot(slot, &menu)) {
            return "the boss-key snapshot holds no game to resume";
        }
    } else if (rules.Slots().LoadFromSlot(0, slot, &menu) != rules::SlotLoadResult::Loaded) {
        return "the snapshot holds no game";
    }
    // Replays with a format version below 2 carry no such state, so the rules keep whatever the
    // load gave them.
    if (replay.FormatVersion >= 2) RestoreCarriedState(rules, replay.Carried);
    // On this path the seed is set after the load, as InputRecorder seeds its recording in
    // SlotLoaded just after a load.
    random.Seed(seed);
    return "";
}

records::ReplayCarried CarriedState(const rules::TGameState& s) {
    records::ReplayCarried c;
    c.SpeedBonus = s.SpeedBonus;
    c.SpeedGauge = s.SpeedGauge;
    c.SpeedGaugeTick = s.SpeedGaugeTick;
    c.SpeedGaugeRunning = s.SpeedGaugeRunning;
    c.ClickSpeedBonus = s.ClickSpeedBonus;
    c.TripleStarVertical = s.TripleStarVertical;
    c.StartX = s.StartX;
    c.StartY = s.StartY;
    return c;
}

void RestoreCarriedState(rules::GameRules& rules, const records::ReplayCarried& c) {
    rules::CarriedPlayState carried;
    carried.SpeedBonus = c.SpeedBonus;
    carried.SpeedGauge = c.SpeedGauge;
    carried.SpeedGaugeTick = c.SpeedGaugeTick;
    carried.SpeedGaugeRunning = c.SpeedGaugeRunning != 0;
    carried.ClickSpeedBonus = c.ClickSpeedBonus;
    carried.TripleStarVertical = c.TripleStarVertical;
    carried.StartX = c.StartX;
    carried.StartY = c.StartY;
    rules.CarryOverPlayState(carried);
}

// Returns true when the input was handed to the rules. Clock seconds and animation switches return
// false and are left to the caller.
bool HandPlayerInput(rules::GameRules& rules, const records::ReplayInput& input) {
    using records::ReplayInputKind;
    switch (input.Kind) {
        case ReplayInputKind::LayStone:
            rules.BoardClick(input.First, input.Second);
            return true;
        case ReplayInputKind::GiveBack:
            rules.GiveBack();
            return true;
        case ReplayInputKind::Pause:
            rules.HaltForPause();
            return true;
        case ReplayInputKind::Continue:
            rules.ResumeGameScreen();
            return true;
        case ReplayInputKind::ConfirmNotice:
            rules.AdvanceToNextLevel();
            return true;
        case ReplayInputKind::FocusLost:
            rules.DropSpeedBonus();
            return true;
        case ReplayInputKind::LevelSecond:
        case ReplayInputKind::PlayingSecond:
        case ReplayInputKind::StoneAnimation:
            return false;
    }
    // Reached only by a kind value outside the listed enumerators.
    return false;
}

}  // namespace k3::replay
