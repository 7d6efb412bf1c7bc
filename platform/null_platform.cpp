// The null back end: virtual clock, scripted input, recorded actions.
#include "platform/null_platform.h"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <map>
#include <sstream>

#include "platform/image_files.h"
#include "platform/present_filter.h"
#include "platform/process.h"
#include "platform/sound_files.h"
#include "platform/wave_length.h"

namespace k3::platform {
namespace {

// Stands for "never" as a time or frame number. NextScriptedFrame, FrameLimit and NextSoundDue
// return it when nothing is pending, and WaitUntil tests for it.
constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

// Quotes a string for log lines, escaping quotes and backslashes and writing newlines and carriage
// returns as \n and \r. Each record thus stays on one line; a"b is logged as "a\"b".
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char ch : s) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\r') {
            out += "\\r";
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// Clamps to the range of mixer.h, so 500 becomes 0 and -5000 becomes -4000.
int ClampVolume(int v) {
    return std::clamp(v, -4000, 0);
}
int ClampPan(int p) {
    return std::clamp(p, -800, 800);
}

// Sound events that happen at a virtual time: a wave or a track reaching its end.
struct SoundEvent {
    // Virtual time in milliseconds at which fire is posted to the loop.
    std::uint64_t due = 0;
    std::function<void()> fire;
};

class NullPlatformImpl;

// The clock and the input script.
class NullDriver : public LoopDriver {
  public:
    // The script's events are copied into a deque so that delivered events can be popped from the
    // front.
    NullDriver(NullPlatformImpl& owner, InputScript script, std::uint64_t max_frames)
        : owner_(owner),
          script_(script.events.begin(), script.events.end()),
          max_frames_(max_frames) {}

    std::uint64_t NowMs() const override { return now_; }
    bool WaitUntil(std::uint64_t due_ms, EventLoop& loop) override;
    void BeforeFrame(std::uint64_t frame_number, EventLoop& loop) override;
    void Wake() override {}
    // Pending injected input is due in the current frame. Otherwise the first scripted tick is
    // due, but never earlier than the current frame count, so a tick that has already passed
    // counts as due now.
    std::uint64_t NextScriptedFrame(const EventLoop& loop) const override {
        if (!injected_.empty()) return loop.FrameCount();
        if (script_.empty()) return kNever;
        return std::max(script_.front().tick, loop.FrameCount());
    }
    // A max_frames of 0 means the run has no frame limit.
    std::uint64_t FrameLimit() const override { return max_frames_ == 0 ? kNever : max_frames_; }

    void Inject(const InputEvent& e) { injected_.push_back(e); }

  private:
    // Scripted button presses carry no position: they happen where the pointer is.
    static InputEvent WithPointer(InputEvent e, const EventLoop& loop) {
        // Any position carried by a button event is replaced with the loop's current mouse
        // position.
        if (e.type == InputEventType::kMouseDown || e.type == InputEventType::kMouseUp) {
            e.x = loop.Mouse().x;
            e.y = loop.Mouse().y;
        }
        return e;
    }

    NullPlatformImpl& owner_;
    std::deque<ScriptEvent> script_;
    std::deque<InputEvent> injected_;
    std::uint64_t max_frames_;
    // Virtual clock in milliseconds. Only WaitUntil moves it, and it never moves backward.
    std::uint64_t now_ = 0;
};

class NullDisplay : public Display {
  public:
    explicit NullDisplay(NullPlatformImpl& owner, DesktopInfo desktop)
        : owner_(owner), desktop_(desktop) {}
    bool Open(const DisplayOptions& options, std::string* error) override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    void Present(const Surface& frame) override;
    std::uint64_t PresentCount() const override { return filter_.presented(); }
    void ShowSystemPointer(bool visible) override;
    void SetTitle(const std::string& title) override;
    const std::string& Title() const override { return options_.title; }
    DesktopInfo Desktop() const override { return desktop_; }

    // What the virtual screen shows: the presented frames as far as they were uploaded.
    const Surface& last_frame() const { return screen_; }
    // The next count uploads of changed rectangles fail, and screen_ keeps its old content where
    // they would have gone.
    void FailUploads(int count) { failing_uploads_ = count; }

  private:
    NullPlatformImpl& owner_;
    DesktopInfo desktop_;
    DisplayOptions options_;
    bool open_ = false;
    Surface screen_;
    int failing_uploads_ = 0;
    // The same rule as the real window: an unchanged frame is not presented.
    PresentFilter filter_;
};

class NullMidi : public MidiPlayer {
  public:
    // tag_ starts every log line: "midi" for the mixer's player and "seq" for the sequencer. A
    // track_ms of 0 means a played track never ends by itself.
    NullMidi(NullPlatformImpl& owner, std::string tag, bool available, std::uint64_t track_ms)
        : owner_(owner), tag_(std::move(tag)), available_(available), track_ms_(track_ms) {}
    bool Available() const override { return available_; }
    bool Open(const std::string& path) override;
    bool Play() override;
    void Stop() override;
    void Close() override;
    bool IsPlaying() const override { return playing_; }
    void SetVolume(int hundredths_db) override;
    int Volume() const override { return volume_; }
    void SetEndHandler(std::function<void()> on_end) override { on_end_ = std::move(on_end); }
    std::string LastError() const override { return error_; }
    // The playing track ends now. The handler runs at once when called on the
    // loop's notification step (direct), else in the next loop pass.
    void EndTrack(bool direct = false);

  private:
    NullPlatformImpl& owner_;
    std::string tag_;
    bool available_;
    std::uint64_t track_ms_;
    std::string path_;
    bool playing_ = false;
    int volume_ = 0;
    // Every Open, Play, Stop, Close and end raises this counter. A scheduled or posted end
    // remembers the value from when it was created and is ignored once the counter has moved on.
    std::uint64_t generation_ = 0;
    std::function<void()> on_end_;
    std::string error_;
};

class NullMixer : public Mixer {
  public:
    // The mixer's own MIDI player is available exactly when audio is; the sequencer also needs
    // sequencer_available.
    NullMixer(NullPlatformImpl& owner, const NullPlatformOptions& options)
        : owner_(owner),
          available_(options.audio_available),
          midi_(owner, "midi", options.audio_available, options.midi_track_ms) {}
    bool Available() const override { return available_; }
    bool LoadWave(int channel, const std::string& path) override;
    bool PlayWave(int channel, bool loop) override;
    void StopWave(int channel) override;
    void StopAllWaves() override;
    bool IsWavePlaying(int channel) const override;
    void SetWaveVolume(int channel, int hundredths_db) override;
    int WaveVolume(int channel) const override;
    void SetWavePan(int channel, int pan) override;
    int WavePan(int channel) const override;
    void SetWaveFinishedHandler(std::function<void(int)> on_finished) override {
        on_finished_ = std::move(on_finished);
    }
    MidiPlayer& Midi() override { return midi_; }
    std::string LastError() const override { return error_; }
    NullMidi& null_midi() { return midi_; }

  private:
    struct Channel {
        bool loaded = false;
        // Playing length from WaveLengthMs, after which a non-looping play ends.
        std::int64_t length_ms = 0;
        bool playing = false;
        int volume = 0;
        int pan = 0;
        // Raised by each play and each finish; a scheduled end only fires while it still matches
        // this value.
        std::uint64_t generation = 0;
    };
    bool Valid(int channel) const { return channel >= 0 && channel < kChannelCount; }
    // Ends a play; the handler runs at once when called on the loop's
    // notification step (direct), else in the next loop pass.
    void Finish(int channel, bool direct = false);

    NullPlatformImpl& owner_;
    bool available_;
    // Value-initialised, so every channel starts unloaded, idle, with volume 0 (full) and pan 0.
    std::array<Channel, kChannelCount> channels_{};
    std::function<void(int)> on_finished_;
    NullMidi midi_;
    std::string error_;
};

class NullPlatformImpl : public NullPlatform {
  public:
    // Members are built in declaration order. options_ comes first because the others read it
    // after it has been moved in, and driver_ must exist before loop_, which is given it as its
    // driver.
    explicit NullPlatformImpl(NullPlatformOptions options)
        : options_(std::move(options)),
          driver_(*this, options_.script, options_.max_frames),
          loop_(driver_),
          display_(*this, options_.desktop),
          mixer_(*this, options_),
          sequencer_(*this, "seq", options_.audio_available && options_.sequencer_available,
                     options_.midi_track_ms) {}

    Display& display() override { return display_; }
    EventLoop& loop() override { return loop_; }
    Mixer& mixer() override { return mixer_; }
    MidiPlayer& sequencer() override { return sequencer_; }

    MessageBoxAnswer ShowMessageBox(const std::string& title, const std::string& text,
                                    MessageBoxButtons buttons) override {
        // The default is OK for an OK box and Yes otherwise. Each box uses up the next answer in
        // box_answers, and once they run out the default applies.
        MessageBoxAnswer answer =
            buttons == MessageBoxButtons::kOk ? MessageBoxAnswer::kOk : MessageBoxAnswer::kYes;
        if (next_answer_ < options_.box_answers.size()) {
            answer = options_.box_answers[next_answer_++];
        }
        // An OK box can only be answered with OK.
        if (buttons == MessageBoxButtons::kOk) answer = MessageBoxAnswer::kOk;
        // A scripted OK given to a Yes/No box counts as Yes.
        if (buttons == MessageBoxButtons::kYesNo && answer == MessageBoxAnswer::kOk) {
            answer = MessageBoxAnswer::kYes;
        }
        const char* kind = buttons == MessageBoxButtons::kOk ? "ok" : "yesno";
        const char* said = answer == MessageBoxAnswer::kOk    ? "ok"
                           : answer == MessageBoxAnswer::kYes ? "yes"
                                                              : "no";
        // Logs, for example, box yesno "Quit" "Really?" -> no.
        Record(std::string("box ") + kind + " " + Quote(title) + " " + Quote(text) + " -> " + said);
        return answer;
    }

    bool StartProgram(const std::string& program, const std::vector<std::string>& args,
                      std::string* error) override {
        std::string line = "start " + Quote(program);
        for (const std::string& a : args) line += " " + Quote(a);
        Record(line);
        // Unless really_start_programs is set, the launch is only recorded and reported as a
        // success.
        if (!options_.really_start_programs) return true;
        return platform::StartProgram(program, args, error);
    }

    bool OpenUrl(const std::string& url, std::string* error) override {
        Record("url " + Quote(url));
        if (!options_.really_start_programs) return true;
        return platform::OpenUrl(url, error);
    }

    LocalDateTime LocalNow() override {
        // The start time plus the loop's elapsed virtual milliseconds as a fraction of a day: 12
        // hours, or 43200000 ms, adds 0.5.
        const double start = DayCountFromLocal(options_.start_time);
        return LocalFromDayCount(start + static_cast<double>(loop_.NowMs()) / 86400000.0);
    }

    const std::vector<LogEntry>& Log() const override { return log_; }
    void ClearLog() override { log_.clear(); }
    std::vector<std::string> LogLines(const std::string& prefix) const override {
        // Keeps the entries whose text starts with prefix; an empty prefix keeps all of them.
        std::vector<std::string> lines;
        for (const LogEntry& e : log_) {
            if (e.text.compare(0, prefix.size(), prefix) == 0) lines.push_back(e.text);
        }
        return lines;
    }
    const Surface& LastFrame() const override { return display_.last_frame(); }
    void FailNextUploads(int count) override { display_.FailUploads(count); }
    std::uint64_t PresentCount() const override { return display_.PresentCount(); }
    bool DumpFrame(const std::string& png_path, std::string* error) const override {
        // Refuses while the virtual screen is still empty.
        if (display_.last_frame().empty()) {
            if (error) *error = "no frame has been presented";
            return false;
        }
        return SavePng(display_.last_frame(), png_path, error);
    }
    void InjectInput(const InputEvent& event) override { driver_.Inject(event); }
    // Ends the current track now rather than at its scheduled time. The end handler is posted to
    // the next loop pass, and a track that is not playing is left alone.
    void EndMidiTrack(bool sequencer) override {
        if (sequencer) {
            sequencer_.EndTrack();
        } else {
            mixer_.null_midi().EndTrack();
        }
    }

    // Shared by the parts of this back end.
    void Record(const std::string& text) { log_.push_back(LogEntry{loop_.FrameCount(), text}); }
    std::uint64_t Now() const { return driver_.NowMs(); }
    // Keeps the queue sorted by due time. stable_sort keeps events with the same due time in
    // scheduling order, so they are posted in that order.
    void Schedule(std::uint64_t due, std::function<void()> fire) {
        sound_events_.push_back(SoundEvent{due, std::move(fire)});
        std::stable_sort(sound_events_.begin(), sound_events_.end(),
                         [](const SoundEvent& a, const SoundEvent& b) { return a.due < b.due; });
    }
    std::uint64_t NextSoundDue() const {
        return sound_events_.empty() ? kNever : sound_events_.front().due;
    }
    // Posts the sound events due at `now` to the loop (handlers run in step 3).
    void PostDueSounds(std::uint64_t now) {
        // Each due event is moved into the loop's posted work and removed from the queue; events
        // due later stay queued.
        while (!sound_events_.empty() && sound_events_.front().due <= now) {
            loop_.PostToMainThread(std::move(sound_events_.front().fire));
            sound_events_.pop_front();
        }
    }

  private:
    NullPlatformOptions options_;
    NullDriver driver_;
    EventLoop loop_;
    NullDisplay display_;
    NullMixer mixer_;
    NullMidi sequencer_;
    std::vector<LogEntry> log_;
    std::size_t next_answer_ = 0;
    std::deque<SoundEvent> sound_events_;
};

// --- driver ---

bool NullDriver::WaitUntil(std::uint64_t due_ms, EventLoop& loop) {
    // Ends the run by returning false once the frame limit is reached. Otherwise the virtual clock
    // is advanced instead of sleeping.
    if (max_frames_ != 0 && loop.FrameCount() >= max_frames_) return false;
    const std::uint64_t sound_due = owner_.NextSoundDue();
    // A sound event due no later than due_ms comes first: the clock jumps to it and its handlers
    // are posted, and the loop then waits for due_ms again. The kNever test stops an empty sound
    // queue from matching a wait for kNever.
    if (sound_due <= due_ms && sound_due != kNever) {
        now_ = std::max(now_, sound_due);
        owner_.PostDueSounds(now_);
        return true;
    }
    if (due_ms == kNever) {
        // Nothing scheduled: only scripted or injected input can still change
        // anything. Deliver the next group of it, or end.
        if (!injected_.empty()) {
            BeforeFrame(loop.FrameCount(), loop);
            return true;
        }
        // Pending posted work comes first, so true is returned without delivering any script
        // input. With no script left and no posted work, false ends the run.
        if (script_.empty() || loop.HasPostedWork()) return loop.HasPostedWork();
        const std::uint64_t tick = script_.front().tick;
        // Delivers, in file order, every scripted event of the earliest remaining tick without
        // moving the clock. With ticks 5, 5, 9 left, both tick-5 events are delivered now and tick
        // 9 stays queued.
        while (!script_.empty() && script_.front().tick == tick) {
            const InputEvent e = WithPointer(script_.front().event, loop);
            script_.pop_front();
            loop.DeliverInput(e);
        }
        return true;
    }
    // The clock moves to the requested due time but never backward.
    now_ = std::max(now_, due_ms);
    return true;
}

void NullDriver::BeforeFrame(std::uint64_t frame_number, EventLoop& loop) {
    // Injected events go before scripted ones. A quit stops delivery at once and leaves the
    // remaining events queued.
    while (!injected_.empty()) {
        const InputEvent e = injected_.front();
        injected_.pop_front();
        loop.DeliverInput(e);
        if (loop.QuitRequested()) return;
    }
    // Delivers every scripted event whose tick is at or before this frame; later ticks stay for a
    // later frame.
    while (!script_.empty() && script_.front().tick <= frame_number) {
        const InputEvent e = WithPointer(script_.front().event, loop);
        script_.pop_front();
        loop.DeliverInput(e);
        if (loop.QuitRequested()) return;
    }
}

// --- display ---

bool NullDisplay::Open(const DisplayOptions& options, std::string*) {
    options_ = options;
    open_ = true;
    filter_.Invalidate();
    // Logs, for example, display open 640 480 window "Title".
    owner_.Record("display open " + std::to_string(options.logical_width) + " " +
                  std::to_string(options.logical_height) + " " +
                  (options.full_screen ? "fullscreen" : "window") + " " + Quote(options.title));
    return true;
}

void NullDisplay::Close() {
    if (!open_) return;
    open_ = false;
    owner_.Record("display close");
}

void NullDisplay::Present(const Surface& frame) {
    if (!open_) return;
    // A frame the filter turns down returns before any upload.
    if (!filter_.ShouldPresent(frame)) return;
    // screen_ takes the frame's size before the changed rectangles are copied into it.
    if (screen_.width() != frame.width() || screen_.height() != frame.height()) {
        screen_.Resize(frame.width(), frame.height());
    }
    // The changed rows are "uploaded" as the real window uploads them, and can fail
    // as a texture that cannot be locked does.
    UploadChanges(filter_, [this, &frame](const Rect& changed) {
        // While failures remain, each changed rectangle uses one up and is not copied. Returning
        // false reports the failed upload to UploadChanges.
        if (failing_uploads_ > 0) {
            --failing_uploads_;
            return false;
        }
        screen_.Copy(frame, changed, changed.x, changed.y);
        return true;
    });
}

void NullDisplay::ShowSystemPointer(bool visible) {
    owner_.Record(std::string("pointer ") + (visible ? "show" : "hide"));
}

void NullDisplay::SetTitle(const std::string& title) {
    options_.title = title;
    owner_.Record("title " + Quote(title));
}

// --- MIDI ---

bool NullMidi::Open(const std::string& path) {
    // An unavailable player logs nothing and leaves its track state as it is.
    if (!available_) {
        error_ = "no MIDI output";
        return false;
    }
    // Opening stops any current play and raises the generation, so an end scheduled or posted for
    // the old track is ignored. The open is logged whether or not reading the file succeeds.
    playing_ = false;
    ++generation_;
    // The same reading as the real players: a regular file of a bounded size.
    std::vector<std::uint8_t> bytes;
    const bool ok = ReadSoundFile(path, kMaxMidiFileBytes, bytes, error_);
    owner_.Record(tag_ + " open " + Quote(path) + (ok ? " ok" : " failed"));
    // A failed read clears path_, so Play refuses until a later Open succeeds.
    if (!ok) {
        path_.clear();
        return false;
    }
    path_ = path;
    return true;
}

bool NullMidi::Play() {
    if (!available_ || path_.empty()) {
        error_ = "no track open";
        return false;
    }
    playing_ = true;
    const std::uint64_t generation = ++generation_;
    owner_.Record(tag_ + " play");
    // The end is scheduled at the current virtual time plus track_ms: played at 1000 with a
    // track_ms of 3000, it ends at 4000. It ends the track only if nothing has raised the
    // generation since. The handler then runs directly, because the scheduled event itself runs as
    // posted work.
    if (track_ms_ > 0) {
        owner_.Schedule(owner_.Now() + track_ms_, [this, generation] {
            if (generation == generation_) EndTrack(true);
        });
    }
    return true;
}

void NullMidi::Stop() {
    if (!available_) return;
    // Raising the generation here means the scheduled end never fires, and no end handler runs for
    // a stop.
    ++generation_;
    playing_ = false;
    owner_.Record(tag_ + " stop");
}

void NullMidi::Close() {
    if (!available_) return;
    ++generation_;
    playing_ = false;
    path_.clear();
    owner_.Record(tag_ + " close");
}

void NullMidi::SetVolume(int hundredths_db) {
    if (!available_) return;
    volume_ = ClampVolume(hundredths_db);
    owner_.Record(tag_ + " volume " + std::to_string(volume_));
}

void NullMidi::EndTrack(bool direct) {
    // Only a playing track can end; a second end, or an end after Stop, does nothing.
    if (!playing_) return;
    playing_ = false;
    const std::uint64_t generation = ++generation_;
    owner_.Record(tag_ + " end");
    if (direct) {
        if (on_end_) on_end_();
        return;
    }
    // Not direct: the handler runs in the next loop pass and is checked against the generation
    // just taken.
    owner_.loop().PostToMainThread([this, generation] {
        // A track opened or started after the end was posted makes it stale.
        if (generation == generation_ && on_end_) on_end_();
    });
}

// --- mixer ---

bool NullMixer::LoadWave(int channel, const std::string& path) {
    // The device is checked before the channel range; either failure leaves all channels
    // unchanged.
    if (!available_) {
        error_ = "no audio device";
        return false;
    }
    if (!Valid(channel)) {
        error_ = "channel " + std::to_string(channel) + " out of range";
        return false;
    }
    Channel& ch = channels_[static_cast<std::size_t>(channel)];
    // A playing channel is stopped first, which logs a stop and posts its finished notification.
    if (ch.playing) StopWave(channel);
    const std::string resolved = ResolvePathIgnoringCase(path);
    // -1 marks a file that cannot be found ignoring case. Any negative result from WaveLengthMs
    // counts as a failure as well.
    const std::int64_t length = resolved.empty() ? -1 : WaveLengthMs(resolved);
    const bool ok = length >= 0;
    owner_.Record("wave load " + std::to_string(channel) + " " + Quote(path) +
                  (ok ? " ok" : " failed"));
    // A failed load leaves the channel unloaded, so PlayWave returns false until a load succeeds.
    ch.loaded = ok;
    ch.length_ms = ok ? length : 0;
    if (!ok) error_ = path + ": missing or not a wave file";
    return ok;
}

bool NullMixer::PlayWave(int channel, bool loop) {
    if (!available_ || !Valid(channel)) return false;
    Channel& ch = channels_[static_cast<std::size_t>(channel)];
    if (!ch.loaded) return false;
    if (ch.playing) Finish(channel);  // a restart ends the previous play
    ch.playing = true;
    const std::uint64_t generation = ++ch.generation;
    owner_.Record("wave play " + std::to_string(channel) + (loop ? " loop" : ""));
    // Only a non-looping play gets a scheduled end. A looping play runs until a stop, a restart or
    // a new load. A 750 ms wave played at 2000 finishes at 2750.
    if (!loop) {
        owner_.Schedule(owner_.Now() + static_cast<std::uint64_t>(ch.length_ms),
                        [this, channel, generation] {
                            Channel& c = channels_[static_cast<std::size_t>(channel)];
                            if (c.playing && c.generation == generation) Finish(channel, true);
                        });
    }
    return true;
}

// Marks the channel stopped and raises its generation, so the scheduled end of this play does
// nothing. The posted notification carries no generation, so it still runs if the channel is
// played again before the next pass.
void NullMixer::Finish(int channel, bool direct) {
    Channel& ch = channels_[static_cast<std::size_t>(channel)];
    ch.playing = false;
    ++ch.generation;
    owner_.Record("wave finished " + std::to_string(channel));
    if (direct) {
        if (on_finished_) on_finished_(channel);
        return;
    }
    owner_.loop().PostToMainThread([this, channel] {
        if (on_finished_) on_finished_(channel);
    });
}

void NullMixer::StopWave(int channel) {
    if (!available_ || !Valid(channel)) return;
    // The stop is logged even for an idle channel, but only a playing channel finishes and
    // notifies.
    owner_.Record("wave stop " + std::to_string(channel));
    if (channels_[static_cast<std::size_t>(channel)].playing) Finish(channel);
}

void NullMixer::StopAllWaves() {
    if (!available_) return;
    owner_.Record("wave stopall");
    // Playing channels finish in channel order, each posting one notification.
    for (int c = 0; c < kChannelCount; ++c) {
        if (channels_[static_cast<std::size_t>(c)].playing) Finish(c);
    }
}

bool NullMixer::IsWavePlaying(int channel) const {
    return available_ && Valid(channel) && channels_[static_cast<std::size_t>(channel)].playing;
}

void NullMixer::SetWaveVolume(int channel, int hundredths_db) {
    if (!available_ || !Valid(channel)) return;
    const int v = ClampVolume(hundredths_db);
    channels_[static_cast<std::size_t>(channel)].volume = v;
    owner_.Record("wave volume " + std::to_string(channel) + " " + std::to_string(v));
}

// The getters do not check available_. They return the stored value, and 0 for a channel out of
// range.
int NullMixer::WaveVolume(int channel) const {
    return Valid(channel) ? channels_[static_cast<std::size_t>(channel)].volume : 0;
}

void NullMixer::SetWavePan(int channel, int pan) {
    if (!available_ || !Valid(channel)) return;
    const int p = ClampPan(pan);
    channels_[static_cast<std::size_t>(channel)].pan = p;
    owner_.Record("wave pan " + std::to_string(channel) + " " + std::to_string(p));
}

int NullMixer::WavePan(int channel) const {
    return Valid(channel) ? channels_[static_cast<std::size_t>(channel)].pan : 0;
}

}  // namespace

// The concrete back end lives in the anonymous namespace, so callers reach it only through the
// NullPlatform interface.
std::unique_ptr<NullPlatform> CreateNullPlatform(NullPlatformOptions options) {
    return std::make_unique<NullPlatformImpl>(std::move(options));
}

}  // namespace k3::platform
