#include "game/screens/play/rules_presenter.h"

#include "game/screens/highscores/highscores_screen.h"
#include "game/screens/questions/question_box.h"
#include "game/screens/router.h"

namespace k3::screens {

void RulesPresenter::PlaySoundCue(int cue) {
    c_.Sounds.PlayCue(cue);
}

void RulesPresenter::StopMusic() {
    c_.Sounds.StopMusic();
}

void RulesPresenter::OpenLevelEndBox(const rules::BoxLines& lines) {
    c_.Questions.Ask(1, 1, shell::kNoticeLevelEnd, lines);
}

void RulesPresenter::OpenGameOverBox(const rules::BoxLines& lines) {
    c_.Questions.Ask(0, 200, shell::kNoticeGameOver, lines);
}

void RulesPresenter::EnterHighscore() {
    static_cast<HighscoresScreen&>(c_.Router.Of(ScreenId::Highscores)).EnterResult();
}

}  // namespace k3::screens
