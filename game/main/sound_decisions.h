// The game program's side of the sound: it tells the sound system the state of play and
// carries out the change of track the sound system decides at the end of a track (the
// level clock, the track number, the indicator, the wait sign), so the sound never calls
// back into the game.
#pragma once

#include <optional>

#include "game/screens/play/game_clocks.h"
#include "game/screens/screen_context.h"
#include "game/shell/game_settings.h"
#include "game/sound/play_facts.h"
#include "game/sound/sound_system.h"

namespace k3::program {

class SoundDecisions {
  public:
    SoundDecisions(screens::ScreenContext& context, screens::GameClocks& clocks)
        : c_(context), clocks_(clocks) {}

    // The state of play the sound decides on.
    sound::TPlayFacts PlayFacts() const;
    // Carries out the steps of `change` in their order (see TTrackChange); nothing
    // without a change.
    void CarryOut(const std::optional<sound::TTrackChange>& change, sound::TSoundSystem& sound,
                  shell::GameSettings& settings);

  private:
    screens::ScreenContext& c_;
    screens::GameClocks& clocks_;
};

}  // namespace k3::program
