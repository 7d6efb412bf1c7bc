// THaupt: the main window object of the game program. It owns the game state, the
// settings, the two record files, the drawing surfaces and the sound for the whole run,
// and holds the handlers that the platform's loop calls: start-up (FormCreate), the
// frame tick (DXTimerTimer), the one-second timers, input, loss of activation, the close
// sequence and the last-resort error handler.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/game_rules.h"
#include "game/shell/command_line.h"
#include "game/shell/credits_roll.h"
#include "game/shell/graphics.h"
#include "game/shell/help_pages.h"
#include "game/shell/highscore_screen.h"
#include "game/shell/indicator.h"
#include "game/shell/locale_values.h"
#include "game/shell/notice_box.h"
#include "game/shell/play_view.h"
#include "game/shell/pointer_sprite.h"
#include "game/shell/save_list.h"
#include "game/shell/screen_buttons.h"
#include "game/shell/slide_panel.h"
#include "game/shell/surfaces.h"
#include "game/shell/text.h"
#include "game/sound/sound_host.h"
#include "game/sound/sound_system.h"
#include "platform/platform.h"
#include "records/highscores.h"
#include "records/saved_games.h"
#include "records/settings.h"

namespace k3::shell {

// ScreenState: the screen that is up.
enum ScreenStateCode : int {
    STARTING = 36,
    MAIN_MENU = 1,
    GAME = 2,
    GAME_SETUP = 3,
    RULES_PAGES = 4,
    CREDITS_PAGE = 5,
    OPTIONS = 7,
    LOAD_LIST = 8,
    CLOSING_PROGRAM = 9,
    HIGHSCORE_TABLE = 10,
    PAUSE_MENU = 11,
    RESUME = 12,
    LEAVE_GAME = 14,
    SAVE_LIST = 22,
};

// How the program ended (Running while it runs).
enum class EndReason {
    Running,
    Refused,        // started without the launcher's marker word
    Damaged,        // no board design or no tile set installed
    SheetsMissing,  // Menu.dat or Option.dat missing
    Closed,         // the close sequence ran
    BossKey,        // boss key or loss of activation in full-screen mode
    DisplayCheck,   // the main menu screen could not be drawn
    Exception,      // an unexpected error reached the last-resort handler
};
const char* EndReasonName(EndReason reason);

inline constexpr const char* kVersionText = "V2.53";
inline constexpr const char* kApplicationTitle = "ROZOV";

struct THauptOptions {
    std::string ProgramDir;        // DATA/ lies below it
    std::optional<uint32_t> Seed;  // random seed; the clock when empty
    bool Introduction = false;     // k3e: a short introduction before the main menu
};

class THaupt : public rules::RulesHost, public sound::TSoundHost {
  public:
    THaupt(platform::Platform& platform, std::vector<std::string> words, THauptOptions options);
    ~THaupt() override;
    THaupt(const THaupt&) = delete;
    THaupt& operator=(const THaupt&) = delete;

    // Start-up. Returns false when the program ended during it (see Ending()).
    bool FormCreate();
    // Runs the message loop until the program ends (or the null back end stops).
    void Run();
    EndReason Ending() const { return ending_; }

    // --- observers (headless driver, tests) ---
    void SetCueObserver(std::function<void(int cue)> observer);
    // Every in-game message box as it opens: kind and its lines.
    void SetNoticeObserver(std::function<void(int kind, const rules::BoxLines&)> observer) {
        noticeObserver_ = std::move(observer);
    }
    // Called once when the program ends.
    void SetEndObserver(std::function<void(EndReason)> observer) {
        endObserver_ = std::move(observer);
    }

    // --- state ---
    int ScreenState() const { return screenState_; }
    bool PlayHalted() const override { return rules_.State().PlayHalted != 0; }
    const rules::GameRules& Rules() const { return rules_; }
    rules::GameRules& Rules() { return rules_; }
    records::TSettings& Settings() { return settings_; }
    const records::TSettings& Settings() const { return settings_; }
    const records::THighscores& Highscores() const { return highscores_; }
    const records::TSavedGames& SavedGames() const { return savedGames_; }
    TSurfaces& Surfaces() { return surfaces_; }
    const TNoticeBox& Notice() const { return notice_; }
    const TSlidePanel& Panel(PanelId id) const { return panels_[static_cast<int>(id)]; }
    const TLaunchWords& LaunchWords() const { return launch_; }
    const TLocaleValues& Locale() const { return locale_; }
    const TDesignPresence& Presence() const { return presence_; }
    const THighscoreScreen& HighscoreScreen() const { return highscoreScreen_; }
    const TSaveList& SaveList() const { return saveList_; }
    const THelpBook& HelpBook() const { return helpBook_; }
    const TCreditsRoll& CreditsRoll() const { return creditsRoll_; }
    bool WindowMode() const { return windowMode_; }
    bool MenuShown() const { return menuShown_; }
    // A game is paused behind the menus.
    bool GameInProgress() const override { return gameInProgress_; }
    bool ButtonsActive() const { return buttons_.Active(); }
    const TIndicator& Indicator() const { return indicator_; }
    bool ClockOn() const { return clockOn_; }
    const std::string& ProgramDir() const { return programDir_; }
    const std::string& SaveDir() const { return saveDir_; }
    uint64_t FrameCount() const { return platform_.loop().FrameCount(); }

    // --- operations of the screens (buttons and keys call these) ---
    // Starts a new game at the next tick with the given choices, as the start button of
    // the game-setup panel does after the panel has left.
    void RequestNewGame(int variant, int difficulty, int playMode);
    void OpenPanel(PanelId panel, bool in);
    void RequestPause();
    // Shows a message box over the current screen (texts centred at their offsets).
    void ShowNotice(int buttons, int wait, int kind, const rules::BoxLines& lines);
    void BossKey(bool byKey);
    // The detail view of the highscore table (space bar, right button) with its cue;
    // false when refused: the name is being typed, or a panel or the message box moves.
    bool SwitchHighscoreDetailView();
    // The close of the main form: FormCloseQuery, then FormClose.
    void CloseForm();
    void HandleException(const std::string& message);

    // --- handlers the loop calls ---
    void DXTimerTimer();
    void OnInput(const platform::InputEvent& event);
    void AppDeactivate();

    // --- RulesHost ---
    void PlaySoundCue(int cue) override;
    void DrawBoardBackground() override { playView_.DrawBoardBackground(); }
    void DrawField(int x, int y) override { playView_.DrawField(x, y); }
    void DrawFieldBackground(int x, int y) override { playView_.DrawFieldBackground(x, y); }
    void DrawStonePicture(int x, int y, int picture) override {
        playView_.DrawStonePicture(x, y, picture);
    }
    void EnterGameScreen() override;
    void DrawPanel() override { playView_.DrawPanel(); }
    void DrawTime() override { playView_.DrawTime(); }
    void ShowPreview(int picture) override { playView_.ShowPreview(picture); }
    void HidePreview() override { playView_.HidePreview(); }
    void DrawSpeedGauge(int fill) override { playView_.DrawSpeedGauge(fill); }
    void DrawSpeedGaugeTo(int fill) override { playView_.DrawSpeedGaugeTo(fill); }
    void SetZeittimer(bool on) override;
    void SetSekundenTimer(bool on) override;
    void StopMusic() override {
        if (sound_) sound_->StartOrStopMusic(false);
    }
    void OpenLevelEndBox(const rules::BoxLines& lines) override;
    void OpenGameOverBox(const rules::BoxLines& lines) override;
    void EnterHighscore() override;
    bool VoiceOn() const override { return settings_.VoiceOn != 0; }
    bool StoneAnimationOn() const override { return settings_.StoneAnimation != 0; }
    char ThousandsSeparator() const override { return locale_.ThousandsSeparator; }

    // --- TSoundHost ---
    bool PlayAnimationRunning() const override { return rules_.State().Busy.Any(); }
    bool PointsLabelsShowing() const override { return rules_.Animations().AnyLabelShowing(); }
    int Variant() const override { return rules_.State().Variant; }
    int PlayMode() const override { return rules_.State().PlayMode; }
    bool LevelClockRunning() const override;
    void SwitchLevelClock(bool on) override;
    bool IndicatorShowsMusicVariation() const override;
    void ShowTrackIndicator() override;
    void ShowWaitSign() override;
    void HideWaitSign(bool redrawBoardStones) override;
    void ReportSoundError(const sound::TSoundError& error) override;

  private:
    // start-up and end
    void PrepareWindowMode();
    void InitialiseDisplay();
    void EndProgram(EndReason reason);
    void FormClose();
    void WriteRecordFiles();
    void ShowSystemBox(const std::string& text);
    template <typename Work>
    void Guarded(Work&& work);

    // frame tick pieces
    void ServeNewGameRequest();
    void ServePanel(PanelId id);
    void ServeNoticeBox();
    void ServePauseRequest();
    void ServeMusic();
    void ServeIntroduction();
    void DrawPointerAndPresent();

    // panels and screens
    void BuildStaticScreen(PanelId id);
    void BuildMainMenuScreen();
    void DrawInformationFrames();
    platform::Rect PanelArea(PanelId id, int position) const;
    void DrawPanelStep(PanelId id);
    void PanelArrived(PanelId id);
    void PanelLeft(PanelId id);
    void ResumeGame();
    bool DisplayCheckFails();

    // message box
    void DrawNoticeBox();
    void NoticeClosed();

    // options screen
    uint8_t* OptionFlag(int index);
    void DrawCheckBoxes();
    void ShowDesigns(int which, bool panelOnly);
    void OpenOptionsScreen();
    void LeaveOptionsScreen();
    void OptionsLeft();
    void RunOptionAction(int action);

    // buttons
    void SetUpButtons();
    void RunButtonAction(int action);
    void RunZoneAction(int action);
    void PrepareSetupPanel();
    void RunSetupChoice(int action);

    // save-slot lists (haupt_save_lists.cpp)
    void PrepareSaveList();
    void WriteSlotRows(bool presentLast);
    void ServeSaveListTick();
    void SaveListRowChosen();
    void SwitchSlotDetails();
    void SlotLoadedNoticeClosed();
    void SaveQuestionAnswered(bool yes);

    // help and credits screens (haupt_pages.cpp)
    void ServeCreditsPage();
    void StartCreditsRoll();

    // highscore screen (haupt_highscores.cpp)
    void CloseHighscores();
    void FinishHighscoreEntryAtEnd(bool underWay);

    // input
    void EscapeAction();
    void KeyDown(const platform::InputEvent& event);
    void CharacterTyped(uint8_t character);
    void FunctionKeyDown(platform::Key key);
    void DetailViewSwitch();
    void ServeIndicatorAndClock();
    void MousePressed();
    void MouseReleased();
    void TickSawMouse();
    bool AnyPanelMoving() const;
    bool BoxButtonsServed() const;

    platform::Platform& platform_;
    std::vector<std::string> words_;
    THauptOptions options_;

    // paths and start-up facts
    std::string programDir_;
    std::string dataDir_;
    std::string soundDir_;
    std::string saveDir_;
    std::string logDir_;  // k3.log: beside the program, or in the user's data folder
    TLaunchWords launch_;
    TLocaleValues locale_;
    TDesignPresence presence_;
    platform::DesktopInfo desktop_;
    bool windowMode_ = false;
    bool resumeAtStart_ = false;
    uint8_t savedOwnPointer_ = 1;
    bool menuShown_ = false;

    // owned records
    records::TSettings settings_;
    records::THighscores highscores_;
    records::TSavedGames savedGames_;
    records::RecordStatus highscoreStatus_ = records::RecordStatus::Ok;
    records::RecordStatus savedGamesStatus_ = records::RecordStatus::Ok;
    rules::MenuSelection menuSelection_;

    // rules
    rules::SeededRandom random_;
    rules::GameRules rules_;

    // presentation
    TSurfaces surfaces_;
    TTextDrawer text_;
    TPlayView playView_;
    THighscoreScreen highscoreScreen_;
    std::unique_ptr<sound::TSoundSystem> sound_;
    std::function<void(int)> cueObserver_;
    TPointerSprite pointer_;
    layout::Point logoAt_{};
    std::array<TSlidePanel, kPanelCount> panels_{};
    Surface backdrop_;  // the screen under the sliding panel
    TNoticeBox notice_;
    TScreenButtons buttons_;
    TSaveList saveList_{surfaces_, text_};
    THelpBook helpBook_{surfaces_, text_};
    TCreditsRoll creditsRoll_{surfaces_, text_};
    TFrameRateMeter frameRate_;
    records::TSettings settingsAtOptions_;
    uint8_t workingOwnPointer_ = 1;
    uint8_t workingMidiThroughMixer_ = 1;

    // screen flags
    int screenState_ = STARTING;
    bool newGameRequest_ = false;
    bool gameInProgress_ = false;
    bool pauseRequest_ = false;
    int introTicks_ = 0;
    int lastNoticeKind_ = 0;

    // input
    bool mouseHeld_ = false;
    bool pressLatch_ = false;
    bool pressSeenByTick_ = false;  // a frame tick has run with the left button down
    bool releasePending_ = false;   // released before any tick saw it down
    int pointerX_ = 400;
    int pointerY_ = 300;
    TIndicator indicator_;
    bool clockOn_ = false;  // not stored in the settings

    // timers
    platform::TimerId zeittimer_ = -1;
    platform::TimerId sekundenTimer_ = -1;

    EndReason ending_ = EndReason::Running;
    std::function<void(int, const rules::BoxLines&)> noticeObserver_;
    std::function<void(EndReason)> endObserver_;
};

}  // namespace k3::shell
