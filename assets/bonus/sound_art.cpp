/*
 * Synthesises the shot and reload effects as mono float samples at kSampleRate, and builds a polka
 * as a standard MIDI file in memory. The effects draw from a fixed-seed Noise, are normalised to a
 * peak, and are written by WriteWave as 16-bit stereo PCM; WriteFile stores any byte buffer. For
 * the music, Note and Program append timed Events to one vector per track. Track sorts each track
 * and encodes it with delta times, and PolkaMidi joins a header with five track chunks.
 */
#include "assets/bonus/sound_art.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace bonus_assets {
namespace {

constexpr float kTau = 6.28318530718f;

// A small deterministic noise source, so every build writes the same bytes.
class Noise {
  public:
    float Next() {
        // A linear congruential step that wraps modulo 2^32; the top 24 bits divided by 2^23 give
        // 0..2, so the result lies in -1..1.
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }

  private:
    std::uint32_t state_ = 12345;
};

// Scales so the largest magnitude equals peak; an all-zero buffer is left unchanged.
void Normalise(std::vector<float>& s, float peak) {
    float max = 0;
    for (float v : s) max = std::max(max, std::fabs(v));
    if (max > 0) {
        for (float& v : s) v *= peak / max;
    }
}

// One mechanical click: a burst of filtered noise with a short metallic ring.
void AddClick(std::vector<float>& s, float at, float ring_hz, float loudness, Noise& noise) {
    // Runs for a tenth of a second or until the buffer ends, and adds into s, so overlapping
    // clicks sum.
    const int start = static_cast<int>(at * kSampleRate);
    float low = 0;
    for (int i = 0; i < kSampleRate / 10 && start + i < static_cast<int>(s.size()); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float n = noise.Next();
        // low is a one-pole low-pass of the noise; n - low keeps the high part, which fades over
        // about 6 ms.
        low += (n - low) * 0.35f;
        const float burst = (n - low) * std::exp(-t / 0.006f);
        // Two partials at a 1.47 ratio decaying over about 30 ms, plus a 140 Hz thud decaying over
        // about 20 ms.
        const float ring =
            (std::sin(kTau * ring_hz * t) + 0.6f * std::sin(kTau * ring_hz * 1.47f * t)) *
            std::exp(-t / 0.03f) * 0.35f;
        const float thud = std::sin(kTau * 140 * t) * std::exp(-t / 0.02f) * 0.5f;
        s[start + i] += loudness * (burst + ring + thud);
    }
}

// WAV fields are little-endian, low byte first.
void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// MIDI chunk lengths are big-endian.
void PutBig32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back((v >> shift) & 0xFF);
}
// Seven bits per byte, most significant group first, with the high bit set on every byte but the
// last; 480 becomes 0x83 0x60. Five bytes hold any 32-bit value.
void PutVarLen(std::vector<std::uint8_t>& b, std::uint32_t v) {
    std::uint8_t bytes[5];
    int n = 0;
    bytes[n++] = v & 0x7F;
    while ((v >>= 7) != 0) bytes[n++] = static_cast<std::uint8_t>((v & 0x7F) | 0x80);
    while (n > 0) b.push_back(bytes[--n]);
}

struct Event {
    std::uint32_t tick;
    int order;  // note-offs before note-ons at the same tick
    std::vector<std::uint8_t> data;
};

// Sorts by tick and then by the order field; stable_sort keeps push order among equal pairs.
std::vector<std::uint8_t> Track(std::vector<Event> events) {
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<std::uint8_t> body;
    std::uint32_t now = 0;
    for (const Event& e : events) {
        // Each event stores only the gap since the previous one, which the sort keeps
        // non-negative.
        PutVarLen(body, e.tick - now);
        now = e.tick;
        body.insert(body.end(), e.data.begin(), e.data.end());
    }
    // The track closes with the end-of-track meta event at delta 0.
    PutVarLen(body, 0);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    std::vector<std::uint8_t> chunk{'M', 'T', 'r', 'k'};
    PutBig32(chunk, static_cast<std::uint32_t>(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

// Ticks per quarter note, also written into the header as the time division.
constexpr std::uint32_t kQuarter = 480;
constexpr std::uint32_t kEighth = kQuarter / 2;
constexpr std::uint32_t kBar = 2 * kQuarter;  // 2/4 time

// The note-off comes 10 ticks before the full length, leaving a short gap before the next note;
// with order 0 it also sorts ahead of a note-on at the same tick.
void Note(std::vector<Event>& ev, int channel, std::uint32_t at, std::uint32_t length, int key,
          int velocity) {
    ev.push_back({at,
                  1,
                  {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(key),
                   static_cast<std::uint8_t>(velocity)}});
    ev.push_back({at + length - 10,
                  0,
                  {static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(key), 0}});
}

// A program change at tick 0 with order 0, so it sorts before any note-on at tick 0.
void Program(std::vector<Event>& ev, int channel, int program) {
    ev.push_back(
        {0, 0, {static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(program)}});
}

}  // namespace

std::vector<float> ShotSound() {
    const int length = kSampleRate * 45 / 100;
    std::vector<float> s(length, 0.0f);
    Noise noise;
    float low = 0;
    for (int i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float n = noise.Next();
        // The blast: noise that darkens as it fades, on a falling low thump.
        const float darkening = 0.6f * std::exp(-t / 0.05f) + 0.08f;
        // The low-pass coefficient falls from 0.68 toward 0.08, so later noise is smoother and
        // duller.
        low += (n - low) * darkening;
        const float blast = low * std::exp(-t / 0.09f);
        // The frequency term 90 - 120t shrinks as t grows, so the thump falls in pitch.
        const float thump = std::sin(kTau * (90 - 120 * t) * t) * std::exp(-t / 0.07f);
        // Raw noise decaying over about 4 ms gives the sharp start.
        const float crack = n * std::exp(-t / 0.004f);
        s[i] = 0.9f * blast + 0.7f * thump + 0.6f * crack;
    }
    Normalise(s, 0.9f);
    return s;
}

std::vector<float> ReloadSound() {
    std::vector<float> s(kSampleRate * 50 / 100, 0.0f);
    // One Noise is shared by all four clicks, so each click gets different noise.
    Noise noise;
    // Cartridges slide in, then the action closes: clack - clack.
    AddClick(s, 0.01f, 2100, 0.6f, noise);
    AddClick(s, 0.12f, 1900, 0.5f, noise);
    AddClick(s, 0.30f, 1500, 1.0f, noise);
    AddClick(s, 0.36f, 2400, 0.8f, noise);
    Normalise(s, 0.85f);
    return s;
}

void WriteWave(const std::string& path, const std::vector<float>& mono) {
    std::vector<std::uint8_t> b{'R', 'I', 'F', 'F'};
    // Each mono sample becomes two 16-bit samples, four bytes per frame.
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(mono.size()) * 4;
    // The RIFF size counts the 36 header bytes after this field plus the data.
    Put32(b, 36 + data_bytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, 2);  // stereo
    Put32(b, kSampleRate);
    // The byte rate is the sample rate times 4, with a block align of 4, for two channels of two
    // bytes each.
    Put32(b, kSampleRate * 4);
    Put16(b, 4);
    Put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, data_bytes);
    for (float v : mono) {
        // Clamped to -1..1 and scaled by 32767, so the extremes map to plus and minus 32767; the
        // same value goes to left and right.
        const auto sample =
            static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
        Put16(b, static_cast<std::uint16_t>(sample));
        Put16(b, static_cast<std::uint16_t>(sample));
    }
    WriteFile(path, b);
}

std::vector<std::uint8_t> PolkaMidi() {
    // Melody in eighth-note steps: {key, eighths}; key 0 is a rest.
    struct Step {
        int key;
        int eighths;
    };
    // Each part sums to 32 eighths, which is 8 bars of 2/4, one bar per chord root.
    const std::vector<Step> part_a = {{67, 1}, {72, 1}, {76, 1}, {72, 1}, {79, 2}, {76, 2},
                                      {77, 1}, {76, 1}, {74, 1}, {72, 1}, {74, 2}, {67, 2},
                                      {67, 1}, {71, 1}, {74, 1}, {71, 1}, {77, 2}, {74, 2},
                                      {76, 1}, {74, 1}, {72, 1}, {71, 1}, {72, 2}, {0, 2}};
    const std::vector<Step> part_b = {{76, 1}, {76, 1}, {77, 1}, {79, 1}, {81, 2}, {77, 2},
                                      {74, 1}, {74, 1}, {76, 1}, {77, 1}, {79, 2}, {76, 2},
                                      {72, 1}, {76, 1}, {79, 1}, {84, 1}, {83, 2}, {79, 2},
                                      {77, 1}, {76, 1}, {74, 1}, {71, 1}, {72, 4}};
    // One chord root per bar (C, F, G as 48, 53, 55 with their fifths below).
    const std::vector<int> chords_a = {48, 48, 53, 55, 55, 55, 55, 48};
    const std::vector<int> chords_b = {48, 53, 55, 48, 48, 55, 55, 48};

    std::vector<Event> melody;
    std::vector<Event> bass;
    std::vector<Event> chords;
    std::vector<Event> drums;
    Program(melody, 0, 21);  // accordion
    Program(bass, 1, 58);    // tuba
    Program(chords, 2, 25);  // steel guitar
    std::uint32_t at = 0;
    // play_part lays the melody from at, fills the same 8 bars with bass, chords and drums counted
    // from start, then sets at to the end of those bars.
    auto play_part = [&](const std::vector<Step>& steps, const std::vector<int>& roots) {
        const std::uint32_t start = at;
        for (const Step& s : steps) {
            if (s.key != 0) Note(melody, 0, at, s.eighths * kEighth, s.key, 100);
            at += s.eighths * kEighth;
        }
        for (std::size_t bar = 0; bar < roots.size(); ++bar) {
            const std::uint32_t b = start + static_cast<std::uint32_t>(bar) * kBar;
            const int root = roots[bar];
            // Bass on each beat: the root an octave down, then five semitones below that; for root
            // 48 that is 36, then 31.
            Note(bass, 1, b, kQuarter, root - 12, 96);
            Note(bass, 1, b + kQuarter, kQuarter, root - 17, 88);
            // On the off-beat eighth of each beat, a major triad an octave above the root, e.g.
            // 60, 64, 67 for 48.
            for (std::uint32_t off : {kEighth, kQuarter + kEighth}) {
                for (int k : {root + 12, root + 16, root + 19}) {
                    Note(chords, 2, b + off, kEighth, k, 70);
                }
            }
            // Channel 9 is the General MIDI percussion channel, where keys pick instruments rather
            // than pitches: one note on beat 1, one on beat 2 and one on each of the four eighths.
            Note(drums, 9, b, kEighth, 36, 100);
            Note(drums, 9, b + kQuarter, kEighth, 38, 90);
            for (int e = 0; e < 4; ++e) Note(drums, 9, b + e * kEighth, kEighth / 2, 42, 60);
        }
        at = start + static_cast<std::uint32_t>(roots.size()) * kBar;
    };
    // A B A B gives 32 bars, so the final chord starts at tick 32 * 960 = 30720 and lasts one bar.
    play_part(part_a, chords_a);
    play_part(part_b, chords_b);
    play_part(part_a, chords_a);
    play_part(part_b, chords_b);
    // A final chord.
    Note(melody, 0, at, kBar, 84, 110);
    Note(bass, 1, at, kBar, 36, 100);
    for (int k : {60, 64, 67}) Note(chords, 2, at, kBar, k, 80);
    Note(drums, 9, at, kEighth, 49, 110);

    // Tempo and time signature go in a track of their own, written first; 500000 microseconds per
    // quarter is 120 quarters a minute.
    std::vector<Event> tempo;
    tempo.push_back({0, 0, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}});        // 500000 us per quarter
    tempo.push_back({0, 0, {0xFF, 0x58, 0x04, 0x02, 0x02, 0x18, 0x08}});  // 2/4

    std::vector<std::uint8_t> file{'M', 'T', 'h', 'd'};
    PutBig32(file, 6);
    // Format 1 with five tracks, then the 480-tick division; the loop below has to write exactly
    // these five chunks.
    file.insert(file.end(), {0x00, 0x01, 0x00, 0x05, static_cast<std::uint8_t>(kQuarter >> 8),
                             static_cast<std::uint8_t>(kQuarter & 0xFF)});
    for (auto* track : {&tempo, &melody, &bass, &chords, &drums}) {
        const std::vector<std::uint8_t> chunk = Track(*track);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

// Truncates any existing file; a failure to open also fails the write, so the single check after
// it throws in either case.
void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace bonus_assets
