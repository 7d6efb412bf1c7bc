/*
 * Parses Standard MIDI File bytes into a MidiSong. The header supplies format, track count and
 * ticks per quarter. Each MTrk chunk is then walked by a Cursor bounded to that chunk. Channel
 * events are decoded with running status, and note-ons and releases are paired per channel and key
 * into MidiNotes. Tempo meta events build a map that SecondsAt turns into seconds. Any structural
 * error returns the song marked invalid with a reason.
 */
#include "assets/sound/tests/midi_reader.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace k3::assets::testing {
namespace {

uint32_t Be32(const std::vector<uint8_t>& b, std::size_t at) {
    // Big-endian read; the caller must make sure four bytes exist from at.
    return (static_cast<uint32_t>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}
uint16_t Be16(const std::vector<uint8_t>& b, std::size_t at) {
    return static_cast<uint16_t>((b[at] << 8) | b[at + 1]);
}

class Cursor {
  public:
    // Reads the half-open range [from, to). Only a reference is held, so the bytes must outlive
    // the cursor.
    Cursor(const std::vector<uint8_t>& bytes, std::size_t from, std::size_t to)
        : bytes_(bytes), at_(from), end_(to) {}
    bool Done() const { return at_ >= end_; }
    bool Byte(uint8_t& out) {
        if (at_ >= end_) return false;
        out = bytes_[at_++];
        return true;
    }
    // Variable-length quantity: seven bits per byte, most significant first, with a set top bit
    // meaning more bytes follow. Example: 0x81 0x00 gives 0x80.
    bool VariableLength(uint32_t& out) {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t byte;
            if (!Byte(byte)) return false;
            out = (out << 7) | (byte & 0x7F);
            if ((byte & 0x80) == 0) return true;
        }
        return false;  // longer than four bytes
    }
    bool Skip(uint32_t count) {
        // Compared as a remaining count, so a huge size cannot carry at_ past end_.
        if (end_ - at_ < count) return false;
        at_ += count;
        return true;
    }
    // Points at the next unread byte; taken before Skip to keep a meta event's payload.
    const uint8_t* Here() const { return bytes_.data() + at_; }

  private:
    const std::vector<uint8_t>& bytes_;
    std::size_t at_;
    std::size_t end_;
};

}  // namespace

double MidiSong::SecondsAt(uint32_t tick) const {
    double seconds = 0.0;
    uint32_t from = 0;
    // Until the first tempo event, 500000 microseconds a quarter.
    uint32_t tempo = 500000;
    for (const auto& change : tempoChanges) {
        // Relies on tempoChanges being sorted by tick, as ReadMidi leaves them. A change at tick
        // itself does not affect the time up to it.
        if (change.first >= tick) break;
        seconds += static_cast<double>(change.first - from) * tempo / 1e6 / division;
        from = change.first;
        tempo = change.second;
    }
    // Example: division 480 with a change to 250000 at tick 480 gives 0.5 + 0.25 = 0.75 s at tick
    // 960.
    return seconds + static_cast<double>(tick - from) * tempo / 1e6 / division;
}

MidiSong ReadMidi(const std::vector<uint8_t>& bytes) {
    MidiSong song;
    // Marks the song invalid and returns a copy holding what was read so far plus the reason.
    auto fail = [&song](const std::string& why) {
        song.valid = false;
        song.problem = why;
        return song;
    };
    if (bytes.size() < 14 || std::memcmp(bytes.data(), "MThd", 4) != 0 || Be32(bytes, 4) != 6)
        return fail("no MThd header of length 6");
    song.format = Be16(bytes, 8);
    song.trackCountInHeader = Be16(bytes, 10);
    song.division = Be16(bytes, 12);
    // A zero division would divide by zero in SecondsAt. A set top bit selects the standard's
    // frame-based timing, which is not read.
    if (song.division == 0 || (song.division & 0x8000)) return fail("unsupported time division");

    std::size_t at = 14;
    // Chunks follow back to back. Fewer than 8 bytes left ends the loop, and leftover bytes are
    // refused below.
    while (at + 8 <= bytes.size()) {
        if (std::memcmp(bytes.data() + at, "MTrk", 4) != 0) return fail("chunk is not MTrk");
        const uint32_t length = Be32(bytes, at + 4);
        if (at + 8 + length > bytes.size()) return fail("track chunk runs past the end");
        Cursor cursor(bytes, at + 8, at + 8 + length);
        MidiTrackInfo track;
        uint32_t tick = 0;
        uint8_t running = 0;
        // Start ticks of the notes still sounding, per channel and key, oldest first.
        std::map<std::pair<int, int>, std::vector<uint32_t>> sounding;
        bool ended = false;
        while (!cursor.Done()) {
            // End-of-track must be the chunk's last event, which is what endOfTrackLast records.
            if (ended) return fail("events after end of track");
            uint32_t delta;
            if (!cursor.VariableLength(delta)) return fail("bad delta time");
            tick += delta;
            uint8_t status;
            if (!cursor.Byte(status)) return fail("missing status");
            if (status == 0xFF) {
                // Meta and sysex events clear running status here, so the next channel message
                // must carry its own status byte.
                running = 0;
                uint8_t type;
                uint32_t size;
                if (!cursor.Byte(type) || !cursor.VariableLength(size))
                    return fail("bad meta event");
                const uint8_t* data = cursor.Here();
                if (!cursor.Skip(size)) return fail("meta event runs past the chunk");
                if (type == 0x2F) {
                    ended = true;
                } else if (type == 0x03) {
                    track.name.assign(reinterpret_cast<const char*>(data), size);
                } else if (type == 0x51) {
                    if (size != 3) return fail("tempo event of wrong size");
                    // Three big-endian bytes of microseconds per quarter.
                    song.tempoChanges.push_back({tick, (data[0] << 16) | (data[1] << 8) | data[2]});
                }
                continue;
            }
            if (status == 0xF0 || status == 0xF7) {
                running = 0;
                uint32_t size;
                if (!cursor.VariableLength(size) || !cursor.Skip(size)) return fail("bad sysex");
                continue;
            }
            uint8_t first;
            // A byte with the top bit set starts a new message. Any other byte is the first data
            // byte of a message reusing the remembered status.
            if (status & 0x80) {
                running = status;
                if (!cursor.Byte(first)) return fail("missing data byte");
            } else {
                if (running == 0) return fail("running status without a status");
                first = status;
                status = running;
            }
            const int kind = status & 0xF0;
            const int channel = status & 0x0F;
            uint8_t second = 0;
            // Program change and channel pressure carry one data byte; the other channel messages
            // carry two.
            if (kind != 0xC0 && kind != 0xD0 && !cursor.Byte(second))
                return fail("missing data byte");
            if ((first | second) & 0x80) return fail("data byte with the top bit set");
            if (std::find(track.channelsUsed.begin(), track.channelsUsed.end(), channel) ==
                track.channelsUsed.end())
                track.channelsUsed.push_back(channel);
            const auto key = std::make_pair(channel, static_cast<int>(first));
            // A note-on with velocity zero counts as a release, as the standard allows.
            if (kind == 0x90 && second > 0) {
                sounding[key].push_back(tick);
            } else if (kind == 0x80 || (kind == 0x90 && second == 0)) {
                auto& starts = sounding[key];
                if (starts.empty()) {
                    ++track.unmatchedReleases;
                } else {
                    // First in, first out: on at 0, on at 100 and a release at 200 give a note
                    // from 0 to 200 and leave 100 sounding.
                    track.notes.push_back({channel, first, starts.front(), tick});
                    starts.erase(starts.begin());
                }
            }
        }
        if (!ended) return fail("track without end-of-track marker");
        track.endOfTrackLast = true;
        track.endTick = tick;
        for (const auto& entry : sounding)
            track.notesLeftSounding += static_cast<int>(entry.second.size());
        song.lastTick = std::max(song.lastTick, tick);
        song.tracks.push_back(track);
        at += 8 + length;
    }
    if (at != bytes.size()) return fail("trailing bytes after the last chunk");
    if (static_cast<int>(song.tracks.size()) != song.trackCountInHeader)
        return fail("track count differs from the header");
    // Tracks can add tempo changes out of tick order; sorting the pairs orders them by tick, then
    // by tempo.
    std::sort(song.tempoChanges.begin(), song.tempoChanges.end());
    song.valid = true;
    return song;
}

}  // namespace k3::assets::testing
