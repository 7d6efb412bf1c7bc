// Course of a game: new game, the checks after every completed move, level end, game
// over, and resuming the game screen.
#include "game/rules/game_flow.h"

#include "game/rules/play_clocks.h"
#include "game/rules/stone_stock.h"

namespace k3::rules {
namespace {

// MIDDEL gives 30 credits and MOEILIJK 20; EENVOUDIG and any other value give 40.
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

// ClearBoard must run before SetUpLevel, which marks fields. StartX and StartY are set before
// SetUpLevel, because a CONSTRUCT level replaces them with its own start. StartBoard comes last,
// as it reads the start field and lays the joker there.
void GameFlow::NewGame() {
    TGameState& s = c_.State;
    // The menu sets these; anything else is read as the first choice.
    s.Variant = CodeOf(VariantFromCode(s.Variant).value_or(Variant::Construct));
    if (s.Difficulty < EENVOUDIG || s.Difficulty > MOEILIJK) s.Difficulty = EENVOUDIG;
    if (s.PlayMode != LIMIT) s.PlayMode = NORMAL;

    s.TimeWarned = 0;
    // For NORMAL play in a variant with levels, SetUpLevel replaces this 5 with the level's time.
    s.TimeLeft = s.PlayMode == LIMIT ? 2700 : 5;
    c_.Anim = PlayAnimations{};
    s.ErrorsInRow = 0;
    s.LowCreditWarned = 0;
    s.Busy.Clear();
    s.ReturnByPlayer = 1;
    s.ReturnDelay = 0;
    s.SpeedGaugeRunning = 0;
    clocks_.ForgetPostponedReports();
    c_.Phase = GamePhase::Playing;
    c_.LastGameOver = GameOverKind::None;

    c_.Host.GameStarted();
    ClearBoard();
    s.StonesOnBoard = 0;
    s.SaveCount = 0;
    s.Credits = StartCredits(s.Difficulty);
    s.LevelNumber = 0;
    s.LevelIndex = 0;
    s.Score = 0;
    s.PlayHalted = 0;
    c_.Host.BoardCleared();
    clocks_.ReportPanel();
    s.StartX = 5;
    s.StartY = 4;
    SetUpLevel();
    s.EarlierSeconds = 0;
    s.SecondsPlayed = 0;
    StartBoard();
}

void GameFlow::FinishMove() {
    if (c_.Phase != GamePhase::Playing) return;
    stock_.ChooseNextStone(false);
    AfterMoveChecks();
}

// Checks run in a fixed order: reshuffle, empty board, level goal, end of the fixed stock. With
// stones on the board and negative credits, all later checks are skipped. A restarted board has
// already shown its stone and restarted the gauge, so the last two steps are skipped then.
void GameFlow::AfterMoveChecks() {
    TGameState& s = c_.State;
    const VariantRules& variant = c_.Rules();
    if (!variant.FixedStock && s.StockPos >= 60) stock_.Shuffle();
    bool boardStarted = false;
    if (s.StonesOnBoard > 0) {
        if (s.Credits < 0) return;
    } else {
        s.StonesOnBoard = 0;
        StartBoard();
        boardStarted = true;
    }
    if (variant.Goal == LevelGoal::FillMarkedFields && s.MarkedFieldsLeft <= 0) {
        s.MarkedFieldsLeft = 0;
        clocks_.ReportPanel();
        LevelEnd();
        return;
    }
    if (variant.Goal == LevelGoal::ClearMarkedStones && s.MarkedStonesLeft <= 0) {
        s.MarkedStonesLeft = 0;
        clocks_.ReportPanel();
        LevelEnd();
        return;
    }
    // The fixed stock ends the game once StockPos passes 71, that is after 72 positions.
    if (variant.FixedStock && s.StockPos > 71) {
        GameOver();
        return;
    }
    if (boardStarted) return;
    stock_.ShowOfferedStone();
    clocks_.RestartSpeedGauge();
}

void GameFlow::LevelEnd() {
    TGameState& s = c_.State;
    clocks_.SwitchLevelClock(false);
    clocks_.SwitchPlayingSeconds(false);
    // NORMAL play with 37 ticks left gives 370 points; LIMIT at LevelNumber 2 gives 3000.
    const int32_t bonus = s.PlayMode == NORMAL ? s.TimeLeft * 10 : s.LevelNumber * 1000 + 1000;
    s.Score += bonus;
    const bool lastRow = c_.Rules().HasLevels() && s.LevelIndex == c_.Rules().LevelCount - 1;
    s.PlayHalted = 1;
    c_.Phase = GamePhase::LevelEnd;
    c_.Host.LevelEnded(LevelEndReport{s.LevelNumber + 1, bonus, lastRow});
    c_.Cue(sound::Cue::LevelEnd);
    if (s.Difficulty != MOEILIJK) ++s.Credits;
}

void GameFlow::GameOver() {
    if (c_.Phase == GamePhase::GameOver) return;  // one end per game, whichever comes first
    TGameState& s = c_.State;
    c_.Host.GameEnding();
    s.SpeedGaugeRunning = 0;
    clocks_.SwitchLevelClock(false);
    clocks_.SwitchPlayingSeconds(false);
    clocks_.ReportPanel();
    c_.TiedSlot = kNoTiedSlot;
    // LIMIT play with no time left counts as time up. Otherwise a fixed stock with credits left
    // means the stones ran out; anything else is a lack of credits.
    if (s.PlayMode == LIMIT && s.TimeLeft == 0) {
        c_.LastGameOver = GameOverKind::TimeUp;
    } else {
        const bool allLaid = c_.Rules().FixedStock && s.Credits > 0;
        c_.LastGameOver = allLaid ? GameOverKind::AllStonesLaid : GameOverKind::NoCredits;
    }
    s.PlayHalted = 1;
    c_.Phase = GamePhase::GameOver;
    c_.Host.GameOver(c_.LastGameOver);
    c_.Cue(sound::Cue::MenuLoop);
    c_.Cue(sound::Cue::GameOver);
}

void GameFlow::GameOverBoxClosed() {
    if (c_.Phase != GamePhase::GameOver) return;
    c_.Phase = GamePhase::NoGame;
    c_.Host.HighscoreEntryDue();
}

void GameFlow::ResumeGameScreen() {
    TGameState& s = c_.State;
    s.TimeWarned = 0;
    s.ErrorsInRow = 0;
    s.LowCreditWarned = 0;
    s.Busy.Clear();
    c_.Anim = PlayAnimations{};
    s.ReturnByPlayer = 1;
    c_.Phase = GamePhase::Playing;
    c_.Host.GameResumed();
    s.PlayHalted = 0;
    if (c_.LevelClockApplies()) clocks_.SwitchLevelClock(true);
    // The speed gauge runs again except on EENVOUDIG.
    if (s.Difficulty != EENVOUDIG) s.SpeedGaugeRunning = 1;
    clocks_.ReportPanel();
    clocks_.SwitchPlayingSeconds(true);
}

void GameFlow::HaltForPause() {
    if (c_.LevelClockApplies()) clocks_.SwitchLevelClock(false);
    clocks_.SwitchPlayingSeconds(false);
    c_.State.SpeedGaugeRunning = 0;
    c_.State.PlayHalted = 1;
}

void GameFlow::DropSpeedBonus() {
    // The bonus is lost only while play runs and the gauge is running.
    if (c_.State.PlayHalted || !c_.State.SpeedGaugeRunning) return;
    c_.State.SpeedGaugeRunning = 0;
    c_.State.SpeedBonus = 0;
}

}  // namespace k3::rules
