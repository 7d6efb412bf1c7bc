// A RulesHost without screen, sound or timers: the settings the rules consult come from
// the replay, and the clock commands go to the ClockWatch of the run.
#pragma once

#include <cstdint>

#include "game/replay/clock_watch.h"
#include "game/rules/host.h"
#include "game/rules/text.h"

namespace k3::replay {

class HeadlessHost final : public rules::RulesHost {
  public:
    HeadlessHost(ClockWatch& clocks, const uint32_t& ticksDone)
        : clocks_(clocks), ticksDone_(ticksDone) {}

    bool StoneAnimation = true;
    bool Voice = true;

    void PlaySoundCue(int) override {}
    void DrawBoardBackground() override {}
    void DrawField(int, int) override {}
    void DrawFieldBackground(int, int) override {}
    void DrawStonePicture(int, int, int) override {}
    void EnterGameScreen() override {}
    void DrawPanel() override {}
    void DrawTime() override {}
    void ShowPreview(int) override {}
    void HidePreview() override {}
    void DrawSpeedGauge(int) override {}
    void DrawSpeedGaugeTo(int) override {}
    void ControlClock(rules::PlayClock clock, rules::ClockCommand command) override {
        clocks_.Command(clock, command, ticksDone_);
    }
    void StopMusic() override {}
    void OpenLevelEndBox(const rules::BoxLines&) override {}
    void OpenGameOverBox(const rules::BoxLines&) override {}
    void EnterHighscore() override {}
    bool VoiceOn() const override { return Voice; }
    bool StoneAnimationOn() const override { return StoneAnimation; }
    char ThousandsSeparator() const override { return '.'; }
    const rules::EndBoxTexts& EndBoxWording() const override { return rules::DutchEndBoxTexts(); }

  private:
    ClockWatch& clocks_;
    const uint32_t& ticksDone_;
};

}  // namespace k3::replay
