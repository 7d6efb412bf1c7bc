// Final touches applied to every sound before it is written: level, edges, tail.
#pragma once

#include "assets/sound/audio_buffer.h"

namespace k3::assets {

// Largest absolute sample value over both channels.
double PeakLevel(const StereoBuffer& sound);

// Scales the sound so that its peak is `peak` (full scale = 1.0). A silent sound is left
// as it is.
void NormalisePeak(StereoBuffer& sound, double peak);

// Raised-cosine fades over the first and the last `seconds` of the sound.
void FadeEdges(StereoBuffer& sound, double fadeInSeconds, double fadeOutSeconds);

// Cuts the tail after the last sample louder than `threshold` (relative to the peak),
// keeping `keepSeconds` after it; used to drop the inaudible end of a room's tail.
void TrimQuietTail(StereoBuffer& sound, double threshold, double keepSeconds);

// Prepares a one-shot effect: trims the quiet tail, fades the edges so it starts and
// ends without a click, and normalises the peak to `peak`.
void FinishEffect(StereoBuffer& sound, double peak);

}  // namespace k3::assets
