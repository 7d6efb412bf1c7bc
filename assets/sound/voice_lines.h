// The four spoken remarks of the game, in Dutch and in English, made with the espeak-ng
// speech synthesiser and brought into the mixer's format by our own code. The Dutch
// remarks are "soundNN.wav" of the sound folder; the English ones have the same names in
// its subfolder "en/".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/sound/audio_buffer.h"
#include "assets/sound/wav_io.h"

namespace k3::assets {

struct VoiceLine {
    int fileNumber;           // NN of "soundNN.wav"
    int cue;                  // the game's cue number that plays it
    const char* text;         // what is said in Dutch
    const char* englishText;  // the same remark in English
};

// The subfolder of the sound folder that holds the English voice lines.
inline constexpr const char* kEnglishVoiceFolder = "en";

const std::vector<VoiceLine>& VoiceLines();

// Speaks `text` with espeak-ng (`espeakProgram`: its path) in the voice `voice` ("nl",
// "en") and returns the speech in the mixer's format. Nothing, with the reason in
// `error`, when the synthesiser cannot be run or returns no usable sound.
std::optional<StereoBuffer> Speak(const std::string& espeakProgram, const std::string& voice,
                                  const std::string& text, std::string* error);

// Turns speech of any rate and channel count into the mixer's format: mixed to mono,
// resampled to 22050 Hz, the silence before and after trimmed to a short margin, faded
// at the edges, normalised, and the same in both channels.
StereoBuffer SpeechToMixerFormat(const PcmAudio& speech);

// Linear-interpolation resampling of one channel from `fromRate` to `toRate`.
std::vector<float> Resample(const std::vector<float>& samples, int fromRate, int toRate);

}  // namespace k3::assets
