// The narrow interface through which the rules reach the presentation. The rules never
// draw or wait: they change TGameState and call these operations; the presentation
// implements them (pixels, sound, timers, message boxes) and reads the state it needs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace k3::rules {

// One centred text line of a message box, at a vertical offset from the box's top.
struct BoxLine {
    std::string Text;
    int32_t Offset = 0;

    bool operator==(const BoxLine& other) const {
        return Text == other.Text && Offset == other.Offset;
    }
};
using BoxLines = std::vector<BoxLine>;

struct EndBoxTexts;

enum class PlayClock {
    Level,           // the level's time, or the game's time in LIMIT mode
    PlayingSeconds,  // the seconds played, for highscores and saved games
};

enum class ClockCommand {
    Start,    // a full second from now
    Stop,     // also forgets a held second
    Hold,     // stands still keeping the part of the running second already elapsed
    Release,  // goes on with the held part of the second
};

class RulesHost {
  public:
    virtual ~RulesHost() = default;

    // Sound cue by number: effects 1..18, voice lines 30..33. The host applies the sound
    // and voice options; the rules already chose between voice and effect cues.
    virtual void PlaySoundCue(int cue) = 0;

    // Board drawing (board layer, scene layer and screen alike).
    virtual void DrawBoardBackground() = 0;  // the whole board picture, no stones
    // Field (x, y) as the state says: its stone when occupied, the mark of an empty marked
    // field, the corners of a marked stone, the hint sign while HintMark is 1.
    virtual void DrawField(int x, int y) = 0;
    // Only the board picture on field (x, y): a stone that is leaving or blinking out.
    virtual void DrawFieldBackground(int x, int y) = 0;
    // Stone picture `picture` on field (x, y) whatever the state holds (crossing blink).
    virtual void DrawStonePicture(int x, int y, int picture) = 0;

    // Game screen, panel and time. DrawPanel draws the numbers (score, score to beat,
    // credits, remaining, level) and, in LIMIT mode or CONSTRUCT and CLEAR, the time; the
    // rules call it only when no flying stone or points label covers the panel.
    virtual void EnterGameScreen() = 0;
    virtual void DrawPanel() = 0;
    virtual void DrawTime() = 0;

    // Preview of the offered stone at (375, 45); `picture` is TGameState::OfferedPicture().
    virtual void ShowPreview(int picture) = 0;
    virtual void HidePreview() = 0;

    // Speed gauge: `fill` 0 draws both tubes empty; 1..58 adds that step (1..29 first tube,
    // 30..58 second tube). Filling to a given level at resumption: DrawSpeedGaugeTo.
    virtual void DrawSpeedGauge(int fill) = 0;
    virtual void DrawSpeedGaugeTo(int fill) = 0;

    // The two one-second clocks of play. The rules decide when each one starts, stops,
    // stands still and goes on, and ask only for changes (never to start a running clock);
    // the host carries the command out on its timer and calls LevelClockSecond or
    // PlayingSecond at every second of a running clock.
    virtual void ControlClock(PlayClock clock, ClockCommand command) = 0;

    virtual void StopMusic() = 0;

    // Message boxes. The level-end box has one button; when it has been pressed and the
    // box has left, the host calls GameRules::AdvanceToNextLevel. The game-over box has
    // no button and a wait of 200 ticks; when it has left, the host calls
    // GameRules::GameOverBoxClosed, which asks for the highscore entry.
    virtual void OpenLevelEndBox(const BoxLines& lines) = 0;
    virtual void OpenGameOverBox(const BoxLines& lines) = 0;
    virtual void EnterHighscore() = 0;

    // Settings the rules consult.
    virtual bool VoiceOn() const = 0;             // voice lines instead of some effect cues
    virtual bool StoneAnimationOn() const = 0;    // flights and fly-offs instead of blinking
    virtual char ThousandsSeparator() const = 0;  // '.' or ',' for the bonus line
    // The wording of the level-end and game-over boxes in the player's language.
    virtual const EndBoxTexts& EndBoxWording() const = 0;
};

}  // namespace k3::rules
