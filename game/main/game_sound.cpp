/*
 * Passes the screens' sound requests to a sound system that exists only after SetUp; every call
 * here except StartGameMusic does nothing until then. A cue observer is stored so that one set
 * early still reaches the system created later. Each frame tick, ServeTrackEnd lets the sound
 * system choose what follows a finished track, and the decisions object carries that choice out.
 */
#include "game/main/game_sound.h"

namespace k3::program {

sound::TSoundSetUp GameSound::SetUp(platform::Platform& platform,
                                    const records::TSettings& settings,
                                    const std::string& soundDir, records::Language language) {
    sound_ = std::make_unique<sound::TSoundSystem>(platform, settings, soundDir);
    // An observer set before SetUp was only stored, so it is handed to the new system here.
    if (cueObserver_) sound_->SetCueObserver(cueObserver_);
    if (language == records::Language::English) sound_->UseVoiceFolder("en");
    return sound_->SetUpSound();
}

void GameSound::SetCueObserver(std::function<void(int cue)> observer) {
    cueObserver_ = std::move(observer);
    if (sound_) sound_->SetCueObserver(cueObserver_);
}

void GameSound::ServeTrackEnd(shell::GameSettings& settings) {
    if (!sound_) return;
    // The decisions object supplies the play facts and then carries out the next-track choice,
    // which may change the settings.
    decisions_.CarryOut(sound_->HandleTrackEnd(decisions_.PlayFacts()), *sound_, settings);
}

bool GameSound::TrackEndRests() const {
    if (!sound_ || sound_->PendingTrackEnd() == sound::TTrackEnd::kNone) return true;
    // The conditions under which HandleTrackEnd keeps the end pending.
    const sound::TPlayFacts facts = decisions_.PlayFacts();
    // A pending end that is held back counts as resting, so the tick changes nothing.
    return facts.playHalted || facts.playAnimationRunning || facts.pointsLabelsShowing;
}

void GameSound::ReportErrors() {
    if (!sound_) return;
    for (const sound::TSoundError& error : sound_->TakeErrors()) onError_(error.Message());
}

void GameSound::PlayCue(sound::Cue cue) {
    if (sound_) sound_->PlaySoundCue(cue);
}

void GameSound::StopMusic() {
    if (sound_) sound_->StartOrStopMusic(false);
}

void GameSound::PointerMoved(int x) {
    if (sound_) sound_->SetMouseX(x);
}

void GameSound::StartGameMusic() {
    // Expects SetUp to have run, since the system is used without a check.
    sound_->StopMenuLoop();
    sound_->ApplyMusicVolume();
    sound_->StartOrStopMusic(true);
    ReportErrors();
}

}  // namespace k3::program
