#include "game/screens/play/rules_presenter.h"

#include "game/screens/questions/question_box.h"
#include "game/screens/router.h"

namespace k3::screens {

void RulesPresenter::PlaySoundCue(int cue) {
    // The rules still name their cues by number.
    c_.Sounds.PlayCue(static_cast<sound::Cue>(cue));
}

void RulesPresenter::StopMusic() {
    c_.Sounds.StopMusic();
}

void RulesPresenter::OpenLevelEndBox(const rules::BoxLines& lines) {
    c_.Questions.Ask(shell::NoticeKind::LevelEnd, lines);
}

void RulesPresenter::OpenGameOverBox(const rules::BoxLines& lines) {
    c_.Questions.Ask(shell::NoticeKind::GameOver, lines);
}

void RulesPresenter::EnterHighscore() {
    c_.Requests.EnterResult();
}

}  // namespace k3::screens
