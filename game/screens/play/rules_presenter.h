// The presentation side of the rules: turns what the rules report about the game into
// pixels of the play view, sounds, the two one-second timers and the worded message boxes.
#pragma once

#include "game/rules/host.h"
#include "game/screens/play/game_clocks.h"
#include "game/screens/screen_context.h"

namespace k3::screens {

// Each host call is passed on to one part of the screen context or to the clocks. The presenter
// keeps no state beyond its two references.
class RulesPresenter final : public rules::RulesHost {
  public:
    RulesPresenter(ScreenContext& context, GameClocks& clocks) : c_(context), clocks_(clocks) {}

    void CueDue(sound::Cue cue) override;
    void GameStarted() override { c_.PlayView.EnterGameScreen(); }
    void BoardCleared() override { c_.PlayView.DrawBoardBackground(); }
    void GameResumed() override { c_.PlayView.ShowResumedGame(); }
    void FieldChanged(int x, int y) override { c_.PlayView.DrawField(x, y); }
    void StoneLeftField(int x, int y) override { c_.PlayView.DrawFieldBackground(x, y); }
    void StoneShownOnField(int x, int y, int picture) override {
        c_.PlayView.DrawStonePicture(x, y, picture);
    }
    void PanelChanged() override { c_.PlayView.DrawPanel(); }
    void TimeChanged() override { c_.PlayView.DrawTime(); }
    void OfferedStoneChanged(int picture) override { c_.PlayView.ShowPreview(picture); }
    void OfferedStoneHidden() override { c_.PlayView.HidePreview(); }
    // A restarted gauge is drawn as step 0, the same picture GaugeStepped(0) draws.
    void GaugeRestarted() override { c_.PlayView.DrawSpeedGauge(0); }
    void GaugeStepped(int step) override { c_.PlayView.DrawSpeedGauge(step); }
    // The rules decide when a clock starts, stops, holds or resumes; GameClocks only applies that
    // to the matching loop timer.
    void ControlClock(rules::PlayClock clock, rules::ClockCommand command) override {
        clocks_.Control(clock, command);
    }
    void LevelEnded(const rules::LevelEndReport& report) override;
    void GameEnding() override;
    void GameOver(rules::GameOverKind kind) override;
    void HighscoreEntryDue() override;
    // The settings store these as integers; any value other than zero counts as on.
    bool VoiceOn() const override { return c_.Settings.VoiceOn != 0; }
    bool StoneAnimationOn() const override { return c_.Settings.StoneAnimation != 0; }

  private:
    // Both are references held, not owned: the context and the clocks must outlive the presenter.
    ScreenContext& c_;
    GameClocks& clocks_;
};

}  // namespace k3::screens
