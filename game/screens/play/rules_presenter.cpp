/*
 * Carries out the rules' reports that need more than a drawing call: cue sounds, the stopped
 * music, the level-end and game-over boxes worded from the current locale, and the request to
 * enter a result.
 */
#include "game/screens/play/rules_presenter.h"

#include "game/screens/questions/question_box.h"
#include "game/screens/router.h"
#include "game/shell/end_box_texts.h"

namespace k3::screens {

void RulesPresenter::CueDue(sound::Cue cue) {
    c_.Sounds.PlayCue(cue);
}

void RulesPresenter::LevelEnded(const rules::LevelEndReport& report) {
    // The box's answer comes back to the game screen's NoticeClosed, which moves on to the next
    // level.
    c_.Questions.Ask(shell::NoticeKind::LevelEnd,
                     shell::LevelEndLines(*c_.Locale.Words->EndBoxes, report,
                                          c_.Locale.ThousandsSeparator));
}

void RulesPresenter::GameEnding() {
    c_.Sounds.StopMusic();
}

void RulesPresenter::GameOver(rules::GameOverKind kind) {
    c_.Questions.Ask(shell::NoticeKind::GameOver,
                     shell::GameOverLines(*c_.Locale.Words->EndBoxes, kind));
}

void RulesPresenter::HighscoreEntryDue() {
    c_.Requests.EnterResult();
}

}  // namespace k3::screens
