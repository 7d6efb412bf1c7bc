// Start-up: the launcher's words, window mode, designs, settings and the main menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/main/tests/harness.h"
#include "game/main/tests/synthetic_data.h"
#include "records/settings.h"

namespace k3::program::testing {
namespace {

namespace fs = std::filesystem;

// Returns true as soon as one line holds the text anywhere within it; an empty list gives false.
bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

TEST(StartUp, RefusesToRunWithoutTheLaunchersMarkerWordInThePlayersLanguage) {
    // Each refused list breaks the marker in one way: no words at all, lower case, a longer word,
    // or the marker after another word. The lists accepted elsewhere have exactly DAVLO as the
    // first word.
    const std::vector<std::vector<std::string>> refused = {
        {}, {"davlo", "/opt/k3"}, {"DAVLO2"}, {"/opt/k3", "DAVLO"}};
    struct LanguageCase {
        const char* language;  // K3_LANGUAGE
        const char* box;
    };
    const LanguageCase languages[] = {
        {"en", "box ok \"Korvane 3\" \"Use 'k3' to start the game.\" -> ok"},
        {"nl", "box ok \"Korvane 3\" \"Gebruik 'k3' om het spel te starten.\" -> ok"},
    };
    for (const LanguageCase& language : languages) {
        // The language is set before each harness so that the refusal box comes in that language;
        // the last argument overwrites the value left by the previous language.
        setenv("K3_LANGUAGE", language.language, 1);
        for (const std::vector<std::string>& words : refused) {
            SCOPED_TRACE(language.language);
            HarnessOptions options;
            options.Words = words;
            options.WordsGiven = true;
            Harness h(options);
            EXPECT_FALSE(h.Start());
            EXPECT_EQ(h.program().Ending(), EndReason::Refused);
            const std::vector<std::string> boxes = h.LogLines("box");
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0], language.box);
            EXPECT_TRUE(h.LogLines("display open").empty()) << "no screen of the game follows";
        }
    }
    // Removed so that later tests run without a language set.
    unsetenv("K3_LANGUAGE");
}

// A desktop and whether window mode is expected on it.
struct WindowCase {
    platform::DesktopInfo desktop;
    bool granted;
};

TEST(StartUp, WindowModeNeedsAHighEnoughDesktopWithEnoughColours) {
    // The cases mark the limits. 800x600 and 1280x699 are refused even at 32 bits, 8 bits are
    // refused at 1280x1024 while 15 bits are accepted, and 1024x768 at 16 bits is the smallest
    // desktop granted here.
    const WindowCase cases[] = {
        {{1024, 768, 16}, true},  {{800, 600, 16}, false},  {{1280, 699, 32}, false},
        {{1280, 1024, 8}, false}, {{1280, 1024, 15}, true},
    };
    for (const WindowCase& c : cases) {
        HarnessOptions options;
        options.Null.desktop = c.desktop;
        options.Words = {"DAVLO", "/opt/k3", "window"};
        options.WordsGiven = true;
        Harness h(options);
        ASSERT_TRUE(h.Start());
        EXPECT_EQ(h.program().Parts().Facts.WindowMode, c.granted) << c.desktop.height;
        // Window or full screen, the title bar and task bar name the suite as its menu
        // entries and the launcher do.
        EXPECT_EQ(h.null().display().Title(), "Korvane 3");
        const std::vector<std::string> boxes = h.LogLines("box");
        // Granted, an 800x600 window opens without a box. Refused, one Dutch box explains and an
        // 800x600 full screen opens instead, and the start still succeeds.
        if (c.granted) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_TRUE(Contains(h.LogLines("display open"), "800 600 window"));
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0],
                      "box ok \"KORVANE 3\" \"De venstermodus is pas mogelijk bij een resolutie "
                      "van meer als 800x600 - en 16-bit kleuren!\\nKORVANE wordt daarom in een "
                      "full screen modus gestart.\" -> ok");
            EXPECT_TRUE(Contains(h.LogLines("display open"), "800 600 fullscreen"));
        }
    }
}

TEST(StartUp, WithoutAnyBoardDesignTheGameSaysItsPicturesAreDamaged) {
    HarnessOptions options;
    // Each test here that deletes or damages files under ProgramDir sets PrivateData.
    options.PrivateData = true;
    Harness h(options);
    // With the whole board folder gone, Start fails with Damaged and shows a single reinstall box.
    fs::remove_all(h.ProgramDir() + "/DATA/BOARD");
    EXPECT_FALSE(h.Start());
    EXPECT_EQ(h.program().Ending(), EndReason::Damaged);
    EXPECT_EQ(h.LogLines("box"), std::vector<std::string>{
                                     "box ok \"KORVANE 3\" \"De grafische bestanden zijn "
                                     "beschadigd. Installeert u KORVANE 3 opnieuw a.u.b.\" -> ok"});
}

// Reads the file byte for byte; a file that cannot be opened gives an empty string, on which the
// find checks below fail.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Menu.dat and Option.dat missing, cut short or foreign: the program cannot show a screen
// of its own, so it ends, with the same k3.log entry (naming the file) and the same
// message box as any other damaged picture, here a damaged board design.
TEST(StartUp, ADamagedSheetIsLoggedAndToldLikeAnyDamagedPicture) {
    enum class Damage { Missing, Truncated, Foreign };
    struct Case {
        const char* Name;
        const char* File;
        Damage How;
        EndReason Ending;
        // The main menu does not show it: it is read right after the first picture.
        bool AfterFirstPicture;
    };
    // Damage to Menu.dat or the logo already makes Start fail. The others are met after the first
    // picture, so Start succeeds and the ending comes with the first tick. Damaged sheets end with
    // SheetsMissing, damaged designs and the logo with Exception.
    const std::vector<Case> cases = {
        {"Menu.dat missing", "DATA/Menu.dat", Damage::Missing, EndReason::SheetsMissing, false},
        {"Menu.dat truncated", "DATA/Menu.dat", Damage::Truncated, EndReason::SheetsMissing,
         false},
        {"logo truncated", "DATA/LOGO/L1.DAT", Damage::Truncated, EndReason::Exception, false},
        {"Option.dat missing", "DATA/Option.dat", Damage::Missing, EndReason::SheetsMissing, true},
        {"Option.dat foreign", "DATA/Option.dat", Damage::Foreign, EndReason::SheetsMissing, true},
        {"board design truncated", "DATA/BOARD/B1.DAT", Damage::Truncated, EndReason::Exception,
         true},
        {"tile set truncated", "DATA/TILE/S1.DAT", Damage::Truncated, EndReason::Exception, true},
    };
    std::vector<std::string> boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HarnessOptions options;
        options.PrivateData = true;
        Harness h(options);
        const std::string path = h.ProgramDir() + "/" + c.File;
        // The file must exist first, or every case would test a missing file whatever its Damage
        // says.
        ASSERT_TRUE(fs::exists(path));
        if (c.How == Damage::Missing) {
            fs::remove(path);
        } else if (c.How == Damage::Truncated) {
            // Keeps the first half, so a 1000-byte file becomes 500 bytes.
            fs::resize_file(path, fs::file_size(path) / 2);
        } else {
            std::ofstream(path, std::ios::binary | std::ios::trunc) << "not a picture at all";
        }
        if (c.AfterFirstPicture) {
            ASSERT_TRUE(h.Start());
            EXPECT_EQ(h.program().Ending(), EndReason::Running);
            h.Ticks(1);
        } else {
            EXPECT_FALSE(h.Start());
        }
        EXPECT_EQ(h.program().Ending(), c.Ending);
        const std::vector<std::string> shown = h.LogLines("box");
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find("An error occured."), std::string::npos) << shown[0];
        // The same message each time, naming this run's log.
        std::string box = shown[0];
        const std::string log = h.ProgramDir() + "/k3.log";
        const size_t at = box.find(log);
        ASSERT_NE(at, std::string::npos) << box;
        boxes.push_back(box.replace(at, log.size(), "k3.log"));
        const std::string written = ReadWhole(log);
        // The log numbers the error and names the damaged file by its bare name, as filename()
        // takes it from the case's relative path.
        EXPECT_NE(written.find("Error #1 "), std::string::npos) << written;
        EXPECT_NE(written.find(fs::path(c.File).filename().string()), std::string::npos)
            << written;
        // Ending this way stores no settings.
        EXPECT_FALSE(fs::exists(h.SaveDir() + "K3.cfg")) << "no close sequence";
    }
    // Comparing each box with the last shows that all seven cases gave the same text once the log
    // path was normalised.
    for (const std::string& box : boxes) EXPECT_EQ(box, boxes.back());
}

// Encodes the settings and writes them as K3.cfg. SaveDir is joined without a separator, so it
// carries its own trailing one, unlike ProgramDir.
void WriteSettingsFile(const std::string& dir, const records::TSettings& settings) {
    const std::vector<uint8_t> bytes = records::EncodeSettings(settings);
    std::ofstream out(dir + "K3.cfg", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Music through the sequencer whose track file is missing: the sound leaves the music
// silent and queues the error; the program hands it to its last-resort handler, which
// logs it, tells the player and ends, as with any other file that cannot be used.
TEST(StartUp, ATrackTheSequencerCannotStartReachesTheErrorHandler) {
    HarnessOptions options;
    options.PrivateData = true;
    Harness h(options);
    records::TSettings settings;
    settings.MusicOn = 1;
    // Music on and not through the mixer sends track 4 to the sequencer; its file game04.mid is
    // removed next.
    settings.MidiThroughMixer = 0;
    settings.Track = 4;
    WriteSettingsFile(h.SaveDir(), settings);
    fs::remove(h.ProgramDir() + "/DATA/SOUND/game04.mid");
    ASSERT_TRUE(h.Start());
    h.program().RequestNewGame(rules::CONTINUE, rules::EENVOUDIG, rules::NORMAL);
    // The condition never holds, so all 200 ticks run, giving the queued sound error time to reach
    // the handler.
    h.TicksUntil([] { return false; }, 200);
    EXPECT_EQ(h.program().Ending(), EndReason::Exception);
    const std::vector<std::string> shown = h.LogLines("box");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("An error occured."), std::string::npos) << shown[0];
    const std::string log = ReadWhole(h.ProgramDir() + "/k3.log");
    EXPECT_NE(log.find("Sound mp"), std::string::npos) << log;
    EXPECT_NE(log.find("game04.mid"), std::string::npos) << log;
}

TEST(Settings, DefaultsWithoutAFile) {
    Harness h;
    ASSERT_TRUE(h.Start());
    const records::TSettings& s = h.program().Settings();
    const records::TSettings defaults;
    // Settings are compared through their encodings, byte for byte, so every stored field counts.
    EXPECT_EQ(records::EncodeSettings(s), records::EncodeSettings(defaults));
    EXPECT_EQ(h.program().Rules().State().Variant, 1);
}

TEST(Settings, StoredValuesAreTakenAndOutOfRangeOnesReplaced) {
    HarnessOptions options;
    // With all designs installed, design 7 and tile set 12 are kept rather than replaced.
    options.Data.AllDesigns = true;
    Harness h(options);
    records::TSettings stored;
    // Two rules apply. Some fields are pulled to the nearest end of their range: Track 0 becomes 1
    // and MusicVariation 12 becomes 11. Others fall back to their default: MusicVolume -5 gives
    // 400, not 0.
    stored.Track = 0;            // read as 1
    stored.MusicVariation = 12;  // read as 11
    stored.SelectedVariant = 3;  // taken
    stored.SelectedDifficulty = 2;
    stored.SelectedPlayMode = 2;
    stored.BoardDesign = 7;
    stored.TileSetNo = 12;
    stored.EffectVolume = 120;
    stored.FlightShadow = 1;
    stored.HighscoreVariant = 9;  // outside 1..4: the default
    stored.MusicVolume = -5;      // outside 0..400: the default
    stored.PointerShadow = 7;     // outside 0..2: the default
    WriteSettingsFile(h.SaveDir(), stored);
    ASSERT_TRUE(h.Start());
    const records::TSettings& s = h.program().Settings();
    EXPECT_EQ(s.Track, 1);
    EXPECT_EQ(s.MusicVariation, 11);
    EXPECT_EQ(s.BoardDesign, 7);
    EXPECT_EQ(s.TileSetNo, 12);
    EXPECT_EQ(s.EffectVolume, 120);
    EXPECT_EQ(s.FlightShadow, 1);
    EXPECT_EQ(s.HighscoreVariant, 1);
    EXPECT_EQ(s.MusicVolume, 400);
    EXPECT_EQ(s.PointerShadow, 2);
    const rules::TGameState& game = h.program().Rules().State();
    // The selected variant, difficulty and play mode reach the rules' game state.
    EXPECT_EQ(game.Variant, 3);
    EXPECT_EQ(game.Difficulty, 2);
    EXPECT_EQ(game.PlayMode, 2);
}

TEST(Settings, ADesignThatIsNotInstalledGivesWayToTheFirstInstalledOne) {
    Harness h;  // only board design 1 and tile set 1 are installed
    records::TSettings stored;
    stored.BoardDesign = 4;
    stored.TileSetNo = 12;
    WriteSettingsFile(h.SaveDir(), stored);
    ASSERT_TRUE(h.Start());
    // Both fall back to 1, the first installed one, and GoldInstalled stays false.
    EXPECT_EQ(h.program().Settings().BoardDesign, 1);
    EXPECT_EQ(h.program().Settings().TileSetNo, 1);
    EXPECT_FALSE(h.program().Parts().Facts.Presence.GoldInstalled);
}

TEST(Settings, AForeignFileGivesTheDefaults) {
    Harness h;
    // Content that does not decode as settings leaves every field at its default.
    std::ofstream(h.SaveDir() + "K3.cfg", std::ios::binary) << "K3X01 not a settings file";
    ASSERT_TRUE(h.Start());
    EXPECT_EQ(records::EncodeSettings(h.program().Settings()),
              records::EncodeSettings(records::TSettings{}));
}

TEST(StartUp, MainMenuSlidesFromAboveIntoPlaceIn26Ticks) {
    Harness h;
    ASSERT_TRUE(h.Start());
    EXPECT_EQ(h.program().ScreenState(), ScreenId::MainMenu);
    EXPECT_TRUE(h.program().PlayHalted());
    std::vector<int> path;
    // MenuShown is checked before each tick, so it is false before all 26 ticks and turns true
    // only with the last. path[i] is the panel's position after tick i + 1.
    for (int tick = 0; tick < 26; ++tick) {
        EXPECT_FALSE(h.program().Parts().Facts.MenuShown);
        h.Ticks(1);
        path.push_back(h.program().Parts().Screens.Stage.Panel(shell::PanelId::MainMenu).Position);
    }
    // Between the first and the nineteenth tick the panel rises 360 rows, 20 per tick on average,
    // then only 34 rows in the last 7 ticks, so it slows as it arrives.
    EXPECT_EQ(path.front(), -394);
    EXPECT_EQ(path[18], -34);
    EXPECT_EQ(path.back(), 0);
    // Once in place the panel itself is no longer Active, while the menu's buttons are.
    EXPECT_FALSE(h.program().Parts().Screens.Stage.Panel(shell::PanelId::MainMenu).Active);
    EXPECT_TRUE(h.program().Parts().Facts.MenuShown);
    EXPECT_TRUE(h.program().Parts().View.Buttons.Active());
    // The looping menu sound came with the pictures, the arrival cue at the 26th tick.
    EXPECT_EQ(h.Cues(), (std::vector<int>{16, 17}));
    // The screen shows the title screen: the lit top bar and the menu panel at (132, 0).
    const platform::Surface& frame = h.null().LastFrame();
    EXPECT_EQ(frame.GetPixel(3, 3), kTopBarColour);
    EXPECT_EQ(frame.GetPixel(140, 100), kPanelColour);
    EXPECT_EQ(frame.GetPixel(140, 440), platform::kBlack);
}

TEST(StartUp, WithoutSlidingTheMenuIsThereAtOnceAndSilent) {
    Harness h;
    records::TSettings stored;
    stored.SlidePanels = 0;
    WriteSettingsFile(h.SaveDir(), stored);
    ASSERT_TRUE(h.Start());
    // With SlidePanels at 0, one tick puts the panel at 0 and marks the menu shown. Only cue 16
    // plays, since the arrival cue 17 comes with the slide.
    h.Ticks(1);
    EXPECT_EQ(h.program().Parts().Screens.Stage.Panel(shell::PanelId::MainMenu).Position, 0);
    EXPECT_TRUE(h.program().Parts().Facts.MenuShown);
    EXPECT_EQ(h.Cues(), std::vector<int>{16});
}

TEST(StartUp, ADarkTitleBarFailsTheDisplayCheck) {
    HarnessOptions options;
    options.Data.DarkTopBar = true;
    Harness h(options);
    ASSERT_TRUE(h.Start());
    h.Ticks(5);
    // A dark top bar ends the program within 5 ticks with DisplayCheck and one Dutch box about the
    // display, and no settings are stored.
    EXPECT_EQ(h.program().Ending(), EndReason::DisplayCheck);
    const std::vector<std::string> boxes = h.LogLines("box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Het programma heeft problemen met de beeldopbouw."),
              std::string::npos);
    EXPECT_FALSE(fs::exists(h.SaveDir() + "K3.cfg"));
}

}  // namespace
}  // namespace k3::program::testing
