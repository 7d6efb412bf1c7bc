// The parts the game program owns for the whole run, grouped by what they are: the
// facts found at start-up, the record files in memory, the presentation (surfaces and
// the drawing helpers of each screen) and the screen machinery (router, panels, message
// box, pointer, session). Each screen is given the parts it uses (ProgramScreens); the
// rest of the screen machinery reaches them through the ScreenContext.
#pragma once

#include <functional>
#include <string>

#include "game/rules/game_rules.h"
#include "game/screens/credits/credits_screen.h"
#include "game/screens/game_setup/game_setup_screen.h"
#include "game/screens/help/help_screen.h"
#include "game/screens/highscores/highscores_screen.h"
#include "game/screens/main_menu/main_menu_screen.h"
#include "game/screens/options/options_screen.h"
#include "game/screens/panel_stage.h"
#include "game/screens/pause_menu/pause_menu_screen.h"
#include "game/screens/play/play_screen.h"
#include "game/screens/questions/question_box.h"
#include "game/screens/router.h"
#include "game/screens/save_lists/save_list_screen.h"
#include "game/main/screen_game_views.h"
#include "game/shell/command_line.h"
#include "game/shell/game_settings.h"
#include "platform/platform.h"
#include "records/highscores.h"
#include "records/saved_games.h"
#include "records/settings.h"

namespace k3::program {

struct StartFacts {
    std::string ProgramDir;
    std::string DataDir;
    std::string SoundDir;
    std::string SaveDir;
    // The record folder as messages name it: SaveDir, or where the records belong when
    // nothing can be stored in this run.
    std::string RecordDirShown;
    std::string LogDir;  // k3.log: beside the program, or in the user's data folder
    // No record folder in this run (an installed game without a usable user folder):
    // SaveDir and LogDir are empty and nothing is read or written.
    bool RecordsNotStored = false;
    shell::TLaunchWords Launch;
    shell::TLocaleValues Locale;
    shell::TDesignPresence Presence;
    platform::DesktopInfo Desktop;
    bool WindowMode = false;
    bool ResumeAtStart = false;
    uint8_t SavedOwnPointer = 1;  // the own-pointer setting while a window uses the system's
    bool MenuShown = false;
    geometry::Point LogoAt{};
};

struct ProgramRecords {
    shell::GameSettings Settings;  // the one owner of the settings record
    records::THighscores Highscores;
    records::TSavedGames SavedGames;
    records::RecordStatus HighscoreStatus = records::RecordStatus::Ok;
    records::RecordStatus SavedGamesStatus = records::RecordStatus::Ok;
};

struct Presentation {
    Presentation(const rules::GameRules& rules, ProgramRecords& records, const StartFacts& facts,
                 std::function<void(sound::Cue)> cue)
        : Text(Surfaces),
          PlayView(Surfaces, rules),
          HighscoreSheet(Surfaces, Text, records.Settings, records.Highscores, facts.Locale,
                         std::move(cue)) {}

    shell::TSurfaces Surfaces;
    shell::TTextDrawer Text;
    shell::TPlayView PlayView;
    shell::THighscoreSheet HighscoreSheet;
    shell::TSaveListRows SaveList{Surfaces, Text};
    shell::THelpBook HelpBook{Surfaces, Text};
    shell::TCreditsRoll CreditsRoll{Surfaces, Text};
    shell::TFrameRateMeter FrameRate;
    shell::TIndicator Indicator;
    shell::TPointerSprite PointerSprite;
    shell::TScreenButtons Buttons;
};

struct ScreenMachinery {
    // `context` is only kept here (it is complete once the program is).
    ScreenMachinery(screens::ScreenContext& context, const rules::GameRules& rules,
                    const records::TSettings& settings, Presentation& view)
        : Stage(context),
          Router(context),
          Questions({Router, Router, Pointer, settings, view.Buttons, view.Surfaces, view.Text,
                     [&rules] { return rules.AnimationsIdle(); }}) {}

    screens::PlaySession Session;
    screens::PointerInput Pointer;
    screens::PanelStage Stage;
    screens::ScreenRouter Router;  // before the box, which is given it
    screens::QuestionBox Questions;
};

struct ProgramParts {
    ProgramParts(const rules::GameRules& rules, screens::ScreenContext& context,
                 std::function<void(sound::Cue)> cue)
        : View(rules, Records, Facts, std::move(cue)),
          Screens(context, rules, Records.Settings.Record(), View) {}

    StartFacts Facts;
    ProgramRecords Records;
    Presentation View;
    ScreenMachinery Screens;
};

// One object per screen, each given the parts it works with; the router knows them by
// ScreenId.
struct ProgramScreens {
    ProgramScreens(screens::ScreenContext& c, screens::GameChoice& choice,
                   screens::GameBehindMenus& gameBehindMenus)
        : MainMenu(MenuPanel(c, gameBehindMenus)),
          PauseMenu(MenuPanel(c, gameBehindMenus), c.Questions, c.SaveListSheet, c.Locale),
          GameSetup(c.Router, c.Stage, c.Requests, c.Session, choice, c.Sounds,
                    {c.Surfaces, c.Text, c.Locale, c.Buttons}),
          Play(c),
          OptionsEffects(c),
          Options({c.Router, c.Stage, c.Program, c.Questions, c.Session, c.SettingsOwner,
                   c.Presence, c.Locale, OptionsEffects, c.Buttons, c.Surfaces}),
          Highscores({c.Router, c.Stage, c.Questions, c.Session, c.Rules.State(),
                      [&platform = c.Platform] { return platform.NowDayCount(); },
                      c.HighscoreSheet, c.Buttons, c.Surfaces}),
          Help(c.Router, c.Stage, c.Buttons, c.Surfaces, c.HelpBook),
          Credits(c.Router, c.Stage, c.Buttons, c.Surfaces, c.CreditsRoll, c.FrameRate),
          SlotGame(c.Rules, c.Journal),
          SaveLists({c.Router, c.Stage, c.Program, c.Sounds, c.Requests, c.Session, c.Questions,
                     SlotGame, c.SavedGames, c.Settings, c.Locale,
                     [&platform = c.Platform] { return platform.NowDayCount(); }, c.Pointer,
                     c.Buttons, c.Surfaces, c.SaveListSheet}) {}

    static screens::MenuPanelParts MenuPanel(screens::ScreenContext& c,
                                             screens::GameBehindMenus& game) {
        return {c.Router, c.Stage,   c.Program, c.Sounds,  c.Requests,
                c.Session, game,     c.Buttons, c.Surfaces, c.LogoAt};
    }

    screens::MainMenuScreen MainMenu;
    screens::PauseMenuScreen PauseMenu;
    screens::GameSetupScreen GameSetup;
    screens::PlayScreen Play;
    ProgramOptionsEffects OptionsEffects;
    screens::OptionsScreen Options;
    screens::HighscoresScreen Highscores;
    screens::HelpScreen Help;
    screens::CreditsScreen Credits;
    RulesSlotGame SlotGame;
    screens::SaveListScreen SaveLists;
};

// The screens' requests of each other, carried to the screens that serve them.
class ScreenRequestWiring final : public screens::ScreenRequests {
  public:
    explicit ScreenRequestWiring(ProgramScreens& screens) : screens_(screens) {}
    void ResumeGame() override { screens_.Play.ResumeGame(); }
    void RequestPause() override { screens_.PauseMenu.RequestPause(); }
    void EnterResult() override {
        screens_.Highscores.EnterResult();
        if (resultEntered_) resultEntered_();
    }
    // Runs after each result was entered (or did not enter) the table.
    void OnResultEntered(std::function<void()> work) { resultEntered_ = std::move(work); }

  private:
    ProgramScreens& screens_;
    std::function<void()> resultEntered_;
};

}  // namespace k3::program
