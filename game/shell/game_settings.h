// The one owner of the game program's settings, the record of "K3.cfg" (records/settings.h
// gives its layout and file rule). Every change of a setting goes through a typed setter
// here; everything else reads the record through the const view `Record()`. The program
// object owns one for the whole run and hands it to the screens and the highscore sheet;
// the sound system reads the record and returns what is to change.
// Values stay inside the ranges of settings_ranges.h: the steps and toggles keep them
// there themselves, and the plain setters expect values in those ranges.
#pragma once

#include <cstdint>
#include <filesystem>

#include "records/settings.h"

namespace k3::shell {

class GameSettings {
  public:
    const records::TSettings& Record() const { return record_; }

    // Start-up: the record from `saveDir`/K3.cfg (the defaults when it is missing, short
    // or foreign), with values outside the usable ranges replaced by their defaults.
    void Load(const std::filesystem::path& saveDir);
    // Close and boss key: stores the selected variant, difficulty and play mode and
    // writes `saveDir`/K3.cfg whole. False when the write failed (the old file stays).
    // Sound and music silenced for this run are written as the player chose them.
    bool Save(const std::filesystem::path& saveDir, int32_t variant, int32_t difficulty,
              int32_t playMode);

    // The check boxes of the options screen.
    void SetSlidePanels(bool on) { record_.SlidePanels = on ? 1 : 0; }
    void SetStoneAnimation(bool on) { record_.StoneAnimation = on ? 1 : 0; }
    // A choice made here is the player's and is stored, also in a silenced run.
    void SetMusicOn(bool on) {
        record_.MusicOn = on ? 1 : 0;
        chosenMusicOn_ = record_.MusicOn;
    }
    void SetSoundOn(bool on) {
        record_.SoundOn = on ? 1 : 0;
        chosenSoundOn_ = record_.SoundOn;
    }
    void SetVoiceOn(bool on) { record_.VoiceOn = on ? 1 : 0; }
    void SetFieldPicture(bool on) { record_.FieldPicture = on ? 1 : 0; }
    void SetOwnPointer(bool on) { record_.OwnPointer = on ? 1 : 0; }
    void SetMidiThroughMixer(bool on) { record_.MidiThroughMixer = on ? 1 : 0; }
    // Without a usable audio device the program runs silently: sound and music are off
    // for this run (the record says so to everyone who reads it), while K3.cfg keeps the
    // player's choice for a later run that has a device.
    void SilenceForThisRun() {
        record_.SoundOn = 0;
        record_.MusicOn = 0;
    }

    // The designs of the options screen: board design 1..10, tile set 1..15.
    void SetBoardDesign(int32_t design) { record_.BoardDesign = design; }
    void SetTileSet(int32_t tileSet) { record_.TileSetNo = tileSet; }

    // The category and table the highscore screen shows: table 1 local, 2 worldwide;
    // play mode 1..2, variant 1..4, difficulty 1..3.
    void SetHighscoreTable(int32_t table) { record_.HighscoreTable = table; }
    void SetHighscorePlayMode(int32_t playMode) { record_.HighscorePlayMode = playMode; }
    void SetHighscoreVariant(int32_t variant) { record_.HighscoreVariant = variant; }
    void SetHighscoreDifficulty(int32_t difficulty) { record_.HighscoreDifficulty = difficulty; }

    // F7: music variation off (10) and on (11) in turn; returns the new value.
    int32_t ToggleMusicVariation();
    // The track to play next, 1..10.
    void SetTrack(int32_t track) { record_.Track = track; }
    // F9/F10 and F11/F12: the volume moved by `step` within 0..400; returns the new value.
    int32_t StepEffectVolume(int32_t step);
    int32_t StepMusicVolume(int32_t step);
    // F5: pointer shadow none, solid, transparent, none, ...
    void NextPointerShadow();

  private:
    records::TSettings record_;
    // The player's own choices of sound and music: what K3.cfg gets.
    uint8_t chosenMusicOn_ = 1;
    uint8_t chosenSoundOn_ = 1;
};

}  // namespace k3::shell
