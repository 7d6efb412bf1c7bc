// Construction, the routing of keys, clicks and timers, and the frame dispatch.
#include "bonusgame/core/mini_game.h"

#include "bonusgame/core/key_codes.h"

namespace bonus {

// Gives each state its upper-case name; a value outside the enumeration falls through to
// "UNKNOWN".
const char* GameStateName(GameState state) {
    switch (state) {
        case GameState::PLAYING:
            return "PLAYING";
        case GameState::MENU:
            return "MENU";
        case GameState::QUIT:
            return "QUIT";
        case GameState::HIGHSCORES:
            return "HIGHSCORES";
        case GameState::CREDITS_1:
            return "CREDITS_1";
        case GameState::CREDITS_2:
            return "CREDITS_2";
        case GameState::LOGO:
            return "LOGO";
        case GameState::NAME_ENTRY:
            return "NAME_ENTRY";
    }
    return "UNKNOWN";
}

// The game keeps a reference to the host, so the host must outlive it; the seed fixes every later
// random draw.
MiniGame::MiniGame(MiniGameHost& host, std::uint32_t seed) : random(seed), host_(host) {}

void MiniGame::OnKeyDown(int key_code) {
    // The state tests come in this order and each ends the handling, so one key
    // press makes at most one step.
    switch (state) {
        case GameState::NAME_ENTRY:
            if (key_code == kKeyEnter) {
                state = GameState::MENU;
            } else {
                NameKey(name, key_code);
            }
            return;
        // Any key leaves the logo.
        case GameState::LOGO:
            state = GameState::NAME_ENTRY;
            return;
        case GameState::HIGHSCORES:
            if (key_code == kKeySpace) state = GameState::MENU;
            return;
        // A key skips the rest of the second credits page: its timer is stopped so it cannot
        // switch the state later, play is reset, and after the quit button the game ends instead
        // of returning to the menu.
        case GameState::CREDITS_2:
            host_.StopTimer(TimerId::kCredits2);
            state = GameState::MENU;
            ResetPlay();
            if (quitting) state = GameState::QUIT;
            return;
        // A key on page 1 does what the page-1 timer does, moving on to page 2 and starting that
        // page's timer.
        case GameState::CREDITS_1:
            host_.StopTimer(TimerId::kCredits1);
            state = GameState::CREDITS_2;
            host_.StartTimer(TimerId::kCredits2, kCredits2TimerMs);
            ResetPlay();
            return;
        case GameState::PLAYING:
            // The way back to the menu follows in the next frame of play.
            if (key_code == kKeyEscape) RecordResult();
            return;
        case GameState::MENU:
        case GameState::QUIT:
            return;
    }
}

void MiniGame::OnTimer(TimerId id) {
    switch (id) {
        case TimerId::kSecond:
            // Counts down in every state, but only ends a running game: from 120, the 121st tick
            // reaches -1 and opens the highscore screen.
            --secondsLeft;
            if (secondsLeft < 0 && state == GameState::PLAYING) {
                state = GameState::HIGHSCORES;
                RecordResult();
            }
            return;
        case TimerId::kCredits1:
            host_.StopTimer(TimerId::kCredits1);
            state = GameState::CREDITS_2;
            host_.StartTimer(TimerId::kCredits2, kCredits2TimerMs);
            return;
        case TimerId::kCredits2:
            host_.StopTimer(TimerId::kCredits2);
            // The second page ends the credits, and in the quit case the whole program.
            state = quitting ? GameState::QUIT : GameState::MENU;
            return;
    }
}

void MiniGame::OnLeftButtonDown() {
    // With no cartridges a left click does nothing in play; a right click reloads.
    if (state == GameState::PLAYING && ammo > 0) {
        FireShot();
    } else if (state == GameState::MENU) {
        MenuClick();
    }
}

void MiniGame::OnRightButtonDown() {
    if (state == GameState::PLAYING && ammo == 0) Reload();
}

// Each state has its own frame function; both credits pages share one.
void MiniGame::Frame(Canvas& canvas) {
    switch (state) {
        case GameState::PLAYING:
            PlayFrame(canvas);
            return;
        case GameState::MENU:
            MenuFrame(canvas);
            return;
        case GameState::HIGHSCORES:
            HighscoreFrame(canvas);
            return;
        case GameState::CREDITS_1:
        case GameState::CREDITS_2:
            CreditsFrame(canvas);
            return;
        case GameState::LOGO:
            LogoFrame(canvas);
            return;
        case GameState::NAME_ENTRY:
            NameEntryFrame(canvas);
            return;
        case GameState::QUIT:
            return;
    }
}

}  // namespace bonus
