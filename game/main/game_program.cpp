// Start-up, close, loss of activation, boss key and the last-resort error handler.
#include "game/main/game_program.h"

#include "location/data_location.h"

#include <cstdio>
#include <exception>
#include <iostream>

#include "game/main/store_report.h"
#include "game/shell/exception_log.h"
#include "game/shell/game_texts.h"
#include "game/shell/settings_ranges.h"
#include "platform/locale_formats.h"
#include "platform/process.h"
#include "records/day_clock.h"
#include "records/language.h"
#include "shared/layout/screen.h"

namespace k3::program {
namespace {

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
        case EndReason::Signalled:
            return "signalled";
    }
    return "unknown";
}

GameProgram::GameProgram(platform::Platform& platform, std::vector<std::string> words,
                         GameProgramOptions options)
    : platform_(platform),
      words_(std::move(words)),
      options_(std::move(options)),
      parts_(rules_, context_, [this](sound::Cue cue) { sound_.PlayCue(cue); }),
      recorder_(rules_, random_, presenter_),
      feed_(options_.Watch ? std::make_unique<replay::ReplayFeed>(rules_, random_, *options_.Watch)
                           : nullptr),
      clocks_(platform.loop()),
      sound_(context_, clocks_, [this](const std::string& message) { HandleException(message); }),
      context_{platform,
               *this,
               sound_,
               rules_,
               parts_.Records.Settings.Record(),
               parts_.Records.Settings,
               parts_.Records.Highscores,
               parts_.Records.SavedGames,
               parts_.Facts.Locale,
               parts_.Facts.Presence,
               parts_.Facts.ProgramDir,
               parts_.Facts.LogoAt,
               parts_.View.Surfaces,
               parts_.View.Text,
               parts_.View.PlayView,
               parts_.View.HighscoreSheet,
               parts_.View.SaveList,
               parts_.View.HelpBook,
               parts_.View.CreditsRoll,
               parts_.View.FrameRate,
               parts_.View.Indicator,
               parts_.View.PointerSprite,
               parts_.Screens.Session,
               parts_.Screens.Pointer,
               parts_.View.Buttons,
               parts_.Screens.Stage,
               parts_.Screens.Questions,
               parts_.Screens.Router,
               requests_,
               Journal()},
      presenter_(context_, clocks_),
      rules_(presenter_, random_),
      screens_(context_, gameChoice_, gameBehindMenus_) {
    screens::ScreenRouter& router = parts_.Screens.Router;
    router.SetProgramKeys(*this);
    requests_.OnResultEntered([this] { KeepReplayOfResult(); });
    router.Register(ScreenId::MainMenu, screens_.MainMenu);
    router.Register(ScreenId::PauseMenu, screens_.PauseMenu);
    router.Register(ScreenId::GameSetup, screens_.GameSetup);
    router.Register(ScreenId::Play, screens_.Play);
    router.Register(ScreenId::Options, screens_.Options);
    router.Register(ScreenId::Highscores, screens_.Highscores);
    router.Register(ScreenId::Help, screens_.Help);
    router.Register(ScreenId::Credits, screens_.Credits);
    router.Register(ScreenId::LoadList, screens_.SaveLists);
    router.Register(ScreenId::SaveList, screens_.SaveLists);
    // Behind the menus: the board behind a box (or the new game asked for), the name
    // entry, the credits roll; after the buttons: the save list's rows.
    router.TickIn(screens::ScreenRouter::TickTurn::WhilePlayHalted, screens_.Play);
    router.TickIn(screens::ScreenRouter::TickTurn::WhilePlayHalted, screens_.Highscores);
    router.TickIn(screens::ScreenRouter::TickTurn::WhilePlayHalted, screens_.Credits);
    router.TickIn(screens::ScreenRouter::TickTurn::AfterScreenButtons, screens_.SaveLists);
    parts_.View.PlayView.SetScoreToBeat([this](const rules::TGameState& s) {
        const records::THighscores& highscores = parts_.Records.Highscores;
        const int category = records::CategoryFromGameCodes(s.PlayMode, s.Variant, s.Difficulty);
        const int32_t local = highscores.Table(records::kLocalBlock, category)[0].Score;
        if (local >= s.Score) return local;
        const int32_t world = highscores.Table(records::kWorldBlock, category)[0].Score;
        if (world >= s.Score) return world;
        return s.Score;
    });
}

GameProgram::~GameProgram() = default;

template <typename Work>
void GameProgram::Guarded(Work&& work) {
    if (ending_ != EndReason::Running) return;
    try {
        work();
        // The screens' own calls into the sound (the options' music path) are reported
        // here; the program's calls report their errors at once.
        sound_.ReportErrors();
    } catch (const shell::SheetMissingError& error) {
        ReportErrorAndEnd(error.what(), EndReason::SheetsMissing);
    } catch (const std::exception& error) {
        HandleException(error.what());
    } catch (...) {
        HandleException("unknown error");
    }
}

void GameProgram::ShowSystemBox(const std::string& text) {
    platform_.ShowMessageBox(shell::kGameTitle, text, platform::MessageBoxButtons::kOk);
}

bool GameProgram::Start() {
    Guarded([this] {
        StartFacts& facts = parts_.Facts;
        // 1. The launcher's marker word.
        facts.Launch = shell::ParseLaunchWords(words_);
        if (!facts.Launch.Accepted) {
            // In the player's language, as every later box.
            platform_.ShowMessageBox(kApplicationTitle,
                                     shell::GameTextsFor(records::ChosenLanguage()).LaunchRefusal,
                                     platform::MessageBoxButtons::kOk);
            EndProgram(EndReason::Refused);
            return;
        }
        // 2. Loss of activation and all other input arrive through the router.
        platform::EventLoop& loop = platform_.loop();
        loop.SetInputHandler(
            [this](const platform::InputEvent& e) { Guarded([this, &e] { OnInput(e); }); });
        loop.SetFrameHandler([this] { Guarded([this] { FrameTick(); }); });
        if (options_.SleepWhenStill) {
            loop.SetFrameStillness([this] { return stillAnswered_ = StillTicks(); });
            loop.SetSleptFramesHandler([this](const platform::EventLoop::SleptFrames& slept) {
                Guarded([this, &slept] { CatchUpSleptTicks(slept); });
            });
        }
        loop.SetStopHandler([this](int signo) { Guarded([this, signo] { StopBySignal(signo); }); });
        clocks_.Install(rules_, Journal(), [this](auto work) { Guarded(work); });
        // 3. The desktop's size and colour depth.
        facts.Desktop = platform_.display().Desktop();
        // 4.-6. Launcher restart, random numbers, folders.
        const uint32_t seed = options_.Seed ? *options_.Seed : SeedFromClock(platform_);
        random_.Seed(seed);
        Journal().ProgramSeeded(seed);
        std::string& dir = facts.ProgramDir;
        dir = options_.ProgramDir.empty() ? platform::ProgramDir() : options_.ProgramDir;
        // Read-only data beside the program or in the installed share folder; the record
        // files in DATA/SAVE/ or, when that cannot be written, in the user's data folder.
        const location::TFolders folders = location::LocateFolders(dir, location::SuiteLayout());
        dir = folders.ReadOnlyDir;
        facts.LogDir = folders.BesideProgramDir;
        facts.RecordsNotStored = folders.Mode == location::RecordMode::NotStored;
        if (facts.RecordsNotStored) std::cerr << "rozov: " << folders.NotStoredReason << "\n";
        while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
        facts.DataDir = dir + "/DATA/";
        facts.SoundDir = facts.DataDir + "SOUND/";
        facts.SaveDir = folders.RecordDir;
        facts.RecordDirShown =
            folders.WantedRecordDir.empty() ? "$XDG_DATA_HOME/k3/" : folders.WantedRecordDir;
        // 7. The optional extension, with the presence of every design (step 12 below).
        facts.Presence = shell::CheckDesignPresence(dir);
        // 8. The game is tied to no save slot; the first wrong click explains itself.
        rules_.Slots().UntieSlot();
        rules_.ExplainNextWrongClick();
        // The player's language, for every text from here on.
        const records::Language language = records::ChosenLanguage();
        ShowTextsIn(language);
        // 9. Window mode.
        PrepareWindowMode();
        // 10. Locale values for numbers and dates.
        const platform::LocaleFormats formats = platform::ReadLocaleFormats();
        facts.Locale = shell::PrepareLocaleValues(formats.thousands_separator, formats.short_date_format,
                                           formats.date_separator);
        shell::UseLanguage(facts.Locale, language_);
        // 11. Menu branch of the frame tick, nothing shown yet.
        rules_.HaltPlay();
        parts_.Screens.Router.Aim(ScreenId::Starting);
        // 12. Designs.
        if (facts.Presence.AnythingMissing()) {
            ShowSystemBox(facts.Locale.Words->DesignsDamaged);
            EndProgram(EndReason::Damaged);
            return;
        }
        // 13.-17. Settings, record files, selections, designs, the boss slot.
        ReadStartFiles();
        // 18. The stone table is built once by the rules. 19. Sound: a wave file that
        // cannot be used reaches the last-resort handler.
        // English spoken remarks where chosen.
        const sound::TSoundSetUp setUp =
            sound_.SetUp(platform_, parts_.Records.Settings.Record(), facts.SoundDir, language);
        if (setUp.noSoundDevice) parts_.Records.Settings.SilenceForThisRun();
        for (const sound::TSoundError& error : setUp.errors) {
            HandleException(error.Message());
            return;
        }
        // 20. The display, its surfaces and the frame tick.
        InitialiseDisplay();
        // 21. The game put aside, or the main menu (or the replay to watch).
        if (feed_) {
            StartWatching();
            return;
        }
        if (facts.ResumeAtStart && ResumeBossSlot()) return;
        if (options_.Introduction) {
            introTicks_ = 1;
            return;
        }
        parts_.Screens.Router.Show(ScreenId::MainMenu);
    });
    return ending_ == EndReason::Running;
}

void GameProgram::ReadStartFiles() {
    StartFacts& facts = parts_.Facts;
    ProgramRecords& rec = parts_.Records;
    shell::GameSettings& owner = rec.Settings;
    const records::TSettings& settings = owner.Record();
    // 13. Settings and record files.
    files_.Read();
    // 14. In a window the system pointer is used.
    if (facts.WindowMode) {
        facts.SavedOwnPointer = settings.OwnPointer;
        owner.SetOwnPointer(false);
    }
    // 15. The selections of the last run.
    rules_.ChooseGame(settings.SelectedVariant, settings.SelectedDifficulty,
                      settings.SelectedPlayMode);
    const rules::TGameState& s = rules_.State();
    parts_.Screens.Session.MenuSelection = rules::MenuSelection{s.Variant, s.Difficulty};
    // 16. A chosen design that is not installed gives way to the first one that is.
    if (!facts.Presence.BoardPresent(settings.BoardDesign))
        owner.SetBoardDesign(facts.Presence.FirstBoard);
    if (!facts.Presence.TilesPresent(settings.TileSetNo))
        owner.SetTileSet(facts.Presence.FirstTiles);
    // 17. A game put aside by the boss key waits in its slot.
    facts.ResumeAtStart =
        rules::SlotKeeper::BossSlotAsksResume(rec.SavedGames.Slots[records::kBossSlot]);
}

bool GameProgram::ResumeBossSlot() {
    parts_.Screens.Router.Aim(ScreenId::Play);
    parts_.View.Surfaces.ClearScene();
    DrawPointerAndPresent();
    // Load the slot and restore the tie, play mode and time left; then resume.
    records::SaveSlotWords& slot = parts_.Records.SavedGames.Slots[records::kBossSlot];
    const records::SaveSlotWords asStored = slot;
    if (!rules_.Slots().ResumeFromBossSlot(slot, &parts_.Screens.Session.MenuSelection)) {
        return false;  // a damaged slot: its request was cleared; start normally
    }
    Journal().BossSlotResumed(asStored);
    sound_.StartGameMusic();
    parts_.Screens.Session.GameInProgress = false;
    parts_.Screens.Router.SetUpButtons();
    return true;
}

void GameProgram::PrepareWindowMode() {
    StartFacts& facts = parts_.Facts;
    facts.WindowMode = false;
    if (!facts.Launch.WindowRequested) return;
    if (facts.Desktop.height < 700 || facts.Desktop.bits_per_pixel < 15) {
        ShowSystemBox(facts.Locale.Words->WindowModeRefused);
        return;
    }
    facts.WindowMode = true;
}

void GameProgram::InitialiseDisplay() {
    const records::TSettings& settings = parts_.Records.Settings.Record();
    platform::DisplayOptions display;
    display.title = kApplicationTitle;
    display.logical_width = layout::screen::Width;
    display.logical_height = layout::screen::Height;
    display.full_screen = !parts_.Facts.WindowMode;
    display.show_system_pointer = settings.OwnPointer == 0;
    std::string error;
    if (!platform_.display().Open(display, &error)) {
        // Said on standard error as well: without a display no box can be shown either.
        const std::string message = "no window can be opened: " + error;
        std::fprintf(stderr, "rozov: %s\n", message.c_str());
        throw std::runtime_error(message);
    }
    // Surfaces and the sheets the first screen shows (the rest follows the first
    // picture: CompleteSheets), then the frame tick every 16 ms.
    sheetsToComplete_ = shell::TDesignChoice{settings.BoardDesign, settings.TileSetNo,
                                      settings.FieldPicture != 0, language_};
    parts_.Facts.LogoAt =
        shell::LoadFirstScreenSheets(parts_.View.Surfaces, parts_.Facts.ProgramDir, *sheetsToComplete_);
    parts_.View.PlayView.SetFlightShadow(settings.FlightShadow == 1);
    sound_.PlayCue(sound::Cue::MenuLoop);
    platform_.loop().SetFrameInterval(16);
    platform_.loop().SetFrameTimerEnabled(true);
}

void GameProgram::CompleteSheets() {
    if (!sheetsToComplete_) return;
    const shell::TDesignChoice choice = *sheetsToComplete_;
    sheetsToComplete_.reset();
    shell::LoadSheetsAfterFirstScreen(parts_.View.Surfaces, parts_.Facts.ProgramDir, choice);
}

void GameProgram::Run() {
    if (ending_ != EndReason::Running) return;
    platform_.loop().Run();
}

void GameProgram::EndProgram(EndReason reason) {
    if (ending_ != EndReason::Running) return;
    ending_ = reason;
    // The frame tick and the timers stop.
    platform::EventLoop& loop = platform_.loop();
    loop.SetFrameTimerEnabled(false);
    clocks_.StopBoth();
    loop.RequestQuit();
}

void GameProgram::EndForDisplayCheck() {
    platform_.loop().SetFrameTimerEnabled(false);
    ShowSystemBox(parts_.Facts.Locale.Words->DisplayCheckFailed);
    EndProgram(EndReason::DisplayCheck);
}

void GameProgram::HandleException(const std::string& message) {
    ReportErrorAndEnd(message, EndReason::Exception);
}

void GameProgram::ReportErrorAndEnd(const std::string& message, EndReason reason) {
    if (ending_ != EndReason::Running) return;
    const std::string when = records::FormatDayCount(platform_.NowDayCount());
    const std::string& dir = parts_.Facts.LogDir;
    const std::string logDir = dir.empty() ? platform::ProgramDir() : dir;
    // An installed game without a record folder writes no log beside itself either.
    if (!parts_.Facts.RecordsNotStored) shell::AppendExceptionLog(logDir, when, message);
    ShowSystemBox(
        shell::ExceptionMessageFor(*parts_.Facts.Locale.Words, message, shell::ExceptionLogPath(logDir)));
    EndProgram(reason);
}

void GameProgram::Close() {
    // A window needs nothing before it closes: the close is always allowed.
    Guarded([this] { RunCloseSequence(); });
}

void GameProgram::RunCloseSequence() {
    if (ending_ != EndReason::Running) return;
    if (feed_) {
        EndProgram(EndReason::Closed);  // watching writes nothing
        return;
    }
    StartFacts& facts = parts_.Facts;
    platform_.loop().SetFrameTimerEnabled(false);
    facts.MenuShown = false;
    // A highscore name being typed is finished as if confirmed (with the highscore
    // screen); the program-run count goes up by one.
    parts_.View.HighscoreSheet.ConfirmPendingName();
    records::CountProgramRun(parts_.Records.SavedGames);
    if (facts.WindowMode) parts_.Records.Settings.SetOwnPointer(facts.SavedOwnPointer != 0);
    const StoreOutcome stored = files_.WriteAll(rules_.State());
    // The player learns that this session's games and results are lost.
    if (!stored.AllStored()) ShowSystemBox(NotStoredText(*facts.Locale.Words, stored, facts.RecordDirShown));
    files_.WriteRegistry();
    if (facts.Launch.RestartLauncher) {
        const std::string launcher = shell::LauncherProgramPath(facts.Launch);
        if (!launcher.empty()) {
            std::string error;
            platform_.StartProgram(launcher, {}, &error);
        }
    }
    EndProgram(EndReason::Closed);
}

void GameProgram::Deactivated() {
    if (parts_.Facts.WindowMode) {
        if (!PlayHalted() && rules_.State().SpeedGaugeRunning && Journal().PlayerPlays()) {
            Journal().FocusLost();
            rules_.DropSpeedBonus();
        }
        return;
    }
    // Full screen: switching to another program puts the game aside and ends.
    if (parts_.Facts.MenuShown) BossKey(false);
}

StoreOutcome GameProgram::FinishHighscoreEntryAtEnd(bool underWay) {
    shell::THighscoreSheet& sheet = parts_.View.HighscoreSheet;
    sheet.ConfirmPendingName();
    // Results live in memory until the program ends. The boss key outside a game writes
    // no files, which would lose every result entered in this run; so the highscore file
    // alone is written then (the settings and saved games stay as they are on disk).
    if (underWay || !sheet.ResultEntered()) return {};
    return files_.WriteHighscores();
}

bool GameProgram::GameUnderWay() const {
    const rules::GamePhase phase = rules_.Phase();
    const ScreenId state = ScreenState();
    // A game paused behind any menu is under way too: behind the options, a save list or
    // the save question it would otherwise be lost with the program (only the pause
    // menu sliding out to leave the game gives it up).
    const bool paused = GameInProgress() && state != ScreenId::LeaveGame;
    return (!PlayHalted() && phase == rules::GamePhase::Playing) ||
           phase == rules::GamePhase::LevelEnd || state == ScreenId::PauseMenu ||
           (paused && phase == rules::GamePhase::Playing);
}

void GameProgram::BossKey(bool byKey) {
    if (ending_ != EndReason::Running) return;
    if (feed_) {
        EndProgram(EndReason::Closed);  // a watched replay is nothing to put aside
        return;
    }
    parts_.Facts.MenuShown = false;
    platform_.loop().SetFrameTimerEnabled(false);
    shell::TSurfaces& surfaces = parts_.View.Surfaces;
    if (parts_.Records.Settings.Record().OwnPointer) parts_.View.PointerSprite.Hide(surfaces);
    sound_.StopMusic();
    // Nothing of the game stays on screen behind the box: that is what the key is for.
    surfaces.screen.Fill(platform::kBlack);
    if (platform_.display().IsOpen()) platform_.display().Present(surfaces.screen);

    // A star or crossing under way is finished first: what is stored is the game as it
    // will be once the move has ended (which may also end the game).
    rules_.FinishRunningMove();
    const bool underWay = GameUnderWay();
    StoreOutcome stored = FinishHighscoreEntryAtEnd(underWay);
    if (underWay && rules_.Slots().PutAsideForBossKey(
                        parts_.Records.SavedGames.Slots[records::kBossSlot],
                        platform_.NowDayCount(), parts_.Screens.Session.MenuSelection)) {
        stored = files_.WriteAll(rules_.State());
    }
    // The resume at the next start is promised only when the game reached K3.sav.
    ShowSystemBox(
        BossKeyText(*parts_.Facts.Locale.Words, byKey, underWay, stored, parts_.Facts.RecordDirShown));
    EndProgram(EndReason::BossKey);
}

void GameProgram::RequestNewGame(int variant, int difficulty, int playMode) {
    rules_.ChooseGame(variant, difficulty, playMode);
    parts_.Screens.Session.MenuSelection = rules::MenuSelection{variant, difficulty};
    parts_.Screens.Router.Aim(ScreenId::Play);
    rules_.HaltPlay();
    parts_.Screens.Session.NewGameRequest = true;
}

}  // namespace k3::program
