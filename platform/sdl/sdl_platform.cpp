// The real back end: SDL window and input, SDL2_mixer sound, fluidsynth MIDI.
#include <SDL.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform/process.h"
#include "platform/sdl/fluid_sequencer.h"
#include "platform/sdl/display_choice.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_mixer.h"
#include "platform/stop_signals.h"

namespace k3::platform {
namespace {

using sdl::FluidSequencer;
using sdl::SdlDisplay;
using sdl::SdlMixer;

// Real time, waiting in SDL's event queue so that input wakes the loop at once. With
// nothing scheduled it waits without a limit: input, posted work (Wake from the audio
// threads) and a stop signal end the wait. SDL's wait goes on through a signal, so a
// watcher thread reads the stop signals' wake-up pipe and wakes the wait.
class SdlDriver : public LoopDriver {
  public:
    explicit SdlDriver(SdlDisplay& display) : display_(display) {
        wake_event_ = SDL_RegisterEvents(1);
        const int signal_fd = StopSignalWakeFd();
        if (signal_fd >= 0 && pipe2(stop_watch_, O_CLOEXEC) == 0) {
            watcher_ = std::thread([this, signal_fd] { WatchStopSignals(signal_fd); });
        }
    }
    ~SdlDriver() override {
        if (!watcher_.joinable()) return;
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = write(stop_watch_[1], &byte, 1);
        watcher_.join();
        close(stop_watch_[0]);
        close(stop_watch_[1]);
    }
    SdlDriver(const SdlDriver&) = delete;
    SdlDriver& operator=(const SdlDriver&) = delete;

    std::uint64_t NowMs() const override { return SDL_GetTicks64(); }

    bool WaitUntil(std::uint64_t due_ms, EventLoop& loop) override {
        for (;;) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                pending_.clear();
                display_.HandleWindowEvent(event);
                sdl::TranslateEvent(event, pending_,
                                    display_.IsOpen() ? &display_.window_fit() : nullptr);
                for (const InputEvent& e : pending_) {
                    loop.DeliverInput(e);
                    if (loop.QuitRequested()) return true;
                }
            }
            if (loop.QuitRequested() || loop.HasPostedWork() || loop.StopPending()) return true;
            const std::uint64_t now = NowMs();
            if (now >= due_ms) return true;
            // -1: until an event comes (nothing scheduled, or further than SDL can say).
            const std::uint64_t wait = due_ms - now;
            SDL_WaitEventTimeout(nullptr, wait > INT_MAX ? -1 : static_cast<int>(wait));
        }
    }

    void BeforeFrame(std::uint64_t, EventLoop&) override {}

    void Wake() override {
        if (wake_event_ == static_cast<Uint32>(-1)) return;
        SDL_Event event{};
        event.type = wake_event_;
        SDL_PushEvent(&event);
    }

  private:
    // The watcher thread: every stop signal wakes the loop's wait, until the driver goes.
    void WatchStopSignals(int signal_fd) {
        pollfd watched[2] = {{signal_fd, POLLIN, 0}, {stop_watch_[0], POLLIN, 0}};
        for (;;) {
            if (poll(watched, 2, -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if (watched[1].revents != 0) return;
            if (watched[0].revents != 0) {
                char bytes[16];
                while (read(signal_fd, bytes, sizeof bytes) > 0) {
                }
                Wake();
            }
        }
    }

    SdlDisplay& display_;
    Uint32 wake_event_;
    std::vector<InputEvent> pending_;
    int stop_watch_[2] = {-1, -1};  // written to when the driver goes
    std::thread watcher_;
};

class SdlPlatform : public Platform {
  public:
    // The present path is chosen here, once, from the machine and the environment.
    explicit SdlPlatform(const WindowIdentity& identity)
        : display_(sdl::ReadDisplayChoice()), driver_(display_), loop_(driver_) {
        display_.SetIcon(identity.icon_size, identity.icon_rgba);
        // What the first picture does not need (the music synthesisers) is built
        // after it has been shown, in the background.
        display_.SetAfterFirstPresent([this] {
            first_frame_shown_ = true;
            if (mixer_) mixer_->AllowBackgroundLoads();
            if (sequencer_) sequencer_->AllowBackgroundLoad();
        });
    }
    ~SdlPlatform() override {
        sequencer_.reset();
        mixer_.reset();
        display_.Close();
        SDL_Quit();
    }

    Display& display() override { return display_; }
    EventLoop& loop() override { return loop_; }
    Mixer& mixer() override {
        if (!mixer_) {
            mixer_ = std::make_unique<SdlMixer>(loop_);
            if (first_frame_shown_) mixer_->AllowBackgroundLoads();
        }
        return *mixer_;
    }
    // The mixer always opens the audio device first: some drivers (the dummy one among
    // them) give out a single device, and the effects matter more than the second path.
    MidiPlayer& sequencer() override {
        mixer();
        if (!sequencer_) {
            sequencer_ = std::make_unique<FluidSequencer>(loop_, sdl::kSoundFontPath);
            if (first_frame_shown_) sequencer_->AllowBackgroundLoad();
        }
        return *sequencer_;
    }

    MessageBoxAnswer ShowMessageBox(const std::string& title, const std::string& text,
                                    MessageBoxButtons buttons) override {
        const bool yes_no = buttons == MessageBoxButtons::kYesNo;
        SDL_MessageBoxButtonData data[2];
        int count = 0;
        if (yes_no) {
            data[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"};
            data[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"};
            count = 2;
        } else {
            data[0] = {
                SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                1, "OK"};
            count = 1;
        }
        SDL_MessageBoxData box{};
        box.flags = SDL_MESSAGEBOX_INFORMATION;
        box.window = display_.window();
        box.title = title.c_str();
        box.message = text.c_str();
        box.numbuttons = count;
        box.buttons = data;
        int pressed = -1;
        if (SDL_ShowMessageBox(&box, &pressed) != 0) {
            std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
            return yes_no ? MessageBoxAnswer::kNo : MessageBoxAnswer::kOk;
        }
        if (!yes_no) return MessageBoxAnswer::kOk;
        return pressed == 1 ? MessageBoxAnswer::kYes : MessageBoxAnswer::kNo;
    }

    bool StartProgram(const std::string& program, const std::vector<std::string>& args,
                      std::string* error) override {
        return platform::StartProgram(program, args, error);
    }
    bool OpenUrl(const std::string& url, std::string* error) override {
        return platform::OpenUrl(url, error);
    }
    LocalDateTime LocalNow() override { return SystemLocalNow(); }

  private:
    // Declared first: the driver refers to it.
    SdlDisplay display_;
    SdlDriver driver_;
    EventLoop loop_;
    std::unique_ptr<SdlMixer> mixer_;
    std::unique_ptr<FluidSequencer> sequencer_;
    bool first_frame_shown_ = false;
};

}  // namespace

std::unique_ptr<Platform> CreateSdlPlatform(std::string* error, const WindowIdentity& identity) {
    // SIGTERM and SIGINT are the program's (stop_signals.h), not a window close: SDL's own
    // handlers would turn them into one that a game may answer by staying.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL reads the window class from the environment when its video starts; a class
    // the user set there is kept.
    if (!identity.window_class.empty()) {
        setenv("SDL_VIDEO_X11_WMCLASS", identity.window_class.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", identity.window_class.c_str(), 0);
    }
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        if (error) *error = std::string("cannot start SDL: ") + SDL_GetError();
        return nullptr;
    }
    return std::make_unique<SdlPlatform>(identity);
}

}  // namespace k3::platform
