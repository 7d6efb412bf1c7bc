// The sound as the screens use it; silent until start-up has set it up.
#pragma once

#include "game/sound/cue.h"

namespace k3::sound {
class TSoundSystem;
}

namespace k3::screens {

class SoundServices {
  public:
    virtual ~SoundServices() = default;
    virtual sound::TSoundSystem& Sound() = 0;
    // A sound cue, and the music stopped, once the sound is set up (nothing before).
    virtual void PlayCue(sound::Cue cue) = 0;
    virtual void StopMusic() = 0;
    // Every sound playing stops (the music too).
    virtual void StopAllSounds() = 0;
    // The pointer's horizontal place, for the pan of some sounds.
    virtual void PointerMoved(int x) = 0;
    // The music of a game starts: the menu loop stops, the music volume applies.
    virtual void StartGameMusic() = 0;
};

}  // namespace k3::screens
