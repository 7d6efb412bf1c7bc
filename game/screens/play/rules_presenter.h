// The presentation side of the rules: implements the RulesHost through which the rules
// draw the board, the panel, the preview and the gauge, ask for sounds, switch the two
// one-second timers and open their message boxes.
#pragma once

#include "game/rules/host.h"
#include "game/screens/play/game_clocks.h"
#include "game/screens/screen_context.h"

namespace k3::screens {

class RulesPresenter final : public rules::RulesHost {
  public:
    RulesPresenter(ScreenContext& context, GameClocks& clocks) : c_(context), clocks_(clocks) {}

    void PlaySoundCue(int cue) override;
    void DrawBoardBackground() override { c_.PlayView.DrawBoardBackground(); }
    void DrawField(int x, int y) override { c_.PlayView.DrawField(x, y); }
    void DrawFieldBackground(int x, int y) override { c_.PlayView.DrawFieldBackground(x, y); }
    void DrawStonePicture(int x, int y, int picture) override {
        c_.PlayView.DrawStonePicture(x, y, picture);
    }
    void EnterGameScreen() override { c_.PlayView.EnterGameScreen(); }
    void DrawPanel() override { c_.PlayView.DrawPanel(); }
    void DrawTime() override { c_.PlayView.DrawTime(); }
    void ShowPreview(int picture) override { c_.PlayView.ShowPreview(picture); }
    void HidePreview() override { c_.PlayView.HidePreview(); }
    void DrawSpeedGauge(int fill) override { c_.PlayView.DrawSpeedGauge(fill); }
    void DrawSpeedGaugeTo(int fill) override { c_.PlayView.DrawSpeedGaugeTo(fill); }
    void ControlClock(rules::PlayClock clock, rules::ClockCommand command) override {
        clocks_.Control(clock, command);
    }
    void StopMusic() override;
    void OpenLevelEndBox(const rules::BoxLines& lines) override;
    void OpenGameOverBox(const rules::BoxLines& lines) override;
    void EnterHighscore() override;
    bool VoiceOn() const override { return c_.Settings.VoiceOn != 0; }
    bool StoneAnimationOn() const override { return c_.Settings.StoneAnimation != 0; }
    char ThousandsSeparator() const override { return c_.Locale.ThousandsSeparator; }
    const rules::EndBoxTexts& EndBoxWording() const override { return *c_.Locale.Words->EndBoxes; }

  private:
    ScreenContext& c_;
    GameClocks& clocks_;
};

}  // namespace k3::screens
