#include "game/replay/input_recorder.h"

#include <utility>

#include "game/replay/replay_inputs.h"
#include "game/replay/replay_result.h"

namespace k3::replay {

uint32_t NextGameSeed(uint32_t seed) {
    // One step of a 32-bit mixing function: every seed has one successor, and
    // neighbouring seeds get far-apart successors.
    uint32_t z = seed + 0x9E3779B9u;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

void InputRecorder::ProgramSeeded(uint32_t seed) {
    nextSeed_ = seed;
}

void InputRecorder::Begin(records::ReplayStart start) {
    const uint32_t seed = nextSeed_;
    nextSeed_ = NextGameSeed(seed);
    random_.Seed(seed);
    const rules::TGameState& s = rules_.State();
    game_ = records::Replay{};
    game_.Start = start;
    game_.Seed = seed;
    game_.RulesVersion = kRulesVersion;
    game_.PlayMode = static_cast<uint8_t>(s.PlayMode);
    game_.Variant = static_cast<uint8_t>(s.Variant);
    game_.Difficulty = static_cast<uint8_t>(s.Difficulty);
    game_.Settings.StoneAnimation = host_.StoneAnimationOn();
    game_.Settings.Voice = host_.VoiceOn();
    game_.Settings.ExplainNextWrongClick = s.ExplainNextError != 0;
    animationOn_ = game_.Settings.StoneAnimation;
    ticks_ = 0;
    recording_ = true;
}

void InputRecorder::NewGameStarting() {
    Begin(records::ReplayStart::NewGame);
}

void InputRecorder::SlotLoaded(const records::SaveSlotWords& slot) {
    // The seed comes after the load, where the runner sets it as well.
    Begin(records::ReplayStart::FromSnapshot);
    game_.Snapshot = slot;
    game_.Carried = CarriedState(rules_.State());
}

void InputRecorder::BossSlotResumed(const records::SaveSlotWords& slot) {
    Begin(records::ReplayStart::FromSnapshot);
    game_.Snapshot = slot;
    game_.ResumedByBossKey = true;
    game_.Carried = CarriedState(rules_.State());
}

void InputRecorder::RulesTick() {
    if (!recording_) return;
    NoteSettings();
    ++ticks_;
}

void InputRecorder::StonePressed(int column, int row) {
    if (column < 0 || column >= rules::kColumns || row < 0 || row >= rules::kRows) return;
    Record(records::ReplayInputKind::LayStone, static_cast<uint8_t>(column),
           static_cast<uint8_t>(row));
}

void InputRecorder::ClockSecond(rules::PlayClock clock) {
    Record(clock == rules::PlayClock::Level ? records::ReplayInputKind::LevelSecond
                                            : records::ReplayInputKind::PlayingSecond);
}

void InputRecorder::NoteSettings() {
    const bool on = host_.StoneAnimationOn();
    if (on == animationOn_) return;
    animationOn_ = on;
    Record(records::ReplayInputKind::StoneAnimation, on ? 1 : 0);
}

void InputRecorder::Record(records::ReplayInputKind kind, uint8_t first, uint8_t second) {
    // Once the game is over nothing reaches its rules any more (a click on the board
    // behind the game-over notice changes nothing); the replay ends with the game.
    if (!recording_ || rules_.Phase() == rules::GamePhase::GameOver) return;
    if (kind != records::ReplayInputKind::StoneAnimation) NoteSettings();
    if (game_.Inputs.size() >= records::kMaxReplayInputs) {
        // Longer than any replay may be: this game is not kept.
        recording_ = false;
        return;
    }
    game_.Inputs.push_back({ticks_, kind, first, second});
}

bool InputRecorder::GameOverNoticeClosed() {
    if (recording_) {
        recording_ = false;
        game_.Claimed = ResultOfGame(rules_);
        finished_ = std::move(game_);
        game_ = records::Replay{};
    }
    return true;
}

std::optional<records::Replay> InputRecorder::TakeFinishedGame() {
    std::optional<records::Replay> game = std::move(finished_);
    finished_.reset();
    return game;
}

}  // namespace k3::replay
