// Standard MIDI File writing: tracks of timed events, serialised with delta times and
// running status into a format 1 file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace k3::assets {

class MidiTrack {
  public:
    void TrackName(const std::string& name);
    void Tempo(uint32_t tick, double beatsPerMinute);
    // `clocksPerClick`: MIDI clocks (24 to a quarter note) per metronome click.
    void TimeSignature(uint32_t tick, int numerator, int denominator, int clocksPerClick);
    void KeySignature(uint32_t tick, int sharps, bool minor);
    void ProgramChange(uint32_t tick, int channel, int program);
    void ControlChange(uint32_t tick, int channel, int controller, int value);
    // A note from `start` for `length` ticks. The release is written as a note-on with
    // velocity 0 (the common form, which keeps running status across a whole part).
    void Note(uint32_t start, uint32_t length, int channel, int key, int velocity);
    // The end-of-track marker is placed here, or at the last event if that is later.
    void SetEnd(uint32_t tick) { end_ = tick; }

    uint32_t LastTick() const;

    // The "MTrk" chunk: events in time order (releases before new notes and controller
    // changes before notes at the same tick), running status for repeated channel
    // status bytes, and the end-of-track marker.
    std::vector<uint8_t> Chunk() const;

  private:
    struct Event {
        uint32_t tick;
        int order;        // sorting within a tick
        uint32_t serial;  // keeps the insertion order among equal events
        std::vector<uint8_t> bytes;
    };
    void Add(uint32_t tick, int order, std::vector<uint8_t> bytes);

    std::vector<Event> events_;
    uint32_t end_ = 0;
};

// A format 1 Standard MIDI File from `tracks` (the first is the tempo track).
std::vector<uint8_t> MidiFileBytes(const std::vector<MidiTrack>& tracks, uint16_t ticksPerQuarter);

}  // namespace k3::assets
