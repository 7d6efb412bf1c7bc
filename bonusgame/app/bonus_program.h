// The shooter program around the game core: start-up in its fixed order, the
// 26 ms frame loop with input and timers before frames, sounds and music. The real
// program runs it on the SDL back end, the headless driver on the null back end.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "bonusgame/app/sprite_bank.h"
#include "bonusgame/app/surface_canvas.h"
#include "bonusgame/core/host.h"
#include "bonusgame/core/mini_game.h"
#include "platform/platform.h"

namespace bonus {

constexpr int kFrameIntervalMs = 26;
// The title of the window and message boxes: the name of the shooter's menu entry.
constexpr const char* kWindowTitle = "Korvane 3 Bonus Game";

struct BonusOptions {
    std::uint32_t seed = 1;
    bool full_screen = true;
    // Folder of "high.dat" and "log.txt" ending in '/'; empty: the current folder.
    std::string record_folder;
    // False when there is no record folder in this run (an installed game without a
    // usable user folder): neither file is read or written anywhere.
    bool records_stored = true;
    // The language of the bitmap-font texts (German, the game's own, by default).
    TextLanguage language = TextLanguage::kGerman;
    // Runs after each frame has been drawn and presented; `tick` counts frames from 0.
    std::function<void(std::uint64_t tick)> after_frame;
    // The first tick from `tick` on whose frame after_frame must see drawn (the headless
    // driver's dumps), or UINT64_MAX for none. While the menu rests the program sleeps
    // through its still frames, which after_frame does not see; it sleeps only up to
    // this tick. Unset: no tick is watched.
    std::function<std::uint64_t(std::uint64_t tick)> next_watched_frame;
};

class BonusProgram : private MiniGameHost {
  public:
    BonusProgram(k3::platform::Platform& platform, BonusOptions options);
    ~BonusProgram() override;

    // Start-up: reads "font.des", opens the music (it starts playing right after the
    // first frame has been shown), creates "log.txt", opens the
    // window, loads every picture and "high.dat", starts the second timer. All paths
    // are relative to the current folder. Returns false with a message when the
    // window cannot be opened or a picture is missing.
    bool Start(std::string* error);
    // Runs the frame loop until the game reaches QUIT or the window is closed (or
    // the null back end's tick limit is reached).
    void Run();

    const MiniGame& game() const { return game_; }
    MiniGame& game() { return game_; }
    const k3::platform::Surface& backBuffer() const;

  private:
    // MiniGameHost
    void PlayShotSound() override;
    void PlayReloadSound() override;
    void StartTimer(TimerId id, int interval_ms) override;
    void StopTimer(TimerId id) override;
    Point MousePosition() const override;
    bool IsKeyHeld(int key_code) const override;
    bool IsTransparentPixel(Sheet sheet, int x, int y) const override;

    void OnInput(const k3::platform::InputEvent& event);
    void OnFrame();
    // The frame ticks after this one that would change nothing (see EventLoop).
    std::uint64_t StillFrames() const;
    void QuitIfDone();
    k3::platform::TimerId& TimerSlot(TimerId id);

    k3::platform::Platform& platform_;
    BonusOptions options_;
    MiniGame game_;
    SpriteBank sprites_;
    std::unique_ptr<SurfaceCanvas> canvas_;
    std::set<int> held_keys_;
    // A key that went down and up again between two frames still counts as held in
    // the next frame, so a short tap of an arrow key scrolls one step.
    std::set<int> pressed_since_frame_;
    bool music_waiting_ = false;  // opened at start-up, played after the first frame
    k3::platform::TimerId second_timer_ = -1;
    k3::platform::TimerId credits1_timer_ = -1;
    k3::platform::TimerId credits2_timer_ = -1;
};

}  // namespace bonus
