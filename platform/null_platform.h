// The null back end: runs a program with no window and no sound card.
//
// Time is virtual: the clock starts at 0 and advances to exactly when the next
// frame tick or timer is due, so frame tick N of a 16 ms frame timer runs at
// (N + 1) * 16 ms after it was enabled at 0. Input comes from a script (see
// input_script.h). Message boxes, program starts and sound actions are written
// to a log; the last presented frame is kept. A wave that is played (not looped)
// plays for the length of its file in virtual time, then reports finished.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/input_script.h"
#include "platform/platform.h"

namespace k3::platform {

struct NullPlatformOptions {
    InputScript script;
    // Run() returns after this many frame ticks (0: no limit).
    std::uint64_t max_frames = 0;
    // Answers for message boxes in order; when used up, boxes get kOk / kYes.
    std::vector<MessageBoxAnswer> box_answers;
    DesktopInfo desktop{1920, 1080, 24};
    // The local time at virtual 0 ms.
    LocalDateTime start_time{2024, 1, 15, 12, 0, 0, 0, 1};
    // Without an audio device: the mixer reports unavailable and stays silent.
    bool audio_available = true;
    // Whether the separate MIDI path reports itself present.
    bool sequencer_available = true;
    // A playing MIDI track ends by itself after this many virtual ms (0: never).
    std::uint64_t midi_track_ms = 0;
    // StartProgram/OpenUrl really start the program (otherwise only logged, true).
    bool really_start_programs = false;
};

// One recorded action: the frame count when it happened and a line of text.
// Texts (values separated by one blank, strings in double quotes):
//   box ok|yesno "title" "text" -> ok|yes|no
//   start "program" "arg1" "arg2" ...        url "address"
//   display open W H window|fullscreen "title"   display close   pointer show|hide
//   title "text"
//   wave load CH "path" ok|failed    wave play CH [loop]    wave stop CH
//   wave stopall    wave volume CH V    wave pan CH P    wave finished CH
//   midi open|play|stop|close|end|volume ... (mixer MIDI)
//   seq open|play|stop|close|end|volume ... (separate MIDI path)
struct LogEntry {
    std::uint64_t frame = 0;
    std::string text;
};

class NullPlatform : public Platform {
  public:
    // All recorded actions, oldest first.
    virtual const std::vector<LogEntry>& Log() const = 0;
    virtual void ClearLog() = 0;
    // Texts of the log entries that start with prefix (e.g. "wave play").
    virtual std::vector<std::string> LogLines(const std::string& prefix = "") const = 0;

    // What the virtual screen shows: the last frame given to display().Present, as
    // far as its changed parts were uploaded (empty before the first).
    virtual const Surface& LastFrame() const = 0;
    // The next `count` uploads of changed parts fail, as a texture that cannot be
    // locked does on a real display.
    virtual void FailNextUploads(int count) = 0;
    virtual std::uint64_t PresentCount() const = 0;
    // Writes LastFrame() as PNG; false (reason in *error) when none or not written.
    virtual bool DumpFrame(const std::string& png_path, std::string* error = nullptr) const = 0;

    // Queues one event to be delivered before the next frame tick.
    virtual void InjectInput(const InputEvent& event) = 0;
    // Ends the playing MIDI track of the mixer (or the separate path) as if it had
    // reached its end: the end handler runs in the next loop pass.
    virtual void EndMidiTrack(bool sequencer = false) = 0;
};

std::unique_ptr<NullPlatform> CreateNullPlatform(NullPlatformOptions options = {});

}  // namespace k3::platform
