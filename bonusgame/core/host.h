// The services the game asks of the program around it: sounds, timers, the pointer
// and keys held down, and pixel reads of the picture sheets for hit tests.
#pragma once

#include "bonusgame/core/geometry.h"
#include "shared/bonus_sheets.h"

namespace bonus {

// The three timers of the program. Each delivers OnTimer(id) on the main thread.
enum class TimerId { kSecond, kCredits1, kCredits2 };

constexpr int kSecondTimerMs = 1000;
constexpr int kCredits1TimerMs = 10000;
constexpr int kCredits2TimerMs = 18000;

class MiniGameHost {
  public:
    virtual ~MiniGameHost() = default;

    // Starts "data/shot.wav" / "data/load.wav" without waiting; a new start of the
    // same sound cuts the previous one off.
    virtual void PlayShotSound() = 0;
    virtual void PlayReloadSound() = 0;

    // (Re)starts a repeating timer of the given period / stops it (no-op if stopped).
    virtual void StartTimer(TimerId id, int interval_ms) = 0;
    virtual void StopTimer(TimerId id) = 0;

    // The pointer position in screen pixels, as of now.
    virtual Point MousePosition() const = 0;
    // Whether a key (by its virtual-key code) is held down now.
    virtual bool IsKeyHeld(int key_code) const = 0;

    // True when the pixel (x, y) of the sheet has the sheet's transparent colour
    // (and for points outside the sheet).
    virtual bool IsTransparentPixel(Sheet sheet, int x, int y) const = 0;
};

}  // namespace bonus
