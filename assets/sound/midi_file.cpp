/*
 * Builds Standard MIDI File bytes from tracks held in memory. Each MidiTrack method encodes one
 * event as raw bytes and stores it through Add with a tick, a rank within the tick and an
 * insertion serial. Nothing is serialised until Chunk sorts the events, turns absolute ticks into
 * variable-length deltas, drops repeated channel status bytes and appends the end-of-track marker.
 * MidiFileBytes prefixes a format 1 header and concatenates the tracks' chunks in the given order,
 * so events may be added in any tick order.
 */
#include "assets/sound/midi_file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace k3::assets {
namespace {

// Ranks events sharing a tick in Chunk's sort: meta first, then releases, then controller and
// program changes, then presses, so a key ending where it starts again is released before it is
// struck.
enum EventOrder { kMeta = 0, kRelease = 1, kControl = 2, kPress = 3 };

// Clamps to the 7-bit data range: 130 becomes 127, -5 becomes 0.
uint8_t Data7(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 127));
}
// A channel above 15 would spill into the status nibble when OR'd in, so it throws instead of
// clamping.
uint8_t Channel(int channel) {
    if (channel < 0 || channel > 15) throw std::out_of_range("MIDI channel out of range");
    return static_cast<uint8_t>(channel);
}

// 7 bits per byte, most significant group first, bit 7 set on all but the last: 200 gives groups
// 0x48 then 0x01, written 0x81 0x48. Zero gives the single byte 0x00, and five groups cover any
// 32-bit value.
void PutVariableLength(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) out.push_back(static_cast<uint8_t>(groups[--count] | 0x80));
    out.push_back(groups[0]);
}

// Only the low `bytes` bytes are written: with 2, the upper 16 bits are dropped.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>((value >> shift) & 0xFF));
}

// Layout: 0xFF, the type, the data length as a variable-length quantity, then the data.
std::vector<uint8_t> MetaEvent(uint8_t type, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> bytes = {0xFF, type};
    PutVariableLength(bytes, static_cast<uint32_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

}  // namespace

void MidiTrack::Add(uint32_t tick, int order, std::vector<uint8_t> bytes) {
    // The serial is the event count before this one, so it rises with every call and breaks ties
    // in Chunk.
    events_.push_back({tick, order, static_cast<uint32_t>(events_.size()), std::move(bytes)});
}

void MidiTrack::TrackName(const std::string& name) {
    Add(0, kMeta, MetaEvent(0x03, std::vector<uint8_t>(name.begin(), name.end())));
}

void MidiTrack::Tempo(uint32_t tick, double beatsPerMinute) {
    // Microseconds per quarter note in three bytes: 120 beats per minute gives 500000, written
    // 0x07 0xA1 0x20.
    const auto microseconds = static_cast<uint32_t>(std::lround(60000000.0 / beatsPerMinute));
    Add(tick, kMeta,
        MetaEvent(0x51,
                  {static_cast<uint8_t>(microseconds >> 16),
                   static_cast<uint8_t>(microseconds >> 8), static_cast<uint8_t>(microseconds)}));
}

void MidiTrack::TimeSignature(uint32_t tick, int numerator, int denominator, int clocksPerClick) {
    // The denominator is stored as a power of two, rounded up: 4 gives 2, 8 gives 3, and 6 would
    // also give 3.
    int power = 0;
    while ((1 << power) < denominator) ++power;
    Add(tick, kMeta,
        MetaEvent(0x58, {static_cast<uint8_t>(numerator), static_cast<uint8_t>(power),
                         static_cast<uint8_t>(clocksPerClick), 8}));
}

void MidiTrack::KeySignature(uint32_t tick, int sharps, bool minor) {
    Add(tick, kMeta,
        MetaEvent(0x59, {static_cast<uint8_t>(static_cast<int8_t>(sharps)),
                         static_cast<uint8_t>(minor ? 1 : 0)}));
}

void MidiTrack::ProgramChange(uint32_t tick, int channel, int program) {
    Add(tick, kControl, {static_cast<uint8_t>(0xC0 | Channel(channel)), Data7(program)});
}

void MidiTrack::ControlChange(uint32_t tick, int channel, int controller, int value) {
    Add(tick, kControl,
        {static_cast<uint8_t>(0xB0 | Channel(channel)), Data7(controller), Data7(value)});
}

void MidiTrack::Note(uint32_t start, uint32_t length, int channel, int key, int velocity) {
    // A zero-length note adds nothing, not even a release.
    if (length == 0) return;
    const auto status = static_cast<uint8_t>(0x90 | Channel(channel));
    // The press velocity is kept at 1 or more because a note-on with velocity 0 reads as a
    // release.
    Add(start, kPress, {status, Data7(key), static_cast<uint8_t>(std::clamp(velocity, 1, 127))});
    Add(start + length, kRelease, {status, Data7(key), 0});
}

uint32_t MidiTrack::LastTick() const {
    uint32_t last = end_;
    // The end is the later of SetEnd's tick and the latest event, so the end marker never precedes
    // an event.
    for (const Event& event : events_) last = std::max(last, event.tick);
    return last;
}

std::vector<uint8_t> MidiTrack::Chunk() const {
    std::vector<const Event*> ordered;
    ordered.reserve(events_.size());
    for (const Event& event : events_) ordered.push_back(&event);
    // std::sort is not stable; the serial keeps events equal in tick and rank in the order of
    // their Add calls.
    std::sort(ordered.begin(), ordered.end(), [](const Event* a, const Event* b) {
        if (a->tick != b->tick) return a->tick < b->tick;
        if (a->order != b->order) return a->order < b->order;
        return a->serial < b->serial;
    });

    std::vector<uint8_t> body;
    uint32_t now = 0;
    uint8_t runningStatus = 0;
    for (const Event* event : ordered) {
        // Deltas cannot go negative because the events are sorted by tick.
        PutVariableLength(body, event->tick - now);
        now = event->tick;
        const uint8_t status = event->bytes[0];
        if (status >= 0xF0) {
            runningStatus = 0;  // meta and system events cancel running status
            body.insert(body.end(), event->bytes.begin(), event->bytes.end());
        } else if (status == runningStatus) {
            // Same channel status as the previous channel event: only the data bytes are written.
            body.insert(body.end(), event->bytes.begin() + 1, event->bytes.end());
        } else {
            runningStatus = status;
            body.insert(body.end(), event->bytes.begin(), event->bytes.end());
        }
    }
    // LastTick is at least the last event's tick, so this final delta cannot wrap.
    PutVariableLength(body, LastTick() - now);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    std::vector<uint8_t> chunk = {'M', 'T', 'r', 'k'};
    // The length counts the body only, not the 8 bytes of tag and length.
    PutBigEndian(chunk, static_cast<uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

std::vector<uint8_t> MidiFileBytes(const std::vector<MidiTrack>& tracks, uint16_t ticksPerQuarter) {
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd'};
    // Header chunk: length 6, then format, track count and ticks per quarter note, each as 2 bytes
    // big-endian.
    PutBigEndian(file, 6, 4);
    PutBigEndian(file, 1, 2);  // format 1: simultaneous tracks
    PutBigEndian(file, static_cast<uint32_t>(tracks.size()), 2);
    PutBigEndian(file, ticksPerQuarter, 2);
    for (const MidiTrack& track : tracks) {
        const std::vector<uint8_t> chunk = track.Chunk();
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

}  // namespace k3::assets
