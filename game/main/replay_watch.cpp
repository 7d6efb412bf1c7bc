// The game program's part in replays: the journal it hands to the screens, the replay
// of a result that entered the local table kept beside the records, and watching a
// replay in the game window (rozov --replay FILE).
#include "game/main/game_program.h"
#include "game/replay/replay_inputs.h"
#include "shared/layout/buttons.h"

namespace k3::program {
namespace {

// Watching fast: a frame tick every 4 ms instead of 16 (four times the speed).
constexpr uint32_t kFrameMs = 16;
constexpr uint32_t kFastFrameMs = 4;

}  // namespace

replay::PlayJournal& GameProgram::Journal() {
    if (feed_) return *feed_;
    return recorder_;
}

void GameProgram::KeepReplayOfResult() {
    std::optional<records::Replay> game = recorder_.TakeFinishedGame();
    const shell::THighscoreSheet& sheet = parts_.View.HighscoreSheet;
    if (!game || !sheet.NewEntry() || sheet.EntryRank() < 1) return;
    const int category = sheet.EntryCategory();
    const records::THighscoreEntry& entry =
        parts_.Records.Highscores.Table(records::kLocalBlock, category)[static_cast<size_t>(
            sheet.EntryRank() - 1)];
    files_.KeepReplay(category, entry, *game);
}

void GameProgram::StartWatching() {
    CompleteSheets();  // the watched game's board comes before any picture
    const records::Replay& game = feed_->Game();
    shell::GameSettings& owner = parts_.Records.Settings;
    // The settings the rules consulted, for this run only (watching stores nothing).
    owner.SetStoneAnimation(game.Settings.StoneAnimation);
    owner.SetVoiceOn(game.Settings.Voice);
    rules_.SetWrongClickExplanation(game.Settings.ExplainNextWrongClick);
    replay::FeedActions actions;
    actions.CloseLevelNotice = [this] {
        parts_.Screens.Questions.ButtonFired(layout::buttons::QuestionAction::Ok);
    };
    actions.SetStoneAnimation = [this](bool on) {
        parts_.Records.Settings.SetStoneAnimation(on);
    };
    actions.End = [this] { EndProgram(EndReason::Closed); };
    feed_->SetActions(std::move(actions));
    if (game.Start == records::ReplayStart::NewGame) {
        // Through the set-up's road: the feed seeds the random source before NewGame.
        RequestNewGame(game.Variant, game.Difficulty, game.PlayMode);
        return;
    }
    records::SaveSlotWords slot = *game.Snapshot;
    parts_.Screens.Router.Aim(ScreenId::Play);
    parts_.View.Surfaces.ClearScene();
    if (game.ResumedByBossKey) {
        if (!rules_.Slots().ResumeFromBossSlot(slot, &parts_.Screens.Session.MenuSelection)) {
            EndProgram(EndReason::Damaged);
            return;
        }
        replay::RestoreCarriedState(rules_, game.Carried);
        random_.Seed(static_cast<uint32_t>(game.Seed));
        sound_.StartGameMusic();
        parts_.Screens.Router.SetUpButtons();
        return;
    }
    if (rules_.Slots().LoadFromSlot(0, slot, &parts_.Screens.Session.MenuSelection) !=
        rules::SlotLoadResult::Loaded) {
        EndProgram(EndReason::Damaged);
        return;
    }
    replay::RestoreCarriedState(rules_, game.Carried);
    random_.Seed(static_cast<uint32_t>(game.Seed));
    sound_.StartGameMusic();
    screens_.Play.ResumeGame();
}

void GameProgram::WatchKey(const platform::InputEvent& event) {
    if (event.type != platform::InputEventType::kKeyDown || event.repeat) return;
    platform::EventLoop& loop = platform_.loop();
    const platform::Key key = event.key;
    if (key == platform::Key::kSpace || key == platform::Key::kPause ||
        key == platform::LetterKey('P')) {
        // The frame ticks go on (the picture stays, the keys still come), the game's stand.
        watchPaused_ = !watchPaused_;
    } else if (key == platform::Key::kRight || key == platform::LetterKey('F')) {
        watchFast_ = !watchFast_;
        loop.SetFrameInterval(watchFast_ ? kFastFrameMs : kFrameMs);
    } else if (key == platform::Key::kEscape || key == platform::LetterKey('Q')) {
        EndProgram(EndReason::Closed);
    }
}

void GameProgram::OnInput(const platform::InputEvent& event) {
    if (feed_) {
        // Only the watcher's keys and the window's close: the replay plays the game.
        if (event.type == platform::InputEventType::kQuit) {
            QuitAsked();
        } else {
            WatchKey(event);
        }
        return;
    }
    parts_.Screens.Router.OnPlatformEvent(event);
}

}  // namespace k3::program
