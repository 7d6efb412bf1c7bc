// State of the tick-driven play animations. The rules advance them once per frame tick
// (GameRules::Tick) and run their follow-ups; the presentation reads them to draw the
// moving pictures of that frame. They count ticks and steps, never pixels: where a
// picture stands after so many ticks is the presentation's affair.
#pragma once

#include <array>
#include <cstdint>

#include "game/rules/game_state.h"

namespace k3::rules {

// Timing constants (frame ticks of 16 ms unless said otherwise).
constexpr int kJokerFadeStep = 6;      // opacity added per tick; the fade ends above 254
constexpr int kStarFrames = 10;        // pictures of both star animations
constexpr int kStarTicksPerFrame = 4;
constexpr int kStarHideStoneFrame = 5;  // the stone's picture gives way to the board here
constexpr int kWrongClickTicks = 45;
constexpr int kMaxPointsLabels = 3;
constexpr int kPointsLabelLife = 55;
constexpr int kPointsLabelFadeBelow = 25;  // ticks left below which the opacity drops
constexpr int kPointsLabelFadeStep = 10;
constexpr int kGiveBackDelayFitting = 50;  // a stone that could have been laid
constexpr int kGiveBackDelayOther = 2;
constexpr int kGaugeTicksPerStep = 7;
constexpr int kGaugeFull = 59;
constexpr int kSpeedBonusStart = 58;
// Crossing animation with the stone-animation option off: blink counter values.
constexpr int kCrossingBlinkEndRemoved = 71;  // CONTINUE and CLEAR
constexpr int kCrossingBlinkEndKept = 61;     // CONSTRUCT and CLASSIC
// With the option on: the shine effect in place, then (CONTINUE, CLEAR) the fly-off.
constexpr int kShineFrames = 8;
constexpr int kShineTicksPerFrame = 2;

struct StoneFlight {
    bool Active = false;
    int32_t Picture = 0;  // stone picture number (75 for a vertical triple star never flies)
    int32_t FieldX = 0;
    int32_t FieldY = 0;
    int32_t Steps = 0;      // steps of the whole flight (0: the stone animation is off)
    int32_t StepsLeft = 0;  // steps still to move; the landing follows the last one
    int32_t StepsDone() const { return Steps - StepsLeft; }
};

struct JokerFade {
    bool Active = false;
    int32_t FieldX = 0;
    int32_t FieldY = 0;
    int32_t Opacity = 0;  // 0..255, blend strength of the joker's picture
};

struct StarAnimation {
    bool Active = false;
    bool Triple = false;
    int32_t FieldCount = 0;  // 1 for the single star; 1..3 for the triple star
    std::array<int32_t, 3> FieldX{};
    std::array<int32_t, 3> FieldY{};
    int32_t Step = 0;     // picture shown is Step - 1 (0..9) while Step is 1..10
    int32_t Divider = 0;  // ticks since the last step
    bool StoneHidden() const { return Step >= kStarHideStoneFrame; }
    int32_t Frame() const { return Step - 1; }
};

struct WrongClickBlink {
    bool Active = false;
    int32_t FieldX = 0;
    int32_t FieldY = 0;
    int32_t Tick = 0;  // 1..45
    // The warning sign shows during ticks 1..10 and 20..30 and shrinks away after 30.
    bool SignVisible() const { return (Tick >= 1 && Tick <= 10) || Tick >= 20; }
    // Ticks the sign has been shrinking (after tick 30).
    int32_t ShrinkTicks() const { return Tick > 30 ? Tick - 30 : 0; }
};

struct PointsLabel {
    bool Active = false;
    int32_t FieldX = 0;  // the field of the laid stone, where the label starts
    int32_t FieldY = 0;
    int32_t Risen = 0;  // ticks it has moved (up and to the right) since it started
    int32_t TicksLeft = 0;
    int32_t Opacity = 255;
    int32_t Points = 0;
    int32_t SpeedBonus = 0;
    bool ShowSpeedBonus = false;  // the label shows the points and the click's speed bonus
};

enum class CrossingStonePhase : uint8_t {
    Waiting,  // shine not started yet
    Shining,  // shine effect in place
    Resting,  // shine over, waiting for its turn to leave
    Flying,   // leaving towards the top of the screen; the field shows the board
    Done,     // finished (gone, or staying on the board in CONSTRUCT and CLASSIC)
};

struct CrossingStoneAnim {
    CrossingStonePhase Phase = CrossingStonePhase::Waiting;
    int32_t Delay = 0;       // ticks until the next phase starts
    int32_t ShineFrame = 0;  // 0..kShineFrames-1 while shining
    int32_t ShineDivider = 0;
    int32_t FlownTicks = 0;  // ticks since it started to fly off
};

struct CrossingAnimation {
    bool Active = false;
    bool Started = false;     // the first advancing tick has come (cue 3)
    bool Blinking = false;    // stone-animation option off: the listed stones blink
    bool StonesShown = true;  // blinking: the listed stones are visible now
    int32_t Counter = 0;
    int32_t Count = 0;  // entries in use, as TGameState::CrossingCount
    std::array<CrossingStoneAnim, kCrossingListSize> Stones{};
};

struct PlayAnimations {
    StoneFlight Flight;
    JokerFade Joker;
    StarAnimation Star;
    WrongClickBlink Blink;
    std::array<PointsLabel, kMaxPointsLabels> Labels{};
    CrossingAnimation Crossing;

    bool AnyLabelShowing() const {
        for (const PointsLabel& label : Labels)
            if (label.Active) return true;
        return false;
    }
};

}  // namespace k3::rules
