// The sound cues of the game by name. The number of each is the cue number the sound
// table (cue_table.cpp) and the recorded cue logs use; nothing else computes with it.
// Effects play on their own mixer channel; the four voice lines share the speech
// channels and never overlap.
#pragma once

namespace k3::sound {

enum class Cue : int {
    StoneLanded = 1,         // a laid stone reaches its field
    Star = 2,                // a star clears fields
    Crossing = 3,            // a crossing is removed
    StoneTimedOut = 4,       // the speed gauge ran out (hard play)
    Click = 5,               // a button pressed, a view switched, a gauge tick, volume sample
    Choice = 6,              // a variant, difficulty or table chosen
    GameOver = 7,
    Refused = 8,             // a wrong field, or a give-back that fits nowhere
    GiveBack = 9,            // a stone given back that would have fitted
    NewHighscore = 10,       // the name entry of a new highscore starts
    NameKey = 11,            // a character of the name typed
    LevelEnd = 12,
    TimeOutPenalty = 13,     // the level's time ran out
    LowCredits = 14,         // five credits or fewer
    TimeRunningOut = 15,     // thirty seconds left
    MenuLoop = 16,           // the menu sound, looping until stopped
    PanelArrived = 17,       // a sliding panel has arrived
    PanelLeaves = 18,        // a sliding panel starts to leave
    VoiceExplainError = 30,  // spoken: why the click was wrong
    VoiceStarMisplaced = 31, // spoken: a star cannot go there
    VoiceGiveBack = 32,      // spoken: the stone would have fitted
    VoiceWrongField = 33,    // spoken: the stone does not fit there
};

// The number the cue logs show for a cue.
constexpr int CueNumber(Cue cue) {
    return static_cast<int>(cue);
}

}  // namespace k3::sound
