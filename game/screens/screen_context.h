// Everything a screen works with, handed to each screen once by the game program that
// owns it all: the rules, the settings (read through a const view, changed through their
// one owner), the records, the drawing surfaces and the shared screen machinery (panels, message box, buttons, router, pointer). A screen changes the
// program only through these parts and the ProgramServices below.
#pragma once

#include <string>

#include "shared/geometry.h"
#include "game/replay/play_journal.h"
#include "game/rules/game_rules.h"
#include "game/screens/pointer_input.h"
#include "game/screens/screen_requests.h"
#include "game/screens/session.h"
#include "game/shell/credits_roll.h"
#include "game/shell/design_choice.h"
#include "game/shell/game_settings.h"
#include "game/shell/graphics.h"
#include "game/shell/help_pages.h"
#include "game/shell/highscore_screen.h"
#include "game/shell/indicator.h"
#include "game/shell/locale_values.h"
#include "game/shell/play_view.h"
#include "game/shell/pointer_sprite.h"
#include "game/shell/save_list.h"
#include "game/shell/screen_buttons.h"
#include "game/shell/surfaces.h"
#include "game/shell/text.h"
#include "game/sound/cue.h"
#include "game/sound/sound_system.h"
#include "platform/platform.h"
#include "records/highscores.h"
#include "records/language.h"
#include "records/saved_games.h"
#include "records/settings.h"

namespace k3::screens {

class PanelStage;
class QuestionBox;
class ScreenRouter;

// What only the program object can do.
// The sound as the screens use it; silent until start-up has set it up.
class SoundServices {
  public:
    virtual ~SoundServices() = default;
    virtual sound::TSoundSystem& Sound() = 0;
    // A sound cue, and the music stopped, once the sound is set up (nothing before).
    virtual void PlayCue(sound::Cue cue) = 0;
    virtual void StopMusic() = 0;
    // The pointer's horizontal place, for the pan of some sounds.
    virtual void PointerMoved(int x) = 0;
    // The music of a game starts: the menu loop stops, the music volume applies.
    virtual void StartGameMusic() = 0;
};

class ProgramServices {
  public:
    virtual ~ProgramServices() = default;
    // False once the program has ended (a screen stops its work then).
    virtual bool Running() const = 0;
    // The main menu has arrived for the first time since start or a game (the loss of
    // activation in full screen then puts the program aside).
    virtual void MenuShown(bool shown) = 0;
    // Draws the game's own pointer (when on) and presents the screen.
    virtual void DrawPointerAndPresent() = 0;
    // The close sequence of the program.
    virtual void CloseProgram() = 0;
    // The main menu could not be drawn: the program says so and ends.
    virtual void EndForDisplayCheck() = 0;
    // The language the game shows and speaks in this run.
    virtual records::Language CurrentLanguage() const = 0;
    // Shows and speaks the other language from now on: the texts, the help and credits,
    // the voice lines and the pictures with words (the menu and options sheets, the
    // board and its logo) change at once; the choice is kept for later runs.
    virtual void SwitchLanguage(records::Language language) = 0;
};

struct ScreenContext {
    platform::Platform& Platform;
    ProgramServices& Program;
    SoundServices& Sounds;
    rules::GameRules& Rules;
    const records::TSettings& Settings;  // read here; changed only through SettingsOwner
    shell::GameSettings& SettingsOwner;
    records::THighscores& Highscores;
    records::TSavedGames& SavedGames;
    const shell::TLocaleValues& Locale;
    const shell::TDesignPresence& Presence;
    const std::string& ProgramDir;
    geometry::Point& LogoAt;  // where the main menu shows the board design's logo

    shell::TSurfaces& Surfaces;
    shell::TTextDrawer& Text;
    shell::TPlayView& PlayView;
    shell::THighscoreScreen& HighscoreSheet;
    shell::TSaveList& SaveListSheet;
    shell::THelpBook& HelpBook;
    shell::TCreditsRoll& CreditsRoll;
    shell::TFrameRateMeter& FrameRate;
    shell::TIndicator& Indicator;
    shell::TPointerSprite& PointerSprite;

    PlaySession& Session;
    PointerInput& Pointer;
    shell::TScreenButtons& Buttons;
    PanelStage& Stage;
    QuestionBox& Questions;
    ScreenRouter& Router;
    ScreenRequests& Requests;
    // Told of every input just before it reaches the rules (the replay of the game).
    replay::PlayJournal& Journal;
};

}  // namespace k3::screens
