// What the sound needs from the game: a few questions about the state of play, the
// level clock, the on-screen indicator, the wait sign and the error handler. The main
// form implements it; tests use a recording fake.
#pragma once

#include "game/sound/sound_error.h"

namespace k3::sound {

// The game's codes, as TGameState holds them.
constexpr int kVariantConstruct = 1;
constexpr int kVariantClear = 3;
constexpr int kPlayModeLimit = 2;

class TSoundHost {
  public:
    virtual ~TSoundHost() = default;

    // PlayHalted: a menu, the options screen or a message box is up.
    virtual bool PlayHalted() const = 0;
    // A play animation runs (stone flight, stars, give-back pause, wrong-click blink,
    // crossing).
    virtual bool PlayAnimationRunning() const = 0;
    // Points labels are rising over the board.
    virtual bool PointsLabelsShowing() const = 0;
    // GameInProgress: a game has been started and not ended (also while paused).
    virtual bool GameInProgress() const = 0;
    virtual int Variant() const = 0;   // 1 CONSTRUCT, 2 CONTINUE, 3 CLEAR, 4 CLASSIC
    virtual int PlayMode() const = 0;  // 1 normal, 2 LIMIT

    // The level clock (`Zeittimer`). Switching it on restarts its second.
    virtual bool LevelClockRunning() const = 0;
    virtual void SwitchLevelClock(bool on) = 0;

    // The on-screen indicator of the function keys.
    virtual bool IndicatorShowsMusicVariation() const = 0;
    // Shows "TRACK " + Track (indicator kind 2).
    virtual void ShowTrackIndicator() = 0;

    // While a track is loaded: hide the pointer, draw the wait sign of the menu sheet at
    // (355, 200) on the screen and present it.
    virtual void ShowWaitSign() = 0;
    // Afterwards: restore the area under the sign from the scene layer; with
    // `redrawBoardStones` draw every stone of the board again (with the marks of empty
    // marked fields and of marked stones); show the pointer again.
    virtual void HideWaitSign(bool redrawBoardStones) = 0;

    // A track could not be started on the sequencer: hand it to the error handler.
    virtual void ReportSoundError(const TSoundError& error) = 0;
};

}  // namespace k3::sound
