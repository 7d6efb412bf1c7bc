// The program's parts in one place, for the wiring only: the game program builds it
// once, and the game screen, the router, the panel stage, the rules' presenter and the
// wiring's own adapters (game/main) still take it.
// The other screens get only the few parts they use (see ProgramScreens).
#pragma once

#include <string>

#include "shared/geometry.h"
#include "game/replay/play_journal.h"
#include "game/rules/game_rules.h"
#include "game/screens/pointer_input.h"
#include "game/screens/program_services.h"
#include "game/screens/screen_requests.h"
#include "game/screens/session.h"
#include "game/screens/sound_services.h"
#include "game/shell/credits_roll.h"
#include "game/shell/design_choice.h"
#include "game/shell/game_settings.h"
#include "game/shell/graphics.h"
#include "game/shell/help_pages.h"
#include "game/screens/highscores/highscore_sheet.h"
#include "game/shell/indicator.h"
#include "game/shell/locale_values.h"
#include "game/shell/play_view.h"
#include "game/shell/pointer_sprite.h"
#include "game/screens/save_lists/save_list_rows.h"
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
    shell::THighscoreSheet& HighscoreSheet;
    shell::TSaveListRows& SaveListSheet;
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
