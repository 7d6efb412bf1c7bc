// Fakes of the narrow parts a screen is given, which keep what the screen asked of them,
// and the drawing surfaces a screen draws into (a menu sheet of one colour).
#pragma once

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/screens/main_menu/game_behind_menus.h"
#include "game/screens/panel_moves.h"
#include "game/screens/questions/question_asking.h"
#include "game/screens/program_services.h"
#include "game/screens/screen_event.h"
#include "game/screens/screen_navigation.h"
#include "game/screens/screen_requests.h"
#include "game/screens/sound_services.h"
#include "game/shell/surfaces.h"
#include "game/shell/text.h"
#include "shared/layout/menu_sheet.h"

namespace k3::screens::testing {

// Aim and Show both set `state`, so State() reports the last screen aimed at or shown. EnterAimed
// only records that current state, so a test tells aiming, showing and entering apart by the three
// lists.
class FakeNavigation final : public ScreenNavigation {
  public:
    ScreenId State() const override { return state; }
    void Aim(ScreenId id) override {
        state = id;
        aimed.push_back(id);
    }
    void Show(ScreenId id) override {
        state = id;
        shown.push_back(id);
    }
    void EnterAimed() override { entered.push_back(state); }
    void SetUpButtons() override { ++buttonSetUps; }

    // A test may set this directly to put the screen under test in a given state before acting.
    ScreenId state = ScreenId::Starting;
    std::vector<ScreenId> aimed;
    std::vector<ScreenId> shown;
    std::vector<ScreenId> entered;
    int buttonSetUps = 0;
};

// One movement asked of a panel.
struct PanelMove {
    shell::PanelId Id;
    bool In;
    // Both fields are compared, so a test can check `moves` against an expected vector with ==.
    friend bool operator==(const PanelMove& a, const PanelMove& b) {
        return a.Id == b.Id && a.In == b.In;
    }
};

// Each Open is recorded in call order as a PanelMove, and each Serve as its id. AnyPanelMoving
// returns `moving`, which the test sets to keep a screen waiting on a panel.
class FakePanels final : public PanelMoves {
  public:
    void Open(shell::PanelId id, bool in) override { moves.push_back({id, in}); }
    void Serve(shell::PanelId id) override { served.push_back(id); }
    bool AnyPanelMoving() const override { return moving; }
    // Returns the stored panel at the id's index, so changes a screen makes to it stay visible to
    // the test.
    shell::TSlidePanel& Panel(shell::PanelId id) override {
        return panels[static_cast<std::size_t>(id)];
    }
    void DrawInformationFrames() override { ++framesDrawn; }

    std::vector<PanelMove> moves;
    std::vector<shell::PanelId> served;
    // One value-initialised panel per PanelId.
    std::array<shell::TSlidePanel, shell::kPanelCount> panels{};
    bool moving = false;
    int framesDrawn = 0;
};

class FakeSounds final : public SoundServices {
  public:
    // The sound system is not set up in these tests: a screen that reaches for it fails.
    sound::TSoundSystem& Sound() override { throw std::logic_error("no sound system"); }
    // Cues are kept in play order, with repeats included; PointerMoved below records nothing.
    void PlayCue(sound::Cue cue) override { cues.push_back(cue); }
    void StopMusic() override { ++musicStops; }
    void StopAllSounds() override { ++allSoundsStops; }
    void PointerMoved(int) override {}
    void StartGameMusic() override { ++gameMusicStarts; }

    std::vector<sound::Cue> cues;
    int musicStops = 0;
    int allSoundsStops = 0;
    int gameMusicStarts = 0;
};

// Each of the three requests is recorded as an enum value in call order, so a test checks both
// which requests came and in what order.
class FakeRequests final : public ScreenRequests {
  public:
    enum class Request { ResumeGame, RequestPause, EnterResult };
    void ResumeGame() override { asked.push_back(Request::ResumeGame); }
    void RequestPause() override { asked.push_back(Request::RequestPause); }
    void EnterResult() override { asked.push_back(Request::EnterResult); }

    std::vector<Request> asked;
};

// Running always reports true, so a screen under test never sees the program ending.
class FakeProgram final : public ProgramServices {
  public:
    bool Running() const override { return true; }
    // Each call appends, so a test sees the whole sequence of shown and hidden reports.
    void MenuShown(bool shown) override { menuShown.push_back(shown); }
    void DrawPointerAndPresent() override { ++presents; }
    void CloseProgram() override { ++closes; }
    void EndForDisplayCheck() override { ++displayCheckEnds; }
    records::Language CurrentLanguage() const override { return language; }
    // Changes what CurrentLanguage returns and counts the switch; switching to the current
    // language still counts.
    void SwitchLanguage(records::Language l) override {
        language = l;
        ++languageSwitches;
    }

    std::vector<bool> menuShown;
    int presents = 0;
    int closes = 0;
    int displayCheckEnds = 0;
    records::Language language = records::Language::Dutch;
    int languageSwitches = 0;
};

// Ask keeps the kind both in `asked` and in `lastKind` and ignores the box lines; Active and
// ButtonsServed return fields the test sets.
class FakeQuestions final : public QuestionAsking {
  public:
    void Ask(shell::NoticeKind kind, const shell::BoxLines&) override {
        asked.push_back(kind);
        lastKind = kind;
    }
    bool Active() const override { return active; }
    shell::NoticeKind LastKind() const override { return lastKind; }
    bool ButtonsServed() const override { return buttonsServed; }
    void PlaceAt(int y) override { placedAt.push_back(y); }

    std::vector<shell::NoticeKind> asked;
    bool active = false;
    // Value-initialised until the first Ask.
    shell::NoticeKind lastKind{};
    bool buttonsServed = false;
    std::vector<int> placedAt;
};

// HaltForPause sets playHalted, so PlayHalted reports true afterwards; UntieSlot puts tiedSlot
// back to -1, its starting value.
class FakeGameBehindMenus final : public GameBehindMenus {
  public:
    void RedrawGameScreen() override { ++redraws; }
    bool PlayHalted() const override { return playHalted; }
    bool AnimationsIdle() const override { return animationsIdle; }
    void HaltForPause() override {
        playHalted = true;
        ++pauses;
    }
    bool LimitMode() const override { return limit; }
    int TiedSlot() const override { return tiedSlot; }
    void UntieSlot() override { tiedSlot = -1; }

    int redraws = 0;
    bool playHalted = false;
    bool animationsIdle = true;
    int pauses = 0;
    bool limit = false;
    int tiedSlot = -1;
};

// The surfaces a panel screen draws into: the menu sheet in one colour, the scene and
// board layers and the screen in the game's size.
struct SheetSurfaces {
    // Fixed fill of the menu sheet, so a test can compare pixels against it.
    static constexpr platform::Colour kSheetColour = 0x39E7;
    // Only the menu sheet is filled; the scene, board and screen surfaces are sized to 800 by 600
    // and left unfilled.
    SheetSurfaces() {
        surfaces.menuSheet.Resize(layout::menu::Width, layout::menu::Height);
        surfaces.menuSheet.Fill(kSheetColour);
        surfaces.sceneLayer.Resize(800, 600);
        surfaces.boardLayer.Resize(800, 600);
        surfaces.screen.Resize(800, 600);
    }
    shell::TSurfaces surfaces;
    // Declared after `surfaces`, so it is constructed after the surfaces it binds to; putting it
    // first would hand it an unconstructed object.
    shell::TTextDrawer text{surfaces};
};

// Only kind, action and zone are set; the other fields keep ScreenEvent's defaults.
inline ScreenEvent ButtonEvent(layout::buttons::ButtonAction action, bool zone = false) {
    ScreenEvent event;
    event.Kind = ScreenEventKind::Button;
    event.Action = action;
    event.Zone = zone;
    return event;
}

// Only the kind is set, for key events that carry no action.
inline ScreenEvent KeyEvent(ScreenEventKind kind) {
    ScreenEvent event;
    event.Kind = kind;
    return event;
}

}  // namespace k3::screens::testing
