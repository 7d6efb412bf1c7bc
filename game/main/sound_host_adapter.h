// What the sound system asks of the game, answered from the rules, the level clock, the
// indicator and the screen: the questions about the state of play, the wait sign while
// a track loads, and errors for the last-resort handler.
#pragma once

#include <functional>

#include "game/rules/game_rules.h"
#include "game/screens/play/game_clocks.h"
#include "game/screens/screen_context.h"
#include "game/sound/sound_host.h"

namespace k3::shell {

class SoundHostAdapter final : public sound::TSoundHost {
  public:
    SoundHostAdapter(screens::ScreenContext& context, screens::GameClocks& clocks,
                     std::function<void(const std::string&)> onError)
        : c_(context), clocks_(clocks), onError_(std::move(onError)) {}

    bool PlayHalted() const override { return c_.Rules.State().PlayHalted != 0; }
    bool PlayAnimationRunning() const override { return c_.Rules.State().Busy.Any(); }
    bool PointsLabelsShowing() const override { return c_.Rules.Animations().AnyLabelShowing(); }
    bool GameInProgress() const override { return c_.Session.GameInProgress; }
    int Variant() const override { return c_.Rules.State().Variant; }
    int PlayMode() const override { return c_.Rules.State().PlayMode; }
    bool LevelClockRunning() const override { return clocks_.LevelClockRunning(); }
    void SwitchLevelClock(bool on) override { clocks_.RestartLevelClock(on); }
    bool IndicatorShowsMusicVariation() const override;
    void ShowTrackIndicator() override;
    void ShowWaitSign() override;
    void HideWaitSign(bool redrawBoardStones) override;
    void ReportSoundError(const sound::TSoundError& error) override { onError_(error.Message()); }

  private:
    screens::ScreenContext& c_;
    screens::GameClocks& clocks_;
    std::function<void(const std::string&)> onError_;
};

}  // namespace k3::shell
