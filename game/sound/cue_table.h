// The sound cues of the game: which mixer channel plays which wave file, and how.
//
// Cues 1..18 are effects on the channels ch1..ch18, cues 30..33 voice lines on
// cht1..cht4. On the platform mixer ch1..ch18 are channels 0..17 and cht1..cht4
// channels 18..21. Any other cue number has no channel and plays nothing.
#pragma once

#include <array>

#include "game/sound/cue.h"

namespace k3::sound {

struct TCueChannel {
    Cue cue;
    const char* name;  // "ch1" .. "ch18", "cht1" .. "cht4"
    int channel;       // platform mixer channel
    const char* file;  // wave file in the sound folder
    bool pan;          // panning follows the mouse before each play
    bool stopsVoices;  // the four voice channels are stopped before it plays
    bool loops;        // plays until stopped (the menu sound)
    bool menuMove;     // sounds only with the menu-animation option
};

constexpr int kChannelCount = 22;

// All channels, in the order in which they are loaded at start-up.
const std::array<TCueChannel, kChannelCount>& ChannelsInLoadOrder();

// The channel of a cue; null for a cue without one.
const TCueChannel* FindCue(Cue cue);

// The four voice lines; every other cue is an effect.
constexpr bool IsVoiceCue(Cue cue) {
    return cue == Cue::VoiceExplainError || cue == Cue::VoiceStarMisplaced ||
           cue == Cue::VoiceGiveBack || cue == Cue::VoiceWrongField;
}

// The mixer channels of the four voice lines (cht1 .. cht4).
constexpr std::array<int, 4> kVoiceChannels = {18, 19, 20, 21};
// The sample played when the effect volume is changed.
constexpr Cue kVolumeSampleCue = Cue::Click;

}  // namespace k3::sound
