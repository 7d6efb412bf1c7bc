// The game's MIDI tracks rendered once, at generation time, to Ogg Vorbis files beside
// them ("game01.mid" -> "game01.ogg"), so the mixer's music path only decodes a
// stream instead of running a synthesiser. The tracks are rendered with the settings
// of the game's live synthesiser and the same sound font, so a rendered track sounds
// as the live one does; the live path stays for the player who chooses it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "assets/sound/ogg_vorbis.h"

namespace k3::assets {

// The General MIDI sound font the game's synthesiser plays with.
inline constexpr const char* kGameSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// How the synthesiser renders. The defaults are the game's: its gain at full volume,
// all voices, reverb and chorus, at the mixer's rate.
struct SynthSettings {
    int sampleRate = 22050;
    int polyphony = 256;
    bool effects = true;  // reverb and chorus
    double gain = 0.5;
};

// The rendering's quality on libvorbis' scale: music at 22050 Hz that keeps the band
// energies of the live rendering (see the music rendering tests) in about 350 KiB a
// minute.
inline constexpr float kMusicQuality = 0.2f;

// Renders a Standard MIDI File from its first event until the player has reached its
// last (as the live player ends it, without a tail). Nothing (reason in `error`) when
// the sound font or the MIDI bytes cannot be read.
std::optional<StereoSamples> RenderMidi(const std::vector<uint8_t>& midi,
                                        const std::string& soundFont, const SynthSettings& settings,
                                        std::string* error);

// The name of a track's rendering: "game01.mid" -> "game01.ogg".
std::string RenderingFileName(const std::string& midiFileName);

// Renders each of `midiFileNames` in `folder` to its Ogg Vorbis file there, spread over
// the generator's worker threads; a line per file goes to `log`, in the given order.
// The same inputs always give the same bytes. False (reason in `error`) when a track
// cannot be read, rendered or written.
bool RenderMusicFolder(const std::filesystem::path& folder,
                       const std::vector<std::string>& midiFileNames, const std::string& soundFont,
                       std::ostream& log, std::string* error);

}  // namespace k3::assets
