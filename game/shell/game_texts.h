// The words the game writes for the player, one table per language: the texts drawn with
// the game's fonts (message boxes, the function-key indicator, the set-up descriptions,
// the save list, the highscore page, the help page number, the credits) and the texts of
// its system message boxes. Words baked into the picture sheets are not here; messages
// written for the system (k3.log, standard error) are never translated.
//
// Drawn texts use the fonts' character set: upper case letters, digits and a few signs.
// A "{}" in a pattern stands for a value filled in with shell::FillIn. Every language
// has the same entries, and no group has more lines than the Dutch one, because the
// boxes place their lines at fixed heights.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/shell/end_box_texts.h"
#include "records/language.h"

namespace k3::shell {

// One line of the explanation written instead of an empty worldwide table, with its
// sheet y.
struct TExplanationLine {
    std::string Text;
    int Y;
};

using DescriptionLines = std::vector<std::string>;

struct GameTexts {
    // The level-end and game-over boxes, composed by the rules.
    const EndBoxTexts* EndBoxes = nullptr;

    // The function-key indicator.
    std::string MusicVariationOn, MusicVariationOff;
    std::string TrackPattern;         // the track number
    std::string EffectVolumePattern;  // the volume step 0..5
    std::string MusicVolumePattern;   // the volume step 0..5
    std::string PointerShadowOff, PointerShadowFixed, PointerShadowTransparent;
    std::string ClockOn, ClockOff;

    // The set-up descriptions, by the game's codes: variant 1..4, difficulty 1..3, play
    // mode 1..2.
    std::array<DescriptionLines, 4> VariantDescriptions;
    std::array<DescriptionLines, 3> DifficultyDescriptions;
    std::array<DescriptionLines, 2> PlayModeDescriptions;

    // Rows of the save list and categories of the save list and the highscore page.
    std::string FreeSlot, DamagedSlot;
    std::array<std::string, 4> VariantNames;     // variant 1..4
    std::array<std::string, 3> DifficultyNames;  // difficulty 1..3 after the variant
    // The words before the numbers of the load list's statistics view: the playing time,
    // how often the game was saved, the level reached and the score (the time, level and
    // score are the words of the game screen's panel).
    std::string TimeWord, SavedWord, LevelWord, ScoreWord;

    // The names of the board designs 1..10 and tile sets 1..15 in the options lists: the
    // names written on the designs' logos (shared/layout), see CopyDesignNames.
    std::array<std::string, 10> BoardDesignNames;
    std::array<std::string, 15> TileSetNames;

    // The highscore page's heading while the name of a new entry is typed.
    std::string NamePrompt;
    // The highscore page without any worldwide entry.
    std::array<TExplanationLine, 9> WorldwideExplanation;

    // The help book's page number: "n/13".
    std::string HelpPagePattern;

    // The credits roll: the words among the names.
    std::string PublishedBy, PublisherCountry, MadeWithSdl;

    // The game's own message boxes.
    shell::BoxLines LeaveGameQuestion, SaveQuestion, SaveRefusedInLimit;
    shell::BoxLines GameLoaded, OverwriteQuestion, Saving, DesignMissing;

    // System message boxes.
    std::string LaunchRefusal;  // started without the launcher's marker word
    std::string WindowModeRefused, DesignsDamaged, DisplayCheckFailed;
    std::string BossKeyLong, ResumePromise, BossKeyShort;
    std::string NothingStored, GameNotStored, ResultsNotStored, SettingsNotStored;
    std::string WhyNotStoredPattern;   // the record folder of this run
    std::string DisplayDriverPattern;  // the graphics driver's address
    std::string GeneralErrorPattern;   // the support address, the log file's path
};

const GameTexts& DutchGameTexts();
const GameTexts& EnglishGameTexts();
const GameTexts& GameTextsFor(records::Language language);

// Fills the design and tile-set names from the tables the logos are drawn with.
void CopyDesignNames(GameTexts& texts, const std::array<const char*, 10>& boards,
                     const std::array<const char*, 15>& tileSets);

// The category's name as the lists write it: variant, difficulty and "LIMIT".
std::string CategoryTitle(const GameTexts& texts, int category);

}  // namespace k3::shell
