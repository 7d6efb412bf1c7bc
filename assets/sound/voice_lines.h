// The four spoken remarks of the game, in Dutch, made with the espeak-ng speech
// synthesiser and brought into the mixer's format by our own code.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/sound/audio_buffer.h"
#include "assets/sound/wav_io.h"

namespace k3::assets {

struct VoiceLine {
    int fileNumber;    // NN of "soundNN.wav"
    int cue;           // the game's cue number that plays it
    const char* text;  // what is said
};

const std::vector<VoiceLine>& VoiceLines();

// Speaks `text` with espeak-ng (`espeakProgram`: its path) in Dutch and returns the
// speech in the mixer's format. Nothing, with the reason in `error`, when the
// synthesiser cannot be run or returns no usable sound.
std::optional<StereoBuffer> SpeakDutch(const std::string& espeakProgram, const std::string& text,
                                       std::string* error);

// Turns speech of any rate and channel count into the mixer's format: mixed to mono,
// resampled to 22050 Hz, the silence before and after trimmed to a short margin, faded
// at the edges, normalised, and the same in both channels.
StereoBuffer SpeechToMixerFormat(const PcmAudio& speech);

// Linear-interpolation resampling of one channel from `fromRate` to `toRate`.
std::vector<float> Resample(const std::vector<float>& samples, int fromRate, int toRate);

}  // namespace k3::assets
