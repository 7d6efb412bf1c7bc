// What the sound system is told about the game when it decides something, and what it
// decides for the program to carry out: the sound never calls back into the game.
#pragma once

namespace k3::sound {

// The game's codes, as TGameState holds them.
constexpr int kVariantConstruct = 1;
constexpr int kVariantClear = 3;
constexpr int kPlayModeLimit = 2;

// The state of play at the moment of a call.
struct TPlayFacts {
    // A menu, the options screen or a message box is up.
    bool playHalted = false;
    // A play animation runs (stone flight, stars, give-back pause, wrong-click blink,
    // crossing).
    bool playAnimationRunning = false;
    // Points labels are rising over the board.
    bool pointsLabelsShowing = false;
    int variant = 1;   // 1 CONSTRUCT, 2 CONTINUE, 3 CLEAR, 4 CLASSIC
    int playMode = 1;  // 1 normal, 2 LIMIT
};

// What follows the end of a track (or the player's request for the next one). The
// program carries the steps out in this order:
//   1. with `pauseLevelClock`: note whether the level clock runs, switch it off;
//   2. with `advanceTrack`: track number := the next one (after 10 comes 1);
//   3. with `announceTrack`: show the track in the on-screen indicator unless it shows
//      the music variation;
//   4. with `startMusic`: StartOrStopMusic(true), with `behindWaitSign` between showing
//      the wait sign and hiding it again with the board's stones drawn again;
//   5. with `pauseLevelClock`: if the clock ran before and is off now, switch it on.
struct TTrackChange {
    bool pauseLevelClock = false;
    bool advanceTrack = false;
    bool announceTrack = false;
    bool startMusic = false;
    bool behindWaitSign = false;
};

}  // namespace k3::sound
