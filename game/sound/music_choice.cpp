/*
 * Maps the stored track and board settings to a valid track number and a two-digit music file
 * name.
 */
#include "game/sound/music_choice.h"

namespace k3::sound {

int TrackOrFirst(int track) {
    return track >= 1 && track <= 10 ? track : 1;
}

int NextTrack(int track) {
    // For example, 3 gives 4 and 10 gives 1; an out-of-range 0 is read as 1 and gives 2.
    return TrackOrFirst(track) % 10 + 1;
}

bool ChristmasMusic(const records::TSettings& settings) {
    return settings.BoardDesign == 9 && settings.TileSetNo == 14;
}

std::string MusicFileName(const records::TSettings& settings) {
    const int track = TrackOrFirst(settings.Track);
    std::string name = ChristmasMusic(settings) ? "xmas" : "game";
    // Track 7 gives "game07.mid" and track 10 gives "game10.mid".
    name += static_cast<char>('0' + track / 10);
    name += static_cast<char>('0' + track % 10);
    return name + ".mid";
}

}  // namespace k3::sound
