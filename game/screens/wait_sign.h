// The wait sign shown while a music track is loaded (after the end of a track through
// the mixer's MIDI channel, and when the options move the music to the other path).
// Both are plain drawing steps on the screen; nothing here blocks.
#pragma once

namespace k3::screens {

struct ScreenContext;

// Hides the game's own pointer, draws the wait sign of the menu sheet at (355, 200) on the
// screen and presents it.
void ShowWaitSign(ScreenContext& c);
// Restores the area under the sign from the scene layer; with `redrawBoardStones` (and the
// game screen up) draws every stone of the board again, with the marks of empty marked
// fields and of marked stones. The pointer comes back with the next frame.
void HideWaitSign(ScreenContext& c, bool redrawBoardStones);

}  // namespace k3::screens
