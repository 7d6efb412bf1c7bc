// A one-second timer on a virtual clock that behaves as the game's loop timers do:
// starting (also restarting) schedules the first second a full interval from now;
// holding keeps what is left of the running second and releasing goes on with it;
// releasing a timer that was not held starts it; stopping forgets a held second.
#pragma once

#include <cstdint>

#include "game/rules/host.h"

namespace k3::rules {

class VirtualTimer {
  public:
    static constexpr int64_t kIntervalMs = 1000;

    bool Running() const { return running_; }
    int64_t Due() const { return due_; }

    void Apply(ClockCommand command, int64_t nowMs) {
        switch (command) {
            case ClockCommand::Start:
                Start(nowMs);
                break;
            case ClockCommand::Stop:
                running_ = false;
                held_ = false;
                break;
            case ClockCommand::Hold:
                if (!running_) return;
                running_ = false;
                held_ = true;
                leftMs_ = due_ > nowMs ? due_ - nowMs : 0;
                break;
            case ClockCommand::Release:
                if (running_) return;
                if (!held_) {
                    Start(nowMs);
                    return;
                }
                running_ = true;
                held_ = false;
                due_ = nowMs + leftMs_;
                break;
        }
    }
    // The second due now has come: the next is due an interval later (from now when the
    // timer fell behind).
    void Fired(int64_t nowMs) {
        due_ += kIntervalMs;
        if (due_ <= nowMs) due_ = nowMs + kIntervalMs;
    }

  private:
    void Start(int64_t nowMs) {
        running_ = true;
        held_ = false;
        due_ = nowMs + kIntervalMs;
    }

    bool running_ = false;
    bool held_ = false;
    int64_t due_ = 0;
    int64_t leftMs_ = 0;
};

}  // namespace k3::rules
