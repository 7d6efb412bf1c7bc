// The game's sound effects, synthesised: one recipe per wave file, named after the
// moment of play it accompanies.
#pragma once

#include <string>
#include <vector>

#include "assets/sound/audio_buffer.h"

namespace k3::assets {

struct EffectRecipe {
    int fileNumber;       // NN of "soundNN.wav"
    const char* purpose;  // what the game plays it for (for logs and tests)
    StereoBuffer (*build)();
};

// Every synthesised effect, the looping menu sound included (file 11). Voice lines
// (files 14 to 17) are spoken, not synthesised, and are not in this list.
const std::vector<EffectRecipe>& EffectRecipes();

// The file number of the looping menu sound; it must join its end to its start.
constexpr int kMenuLoopFileNumber = 11;

// The looping menu sound: four bars of a soft pad, bass and music-box arpeggio whose
// end flows into its start without a click.
StereoBuffer BuildMenuLoop();

// "soundNN.wav" for a file number.
std::string SoundFileName(int fileNumber);

}  // namespace k3::assets
