/*
 * Runs a single-threaded main loop on top of a LoopDriver, which supplies a millisecond clock,
 * waits until a due time and can be woken with Wake. Each pass of RunFrames checks for stop
 * signals, waits for the earliest frame tick or running timer, and then runs posted work, due
 * timers and at most one frame tick, in that order. Frame ticks sit on a fixed grid of
 * frame_interval milliseconds. After each frame the stillness callback may declare ticks that need
 * not run; those are counted as slept frames without calling the frame handler, until input, a
 * timer, posted work or the wake frame ends the stillness. Timers are addressed by their index,
 * and DeliverInput keeps the mouse state that Mouse returns.
 */
#include "platform/event_loop.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <utility>

#include "platform/stop_signals.h"

namespace k3::platform {
namespace {

// Marks "no due time" and an unbounded run; DueOf and AskStillness saturate to it instead of
// overflowing.
constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

// due is an absolute time on the driver's clock; left_ms holds the rest of the interval from
// PauseTimer until ResumeTimer.
struct Timer {
    std::uint32_t interval_ms = 1000;
    std::function<void()> on_timer;
    bool running = false;
    std::uint64_t due = 0;
    bool paused = false;
    std::uint64_t left_ms = 0;  // of the interval, while paused
};

}  // namespace

struct EventLoop::Impl {
    Impl(LoopDriver& d, const EventLoop* loop) : driver(d), owner(loop) {}

    LoopDriver& driver;
    // Passed to the driver in NextScriptedFrame.
    const EventLoop* owner;
    std::function<void()> on_frame;
    std::function<void(const InputEvent&)> on_input;
    // Never 0, because the setters clamp it to 1, and DueOf and CountSleptFrames divide by it.
    std::uint32_t frame_interval = 16;
    bool frame_enabled = false;
    // The time at which the tick numbered frame_count is due; advancing it only by whole intervals
    // keeps all ticks on one grid.
    std::uint64_t frame_due = 0;
    std::uint64_t frame_count = 0;
    // Stillness: the ticks numbered below still_until need not run.
    std::function<std::uint64_t()> still_ticks;
    std::uint64_t still_until = 0;
    std::uint64_t slept_frames = 0;
    std::function<void(const EventLoop::SleptFrames&)> on_slept;
    std::vector<Timer> timers;
    bool quit = false;
    MouseState mouse;
    std::function<void(int)> on_stop;
    bool stop_delivered = false;

    // A caught signal is handed on only once.
    bool StopPending() const { return !stop_delivered && CaughtStopSignal() != 0; }

    // Without a stop handler, a caught stop signal simply quits the loop.
    void DeliverStop() {
        if (!StopPending()) return;
        stop_delivered = true;
        if (on_stop) {
            on_stop(CaughtStopSignal());
        } else {
            quit = true;
        }
    }

    // Guards only posted, which PostToMainThread and HasPostedWork reach under this lock.
    std::mutex posted_mutex;
    std::vector<std::function<void()>> posted;

    // A TimerId is an index into timers; timers are only ever appended, so an id stays valid for
    // the life of the loop.
    Timer* Find(TimerId id) {
        if (id < 0 || static_cast<std::size_t>(id) >= timers.size()) return nullptr;
        return &timers[static_cast<std::size_t>(id)];
    }

    // Sleeping requires the frame timer to be on; the tick numbered frame_count then need not run.
    bool Sleeping() const { return frame_enabled && still_until > frame_count; }

    // The due time of frame tick `frame` (>= frame_count) on the current grid.
    std::uint64_t DueOf(std::uint64_t frame) const {
        if (frame == kNever) return kNever;
        const std::uint64_t ahead = frame - frame_count;
        // Refuses to overflow: with frame_due 1000, interval 16 and frame_count 10, tick 13 is due
        // at 1048, but a product past kNever - frame_due gives kNever.
        if (ahead > (kNever - frame_due) / frame_interval) return kNever;
        return frame_due + ahead * frame_interval;
    }

    // The first tick that must run while sleeping: the end of the stillness, or the
    // driver's next scripted frame.
    std::uint64_t WakeFrame() const {
        return std::min(still_until, driver.NextScriptedFrame(*owner));
    }

    // While sleeping, the loop waits for the wake frame's time instead of the next tick: with
    // frame_count 10, frame_due 1000, interval 16 and wake 20, it waits until 1160.
    std::uint64_t FrameDue(std::uint64_t target) const {
        if (!frame_enabled) return kNever;
        if (!Sleeping()) return frame_due;
        const std::uint64_t wake = WakeFrame();
        std::uint64_t due = DueOf(wake);
        // A run that ends after tick `last` - 1 (RunFrames' count, the driver's limit)
        // ends at that tick's time, as it would without sleeping.
        const std::uint64_t last = std::min(target, driver.FrameLimit());
        // With target 15 the run's last tick is 14, which comes before the wake, so the wait
        // shortens to DueOf(14) = 1064.
        if (last != kNever && last > frame_count && last - 1 < wake) {
            due = std::min(due, DueOf(last - 1));
        }
        return due;
    }

    // Counts the still ticks due before `now` (with `including_now`, also one due at
    // `now`) as run, never the wake frame or beyond. Returns how many were counted.
    std::uint64_t CountSleptFrames(std::uint64_t now, bool including_now) {
        if (!Sleeping()) return 0;
        if (frame_due > now || (frame_due == now && !including_now)) return 0;
        // Counts grid ticks from frame_due up to the limit: frame_due 1000, interval 16 and now
        // 1040 with including_now gives 40 / 16 + 1 = 3 ticks (1000, 1016, 1032), while now 1032
        // without it gives 31 / 16 + 1 = 2.
        const std::uint64_t span = now - frame_due - (including_now ? 0 : 1);
        const std::uint64_t due = span / frame_interval + 1;
        // Capped so the wake frame itself is never counted, since it must run.
        const std::uint64_t slept = std::min(due, WakeFrame() - frame_count);
        const EventLoop::SleptFrames run{frame_count, slept, frame_due, frame_interval};
        frame_due += slept * frame_interval;
        frame_count += slept;
        slept_frames += slept;
        // Reaching the wake frame ends the stillness, so that tick runs normally.
        if (frame_count >= WakeFrame()) still_until = frame_count;
        // The handler receives the first tick number, the count and the grid the ticks lay on.
        if (slept > 0 && on_slept) on_slept(run);
        return slept;
    }

    // Input, a timer or posted work at `now`: the ticks before it were still, and
    // every tick from `now` on runs again.
    void EndStillness(std::uint64_t now) {
        CountSleptFrames(now, false);
        // Setting still_until to frame_count makes Sleeping false until the next AskStillness.
        still_until = frame_count;
    }

    void AskStillness() {
        if (!still_ticks) return;
        const std::uint64_t still = still_ticks();
        // Saturates to kNever when the sum would overflow; frame_count 5 with 3 still ticks gives
        // still_until 8, so ticks 5 to 7 are skipped.
        still_until = still > kNever - frame_count ? kNever : frame_count + still;
    }

    std::uint64_t NextDue(std::uint64_t target = kNever) const {
        // The earliest of the frame's due time and every running timer's due time; kNever when
        // nothing is scheduled.
        std::uint64_t next = FrameDue(target);
        for (const Timer& t : timers) {
            if (t.running && t.due < next) next = t.due;
        }
        return next;
    }

    bool HasPosted() {
        std::lock_guard<std::mutex> lock(posted_mutex);
        return !posted.empty();
    }

    void RunPosted() {
        std::vector<std::function<void()>> work;
        {
            std::lock_guard<std::mutex> lock(posted_mutex);
            // Swapping the list out under the lock lets work post more work without deadlock; that
            // new work waits for the next pass.
            work.swap(posted);
        }
        // Only real work ends stillness; an empty wake does not.
        if (!work.empty()) EndStillness(driver.NowMs());
        for (auto& w : work) {
            if (w) w();
        }
    }

    // Runs every due timer once, earliest first. Each timer is rescheduled before
    // its handler runs, so a handler that restarts or stops it has the last word.
    void RunDueTimers(std::uint64_t now) {
        std::vector<bool> ran(timers.size(), false);
        for (;;) {
            std::size_t pick = timers.size();
            for (std::size_t i = 0; i < timers.size(); ++i) {
                // The ran flags make each timer fire at most once per call, even if a handler
                // resumes it with nothing left of its interval.
                if (ran[i] || !timers[i].running || timers[i].due > now) continue;
                if (pick == timers.size() || timers[i].due < timers[pick].due) pick = i;
            }
            // A handler that requests a quit stops the remaining timers from running.
            if (pick == timers.size() || quit) return;
            ran[pick] = true;
            EndStillness(now);
            Timer& t = timers[pick];
            t.due += t.interval_ms;
            // Keeps the grid unless the timer fell behind: due 100, interval 10 and now 135 give
            // 110, which is still past, so the timer becomes due at 145.
            if (t.due <= now) t.due = now + t.interval_ms;
            // Copy: the handler may add timers (reallocating the vector).
            std::function<void()> handler = t.on_timer;
            if (handler) handler();
            // Grows ran to cover timers that a handler added.
            ran.resize(timers.size(), false);
        }
    }
};

// Impl keeps this pointer so it can pass the loop to the driver.
EventLoop::EventLoop(LoopDriver& driver) : impl_(std::make_unique<Impl>(driver, this)) {}
EventLoop::~EventLoop() = default;

std::uint64_t EventLoop::NowMs() const {
    return impl_->driver.NowMs();
}

void EventLoop::SetFrameHandler(std::function<void()> on_frame) {
    impl_->on_frame = std::move(on_frame);
}

void EventLoop::SetFrameInterval(std::uint32_t interval_ms) {
    // A new interval restarts the grid from now and drops any stillness.
    impl_->frame_interval = interval_ms == 0 ? 1 : interval_ms;
    if (impl_->frame_enabled) impl_->frame_due = NowMs() + impl_->frame_interval;
    impl_->still_until = impl_->frame_count;
}

void EventLoop::SetFrameTimerEnabled(bool enabled) {
    // Only switching on restarts the grid; enabling an already enabled timer keeps its ticks in
    // place.
    if (enabled && !impl_->frame_enabled) impl_->frame_due = NowMs() + impl_->frame_interval;
    impl_->frame_enabled = enabled;
    impl_->still_until = impl_->frame_count;
}

void EventLoop::SetFrameStillness(std::function<std::uint64_t()> still_ticks) {
    impl_->still_ticks = std::move(still_ticks);
    // Stillness starts over and is next asked after the following frame.
    impl_->still_until = impl_->frame_count;
}

void EventLoop::EndStillness() {
    impl_->EndStillness(NowMs());
}

void EventLoop::SetSleptFramesHandler(std::function<void(const SleptFrames&)> on_slept) {
    impl_->on_slept = std::move(on_slept);
}

std::uint64_t EventLoop::SleptFrameCount() const {
    return impl_->slept_frames;
}

std::uint64_t EventLoop::FrameCount() const {
    return impl_->frame_count;
}

void EventLoop::SetInputHandler(std::function<void(const InputEvent&)> on_input) {
    impl_->on_input = std::move(on_input);
}

TimerId EventLoop::AddTimer(std::uint32_t interval_ms, std::function<void()> on_timer) {
    Timer t;
    // New timers start out stopped until StartTimer arms them.
    t.interval_ms = interval_ms == 0 ? 1 : interval_ms;
    t.on_timer = std::move(on_timer);
    impl_->timers.push_back(std::move(t));
    return static_cast<TimerId>(impl_->timers.size() - 1);
}

void EventLoop::StartTimer(TimerId id) {
    if (Timer* t = impl_->Find(id)) {
        t->running = true;
        t->paused = false;
        // Starting always restarts the full interval from now and forgets any pause.
        t->due = NowMs() + t->interval_ms;
    }
}

void EventLoop::StopTimer(TimerId id) {
    if (Timer* t = impl_->Find(id)) {
        t->running = false;
        t->paused = false;
    }
}

void EventLoop::PauseTimer(TimerId id) {
    Timer* t = impl_->Find(id);
    if (t == nullptr || !t->running) return;
    const std::uint64_t now = NowMs();
    t->running = false;
    t->paused = true;
    // An overdue timer keeps 0 ms, so resuming makes it due at once.
    t->left_ms = t->due > now ? t->due - now : 0;
}

void EventLoop::ResumeTimer(TimerId id) {
    Timer* t = impl_->Find(id);
    if (t == nullptr || t->running) return;
    // A stopped or never-started timer gets a full interval, as with StartTimer.
    if (!t->paused) {
        StartTimer(id);
        return;
    }
    t->running = true;
    t->paused = false;
    t->due = NowMs() + t->left_ms;
}

bool EventLoop::TimerRunning(TimerId id) const {
    const Timer* t = impl_->Find(id);
    return t != nullptr && t->running;
}

void EventLoop::SetTimerInterval(TimerId id, std::uint32_t interval_ms) {
    if (Timer* t = impl_->Find(id)) {
        t->interval_ms = interval_ms == 0 ? 1 : interval_ms;
        // A running timer restarts from now with the new interval; a paused one keeps its left_ms.
        if (t->running) t->due = NowMs() + t->interval_ms;
    }
}

namespace {

// One pass of the loop (see the header for the order). False when the loop ends.
bool RunPass(EventLoop& loop, LoopDriver& driver, std::uint64_t next_due) {
    // The driver returning false ends the run, as does a quit requested during the wait.
    if (!driver.WaitUntil(next_due, loop)) return false;
    return !loop.QuitRequested();
}

}  // namespace

void EventLoop::Run() {
    RunFrames(kNever);
}

void EventLoop::RunFrames(std::uint64_t count) {
    Impl& d = *impl_;
    // target is an absolute frame number; kNever stands for Run's unbounded loop.
    const std::uint64_t target = count == kNever ? kNever : d.frame_count + count;
    while (!d.quit && d.frame_count < target) {
        d.DeliverStop();
        if (d.quit) return;
        if (count != kNever && !d.frame_enabled) return;  // no frame can ever come
        if (!RunPass(*this, d.driver, d.NextDue(target))) return;
        // Checked again after the wait, since a signal may have been caught during it.
        d.DeliverStop();
        if (d.quit) return;
        d.RunPosted();
        if (d.quit) return;
        const std::uint64_t now = d.driver.NowMs();
        d.RunDueTimers(now);
        if (d.quit) return;
        // A wake at a still tick's own time (a run's or the driver's last tick) counts
        // it; the driver then sees the loop again before any further tick runs.
        if (d.CountSleptFrames(now, true) > 0) continue;
        // Still ticks that are not yet due send the loop back to waiting without running a frame.
        if (d.Sleeping()) continue;
        if (d.frame_enabled && d.frame_due <= now) {
            d.frame_due += d.frame_interval;
            // A loop that fell behind skips the missed ticks rather than running them in a burst.
            if (d.frame_due <= now) d.frame_due = now + d.frame_interval;
            // The driver runs before each frame and may quit or switch the frame timer off; both
            // are checked next.
            d.driver.BeforeFrame(d.frame_count, *this);
            if (d.quit) return;
            if (!d.frame_enabled) continue;  // an input handler stopped the frame timer
            // Counted before the handler runs, so FrameCount inside the handler includes this
            // frame.
            ++d.frame_count;
            if (d.on_frame) d.on_frame();
            // Asked after every frame, so the handler's state decides the next stillness.
            d.AskStillness();
        }
    }
}

void EventLoop::SetStopHandler(std::function<void(int signo)> on_stop) {
    impl_->on_stop = std::move(on_stop);
}

bool EventLoop::StopPending() const {
    return impl_->StopPending();
}

void EventLoop::RequestQuit() {
    impl_->quit = true;
    // Wakes the driver so that a waiting pass can see the quit.
    impl_->driver.Wake();
}

bool EventLoop::QuitRequested() const {
    return impl_->quit;
}
void EventLoop::ClearQuitRequest() {
    // Lets Run or RunFrames be called again after a quit.
    impl_->quit = false;
}

void EventLoop::PostToMainThread(std::function<void()> work) {
    {
        std::lock_guard<std::mutex> lock(impl_->posted_mutex);
        impl_->posted.push_back(std::move(work));
    }
    // Wakes the driver after the lock is released, so the loop can take the work on its next pass.
    impl_->driver.Wake();
}

bool EventLoop::HasPostedWork() const {
    return impl_->HasPosted();
}

void EventLoop::DeliverInput(const InputEvent& event) {
    // Input ends stillness first, so ticks from now on run again.
    impl_->EndStillness(NowMs());
    MouseState& m = impl_->mouse;
    switch (event.type) {
        case InputEventType::kMouseMove:
            m.x = event.x;
            m.y = event.y;
            break;
        case InputEventType::kMouseDown:
        case InputEventType::kMouseUp: {
            m.x = event.x;
            m.y = event.y;
            const bool down = event.type == InputEventType::kMouseDown;
            (event.button == MouseButton::kLeft ? m.left : m.right) = down;
            break;
        }
        default:
            break;
    }
    // The mouse state is updated before the handler runs, so Mouse() inside it already reflects
    // this event.
    if (impl_->on_input) impl_->on_input(event);
}

MouseState EventLoop::Mouse() const {
    return impl_->mouse;
}

}  // namespace k3::platform
