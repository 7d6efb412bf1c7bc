// The movement of the seven sliding panels through which every menu screen enters and
// leaves. This is pure arithmetic on one coordinate; drawing is done by the caller.
#pragma once

namespace k3::shell {

enum class PanelId { MainMenu, GameSetup, Options, Rules, SaveList, Highscores, Credits };
inline constexpr int kPanelCount = 7;

// Fixed facts of one panel: which coordinate moves, where it rests and where it hides.
struct TPanelTrack {
    bool Vertical;    // y moves (else x)
    int Fixed;        // the coordinate that does not move
    int InPosition;   // resting place
    int OutPosition;  // where it comes from and goes to
    int FarStep;      // step while far from the target when coming in (20, or 10 for strips)
};

const TPanelTrack& PanelTrack(PanelId panel);

struct TSlidePanel {
    bool Active = false;   // the panel is moving
    bool Closing = false;  // moving out
    int Speed = 8;
    int Accel = 2;
    int Ticks = 0;     // steps since the movement began
    int Position = 0;  // the moving coordinate
    int Target = 0;
    bool RollRunning = false;  // credits panel only: its roll runs while it rests
};

// Starts a movement. With `slide` off the panel jumps to its target at once, so it
// shows or vanishes in one tick. A panel moving in starts from its out position.
void StartPanelIn(TSlidePanel& panel, PanelId id, bool slide);
void StartPanelOut(TSlidePanel& panel, PanelId id, bool slide);

// One tick of an opening movement (moves, does not touch Ticks): 20 (or 10) pixels while
// more than 50 pixels before the target, then Speed pixels with Speed falling by one per
// step down to Accel; never past the target. Returns true when the target is reached.
bool StepOpening(TSlidePanel& panel, PanelId id);

// One tick of a closing movement; returns true when the out position is reached.
bool StepClosing(TSlidePanel& panel, PanelId id);

}  // namespace k3::shell
