// The game's words in English.
#include "game/shell/command_line.h"
#include "game/shell/game_texts.h"

#include "shared/layout/data_files.h"

namespace k3::shell {
namespace {

// Builds the English table one field at a time. Any field that is not assigned here stays an empty
// string or an empty list.
GameTexts MakeEnglish() {
    GameTexts t;
    // Points at the static English end-box table, which lasts the whole run, so the pointer stays
    // valid.
    t.EndBoxes = &shell::EnglishEndBoxTexts();

    t.MusicVariationOn = "MUSIC VARIATION ON";
    t.MusicVariationOff = "MUSIC VARIATION OFF";
    // Each {} takes one value through FillIn. Example: track 3 gives TRACK 3.
    t.TrackPattern = "TRACK {}";
    // The value is the volume step 0..5, so step 4 gives SOUND VOLUME: 4.
    t.EffectVolumePattern = "SOUND VOLUME: {}";
    t.MusicVolumePattern = "MUSIC VOLUME: {}";
    t.PointerShadowOff = "POINTER SHADOW OFF";
    t.PointerShadowFixed = "POINTER SHADOW FIXED";
    t.PointerShadowTransparent = "POINTER SHADOW TRANSP.";
    t.ClockOn = "CLOCK ON";
    t.ClockOff = "CLOCK OFF";

    // Index 0 holds variant 1. Each string is one drawn line, so the groups have 5, 7, 7 and 6
    // lines, no more than the Dutch ones.
    t.VariantDescriptions = {{
        {"TO REACH THE NEXT LEVEL, ", "YOU MUST FILL ALL MARKED ", "FIELDS OF THE BOARD ",
         "WITH STONES. ", " "},
        {"TRY TO LAY AS MANY STONES ", "AS YOU CAN, AND TAKE CARE ", "THAT THE BOARD DOES ",
         "NOT GET TOO FULL.", "SO LAY MANY KORVANES, ", "AS THEY ARE REMOVED ", "FROM THE BOARD."},
        {"REMOVE ALL MARKED STONES ", "TO REACH THE NEXT LEVEL. ", " ", "COMPLETE KORVANES VANISH ",
         "FROM THE BOARD, AND WITH ", "THEM THE MARKED STONES ", "OF COURSE."},
        {"YOU HAVE A STOCK OF EXACTLY ", "72 STONES: 12 MOTIFS IN ", "6 COLOURS. TRY TO LAY ",
         "ALL OF THE STONES. ", "STONES GIVEN BACK ARE ", "OFFERED AGAIN LATER."},
    }};
    // Index 0 holds difficulty 1, the one without a time limit. The groups have 4, 3 and 5 lines.
    t.DifficultyDescriptions = {{
        {"YOU START WITH 40 CREDITS", "AND PLAY WITHOUT TIME LIMIT.", "YOUR LAYING SPEED HAS",
         "NO EFFECT ON YOUR SCORE."},
        {"YOU START WITH 30 CREDITS.", "LAYING STONES QUICKLY IS", "REWARDED WITH ROZOV POINTS."},
        {"YOU START WITH 20 CREDITS. ", "EVERY STONE MUST BE LAID ", "WITHIN 6 SECONDS, AS FAST ",
         "AS YOU CAN. THIS IS REWARDED ", "WITH ROZOV POINTS."},
    }};
    t.PlayModeDescriptions = {{
        {"A GAME IS OVER WHEN ALL", "CREDITS ARE USED UP. YOU CAN ", "SAVE THE GAME IN BETWEEN."},
        {"THE TOTAL PLAYING TIME IS", "LIMITED TO 45 MINUTES. YOU ", "CANNOT SAVE THE GAME."},
    }};

    t.FreeSlot = "- FREE -";
    t.DamagedSlot = "- DAMAGED -";
    // The variant names are the same words in both tables. CategoryTitle joins one of them with a
    // difficulty name.
    t.VariantNames = {"CONSTRUCT", "CONTINUE", "CLEAR", "CLASSIC"};
    t.TimeWord = "TIME";
    t.SavedWord = "SAVED";
    t.LevelWord = "LEVEL";
    t.ScoreWord = "SCORE";
    t.DifficultyNames = {"EASY", "MEDIUM", "HARD"};

    // The English name tables of the shared layout data fill the options lists, so the lists use
    // the same words as the logos drawn from those tables.
    CopyDesignNames(t, layout::files::BoardDesignNamesEnglish, layout::files::TileSetNamesEnglish);

    t.NamePrompt = "ENTER YOUR NAME";
    // The numbers are sheet y values. Lines sit 22 apart, with gaps of 34 and 32 between the three
    // paragraphs.
    t.WorldwideExplanation = {{
        {"KORVANE LETS YOU COMPARE YOUR", 690},
        {"HIGHSCORES WITH KORVANE PLAYERS", 712},
        {"ALL OVER THE WORLD.", 734},
        {"YOU CAN FIND OUT MORE BY CLICKING", 768},
        {"THE HIGHSCORES BUTTON OF THE", 790},
        {"KORVANE 3 LAUNCHER AFTER", 812},
        {"YOU HAVE LEFT THE GAME.", 834},
        {"AFTER YOUR FIRST UPLOAD YOU WILL", 866},
        {"SEE THE WORLD'S BEST SCORES HERE!", 888},
    }};

    // The value is the page given as n/13, so page 4 reads PAGE: 4/13.
    t.HelpPagePattern = "PAGE: {}";

    t.PublishedBy = "PUBLISHED BY";
    t.PublisherCountry = "THE NETHERLANDS";
    t.MadeWithSdl = "SDL2 AND SDL2_MIXER";

    // The numbers are line heights in the box. The three-line questions use 40, 65 and 90.
    t.LeaveGameQuestion = {{"DO YOU REALLY WANT", 40}, {"TO LEAVE THE", 65}, {"CURRENT GAME?", 90}};
    // The empty line at 90 gives this box three lines, the same as the leave question, and nothing
    // is drawn there.
    t.SaveQuestion = {{"DO YOU WANT TO", 40}, {"SAVE THIS GAME?", 65}, {"", 90}};
    t.SaveRefusedInLimit = {{"IN LIMIT MODE", 40}, {"SAVING IS", 65}, {"NOT ALLOWED.", 90}};
    t.GameLoaded = {{"THE GAME IS LOADED", 70}};
    t.OverwriteQuestion = {{"DO YOU WANT TO", 30}, {"OVERWRITE THIS", 55}, {"SAVED GAME?", 80}};
    t.Saving = {{"THIS GAME IS", 60}, {"BEING SAVED.", 85}};
    // The gap from 55 to 95 sets the notice apart from the two download lines.
    t.DesignMissing = {{"THIS GRAPHICS MOTIF", 35},
                       {"IS NOT INSTALLED YET!", 55},
                       {"DOWNLOAD FROM:", 95},
                       {"WWW.DAVLO.EXAMPLE", 115}};

    // This line takes a shared constant, while the Dutch table writes its refusal as a literal.
    t.LaunchRefusal = kLaunchRefusalText;
    // The system message texts use mixed case and \n line breaks, because system message boxes
    // show them and the game's upper-case fonts do not draw them.
    t.WindowModeRefused =
        "Window mode needs a screen resolution above 800x600 and 16-bit colours!\n"
        "KORVANE is therefore started in full screen mode.";
    t.DesignsDamaged = "The graphics files are damaged. Please install KORVANE 3 again.";
    t.DisplayCheckFailed =
        "The program has problems building up the screen.\nPlease read the information you "
        "find under the \"Troubleshooting\" icon in the KORVANE main group.";
    t.BossKeyLong = "The boss key has been activated!";
    t.ResumePromise = "At the next start of KORVANE 3 you continue right where you left off.";
    t.BossKeyShort = "Boss key activated!";
    t.NothingStored = "The game and the results of this session could not be saved!";
    t.GameNotStored = "The game of this session could not be saved!";
    t.ResultsNotStored = "The results of this session could not be saved!";
    t.SettingsNotStored = "The settings of this session could not be saved!";
    t.WhyNotStoredPattern = "The files in the folder {} could not be written.";
    t.DisplayDriverPattern =
        "You need DirectX 6.1 or higher!\n"
        "A new version of the graphics support can be found at {}.";
    // The two {} are filled in order: first the support address, then the log file's path, as
    // ExceptionMessageFor passes them.
    t.GeneralErrorPattern =
        "An error occurred.\nPlease report it to {}.\n"
        "Read the file {} for the exact error message.";
    return t;
}

}  // namespace

// Built on the first call and kept for the run, so the references handed out stay valid. C++ runs
// this first initialization only once, even when threads race for it.
const GameTexts& EnglishGameTexts() {
    static const GameTexts texts = MakeEnglish();
    return texts;
}

}  // namespace k3::shell
