// Start-up, close, loss of activation, boss key and the last-resort error handler.
#include "game/main/haupt.h"

#include <exception>
#include <filesystem>

#include "game/layout/menu_sheet.h"
#include "game/layout/screen.h"
#include "game/shell/exception_log.h"
#include "game/shell/settings_ranges.h"
#include "location/data_location.h"
#include "platform/locale_formats.h"
#include "platform/process.h"
#include "records/day_clock.h"
#include "records/registry.h"

namespace k3::shell {
namespace {

constexpr const char* kWindowModeRefused =
    "De venstermodus is pas mogelijk bij een resolutie van meer als 800x600 - en 16-bit "
    "kleuren!\nKORVANE wordt daarom in een full screen modus gestart.";
constexpr const char* kDesignsDamaged =
    "De grafische bestanden zijn beschadigd. Installeert u KORVANE 3 opnieuw a.u.b.";
constexpr const char* kBossKeyLong =
    "De Bosskey is geactiveerd!\nBij de volgende start van KORVANE 3 begint u gelijk bij de "
    "afgebroken plaats.";
constexpr const char* kBossKeyShort = "Bosskey geactiveerd!";
constexpr const char* kReleaseValue = "23";

// Record dates come from the platform's clock (virtual in the null back end).
class PlatformDayClock final : public records::DayClock {
  public:
    explicit PlatformDayClock(platform::Platform& platform) : platform_(platform) {}
    double Now() const override { return platform_.NowDayCount(); }

  private:
    platform::Platform& platform_;
};

uint32_t SeedFromClock(platform::Platform& platform) {
    const platform::LocalDateTime t = platform.LocalNow();
    return static_cast<uint32_t>(((t.hour * 60 + t.minute) * 60 + t.second) * 1000 +
                                 t.millisecond) ^
           static_cast<uint32_t>(platform.loop().NowMs());
}

}  // namespace

const char* EndReasonName(EndReason reason) {
    switch (reason) {
        case EndReason::Running:
            return "running";
        case EndReason::Refused:
            return "refused";
        case EndReason::Damaged:
            return "damaged";
        case EndReason::SheetsMissing:
            return "sheets-missing";
        case EndReason::Closed:
            return "closed";
        case EndReason::BossKey:
            return "bosskey";
        case EndReason::DisplayCheck:
            return "display-check";
        case EndReason::Exception:
            return "exception";
    }
    return "unknown";
}

THaupt::THaupt(platform::Platform& platform, std::vector<std::string> words, THauptOptions options)
    : platform_(platform),
      words_(std::move(words)),
      options_(std::move(options)),
      rules_(*this, random_),
      text_(surfaces_),
      playView_(surfaces_, rules_),
      highscoreScreen_(surfaces_, text_, settings_, highscores_, locale_,
                       [this](int cue) { PlaySoundCue(cue); }) {
    playView_.SetScoreToBeat([this](const rules::TGameState& s) {
        const int category = records::CategoryFromGameCodes(s.PlayMode, s.Variant, s.Difficulty);
        const int32_t local = highscores_.Table(records::kLocalBlock, category)[0].Score;
        if (local >= s.Score) return local;
        const int32_t world = highscores_.Table(records::kWorldBlock, category)[0].Score;
        if (world >= s.Score) return world;
        return s.Score;
    });
}

THaupt::~THaupt() = default;

void THaupt::SetCueObserver(std::function<void(int cue)> observer) {
    cueObserver_ = std::move(observer);
    if (sound_) sound_->SetCueObserver(cueObserver_);
}

template <typename Work>
void THaupt::Guarded(Work&& work) {
    if (ending_ != EndReason::Running) return;
    try {
        work();
    } catch (const SheetMissingError&) {
        EndProgram(EndReason::SheetsMissing);
    } catch (const std::exception& error) {
        HandleException(error.what());
    } catch (...) {
        HandleException("unknown error");
    }
}

void THaupt::ShowSystemBox(const std::string& text) {
    platform_.ShowMessageBox(kGameTitle, text, platform::MessageBoxButtons::kOk);
}

bool THaupt::FormCreate() {
    Guarded([this] {
        // 1. The launcher's marker word.
        launch_ = ParseLaunchWords(words_);
        if (!launch_.Accepted) {
            platform_.ShowMessageBox(kApplicationTitle, kLaunchRefusalText,
                                     platform::MessageBoxButtons::kOk);
            EndProgram(EndReason::Refused);
            return;
        }
        // 2. Loss of activation and all other input arrive through one handler.
        platform::EventLoop& loop = platform_.loop();
        loop.SetInputHandler(
            [this](const platform::InputEvent& e) { Guarded([this, &e] { OnInput(e); }); });
        loop.SetFrameHandler([this] { Guarded([this] { DXTimerTimer(); }); });
        zeittimer_ = loop.AddTimer(1000, [this] { Guarded([this] { rules_.ZeitTimerTimer(); }); });
        sekundenTimer_ =
            loop.AddTimer(1000, [this] { Guarded([this] { rules_.SekundenTimerTimer(); }); });
        // 3. The desktop's size and colour depth.
        desktop_ = platform_.display().Desktop();
        // 4.-6. Launcher restart, random numbers, folders.
        random_.Seed(options_.Seed ? *options_.Seed : SeedFromClock(platform_));
        programDir_ = options_.ProgramDir.empty() ? platform::ProgramDir() : options_.ProgramDir;
        // Read-only data beside the program or in the installed share folder; the record
        // files in DATA/SAVE/ or, when that cannot be written, in the user's data folder.
        const location::TFolders folders =
            location::LocateFolders(programDir_, location::SuiteLayout());
        programDir_ = folders.ReadOnlyDir;
        logDir_ = folders.BesideProgramDir;
        while (programDir_.size() > 1 && programDir_.back() == '/') programDir_.pop_back();
        dataDir_ = programDir_ + "/DATA/";
        soundDir_ = dataDir_ + "SOUND/";
        saveDir_ = folders.RecordDir;
        // 7. The optional extension, with the presence of every design (step 12 below).
        presence_ = CheckDesignPresence(programDir_);
        // 8. The game is tied to no save slot; the first wrong click explains itself.
        rules_.UntieSlot();
        rules_.State().ExplainNextError = 1;
        // 9. Window mode.
        PrepareWindowMode();
        // 10. Locale values for numbers and dates.
        const platform::LocaleFormats formats = platform::ReadLocaleFormats();
        locale_ = PrepareLocaleValues(formats.thousands_separator, formats.short_date_format,
                                      formats.date_separator);
        // 11. Menu branch of the frame tick, nothing shown yet.
        rules_.State().PlayHalted = 1;
        screenState_ = STARTING;
        // 12. Designs.
        if (presence_.AnythingMissing()) {
            ShowSystemBox(kDesignsDamaged);
            EndProgram(EndReason::Damaged);
            return;
        }
        // 13. Settings and record files.
        records::ReadSettings(saveDir_, settings_);
        KeepSettingsInRange(settings_);
        const PlatformDayClock clock(platform_);
        records::LoadHighscores(saveDir_, highscores_, highscoreStatus_, clock);
        records::LoadSavedGames(saveDir_, savedGames_, savedGamesStatus_, clock);
        // 14. In a window the system pointer is used.
        if (windowMode_) {
            savedOwnPointer_ = settings_.OwnPointer;
            settings_.OwnPointer = 0;
        }
        // 15. The selections of the last run.
        rules::TGameState& s = rules_.State();
        s.Variant = settings_.SelectedVariant;
        s.Difficulty = settings_.SelectedDifficulty;
        s.PlayMode = settings_.SelectedPlayMode;
        menuSelection_ = rules::MenuSelection{s.Variant, s.Difficulty};
        // 16. A chosen design that is not installed gives way to the first one that is.
        if (!presence_.BoardPresent(settings_.BoardDesign))
            settings_.BoardDesign = presence_.FirstBoard;
        if (!presence_.TilesPresent(settings_.TileSetNo))
            settings_.TileSetNo = presence_.FirstTiles;
        // 17. A game put aside by the boss key waits in its slot.
        resumeAtStart_ =
            rules::GameRules::BossSlotAsksResume(savedGames_.Slots[records::kBossSlot]);
        // 18. The stone table is built once by the rules. 19. Sound: a wave file that
        // cannot be used reaches the last-resort handler.
        sound_ = std::make_unique<sound::TSoundSystem>(platform_, settings_, soundDir_, *this);
        if (cueObserver_) sound_->SetCueObserver(cueObserver_);
        for (const sound::TSoundError& error : sound_->SetUpSound()) {
            HandleException(error.Message());
            return;
        }
        // 20. The display, its surfaces and the frame tick.
        InitialiseDisplay();
        // 21. The game put aside, or the main menu.
        if (resumeAtStart_) {
            screenState_ = GAME;
            surfaces_.ClearScene();
            DrawPointerAndPresent();
            // Load the slot and restore the tie, play mode and time left; then resume.
            if (rules_.ResumeFromBossSlot(savedGames_.Slots[records::kBossSlot], &menuSelection_)) {
                sound_->StopMenuLoop();
                sound_->ApplyMusicVolume();
                sound_->StartOrStopMusic(true);
                gameInProgress_ = false;
                SetUpButtons();
                return;
            }
            // A damaged slot: its request was cleared; start normally.
        }
        if (options_.Introduction) {
            introTicks_ = 1;
            return;
        }
        screenState_ = MAIN_MENU;
        OpenPanel(PanelId::MainMenu, true);
    });
    return ending_ == EndReason::Running;
}

void THaupt::PrepareWindowMode() {
    windowMode_ = false;
    if (!launch_.WindowRequested) return;
    if (desktop_.height < 700 || desktop_.bits_per_pixel < 15) {
        ShowSystemBox(kWindowModeRefused);
        return;
    }
    windowMode_ = true;
}

void THaupt::InitialiseDisplay() {
    platform::DisplayOptions display;
    display.title = kApplicationTitle;
    display.logical_width = layout::screen::Width;
    display.logical_height = layout::screen::Height;
    display.full_screen = !windowMode_;
    display.show_system_pointer = settings_.OwnPointer == 0;
    std::string error;
    if (!platform_.display().Open(display, &error)) {
        throw std::runtime_error("the display cannot be opened: " + error);
    }
    // DXDrawInitialize: surfaces and sheets, then the frame tick every 16 ms.
    logoAt_ = LoadSheets(
        surfaces_, programDir_,
        TDesignChoice{settings_.BoardDesign, settings_.TileSetNo, settings_.FieldPicture != 0});
    playView_.SetFlightShadow(settings_.FlightShadow == 1);
    sound_->PlaySoundCue(16);
    platform_.loop().SetFrameInterval(16);
    platform_.loop().SetFrameTimerEnabled(true);
}

void THaupt::Run() {
    if (ending_ != EndReason::Running) return;
    platform_.loop().Run();
}

void THaupt::EndProgram(EndReason reason) {
    if (ending_ != EndReason::Running) return;
    ending_ = reason;
    // DXDrawFinalize: the timers stop.
    platform::EventLoop& loop = platform_.loop();
    loop.SetFrameTimerEnabled(false);
    if (zeittimer_ >= 0) loop.StopTimer(zeittimer_);
    if (sekundenTimer_ >= 0) loop.StopTimer(sekundenTimer_);
    loop.RequestQuit();
    if (endObserver_) endObserver_(reason);
}

void THaupt::HandleException(const std::string& message) {
    if (ending_ != EndReason::Running) return;
    const std::string when = records::FormatDayCount(platform_.NowDayCount());
    const std::string logDir = !logDir_.empty() ? logDir_ : platform::ProgramDir();
    AppendExceptionLog(logDir, when, message);
    ShowSystemBox(ExceptionMessageFor(message));
    EndProgram(EndReason::Exception);
}

void THaupt::WriteRecordFiles() {
    std::error_code ignored;
    std::filesystem::create_directories(saveDir_, ignored);
    rules::TGameState& s = rules_.State();
    records::WriteSettings(saveDir_, settings_, s.Variant, s.Difficulty, s.PlayMode);
    records::SaveSavedGames(saveDir_, savedGames_, savedGamesStatus_);
    records::SaveHighscores(saveDir_, highscores_, highscoreStatus_);
}

void THaupt::CloseForm() {
    // FormCloseQuery hides the taskbar button on the original system; a Linux window
    // needs nothing before it closes, so the close is always allowed.
    Guarded([this] { FormClose(); });
}

void THaupt::FormClose() {
    if (ending_ != EndReason::Running) return;
    platform_.loop().SetFrameTimerEnabled(false);
    menuShown_ = false;
    // A highscore name being typed is finished as if confirmed (with the highscore
    // screen); the program-run count goes up by one.
    highscoreScreen_.ConfirmPendingName();
    ++savedGames_.ProgramRuns;
    if (windowMode_) settings_.OwnPointer = savedOwnPointer_;
    WriteRecordFiles();
    records::Registry registry;
    const std::string base(records::kRegistryBasePath);
    const std::string key(records::kRegistrySubKey);
    const auto root = records::RootKey::LocalMachine;
    if (registry.ReadString(root, base, key, "Release", "") != kReleaseValue) {
        registry.WriteString(root, base, key, "Release", kReleaseValue);
    }
    if (registry.ReadString(root, base, key, "NProgram", "") != programDir_) {
        registry.WriteString(root, base, key, "NProgram", programDir_);
    }
    if (launch_.RestartLauncher) {
        const std::string launcher = LauncherProgramPath(launch_);
        if (!launcher.empty()) {
            std::string error;
            platform_.StartProgram(launcher, {}, &error);
        }
    }
    EndProgram(EndReason::Closed);
}

void THaupt::AppDeactivate() {
    if (windowMode_) {
        if (!PlayHalted() && rules_.State().SpeedGaugeRunning) rules_.DropSpeedBonus();
        return;
    }
    // Full screen: switching to another program puts the game aside and ends.
    if (menuShown_) BossKey(false);
}

void THaupt::BossKey(bool byKey) {
    if (ending_ != EndReason::Running) return;
    menuShown_ = false;
    platform_.loop().SetFrameTimerEnabled(false);
    if (settings_.OwnPointer) pointer_.Hide(surfaces_);
    if (sound_) sound_->StartOrStopMusic(false);
    if (platform_.display().IsOpen()) platform_.display().Present(surfaces_.screen);

    const rules::GamePhase phase = rules_.Phase();
    // A game paused behind any menu is under way too: behind the options, a save list or
    // the save question it would otherwise be lost with the program (only the pause
    // menu sliding out to leave the game gives it up).
    const bool paused = gameInProgress_ && screenState_ != LEAVE_GAME;
    const bool underWay = (!PlayHalted() && phase == rules::GamePhase::Playing) ||
                          phase == rules::GamePhase::LevelEnd || screenState_ == PAUSE_MENU ||
                          (paused && phase == rules::GamePhase::Playing);
    FinishHighscoreEntryAtEnd(underWay);
    std::string message = kBossKeyShort;
    if (underWay) {
        rules_.PutAsideForBossKey(savedGames_.Slots[records::kBossSlot], platform_.NowDayCount(),
                                  menuSelection_);
        WriteRecordFiles();
        if (byKey) message = kBossKeyLong;
    }
    ShowSystemBox(message);
    EndProgram(EndReason::BossKey);
}

bool THaupt::LevelClockRunning() const {
    return zeittimer_ >= 0 && platform_.loop().TimerRunning(zeittimer_);
}

void THaupt::SwitchLevelClock(bool on) {
    // Switching it on restarts its second, as re-enabling a form timer does.
    if (on) {
        platform_.loop().StartTimer(zeittimer_);
    } else {
        platform_.loop().StopTimer(zeittimer_);
    }
}

void THaupt::ShowWaitSign() {
    if (settings_.OwnPointer) pointer_.Hide(surfaces_);
    const layout::Rect& sign = layout::menu::WaitSign;
    surfaces_.screen.CopyKeyed(surfaces_.menuSheet, ToRect(sign), layout::screen::WaitSign.x,
                               layout::screen::WaitSign.y, platform::kBlack);
    if (platform_.display().IsOpen()) platform_.display().Present(surfaces_.screen);
}

void THaupt::HideWaitSign(bool redrawBoardStones) {
    const layout::Rect& sign = layout::menu::WaitSign;
    surfaces_.RestoreScreenFromScene(
        {layout::screen::WaitSign.x, layout::screen::WaitSign.y, sign.w, sign.h});
    if (redrawBoardStones && screenState_ == GAME) playView_.DrawAllFields();
    // The pointer comes back with the next frame.
}

void THaupt::ReportSoundError(const sound::TSoundError& error) {
    HandleException(error.Message());
}

void THaupt::SetZeittimer(bool on) {
    platform::EventLoop& loop = platform_.loop();
    if (on && !loop.TimerRunning(zeittimer_)) loop.StartTimer(zeittimer_);
    if (!on) loop.StopTimer(zeittimer_);
}

void THaupt::SetSekundenTimer(bool on) {
    platform::EventLoop& loop = platform_.loop();
    if (on && !loop.TimerRunning(sekundenTimer_)) loop.StartTimer(sekundenTimer_);
    if (!on) loop.StopTimer(sekundenTimer_);
}

}  // namespace k3::shell
