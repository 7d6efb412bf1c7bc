// One object that owns the display, the main loop, the sound and the system
// services of a program. Two back ends: SDL (real window and sound) and null
// (no window, no sound card, virtual clock, scripted input, recorded actions).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/event_loop.h"
#include "platform/mixer.h"

namespace k3::platform {

enum class MessageBoxButtons { kOk, kYesNo };
enum class MessageBoxAnswer { kOk, kYes, kNo };

class Platform {
  public:
    virtual ~Platform() = default;

    virtual Display& display() = 0;
    virtual EventLoop& loop() = 0;
    // Wave channels and the mixer's MIDI channel.
    virtual Mixer& mixer() = 0;
    // The second, separate MIDI path (a software synthesiser of its own);
    // Available() tells whether it is present.
    virtual MidiPlayer& sequencer() = 0;

    // Shows a modal box and returns the answer. When no box can be shown the text
    // goes to standard error and the answer is kOk for kOk and kNo for kYesNo.
    virtual MessageBoxAnswer ShowMessageBox(const std::string& title, const std::string& text,
                                            MessageBoxButtons buttons) = 0;

    // See process.h. The null back end records the call and starts nothing unless
    // its options say so.
    virtual bool StartProgram(const std::string& program, const std::vector<std::string>& args,
                              std::string* error = nullptr) = 0;
    virtual bool OpenUrl(const std::string& url, std::string* error = nullptr) = 0;

    // Current local time (the null back end: a fixed start plus the virtual clock).
    virtual LocalDateTime LocalNow() = 0;
    double NowDayCount() { return DayCountFromLocal(LocalNow()); }

    // Shortcut for loop().Mouse().
    MouseState Mouse() { return loop().Mouse(); }
};

// How the desktop knows a program's windows: the window class (X11 WM_CLASS, which the
// menu entry's StartupWMClass names; the app id on Wayland) and the window icon.
struct WindowIdentity {
    std::string window_class;  // empty: SDL's default (the program file's name)
    int icon_size = 0;         // icon_size x icon_size straight RGBA pixels, row by row
    const std::uint8_t* icon_rgba = nullptr;  // null: no icon; must outlive the platform
};

// The real back end. Video and audio are opened lazily (display().Open, the
// first mixer use); a missing audio device leaves the mixer unavailable. Returns
// null with a reason in *error only when SDL itself cannot start. The identity's
// class holds for every window of the run unless SDL_VIDEO_X11_WMCLASS (or, on
// Wayland, SDL_VIDEO_WAYLAND_WMCLASS) names another one.
std::unique_ptr<Platform> CreateSdlPlatform(std::string* error = nullptr,
                                            const WindowIdentity& identity = {});

}  // namespace k3::platform
