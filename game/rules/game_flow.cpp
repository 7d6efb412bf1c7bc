// Course of a game: new game, the checks after every completed move, level end, game
// over, and resuming the game screen.
#include "game/rules/game_rules.h"
#include "game/rules/text.h"

namespace k3::rules {
namespace {

int32_t StartCredits(int32_t difficulty) {
    switch (difficulty) {
        case MIDDEL:
            return 30;
        case MOEILIJK:
            return 20;
        default:
            return 40;
    }
}

}  // namespace

void GameRules::NewGame() {
    TGameState& s = state_;
    // The menu sets these; anything else is read as the first choice.
    if (s.Variant < CONSTRUCT || s.Variant > CLASSIC) s.Variant = CONSTRUCT;
    if (s.Difficulty < EENVOUDIG || s.Difficulty > MOEILIJK) s.Difficulty = EENVOUDIG;
    if (s.PlayMode != LIMIT) s.PlayMode = NORMAL;

    s.TimeWarned = 0;
    s.TimeLeft = s.PlayMode == LIMIT ? 2700 : 5;
    anim_ = PlayAnimations{};
    s.ErrorsInRow = 0;
    s.LowCreditWarned = 0;
    s.Busy.Clear();
    s.ReturnByPlayer = 1;
    s.ReturnDelay = 0;
    s.SpeedGaugeRunning = 0;
    panelDue_ = false;
    timeDue_ = false;
    phase_ = GamePhase::Playing;
    gameOverKind_ = GameOverKind::None;

    host_.EnterGameScreen();
    ClearBoard();
    s.StonesOnBoard = 0;
    s.SaveCount = 0;
    s.Credits = StartCredits(s.Difficulty);
    s.LevelNumber = 0;
    s.LevelIndex = 0;
    s.Score = 0;
    s.PlayHalted = 0;
    host_.DrawBoardBackground();
    DrawPanel();
    s.StartX = 5;
    s.StartY = 4;
    if (s.Variant == CONSTRUCT) SetUpConstructLevel();
    if (s.Variant == CLEAR) SetUpClearLevel();
    s.EarlierSeconds = 0;
    s.SecondsPlayed = 0;
    StartBoard();
}

void GameRules::FinishMove() {
    if (phase_ != GamePhase::Playing) return;
    ChooseNextStone(false);
    AfterMoveChecks();
}

void GameRules::AfterMoveChecks() {
    TGameState& s = state_;
    if (s.Variant != CLASSIC && s.StockPos >= 60) ShuffleStock();
    bool boardStarted = false;
    if (s.StonesOnBoard > 0) {
        if (s.Credits < 0) return;
    } else {
        s.StonesOnBoard = 0;
        StartBoard();
        boardStarted = true;
    }
    if (s.Variant == CONSTRUCT && s.MarkedFieldsLeft <= 0) {
        s.MarkedFieldsLeft = 0;
        DrawPanel();
        LevelEnd();
        return;
    }
    if (s.Variant == CLEAR && s.MarkedStonesLeft <= 0) {
        s.MarkedStonesLeft = 0;
        DrawPanel();
        LevelEnd();
        return;
    }
    if (s.Variant == CLASSIC && s.StockPos > 71) {
        GameOver();
        return;
    }
    if (boardStarted) return;
    ShowOfferedStone();
    RestartSpeedGauge();
}

void GameRules::LevelEnd() {
    TGameState& s = state_;
    SwitchZeittimer(false);
    SwitchSekundenTimer(false);
    const int32_t bonus = s.PlayMode == NORMAL ? s.TimeLeft * 10 : s.LevelNumber * 1000 + 1000;
    s.Score += bonus;
    const bool lastRow = (s.Variant == CONSTRUCT && s.LevelIndex == 164) ||
                         (s.Variant == CLEAR && s.LevelIndex == 165);
    s.PlayHalted = 1;
    phase_ = GamePhase::LevelEnd;
    host_.OpenLevelEndBox(LevelEndLines(host_.EndBoxWording(), lastRow, s.LevelNumber + 1, bonus,
                                        host_.ThousandsSeparator()));
    host_.PlaySoundCue(12);
    if (s.Difficulty != MOEILIJK) ++s.Credits;
}

void GameRules::GameOver() {
    if (phase_ == GamePhase::GameOver) return;  // one end per game, whichever comes first
    TGameState& s = state_;
    host_.StopMusic();
    s.SpeedGaugeRunning = 0;
    SwitchZeittimer(false);
    SwitchSekundenTimer(false);
    DrawPanel();
    tiedSlot_ = kNoTiedSlot;
    BoxLines lines;
    if (s.PlayMode == LIMIT && s.TimeLeft == 0) {
        gameOverKind_ = GameOverKind::TimeUp;
        lines = TimeUpLines(host_.EndBoxWording());
    } else {
        const bool allLaid = s.Variant == CLASSIC && s.Credits > 0;
        gameOverKind_ = allLaid ? GameOverKind::AllStonesLaid : GameOverKind::NoCredits;
        lines = GameOverLines(host_.EndBoxWording(), allLaid);
    }
    s.PlayHalted = 1;
    phase_ = GamePhase::GameOver;
    host_.OpenGameOverBox(lines);
    host_.PlaySoundCue(16);
    host_.PlaySoundCue(7);
}

void GameRules::GameOverBoxClosed() {
    if (phase_ != GamePhase::GameOver) return;
    phase_ = GamePhase::NoGame;
    host_.EnterHighscore();
}

void GameRules::ResumeGameScreen() {
    TGameState& s = state_;
    s.TimeWarned = 0;
    s.ErrorsInRow = 0;
    s.LowCreditWarned = 0;
    s.Busy.Clear();
    anim_ = PlayAnimations{};
    s.ReturnByPlayer = 1;
    phase_ = GamePhase::Playing;
    host_.DrawBoardBackground();
    if (s.Difficulty != EENVOUDIG) host_.DrawSpeedGaugeTo(s.SpeedGauge);
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) host_.DrawField(x, y);
    host_.ShowPreview(s.OfferedPicture());
    host_.EnterGameScreen();
    s.PlayHalted = 0;
    if (LevelClockApplies()) SwitchZeittimer(true);
    if (s.Difficulty != EENVOUDIG) s.SpeedGaugeRunning = 1;
    DrawPanel();
    SwitchSekundenTimer(true);
}

void GameRules::HaltForPause() {
    if (LevelClockApplies()) SwitchZeittimer(false);
    SwitchSekundenTimer(false);
    state_.SpeedGaugeRunning = 0;
    state_.PlayHalted = 1;
}

void GameRules::DropSpeedBonus() {
    if (state_.PlayHalted || !state_.SpeedGaugeRunning) return;
    state_.SpeedGaugeRunning = 0;
    state_.SpeedBonus = 0;
}

}  // namespace k3::rules
