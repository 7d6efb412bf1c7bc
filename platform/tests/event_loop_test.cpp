// The main loop on the null back end's virtual clock.
#include "platform/event_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/null_platform.h"
#include "platform/stop_signals.h"

#include <csignal>

namespace k3::platform {
namespace {

struct Happening {
    char kind;  // 'f' frame, 't' timer, 'i' input
    std::uint64_t ms;
    std::uint64_t frame;
};

TEST(EventLoopTest, FrameTicksAndSecondTimerShareOneVirtualClock) {
    NullPlatformOptions options;
    options.max_frames = 1000;
    auto platform = CreateNullPlatform(options);
    EventLoop& loop = platform->loop();
    std::vector<Happening> seen;
    loop.SetFrameInterval(16);
    loop.SetFrameHandler([&] { seen.push_back({'f', loop.NowMs(), loop.FrameCount()}); });
    const TimerId second = loop.AddTimer(1000, [&] {
        seen.push_back({'t', loop.NowMs(), loop.FrameCount()});
    });
    loop.SetFrameTimerEnabled(true);
    loop.StartTimer(second);
    loop.Run();

    EXPECT_EQ(loop.FrameCount(), 1000u);
    EXPECT_EQ(loop.NowMs(), 16000u);
    std::uint64_t frames = 0, seconds = 0, last_ms = 0;
    for (const Happening& h : seen) {
        EXPECT_GE(h.ms, last_ms);  // time never runs backwards
        last_ms = h.ms;
        if (h.kind == 'f') {
            ++frames;
            EXPECT_EQ(h.ms, frames * 16) << "frame " << frames;
            EXPECT_EQ(h.frame, frames);
        } else {
            ++seconds;
            EXPECT_EQ(h.ms, seconds * 1000) << "second " << seconds;
            // The timer of second n runs after frame tick floor(1000n / 16) - 1
            // (0-based) has run, and before any later one.
            EXPECT_EQ(h.frame, (seconds * 1000) / 16 - ((seconds * 1000) % 16 == 0 ? 1 : 0));
        }
    }
    EXPECT_EQ(frames, 1000u);
    EXPECT_EQ(seconds, 16u);
    // At 2000 ms frame and timer are both due: the timer comes first.
    for (std::size_t i = 0; i + 1 < seen.size(); ++i) {
        if (seen[i].ms == 2000 && seen[i + 1].ms == 2000) {
            EXPECT_EQ(seen[i].kind, 't');
            EXPECT_EQ(seen[i + 1].kind, 'f');
        }
    }
}

TEST(EventLoopTest, ScriptedEventsArriveBeforeTheirFrameTick) {
    NullPlatformOptions options;
    options.script = ParseInputScript("0 move 10 20\n5 down left\n5 up left\n7 key F2\n").script;
    options.max_frames = 10;
    auto platform = CreateNullPlatform(options);
    EventLoop& loop = platform->loop();
    std::vector<std::pair<InputEventType, std::uint64_t>> delivered;
    MouseState mouse_at_5;
    loop.SetInputHandler([&](const InputEvent& e) {
        delivered.emplace_back(e.type, loop.FrameCount());
        if (e.type == InputEventType::kMouseDown) mouse_at_5 = loop.Mouse();
    });
    loop.SetFrameTimerEnabled(true);
    loop.Run();
    ASSERT_EQ(delivered.size(), 5u);
    // FrameCount() at delivery is the number of the frame tick about to run.
    EXPECT_EQ(delivered[0], std::make_pair(InputEventType::kMouseMove, std::uint64_t{0}));
    EXPECT_EQ(delivered[1], std::make_pair(InputEventType::kMouseDown, std::uint64_t{5}));
    EXPECT_EQ(delivered[2], std::make_pair(InputEventType::kMouseUp, std::uint64_t{5}));
    EXPECT_EQ(delivered[3], std::make_pair(InputEventType::kKeyDown, std::uint64_t{7}));
    EXPECT_TRUE(mouse_at_5.left);
    EXPECT_EQ(mouse_at_5.x, 10);
    EXPECT_FALSE(loop.Mouse().left);
}

TEST(EventLoopTest, RestartingATimerCountsItsIntervalFromNow) {
    auto platform = CreateNullPlatform();
    EventLoop& loop = platform->loop();
    std::vector<std::uint64_t> fired;
    const TimerId t = loop.AddTimer(100, [&] { fired.push_back(loop.NowMs()); });
    loop.SetFrameInterval(30);
    loop.SetFrameHandler([&] {
        if (loop.NowMs() == 150) loop.StartTimer(t);  // restart: next at 250
        if (loop.NowMs() >= 600) loop.RequestQuit();
    });
    loop.StartTimer(t);
    loop.SetFrameTimerEnabled(true);
    loop.Run();
    EXPECT_EQ(fired, (std::vector<std::uint64_t>{100, 250, 350, 450, 550}));
}

// A paused timer goes on with the part of its interval that was left; a stopped and
// started one begins a full interval; resuming one never paused starts it.
TEST(EventLoopTest, PausedTimerKeepsTheRestOfItsInterval) {
    auto platform = CreateNullPlatform();
    EventLoop& loop = platform->loop();
    std::vector<std::uint64_t> fired;
    const TimerId t = loop.AddTimer(100, [&] { fired.push_back(loop.NowMs()); });
    loop.SetFrameInterval(30);
    loop.SetFrameHandler([&] {
        const std::uint64_t now = loop.NowMs();
        if (now == 60) loop.PauseTimer(t);    // 40 ms of the first interval left
        if (now == 150) loop.ResumeTimer(t);  // next at 190
        if (now == 330) loop.StopTimer(t);
        if (now == 360) loop.ResumeTimer(t);  // not paused: a full interval, next at 460
        if (now >= 500) loop.RequestQuit();
    });
    loop.StartTimer(t);
    loop.SetFrameTimerEnabled(true);
    loop.Run();
    EXPECT_EQ(fired, (std::vector<std::uint64_t>{190, 290, 460}));
}

TEST(EventLoopTest, OneShotTimersAndTimersStartedByTimers) {
    // Like the shooter's credits pages: the first timer stops itself and starts
    // the second; nothing else is scheduled, so Run() ends by itself.
    auto platform = CreateNullPlatform();
    EventLoop& loop = platform->loop();
    std::vector<std::pair<int, std::uint64_t>> fired;
    TimerId second = -1;
    const TimerId first = loop.AddTimer(10000, [&] {
        fired.emplace_back(1, loop.NowMs());
        loop.StopTimer(0);
        loop.StartTimer(second);
    });
    second = loop.AddTimer(18000, [&] {
        fired.emplace_back(2, loop.NowMs());
        loop.StopTimer(second);
    });
    loop.StartTimer(first);
    loop.Run();
    EXPECT_EQ(fired, (std::vector<std::pair<int, std::uint64_t>>{{1, 10000}, {2, 28000}}));
    EXPECT_FALSE(loop.TimerRunning(first));
    EXPECT_FALSE(loop.TimerRunning(second));
}

TEST(EventLoopTest, InputThatStopsTheFrameTimerPreventsThatFrame) {
    NullPlatformOptions options;
    options.script = ParseInputScript("3 deactivate\n").script;
    auto platform = CreateNullPlatform(options);
    EventLoop& loop = platform->loop();
    loop.SetInputHandler([&](const InputEvent& e) {
        if (e.type == InputEventType::kDeactivated) loop.SetFrameTimerEnabled(false);
    });
    int frames = 0;
    loop.SetFrameHandler([&] { ++frames; });
    loop.SetFrameTimerEnabled(true);
    loop.Run();  // ends: no frame timer, no timer, no script left
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(loop.FrameCount(), 3u);
}

TEST(EventLoopTest, RunFramesStepsAndQuitEndsRun) {
    auto platform = CreateNullPlatform();
    EventLoop& loop = platform->loop();
    int frames = 0;
    loop.SetFrameHandler([&] {
        if (++frames == 25) loop.RequestQuit();
    });
    loop.SetFrameTimerEnabled(true);
    loop.RunFrames(10);
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(loop.NowMs(), 160u);
    loop.Run();
    EXPECT_EQ(frames, 25);
    EXPECT_TRUE(loop.QuitRequested());
    loop.ClearQuitRequest();
    loop.RunFrames(5);
    EXPECT_EQ(frames, 30);
    loop.SetFrameTimerEnabled(false);
    loop.RunFrames(5);  // returns at once
    EXPECT_EQ(frames, 30);
}

TEST(EventLoopTest, PostedWorkRunsOnTheLoopBeforeTimersAndFrames) {
    auto platform = CreateNullPlatform();
    EventLoop& loop = platform->loop();
    std::string order;
    loop.SetFrameHandler([&] {
        order += 'f';
        if (loop.FrameCount() == 1) loop.PostToMainThread([&] { order += 'p'; });
        if (loop.FrameCount() == 2) loop.RequestQuit();
    });
    loop.SetFrameTimerEnabled(true);
    loop.Run();
    EXPECT_EQ(order, "fpf");
}


// Sleeping through still frame ticks: a handler that changes something only on some
// ticks (an animation started by input or by a one-second timer, and a blink every
// 50 ticks) must see exactly the same ticks, at the same frame numbers and virtual
// times, whether the loop runs every tick or sleeps through the ones it is told are
// still.
namespace {

struct StillScene {
    std::vector<Happening> log;  // changes, timer runs and input, in order
    std::uint64_t busy_until = 0;  // ticks up to this number animate
    std::uint64_t handler_runs = 0;
    std::uint64_t frames = 0, now = 0, slept = 0;
    // Every tick as (number, due time): run by the handler, or heard as slept through.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ticks;
    // Input or a timer came while a slept tick was not yet heard of.
    bool happening_before_catch_up = false;
};

bool Changes(const StillScene& s, std::uint64_t tick) {
    return tick <= s.busy_until || tick % 50 == 0;
}

StillScene RunStillScene(const std::string& script, std::uint64_t max_frames, bool sleep,
                         std::uint64_t run_frames = 0) {
    NullPlatformOptions options;
    options.script = ParseInputScript(script).script;
    options.max_frames = max_frames;
    auto platform = CreateNullPlatform(options);
    EventLoop& loop = platform->loop();
    StillScene s;
    loop.SetFrameHandler([&] {
        ++s.handler_runs;
        const std::uint64_t tick = loop.FrameCount() - 1;  // the tick running now
        s.ticks.emplace_back(tick, loop.NowMs());
        if (Changes(s, tick)) s.log.push_back({'f', loop.NowMs(), tick});
    });
    loop.SetInputHandler([&](const InputEvent& e) {
        if (s.ticks.size() != loop.FrameCount()) s.happening_before_catch_up = true;
        if (e.type != InputEventType::kKeyDown) return;
        s.log.push_back({'i', loop.NowMs(), loop.FrameCount()});
        s.busy_until = loop.FrameCount() + 20;
    });
    const TimerId second = loop.AddTimer(1000, [&] {
        if (s.ticks.size() != loop.FrameCount()) s.happening_before_catch_up = true;
        s.log.push_back({'t', loop.NowMs(), loop.FrameCount()});
        s.busy_until = loop.FrameCount() + 2;
    });
    if (sleep) {
        loop.SetFrameStillness([&]() -> std::uint64_t {
            std::uint64_t next = loop.FrameCount();
            std::uint64_t still = 0;
            while (!Changes(s, next)) ++next, ++still;
            return still;
        });
        loop.SetSleptFramesHandler([&](const EventLoop::SleptFrames& slept) {
            if (slept.first != s.ticks.size() || slept.count == 0)
                s.happening_before_catch_up = true;
            for (std::uint64_t i = 0; i < slept.count; ++i)
                s.ticks.emplace_back(slept.first + i, slept.first_due_ms + i * slept.interval_ms);
        });
    }
    loop.SetFrameTimerEnabled(true);
    loop.StartTimer(second);
    if (run_frames != 0) {
        loop.RunFrames(run_frames);
    } else {
        loop.Run();
    }
    s.frames = loop.FrameCount();
    s.now = loop.NowMs();
    s.slept = loop.SleptFrameCount();
    return s;
}

void ExpectSameHappenings(const StillScene& awake, const StillScene& asleep) {
    ASSERT_EQ(awake.log.size(), asleep.log.size());
    for (std::size_t i = 0; i < awake.log.size(); ++i) {
        EXPECT_EQ(awake.log[i].kind, asleep.log[i].kind) << "happening " << i;
        EXPECT_EQ(awake.log[i].ms, asleep.log[i].ms) << "happening " << i;
        EXPECT_EQ(awake.log[i].frame, asleep.log[i].frame) << "happening " << i;
    }
    EXPECT_EQ(awake.frames, asleep.frames);
    EXPECT_EQ(awake.now, asleep.now);
    // The slept ticks are heard of, each once, with the time each would have run at,
    // before the input or timer that ends the sleep.
    EXPECT_EQ(awake.ticks, asleep.ticks);
    EXPECT_FALSE(asleep.happening_before_catch_up);
}

}  // namespace

TEST(EventLoopStillnessTest, SleepingThroughStillTicksChangesNothingThatHappens) {
    struct Case {
        const char* name;
        std::string script;
        std::uint64_t max_frames;
        std::uint64_t run_frames;
    };
    const std::vector<Case> cases = {
        {"timers and blinks only", "", 700, 0},
        {"keys between and on blinks", "3 key A\n100 key B\n150 key C\n151 key D\n640 key E\n", 700, 0},
        {"key on the last tick", "699 key A\n", 700, 0},
        {"a run of a given number of ticks ends at the same time", "40 key A\n", 0, 333},
        {"a limit right after a blink", "", 51, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StillScene awake = RunStillScene(c.script, c.max_frames, false, c.run_frames);
        const StillScene asleep = RunStillScene(c.script, c.max_frames, true, c.run_frames);
        ExpectSameHappenings(awake, asleep);
        EXPECT_EQ(awake.slept, 0u);
        EXPECT_GT(asleep.slept, 0u);
        // Every tick is either run or slept through, and most are slept through.
        EXPECT_EQ(asleep.handler_runs + asleep.slept, asleep.frames);
        EXPECT_LT(asleep.handler_runs * 3, awake.handler_runs);
    }
}

TEST(EventLoopStillnessTest, AStillLoopWithNothingLeftToComeEnds) {
    NullPlatformOptions options;  // no tick limit, no script
    auto platform = CreateNullPlatform(options);
    EventLoop& loop = platform->loop();
    std::uint64_t runs = 0;
    loop.SetFrameHandler([&] { ++runs; });
    loop.SetFrameStillness([] { return EventLoop::kStillUntilWoken; });
    loop.SetFrameTimerEnabled(true);
    loop.Run();
    EXPECT_EQ(runs, 1u);
    EXPECT_EQ(loop.FrameCount(), 1u);
}

// A stop signal reaches the program through the loop, once, between passes: the
// program's handler decides (here it closes after two more frames); without a handler
// the loop ends at once.
TEST(EventLoopTest, AStopSignalIsHandedToTheProgramOnce) {
    CatchStopSignals();
    for (const bool handled : {true, false}) {
        SCOPED_TRACE(handled ? "with a handler" : "without a handler");
        ForgetStopSignal();
        NullPlatformOptions options;
        options.max_frames = 100;
        auto platform = CreateNullPlatform(options);
        EventLoop& loop = platform->loop();
        std::vector<int> stops;
        std::uint64_t stopFrame = 0;
        loop.SetFrameHandler([&] {
            if (loop.FrameCount() == 10) std::raise(SIGTERM);
            if (!stops.empty() && loop.FrameCount() == stopFrame + 2) loop.RequestQuit();
        });
        if (handled) {
            loop.SetStopHandler([&](int signo) {
                stops.push_back(signo);
                stopFrame = loop.FrameCount();
            });
        }
        loop.SetFrameTimerEnabled(true);
        loop.Run();
        EXPECT_EQ(CaughtStopSignal(), SIGTERM);
        if (handled) {
            EXPECT_EQ(stops, std::vector<int>{SIGTERM});
            EXPECT_EQ(stopFrame, 10u);
            EXPECT_EQ(loop.FrameCount(), 12u);
        } else {
            EXPECT_EQ(loop.FrameCount(), 10u);
        }
    }
    ForgetStopSignal();
}

}  // namespace
}  // namespace k3::platform
