// The options screen through fakes: the check boxes and design arrows change the
// settings at once (the own pointer and the MIDI path only when the screen is left), OK
// keeps them or asks about a missing design, Escape keeps them and replaces only the
// missing designs, and the designs that changed are loaded once the panel has left.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "game/screens/options/options_screen.h"
#include "game/screens/tests/screen_fakes.h"
#include "shared/layout/option_sheet.h"

namespace k3::screens {
namespace {

using shell::NoticeKind;
using shell::PanelId;
using testing::ButtonEvent;
using testing::FakeNavigation;
using testing::FakePanels;
using testing::FakeProgram;
using testing::FakeQuestions;
using testing::KeyEvent;
using testing::PanelMove;
using testing::SheetSurfaces;

// Records each effect call; the pointer and MIDI effects store the setting value at the moment
// they are called, read through a pointer to the live settings record.
class FakeOptionsEffects final : public OptionsEffects {
  public:
    // Keeps a pointer to the record, not a copy, so the record has to outlive the fake; tests
    // rebuild effects_ right after replacing settings_.
    explicit FakeOptionsEffects(const records::TSettings& settings) : settings_(&settings) {}
    void HaltPlay() override { ++halts; }
    void ShowDesigns(int which, bool) override { shown.push_back(which); }
    void ApplyPointerChoice() override { pointerApplied.push_back(settings_->OwnPointer); }
    void MoveMusicToChosenPath(bool gameInProgress) override {
        musicMoves.push_back(settings_->MidiThroughMixer);
        musicMovedInGame = gameInProgress;
    }
    void OptionsLeft(bool gameInProgress) override { left.push_back(gameInProgress); }
    void LoadDesigns(int reload) override { loaded.push_back(reload); }

    int halts = 0;
    std::vector<int> shown;
    std::vector<std::uint8_t> pointerApplied;  // the own-pointer setting when applied
    std::vector<std::uint8_t> musicMoves;      // the MIDI setting when the music moved
    bool musicMovedInGame = false;
    std::vector<bool> left;
    std::vector<int> loaded;

  private:
    const records::TSettings* settings_;
};

// All board designs and tile sets present (the extra ones too).
shell::TDesignPresence AllPresent() {
    shell::TDesignPresence p;
    p.GoldInstalled = true;
    // Marks every board design and tile set in the presence arrays as present.
    for (bool& b : p.Board) b = true;
    for (bool& t : p.Tiles) t = true;
    // FirstBoard and FirstTiles are the designs used in place of a missing one, as the Escape test
    // shows with 2 and 3.
    p.FirstBoard = 1;
    p.FirstTiles = 1;
    return p;
}

// The one move expected when the options screen leaves.
const std::vector<PanelMove> kPanelLeaves = {{PanelId::Options, false}};

class OptionsScreenTest : public ::testing::Test {
  protected:
    OptionsScreenTest() {
        // The option sheet surface gets the option layout's size before the screen draws on it.
        sheet_.surfaces.optionSheet.Resize(layout::option::Width, layout::option::Height);
    }
    const records::TSettings& S() const { return settings_.Record(); }
    // The state is set to Options before entering, and the inbound panel move is cleared
    // afterwards, so later checks of panels_.moves see only what the inputs caused.
    void Enter() {
        navigation_.state = ScreenId::Options;
        screen_.Enter();
        panels_.moves.clear();
    }

    SheetSurfaces sheet_;
    FakeNavigation navigation_;
    FakePanels panels_;
    FakeProgram program_;
    FakeQuestions questions_;
    PlaySession session_;
    shell::GameSettings settings_;
    shell::TDesignPresence presence_ = AllPresent();
    shell::TLocaleValues locale_;
    // Declared after settings_ because the fake keeps a pointer to its record.
    FakeOptionsEffects effects_{settings_.Record()};
    shell::TScreenButtons buttons_;
    OptionsScreen screen_{{navigation_, panels_, program_, questions_, session_, settings_,
                           presence_, locale_, effects_, buttons_, sheet_.surfaces}};
};

// Entering halts play once, shows both designs and brings the panel in.
TEST_F(OptionsScreenTest, EnteringHaltsPlayShowsTheDesignsAndBringsThePanelIn) {
    screen_.Enter();
    EXPECT_EQ(effects_.halts, 1);
    EXPECT_EQ(effects_.shown, std::vector<int>{shell::kDesignBoth});
    EXPECT_EQ(panels_.moves, (std::vector<PanelMove>{{PanelId::Options, true}}));
}

// Each case names its setting as a pointer to a TSettings member, so one loop can read, flip and
// compare any field.
TEST_F(OptionsScreenTest, EachCheckBoxFlipsItsSettingAtOnce) {
    struct Case {
        const char* name;
        OptionsAction action;
        std::uint8_t records::TSettings::*field;
    };
    const Case cases[] = {
        {"slide panels", OptionsAction::SlidePanels, &records::TSettings::SlidePanels},
        {"stone animation", OptionsAction::StoneAnimation, &records::TSettings::StoneAnimation},
        {"music", OptionsAction::Music, &records::TSettings::MusicOn},
        {"sound", OptionsAction::Sound, &records::TSettings::SoundOn},
        {"voice", OptionsAction::Voice, &records::TSettings::VoiceOn},
        {"field picture", OptionsAction::FieldPicture, &records::TSettings::FieldPicture},
    };
    Enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The copy taken before the click lets the memcmp below show that no other field moved.
        const records::TSettings before = S();
        screen_.Input(ButtonEvent(c.action));
        // A click turns 0 into 1 and any other value into 0.
        EXPECT_EQ(S().*c.field, before.*c.field ? 0 : 1);
        // Only that one setting changed.
        records::TSettings expected = before;
        expected.*c.field = S().*c.field;
        EXPECT_EQ(std::memcmp(&expected, &S(), sizeof expected), 0);
        // The second click has to restore the original value, so each box is a plain toggle.
        screen_.Input(ButtonEvent(c.action));
        EXPECT_EQ(S().*c.field, before.*c.field);
    }
    // A click zone over a box is no click on it.
    const std::uint8_t sound = S().SoundOn;
    // A click zone with the Sound number neither flips the setting nor moves the panel.
    screen_.Input(ButtonEvent(OptionsAction::Sound, true));
    EXPECT_EQ(S().SoundOn, sound);
    EXPECT_TRUE(panels_.moves.empty());
}

// Toggling the own pointer or the MIDI path leaves the record unchanged until OK; OK then writes
// the new value and fires the matching effect.
TEST_F(OptionsScreenTest, OwnPointerAndMidiPathTakeEffectOnlyWhenTheScreenIsLeft) {
    struct Case {
        const char* name;
        bool togglePointer;
        bool toggleMidi;
        bool gameInProgress;
    };
    const Case cases[] = {
        {"neither changed", false, false, false},
        {"own pointer off", true, false, false},
        {"midi path changed", false, true, false},
        {"both changed behind a game", true, true, true},
        {"pointer toggled twice", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh settings and a fresh effects fake per case, so the recorded vectors hold only this
        // case's calls.
        settings_ = shell::GameSettings{};
        effects_ = FakeOptionsEffects{settings_.Record()};
        session_.GameInProgress = c.gameInProgress;
        Enter();
        const std::uint8_t pointer = S().OwnPointer;
        const std::uint8_t midi = S().MidiThroughMixer;
        if (c.togglePointer) screen_.Input(ButtonEvent(OptionsAction::OwnPointer));
        if (c.toggleMidi) screen_.Input(ButtonEvent(OptionsAction::MidiThroughMixer));
        // The last case toggles the pointer twice behind a game: the value ends unchanged, yet the
        // pointer choice is still applied once on leaving.
        if (!c.togglePointer && !c.toggleMidi && c.gameInProgress) {
            screen_.Input(ButtonEvent(OptionsAction::OwnPointer));
            screen_.Input(ButtonEvent(OptionsAction::OwnPointer));
        }
        EXPECT_EQ(S().OwnPointer, pointer) << "applied before leaving";
        EXPECT_EQ(S().MidiThroughMixer, midi) << "applied before leaving";
        screen_.Input(ButtonEvent(OptionsAction::Ok));
        const std::uint8_t wantPointer = c.togglePointer ? !pointer : pointer;
        const std::uint8_t wantMidi = c.toggleMidi ? !midi : midi;
        EXPECT_EQ(S().OwnPointer, wantPointer);
        EXPECT_EQ(S().MidiThroughMixer, wantMidi);
        // The pointer choice is applied once on OK in every case, with the value then in force;
        // the music moves only when the MIDI setting changed.
        EXPECT_EQ(effects_.pointerApplied, std::vector<std::uint8_t>{wantPointer});
        EXPECT_EQ(effects_.musicMoves,
                  c.toggleMidi ? std::vector<std::uint8_t>{wantMidi} : std::vector<std::uint8_t>{});
        if (c.toggleMidi) {
            // The music move is told whether a game is in progress.
            EXPECT_EQ(effects_.musicMovedInGame, c.gameInProgress);
        }
    }
}

TEST_F(OptionsScreenTest, OkKeepsTheChangesAndLeavesOrAsksAboutAMissingDesign) {
    struct Case {
        const char* name;
        bool boardPresent;
        bool tilesPresent;
        bool leaves;
    };
    const Case cases[] = {
        {"both present", true, true, true},
        {"board missing", false, true, false},
        {"tiles missing", true, false, false},
        {"both missing", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings_ = shell::GameSettings{};
        // Board 4 and tile set 7 are chosen so the presence arrays can take away exactly these two
        // designs.
        settings_.SetBoardDesign(4);
        settings_.SetTileSet(7);
        presence_ = AllPresent();
        presence_.Board[4] = c.boardPresent;
        presence_.Tiles[7] = c.tilesPresent;
        navigation_ = FakeNavigation{};
        questions_ = FakeQuestions{};
        Enter();
        // Toggling Voice gives OK a change it has to keep.
        screen_.Input(ButtonEvent(OptionsAction::Voice));
        const records::TSettings chosen = S();
        screen_.Input(ButtonEvent(OptionsAction::Ok));
        // The whole record has to match what was chosen, whether OK leaves or asks about a missing
        // design.
        EXPECT_EQ(std::memcmp(&chosen, &S(), sizeof chosen), 0) << "OK changes no choice";
        if (c.leaves) {
            EXPECT_EQ(navigation_.aimed, std::vector<ScreenId>{ScreenId::MainMenu});
            EXPECT_EQ(panels_.moves, kPanelLeaves);
            EXPECT_TRUE(questions_.asked.empty());
        } else {
            EXPECT_TRUE(navigation_.aimed.empty());
            EXPECT_TRUE(panels_.moves.empty());
            EXPECT_EQ(questions_.asked, std::vector<NoticeKind>{NoticeKind::DesignMissing});
            // The answer brings back the options' buttons.
            screen_.NoticeClosed(NoticeKind::DesignMissing, false);
            EXPECT_EQ(navigation_.state, ScreenId::Options);
            EXPECT_GE(navigation_.buttonSetUps, 1);
        }
    }
}

// Escape keeps the toggled music and swaps in the first present design only where the chosen one
// is missing, for example board 5 missing becomes board 2 while tile set 9 stays.
TEST_F(OptionsScreenTest, EscapeKeepsTheChangesAndReplacesOnlyMissingDesigns) {
    struct Case {
        const char* name;
        bool boardPresent;
        bool tilesPresent;
        int wantBoard;
        int wantTiles;
    };
    // The first present designs are board 2 and tile set 3.
    const Case cases[] = {
        {"both present", true, true, 5, 9},
        {"board missing", false, true, 2, 9},
        {"tiles missing", true, false, 5, 3},
        {"both missing", false, false, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings_ = shell::GameSettings{};
        settings_.SetBoardDesign(5);
        settings_.SetTileSet(9);
        presence_ = AllPresent();
        presence_.FirstBoard = 2;
        presence_.FirstTiles = 3;
        presence_.Board[5] = c.boardPresent;
        presence_.Tiles[9] = c.tilesPresent;
        navigation_ = FakeNavigation{};
        questions_ = FakeQuestions{};
        Enter();
        const std::uint8_t music = S().MusicOn;
        screen_.Input(ButtonEvent(OptionsAction::Music));
        screen_.Input(KeyEvent(ScreenEventKind::Escape));
        EXPECT_EQ(S().MusicOn, music ? 0 : 1) << "the change is kept";
        EXPECT_EQ(S().BoardDesign, c.wantBoard);
        EXPECT_EQ(S().TileSetNo, c.wantTiles);
        EXPECT_EQ(navigation_.aimed, std::vector<ScreenId>{ScreenId::MainMenu});
        EXPECT_EQ(panels_.moves, kPanelLeaves);
        EXPECT_TRUE(questions_.asked.empty()) << "Escape never asks";
    }
}

// The board arrows also set the tile set: from board 3, next gives board 4 with tile set 4, and
// board 9 gives tile set 14. Without GoldInstalled board 9 and tile set 14 are the last; with it,
// board 10 and tile set 15. Nothing steps below 1.
TEST_F(OptionsScreenTest, TheDesignArrowsStepWithinTheInstalledDesigns) {
    struct Case {
        const char* name;
        bool gold;
        int board;
        int tiles;
        OptionsAction action;
        int wantBoard;
        int wantTiles;
    };
    const Case cases[] = {
        {"next board brings its tile set", false, 3, 11, OptionsAction::NextBoard, 4, 4},
        {"previous board", false, 3, 11, OptionsAction::PreviousBoard, 2, 2},
        {"no board before the first", false, 1, 6, OptionsAction::PreviousBoard, 1, 1},
        {"board 9 brings tile set 14", false, 8, 2, OptionsAction::NextBoard, 9, 14},
        {"no board 10 without the extra designs", false, 9, 2, OptionsAction::NextBoard, 9, 14},
        {"board 10 brings tile set 15", true, 9, 2, OptionsAction::NextBoard, 10, 15},
        {"next tile set keeps the board", false, 3, 11, OptionsAction::NextTiles, 3, 12},
        {"previous tile set", false, 3, 11, OptionsAction::PreviousTiles, 3, 10},
        {"no tile set before the first", false, 3, 1, OptionsAction::PreviousTiles, 3, 1},
        {"no tile set 15 without the extra designs", false, 3, 14, OptionsAction::NextTiles, 3, 14},
        {"tile set 15 with them", true, 3, 14, OptionsAction::NextTiles, 3, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        presence_ = AllPresent();
        presence_.GoldInstalled = c.gold;
        settings_.SetBoardDesign(c.board);
        settings_.SetTileSet(c.tiles);
        Enter();
        // Cleared after Enter, because entering itself shows both designs.
        effects_.shown.clear();
        screen_.Input(ButtonEvent(c.action));
        EXPECT_EQ(S().BoardDesign, c.wantBoard);
        EXPECT_EQ(S().TileSetNo, c.wantTiles);
        const bool board =
            c.action == OptionsAction::NextBoard || c.action == OptionsAction::PreviousBoard;
        const std::vector<int> wantShown = board
                                               ? std::vector<int>{shell::kDesignBoard, shell::kDesignTiles}
                                               : std::vector<int>{shell::kDesignTiles};
        // A board arrow shows the board and then the tiles, while a tile arrow shows only the
        // tiles.
        EXPECT_EQ(effects_.shown, wantShown);
    }
}

// A changed board reloads both designs, a changed tile set reloads the tiles, the field picture
// reloads the board, and sound choices reload nothing; OptionsLeft is called once with the game
// flag, which also picks PauseMenu or MainMenu as the next screen.
TEST_F(OptionsScreenTest, TheChangedDesignsAreLoadedOnceThePanelHasLeft) {
    struct Case {
        const char* name;
        OptionsAction action;  // changes one thing, or nothing (Ok)
        std::vector<int> loaded;
        bool gameInProgress;
        ScreenId next;
    };
    const Case cases[] = {
        {"nothing changed", OptionsAction::Ok, {}, false, ScreenId::MainMenu},
        {"nothing changed behind a game", OptionsAction::Ok, {}, true, ScreenId::PauseMenu},
        {"board changed", OptionsAction::NextBoard, {shell::kDesignBoth}, false, ScreenId::MainMenu},
        {"tiles changed", OptionsAction::NextTiles, {shell::kDesignTiles}, true, ScreenId::PauseMenu},
        {"field picture changed", OptionsAction::FieldPicture, {shell::kDesignBoard}, false,
         ScreenId::MainMenu},
        {"a sound choice loads nothing", OptionsAction::Sound, {}, false, ScreenId::MainMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings_ = shell::GameSettings{};
        // Board 3 and tile set 3 leave room for the next arrows to step.
        settings_.SetBoardDesign(3);
        settings_.SetTileSet(3);
        effects_ = FakeOptionsEffects{settings_.Record()};
        navigation_ = FakeNavigation{};
        session_.GameInProgress = c.gameInProgress;
        Enter();
        screen_.Input(ButtonEvent(c.action));
        screen_.PanelLeft(PanelId::Options);
        EXPECT_EQ(effects_.loaded, c.loaded);
        EXPECT_EQ(effects_.left, std::vector<bool>{c.gameInProgress});
        EXPECT_EQ(navigation_.shown, std::vector<ScreenId>{c.next});
    }
}

// Each click on the English box switches the program's language, English then Dutch again, and the
// panel does not move.
TEST_F(OptionsScreenTest, TheLanguageBoxSwitchesTheLanguageBothWays) {
    Enter();
    screen_.Input(ButtonEvent(OptionsAction::English));
    EXPECT_EQ(program_.language, records::Language::English);
    screen_.Input(ButtonEvent(OptionsAction::English));
    EXPECT_EQ(program_.language, records::Language::Dutch);
    EXPECT_EQ(program_.languageSwitches, 2);
    EXPECT_TRUE(panels_.moves.empty()) << "the panel stays";
}

}  // namespace
}  // namespace k3::screens
