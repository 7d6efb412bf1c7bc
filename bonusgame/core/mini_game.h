// The whole shooter: its screen states, the play values, menu, name, highscore table
// and font, and the handlers the program's loop calls. Nothing here knows a window or
// a sound card: drawing goes to a Canvas and everything else to the MiniGameHost.
#pragma once

#include <array>
#include <cstdint>
#include <iostream>
#include <string>

#include "bonusgame/core/bitmap_font.h"
#include "bonusgame/core/canvas.h"
#include "bonusgame/core/highscore_file.h"
#include "bonusgame/core/highscore_table.h"
#include "bonusgame/core/host.h"
#include "bonusgame/core/menu_button.h"
#include "bonusgame/core/play_objects.h"
#include "bonusgame/core/player_name.h"
#include "bonusgame/core/random_source.h"
#include "bonusgame/core/screen_texts.h"

namespace bonus {

enum class GameState : std::uint8_t {
    PLAYING = 1,
    MENU = 2,
    QUIT = 3,
    HIGHSCORES = 4,
    CREDITS_1 = 5,
    CREDITS_2 = 6,
    LOGO = 7,
    NAME_ENTRY = 8,
};

// Name used in logs and the headless driver's state file ("PLAYING", ...).
const char* GameStateName(GameState state);

constexpr int kLargeChickens = 4;
constexpr int kSmallChickens = 2;
constexpr int kScoreLabelSlots = 11;
constexpr int kFullAmmo = 8;
constexpr int kPlaySeconds = 120;

class MiniGame {
  public:
    MiniGame(MiniGameHost& host, std::uint32_t seed);

    // --- Events, called by the program loop (messages always before frames). ---
    // A key went down (virtual-key code).
    void OnKeyDown(int key_code);
    void OnTimer(TimerId id);
    void OnLeftButtonDown();
    void OnRightButtonDown();
    // Draws the frame of the current state (nothing in QUIT).
    void Frame(Canvas& canvas);

    // --- Play. ---
    void ResetPlay();
    void PlayFrame(Canvas& canvas);
    void FireShot();
    void Reload();

    // --- Menus, scores, credits. ---
    void LogoFrame(Canvas& canvas);
    void NameEntryFrame(Canvas& canvas);
    void MenuFrame(Canvas& canvas);
    void HighscoreFrame(Canvas& canvas);
    void CreditsFrame(Canvas& canvas);
    void MenuClick();
    // In the menu with no button animating, the pointer where the last frame drew it,
    // off every button and away from the scrolling edges: the next menu frame would
    // draw the same picture and change nothing, so the program may sleep until input.
    bool MenuAtRest() const;
    // Enters `score` with the player's name into the table and writes the file,
    // once per game: later calls in the same game do nothing. The first write over
    // a damaged file keeps that file beside it first (DamagedCopyPath); when that or
    // the write fails the file stays as it was, `highscoresUnsaved` is set and the
    // reason goes to `messages`.
    void RecordResult();
    // Reads the table file. A damaged file gives the entries read before the
    // damage, and a note of what was found goes to `messages`.
    void LoadHighscores();

    // --- Program-wide values. ---
    GameState state = GameState::LOGO;
    bool quitting = false;
    Point pointer;

    // Play values.
    int scroll = 0;
    int score = 0;
    int ammo = kFullAmmo;
    int secondsLeft = kPlaySeconds;
    // Slots 0..3 hold the large chickens, 4..5 the small ones.
    std::array<Chicken, kLargeChickens + kSmallChickens> chickens{};
    Plane plane;
    Parachutist parachutist;
    std::array<ScorePopup, kScoreLabelSlots> labels{};

    // Menus and scores.
    std::array<MenuButton, 4> buttons = PlacedMenuButtons();
    HighscoreTable table;
    PlayerName name;
    BitmapFont font;
    // The bitmap-font texts of the screens: German unless the player chose English.
    const ScreenTexts* texts = &kGermanScreenTexts;
    int colourPhase = 50;
    std::string highscorePath = kHighscorePath;
    // Set while the newest results could not be written: they live for this run
    // only, and the highscore screen says so.
    bool highscoresUnsaved = false;
    // Where problems with the program's files are told (standard error).
    std::ostream* messages = &std::cerr;

    RandomSource random;

  private:
    int FiveWaySpeed();
    void SetUpChicken(Chicken& chicken, bool replacing);
    void StartPlane();
    void StartParachutist();
    void ReadPointer();
    // The pointer as ReadPointer places it, without scrolling.
    Point PlacedPointer() const;
    void ChickenStep(Canvas& canvas, Chicken& chicken);
    void PlaneStep(Canvas& canvas);
    void ParachutistStep(Canvas& canvas);
    // The status display of play: cartridges, seconds left and score. Drawn last in
    // a frame, over every picture, label and the cross-hair, so nothing that flies
    // by hides it.
    void DrawStatus(Canvas& canvas);
    void AddLabel(int x, int y, const std::string& text);
    bool ShotHits(Sheet sheet, const Rect& picture, int left, int top, Point aim) const;
    void SaveHighscores();

    MiniGameHost& host_;
    // Set when the result of the running game went into the table, so a game
    // ended by Escape and by the clock in the same moment is entered once.
    bool resultRecorded_ = false;
    // Set when the table file was damaged when read and has not been kept aside yet.
    bool damagedFileUnkept_ = false;
};

// The name lines of the credits pages at their places; the headings come from the
// screen texts of the language.
struct CreditsLine {
    const char* text;
    int x;
    int y;
};
extern const std::array<CreditsLine, 6> kCreditsPage1;
extern const std::array<CreditsLine, 9> kCreditsPage2;

}  // namespace bonus
