// The program's sound: owns the sound system once start-up has set it up (cues and music
// are silent before), serves the screens' sound requests, and carries out the change of
// track the sound system decides at the end of a track. Errors the sound system queues
// (a track that cannot start) go to the last-resort handler the program gives.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/main/sound_decisions.h"
#include "game/screens/play/game_clocks.h"
#include "game/screens/screen_context.h"
#include "game/shell/game_settings.h"
#include "game/sound/sound_system.h"
#include "platform/platform.h"
#include "records/language.h"
#include "records/settings.h"

namespace k3::program {

class GameSound final : public screens::SoundServices {
  public:
    using ErrorHandler = std::function<void(const std::string& message)>;
    GameSound(screens::ScreenContext& context, screens::GameClocks& clocks, ErrorHandler onError)
        : decisions_(context, clocks), onError_(std::move(onError)) {}

    // Creates the sound system and sets it up, with the English voice lines where chosen.
    sound::TSoundSetUp SetUp(platform::Platform& platform, const records::TSettings& settings,
                             const std::string& soundDir, records::Language language);
    // The sound system, or null before SetUp.
    sound::TSoundSystem* System() { return sound_.get(); }
    // Every cue played from now on, also before SetUp (headless driver, tests).
    void SetCueObserver(std::function<void(int cue)> observer);
    // Once per frame tick: a track that ended by itself (or F8) is followed by the same
    // or the next one as the sound system decides.
    void ServeTrackEnd(shell::GameSettings& settings);
    // Whether the next ServeTrackEnd leaves everything as it is: no track end waits, or
    // the one that waits is kept for play to run with the board at rest.
    bool TrackEndRests() const;
    // Hands the errors the sound system queued to the last-resort handler.
    void ReportErrors();

    // --- SoundServices ---
    sound::TSoundSystem& Sound() override { return *sound_; }
    void PlayCue(sound::Cue cue) override;
    void StopMusic() override;
    void StopAllSounds() override {
        if (sound_) sound_->StopAllSounds();
    }
    void PointerMoved(int x) override;
    void StartGameMusic() override;

  private:
    std::unique_ptr<sound::TSoundSystem> sound_;
    SoundDecisions decisions_;
    ErrorHandler onError_;
    std::function<void(int)> cueObserver_;
};

}  // namespace k3::program
