// A RulesHost without a screen or sound: it records what the rules asked for (cues,
// boxes, timer switches, preview) so that headless drivers and tests can look at it.
#pragma once

#include <array>
#include <vector>

#include "game/rules/host.h"
#include "game/rules/text.h"

namespace k3::rules {

class RecordingHost : public RulesHost {
  public:
    // Settings the rules consult.
    bool Voice = true;
    bool StoneAnimation = true;
    char Separator = '.';
    const EndBoxTexts* Wording = &DutchEndBoxTexts();

    // What the rules asked for.
    std::vector<int> Cues;  // in order; ClearLog() empties it and the counts
    std::array<int, 64> CueCounts{};
    BoxLines LastLevelEndBox;
    BoxLines LastGameOverBox;
    int LevelEndBoxes = 0;
    int GameOverBoxes = 0;
    int HighscoreEntries = 0;
    // Every command to the two clocks in order, for a driver that runs them on a clock;
    // the driver empties it.
    struct ClockOrder {
        PlayClock Clock;
        ClockCommand Command;
    };
    std::vector<ClockOrder> ClockOrders;
    bool PreviewShown = false;
    int PreviewPicture = -1;
    int PanelDraws = 0;
    int TimeDraws = 0;
    int FieldDraws = 0;
    int GaugeFill = 0;
    bool MusicStopped = false;

    void ClearLog() {
        Cues.clear();
        CueCounts.fill(0);
    }
    int CueCount(int cue) const {
        return cue >= 0 && cue < static_cast<int>(CueCounts.size()) ? CueCounts[cue] : 0;
    }

    void PlaySoundCue(int cue) override;
    void DrawBoardBackground() override {}
    void DrawField(int, int) override { ++FieldDraws; }
    void DrawFieldBackground(int, int) override {}
    void DrawStonePicture(int, int, int) override {}
    void EnterGameScreen() override {}
    void DrawPanel() override { ++PanelDraws; }
    void DrawTime() override { ++TimeDraws; }
    void ShowPreview(int picture) override {
        PreviewShown = true;
        PreviewPicture = picture;
    }
    void HidePreview() override { PreviewShown = false; }
    void DrawSpeedGauge(int fill) override { GaugeFill = fill; }
    void DrawSpeedGaugeTo(int fill) override { GaugeFill = fill; }
    void ControlClock(PlayClock clock, ClockCommand command) override {
        ClockOrders.push_back({clock, command});
    }
    void StopMusic() override { MusicStopped = true; }
    void OpenLevelEndBox(const BoxLines& lines) override {
        LastLevelEndBox = lines;
        ++LevelEndBoxes;
    }
    void OpenGameOverBox(const BoxLines& lines) override {
        LastGameOverBox = lines;
        ++GameOverBoxes;
    }
    void EnterHighscore() override { ++HighscoreEntries; }
    bool VoiceOn() const override { return Voice; }
    bool StoneAnimationOn() const override { return StoneAnimation; }
    char ThousandsSeparator() const override { return Separator; }
    const EndBoxTexts& EndBoxWording() const override { return *Wording; }
};

}  // namespace k3::rules
