// GameProgram: the game program as one object, with its window. It
// keeps start-up, the close, the boss key and the wiring: it owns the rules, the
// settings and records, the drawing surfaces, the sound, the two one-second timers and
// the screens, and hands the platform's events to the screen router (the one road for
// input) and the frame tick to the screens in a fixed order.
// What a screen does lives in game/screens/<screen>/.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/main/program_parts.h"
#include "game/main/record_files.h"
#include "game/main/screen_game_views.h"
#include "game/main/game_sound.h"
#include "game/main/store_report.h"
#include "game/replay/input_recorder.h"
#include "game/replay/replay_feed.h"
#include "game/rules/game_rules.h"
#include "game/screens/play/game_clocks.h"
#include "game/screens/play/rules_presenter.h"
#include "game/screens/router.h"
#include "game/screens/screen_id.h"
#include "game/shell/graphics.h"
#include "game/sound/sound_system.h"
#include "platform/platform.h"
#include "records/language.h"

namespace k3::program {

using screens::ScreenId;

// How the program ended (Running while it runs).
enum class EndReason {
    Running,
    Refused,        // started without the launcher's marker word
    Damaged,        // no board design or no tile set installed
    SheetsMissing,  // Menu.dat or Option.dat missing or damaged (logged and told)
    Closed,         // the close sequence ran
    BossKey,        // boss key or loss of activation in full-screen mode
    DisplayCheck,   // the main menu screen could not be drawn
    Exception,      // an unexpected error reached the last-resort handler
    Signalled,      // SIGTERM, SIGINT or SIGHUP: closed, storing as the boss key does
};
const char* EndReasonName(EndReason reason);

inline constexpr const char* kVersionText = "V2.53";
// The title of the game's window and message boxes: the suite's name, as its menu entries
// and the launcher's window call it.
inline constexpr const char* kApplicationTitle = "Korvane 3";

struct GameProgramOptions {
    std::string ProgramDir;        // DATA/ lies below it
    std::optional<uint32_t> Seed;  // random seed; the clock when empty
    bool Introduction = false;     // k3e: a short introduction before the main menu
    // The loop sleeps through the frame ticks that would change nothing (off: every tick
    // runs, to compare with).
    bool SleepWhenStill = true;
    // A replay to watch instead of playing: it starts at once, input comes from it, and
    // the program ends at the game's end without writing any record file.
    std::optional<records::Replay> Watch;
};

class GameProgram final : public screens::ProgramServices, public screens::ProgramKeys {
  public:
    GameProgram(platform::Platform& platform, std::vector<std::string> words,
                GameProgramOptions options);
    ~GameProgram() override;
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    // The start-up sequence. Returns false when the program ended during it (see Ending()).
    bool Start();
    // Runs the message loop until the program ends (or the null back end stops).
    void Run();
    EndReason Ending() const { return ending_; }
    // The stop signal that ended the program (EndReason::Signalled), else 0.
    int StopSignal() const { return stopSignal_; }

    // --- observers (headless driver, tests) ---
    void SetCueObserver(std::function<void(int cue)> observer) {
        sound_.SetCueObserver(std::move(observer));
    }
    // Every in-game message box as it opens: kind and its lines.
    void SetNoticeObserver(
        std::function<void(shell::NoticeKind kind, const shell::BoxLines&)> observer) {
        parts_.Screens.Questions.SetObserver(std::move(observer));
    }
    // The parts for a look from outside (tests, the headless driver).
    const ProgramParts& Parts() const { return parts_; }
    ProgramParts& Parts() { return parts_; }
    ScreenId ScreenState() const { return parts_.Screens.Router.State(); }
    bool PlayHalted() const { return rules_.State().PlayHalted != 0; }
    const rules::GameRules& Rules() const { return rules_; }
    rules::GameRules& Rules() { return rules_; }
    const records::TSettings& Settings() const { return parts_.Records.Settings.Record(); }
    shell::GameSettings& SettingsOwner() { return parts_.Records.Settings; }
    bool GameInProgress() const { return parts_.Screens.Session.GameInProgress; }
    bool ClockOn() const { return screens_.Play.ClockOn(); }
    uint64_t FrameCount() const { return platform_.loop().FrameCount(); }

    // Starts a new game at the next tick with the given choices, as the start button of
    // the game-setup panel does after the panel has left.
    void RequestNewGame(int variant, int difficulty, int playMode);
    void BossKey(bool byKey) override;
    // The program is closed (the window's close, Quit, the close of the menus): the close
    // sequence runs, guarded against failures.
    void Close();
    void HandleException(const std::string& message);
    // A stop signal: the close without its box and without starting the launcher (the
    // session or whoever sent it is ending), the running game put aside as by the boss key.
    void StopBySignal(int signo);

    // The frame tick, every 16 ms while the program is active.
    void FrameTick();
    // How many of the frame ticks after the one that just ran would change nothing: the
    // least of what each part of the frame tick says (0 busy, EventLoop::kStillUntilWoken).
    std::uint64_t StillTicks() const;
    void OnInput(const platform::InputEvent& event);

    // The recorder of the games played (its finished game is kept for the table), and the
    // journal the screens tell: the recorder, or the feed of a watched replay.
    const replay::InputRecorder& Recorder() const { return recorder_; }
    replay::PlayJournal& Journal();
    // While a replay is watched: paused, and fast (four ticks in the time of one).
    bool WatchPaused() const { return watchPaused_; }
    bool WatchFast() const { return watchFast_; }

    // --- ProgramServices ---
    bool Running() const override { return ending_ == EndReason::Running; }
    void MenuShown(bool shown) override { parts_.Facts.MenuShown = shown; }
    void DrawPointerAndPresent() override;
    void CloseProgram() override { Close(); }
    void EndForDisplayCheck() override;
    records::Language CurrentLanguage() const override { return language_; }
    void SwitchLanguage(records::Language language) override;

    // --- ProgramKeys ---
    void FunctionKey(platform::Key key) override;
    void Deactivated() override;
    void QuitAsked() override { Close(); }

  private:
    void ReadStartFiles();
    void PrepareWindowMode();
    void InitialiseDisplay();
    // Loads the sheets the first screen does not show, once: right after the first
    // present, or before a start that shows the board at once.
    void CompleteSheets();
    bool ResumeBossSlot();
    void EndProgram(EndReason reason);
    // The last-resort report: a k3.log entry and the error message box, then the end.
    void ReportErrorAndEnd(const std::string& message, EndReason reason);
    // The close sequence: a highscore name being typed is confirmed, the run counted, the
    // records and settings written, the launcher started again (when asked), the end.
    void RunCloseSequence();
    // A game that the boss key would put aside for the next start.
    bool GameUnderWay() const;
    StoreOutcome FinishHighscoreEntryAtEnd(bool underWay);
    void ShowSystemBox(const std::string& text);
    void ServeIntroduction();
    // The language of the texts, the help pages and the credits from now on.
    void ShowTextsIn(records::Language language);
    void ServeButtons();
    // One frame tick at `nowMs`; without `present` nothing goes to the display (a tick the
    // loop slept through, caught up).
    void RunFrameTick(std::uint64_t nowMs, bool present);
    void DrawPointer();
    // The ticks the loop slept through: what they were promised to count is counted now.
    void CatchUpSleptTicks(const platform::EventLoop::SleptFrames& slept);
    // replay_watch.cpp: the replayed game starts; the keys of watching; the replay of a
    // result that entered the table is kept beside the records.
    void StartWatching();
    void WatchKey(const platform::InputEvent& event);
    void KeepReplayOfResult();
    template <typename Work>
    void Guarded(Work&& work);

    platform::Platform& platform_;
    std::vector<std::string> words_;
    GameProgramOptions options_;
    ProgramParts parts_;
    RecordFiles files_{platform_, parts_.Records, parts_.Facts};
    rules::SeededRandom random_;
    // Declared before the context, which hands the journal to the screens; they refer to
    // the rules and the presenter declared below, and use them only once those exist.
    replay::InputRecorder recorder_;
    std::unique_ptr<replay::ReplayFeed> feed_;  // only while a replay is watched
    bool watchPaused_ = false;
    bool watchFast_ = false;
    screens::GameClocks clocks_;
    // Declared before the context, which hands it to the screens as their sound.
    GameSound sound_;
    // Declared before the context, which hands it to the screens; refers to screens_.
    ScreenRequestWiring requests_{screens_};
    screens::ScreenContext context_;
    screens::RulesPresenter presenter_;
    rules::GameRules rules_;
    RulesGameChoice gameChoice_{rules_};
    RulesGameBehindMenus gameBehindMenus_{rules_, parts_.View.PlayView,
                                          [this]() -> replay::PlayJournal& { return Journal(); }};
    ProgramScreens screens_;
    // Chosen at start-up (ChosenLanguage) and changed by SwitchLanguage.
    records::Language language_ = records::Language::Dutch;
    int introTicks_ = 0;
    // The design of the sheets still to load (set until CompleteSheets has run).
    std::optional<shell::TDesignChoice> sheetsToComplete_;
    // The last answer to the loop's stillness question.
    std::uint64_t stillAnswered_ = 0;
    EndReason ending_ = EndReason::Running;
    int stopSignal_ = 0;
};

}  // namespace k3::program
