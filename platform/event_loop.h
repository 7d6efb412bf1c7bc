// The main loop: one clock drives the frame tick, the interval timers and the
// delivery of input events and sound notifications, all on the calling thread.
//
// Order within one pass of the loop:
//   1. wait until the next frame tick or timer is due, collecting input;
//   2. deliver the collected input events (and, before frame tick N, the scripted
//      events of tick N in the null back end) to the input handler;
//   3. deliver pending sound notifications (wave finished, MIDI track ended);
//   4. run every interval timer that is due, earliest first;
//   5. run the frame tick if it is due.
// A timer that falls behind (a long frame) runs once and its next due time is
// rescheduled from now; ticks are never delivered in bursts.
//
// Sleeping through still frames: after each frame tick the loop asks the stillness
// query how many of the following ticks would change nothing. Those ticks are not
// run; the loop sleeps until the first tick that may change something, an input
// event, a due timer or posted work, and on waking counts the ticks slept through
// as run, so FrameCount() and the virtual clock stay what they would have been.
// Input, a timer or posted work ends the stillness: every tick due from that moment
// on runs again (and is asked again). A stillness may also promise ticks that only
// count (a blink counter, a gauge between its steps): the slept-frames handler hears of
// the ticks slept through as they are counted, before anything else happens on the loop,
// and catches up what they would have counted.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/input_event.h"

namespace k3::platform {

class LoopDriver;

using TimerId = int;

class EventLoop {
  public:
    explicit EventLoop(LoopDriver& driver);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    // Milliseconds of the loop's monotonic clock (virtual in the null back end,
    // starting at 0 there).
    std::uint64_t NowMs() const;

    // The frame tick: on_frame runs every interval_ms while enabled. Enabling
    // schedules the first tick interval_ms from now. Default: 16 ms, disabled.
    void SetFrameHandler(std::function<void()> on_frame);
    void SetFrameInterval(std::uint32_t interval_ms);
    void SetFrameTimerEnabled(bool enabled);
    // Number of frame ticks run so far; the next frame tick has this number.
    std::uint64_t FrameCount() const;

    // How many of the frame ticks after the one that just ran would change nothing
    // (no state, no picture, no sound): 0 keeps ticking, kStillUntilWoken sleeps
    // until input, a timer or posted work. Asked after every frame tick; without a
    // query every tick runs.
    static constexpr std::uint64_t kStillUntilWoken = ~std::uint64_t{0};
    void SetFrameStillness(std::function<std::uint64_t()> still_ticks);
    // Ends a stillness from outside the loop's own handlers (a test or tool that changed
    // the program between two runs): the ticks due so far count as slept through, every
    // tick from now on runs again (and is asked again).
    void EndStillness();
    // Frame ticks counted but not run because they were still (included in FrameCount()).
    std::uint64_t SleptFrameCount() const;
    // Ticks slept through, in one run: numbers first .. first + count - 1, the first due
    // at first_due_ms and each next one interval_ms later.
    struct SleptFrames {
        std::uint64_t first = 0;
        std::uint64_t count = 0;
        std::uint64_t first_due_ms = 0;
        std::uint32_t interval_ms = 16;
    };
    // Called each time still ticks are counted as run (FrameCount() already includes
    // them), on waking and before the input, timer, posted work or tick that follows.
    void SetSleptFramesHandler(std::function<void(const SleptFrames&)> on_slept);

    // Receives every input event, on this thread, between ticks.
    void SetInputHandler(std::function<void(const InputEvent&)> on_input);

    // An interval timer, created stopped. Starting (also restarting) a timer
    // schedules its first run interval_ms from now, like re-enabling a form timer.
    // The handler may start or stop any timer, its own included.
    TimerId AddTimer(std::uint32_t interval_ms, std::function<void()> on_timer);
    void StartTimer(TimerId id);
    void StopTimer(TimerId id);
    // Stops a running timer keeping what is left of its interval; ResumeTimer then runs
    // it that much later (a clock that stands still and goes on). Resuming a timer that
    // was not paused starts it like StartTimer. StartTimer and StopTimer forget a pause.
    void PauseTimer(TimerId id);
    void ResumeTimer(TimerId id);
    bool TimerRunning(TimerId id) const;
    void SetTimerInterval(TimerId id, std::uint32_t interval_ms);  // restarts a running timer

    // A stop signal caught (stop_signals.h) is handed to on_stop once, between passes;
    // without a handler the loop quits. The handler decides how the program closes.
    void SetStopHandler(std::function<void(int signo)> on_stop);
    // For back ends: a caught stop signal waits to be handed over (a wait should end).
    bool StopPending() const;

    // Runs passes until RequestQuit() is called (from any handler). The null back
    // end also returns when its tick limit is reached, or when nothing can happen
    // any more (no frame timer, no running timer, no scripted event left).
    void Run();
    // Runs until `count` more frame ticks have run (or quit / nothing left to do);
    // returns at once while the frame timer is disabled.
    void RunFrames(std::uint64_t count);
    void RequestQuit();
    bool QuitRequested() const;
    // Clears a quit request so that Run() can be entered again.
    void ClearQuitRequest();

    // Queues work to run on the loop's thread in step 3 of a pass. Safe to call
    // from any thread (audio callbacks use it).
    void PostToMainThread(std::function<void()> work);
    // For back ends: whether posted work is waiting (a wait should end early).
    bool HasPostedWork() const;

    // For back ends: delivers one event to the input handler now (updates Mouse()).
    void DeliverInput(const InputEvent& event);
    // Last known pointer position and buttons, from the delivered events.
    MouseState Mouse() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// What a back end provides to the loop: the clock and the waiting.
class LoopDriver {
  public:
    virtual ~LoopDriver() = default;
    virtual std::uint64_t NowMs() const = 0;
    // Waits until the clock reaches due_ms (or returns earlier when input or a
    // posted notification arrives), handing input to loop.DeliverInput.
    // due_ms == UINT64_MAX means nothing is scheduled. Returns false when the
    // driver has nothing more to offer and the loop should end (null back end).
    virtual bool WaitUntil(std::uint64_t due_ms, EventLoop& loop) = 0;
    // Called right before frame tick `frame_number` runs (scripted input).
    virtual void BeforeFrame(std::uint64_t frame_number, EventLoop& loop) = 0;
    // The number of the next frame tick before which this driver has input to deliver:
    // the loop never sleeps through it. UINT64_MAX when there is none (real input
    // arrives in WaitUntil).
    virtual std::uint64_t NextScriptedFrame(const EventLoop&) const { return UINT64_MAX; }
    // The number of frame ticks after which the driver ends the loop (UINT64_MAX: no
    // limit): a sleeping loop counts the last of them at its own time.
    virtual std::uint64_t FrameLimit() const { return UINT64_MAX; }
    // Wakes a WaitUntil in progress from another thread.
    virtual void Wake() = 0;
};

}  // namespace k3::platform
