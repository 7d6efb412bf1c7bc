// A RulesHost without a screen or sound: it records what the rules reported (cues, level
// and game ends, timer switches, the offered stone, how often the panel, the time and the
// fields changed) so that headless drivers and tests can look at it. It draws nothing.
#pragma once

#include <array>
#include <vector>

#include "game/rules/host.h"

namespace k3::rules {

class RecordingHost : public RulesHost {
  public:
    // Settings the rules consult.
    bool Voice = true;
    bool StoneAnimation = true;

    // What the rules reported.
    std::vector<int> Cues;  // cue numbers in order; ClearLog() empties it and the counts
    std::array<int, 64> CueCounts{};
    LevelEndReport LastLevelEnd;
    GameOverKind LastGameOver = GameOverKind::None;
    int Resumes = 0;  // GameResumed reports
    int LevelEnds = 0;
    int GameOvers = 0;
    int HighscoreEntries = 0;
    // Every command to the two clocks in order, for a driver that runs them on a clock;
    // the driver empties it.
    struct ClockOrder {
        PlayClock Clock;
        ClockCommand Command;
    };
    std::vector<ClockOrder> ClockOrders;
    bool OfferedShown = false;
    int OfferedPicture = -1;
    int PanelChanges = 0;
    int TimeChanges = 0;
    int FieldChanges = 0;
    int GaugeStep = 0;  // the last step reported; 0 after a restart
    bool GameEndingReported = false;

    void ClearLog() {
        Cues.clear();
        CueCounts.fill(0);
    }
    int CueCount(sound::Cue cue) const {
        const int n = sound::CueNumber(cue);
        return n >= 0 && n < static_cast<int>(CueCounts.size()) ? CueCounts[n] : 0;
    }

    void CueDue(sound::Cue cue) override;
    void GameResumed() override { ++Resumes; }
    void FieldChanged(int, int) override { ++FieldChanges; }
    void PanelChanged() override { ++PanelChanges; }
    void TimeChanged() override { ++TimeChanges; }
    void OfferedStoneChanged(int picture) override {
        OfferedShown = true;
        OfferedPicture = picture;
    }
    void OfferedStoneHidden() override { OfferedShown = false; }
    void GaugeRestarted() override { GaugeStep = 0; }
    void GaugeStepped(int step) override { GaugeStep = step; }
    void ControlClock(PlayClock clock, ClockCommand command) override {
        ClockOrders.push_back({clock, command});
    }
    void LevelEnded(const LevelEndReport& report) override {
        LastLevelEnd = report;
        ++LevelEnds;
    }
    void GameEnding() override { GameEndingReported = true; }
    void GameOver(GameOverKind kind) override {
        LastGameOver = kind;
        ++GameOvers;
    }
    void HighscoreEntryDue() override { ++HighscoreEntries; }
    bool VoiceOn() const override { return Voice; }
    bool StoneAnimationOn() const override { return StoneAnimation; }
};

}  // namespace k3::rules
