// An English player meets no Dutch name of a difficulty or a variant: not in the game's
// texts, not on the help pages, not in the words drawn into the pictures, not in the
// launcher's texts. The Dutch names are taken from the Dutch tables themselves (the
// words of the Dutch names that the English names do not share), so a renamed or added
// Dutch name is checked too.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "assets/launcher/tool_texts.h"
#include "assets/pictures/sheet_labels.h"
#include "game/shell/end_box_texts.h"
#include "game/shell/game_texts.h"
#include "game/shell/help_words.h"
#include "records/highscores.h"

namespace {

namespace shell = k3::shell;
namespace pictures = k3::assets::pictures;
using k3::records::Language;

// Splits on every character std::isalpha rejects and upper-cases each word, so the comparisons
// ignore case: "Very hard!" gives VERY and HARD.
std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// The names of the variants and difficulties as one language writes them.
std::vector<std::string> NamesIn(Language language) {
    // Collects the names from three places (game texts, record categories, picture labels), so a
    // Dutch name that appears only on a picture is still found.
    const shell::GameTexts& texts = shell::GameTextsFor(language);
    const pictures::SheetLabels& labels =
        language == Language::English ? pictures::EnglishLabels() : pictures::DutchLabels();
    std::vector<std::string> names(texts.VariantNames.begin(), texts.VariantNames.end());
    names.insert(names.end(), texts.DifficultyNames.begin(), texts.DifficultyNames.end());
    for (int category = 0; category < k3::records::kCategories; ++category)
        names.push_back(k3::records::CategoryName(category, language));
    for (const char* label : {labels.variantConstruct, labels.variantContinue, labels.variantClear,
                              labels.variantClassic, labels.limit, labels.easy, labels.medium,
                              labels.hard, labels.difficultyHeading, labels.variantHeading})
        names.push_back(label);
    return names;
}

// Keeps only the words of the Dutch names that no English name uses, so a word both languages
// share is never flagged in the English texts.
std::set<std::string> DutchOnlyNameWords() {
    std::set<std::string> english;
    for (const std::string& name : NamesIn(Language::English))
        for (const std::string& word : WordsOf(name)) english.insert(word);
    std::set<std::string> dutch;
    for (const std::string& name : NamesIn(Language::Dutch))
        for (const std::string& word : WordsOf(name))
            if (english.count(word) == 0) dutch.insert(word);
    return dutch;
}

void AddBox(std::vector<std::string>& out, const k3::shell::BoxLines& lines) {
    // Only the text of each box line is checked; the other fields of a line carry no words.
    for (const k3::shell::BoxLine& line : lines) out.push_back(line.Text);
}

// Patterns are included as written, so any words around their placeholders are checked too.
std::vector<std::string> GameTextsOf(const shell::GameTexts& t) {
    std::vector<std::string> out = {
        t.MusicVariationOn, t.MusicVariationOff, t.TrackPattern,  t.EffectVolumePattern,
        t.MusicVolumePattern, t.PointerShadowOff, t.PointerShadowFixed,
        t.PointerShadowTransparent, t.ClockOn, t.ClockOff, t.FreeSlot, t.DamagedSlot,
        t.TimeWord, t.SavedWord, t.LevelWord, t.ScoreWord, t.NamePrompt,
        t.HelpPagePattern, t.PublishedBy, t.PublisherCountry, t.MadeWithSdl,
        t.WindowModeRefused, t.DesignsDamaged, t.DisplayCheckFailed, t.BossKeyLong,
        t.ResumePromise, t.BossKeyShort, t.NothingStored, t.GameNotStored, t.ResultsNotStored,
        t.WhyNotStoredPattern, t.DisplayDriverPattern, t.GeneralErrorPattern};
    for (const auto* group : {&t.VariantDescriptions[0], &t.VariantDescriptions[1],
                              &t.VariantDescriptions[2], &t.VariantDescriptions[3],
                              &t.DifficultyDescriptions[0], &t.DifficultyDescriptions[1],
                              &t.DifficultyDescriptions[2], &t.PlayModeDescriptions[0],
                              &t.PlayModeDescriptions[1]})
        out.insert(out.end(), group->begin(), group->end());
    out.insert(out.end(), t.VariantNames.begin(), t.VariantNames.end());
    out.insert(out.end(), t.DifficultyNames.begin(), t.DifficultyNames.end());
    out.insert(out.end(), t.BoardDesignNames.begin(), t.BoardDesignNames.end());
    out.insert(out.end(), t.TileSetNames.begin(), t.TileSetNames.end());
    for (const shell::TExplanationLine& line : t.WorldwideExplanation) out.push_back(line.Text);
    for (const auto* box : {&t.LeaveGameQuestion, &t.SaveQuestion, &t.SaveRefusedInLimit,
                            &t.GameLoaded, &t.OverwriteQuestion, &t.Saving, &t.DesignMissing})
        AddBox(out, *box);
    // EndBoxes is dereferenced without a check, so the English texts must set it.
    const k3::shell::EndBoxTexts& end = *t.EndBoxes;
    for (const auto* box : {&end.LastLevel, &end.TimeUp, &end.AllStonesLaid, &end.NoCredits})
        AddBox(out, *box);
    out.push_back(end.LevelEnded.Text);
    out.push_back(end.Bonus.Text);
    for (int category = 0; category < k3::records::kCategories; ++category)
        out.push_back(shell::CategoryTitle(t, category));
    return out;
}

std::vector<std::string> HelpTextsOf(const std::vector<shell::HelpPageWords>& pages) {
    std::vector<std::string> out;
    for (const shell::HelpPageWords& page : pages)
        for (const shell::HelpBlock& block : page) out.insert(out.end(), block.begin(), block.end());
    return out;
}

std::vector<std::string> LabelsOf(const pictures::SheetLabels& l) {
    std::vector<std::string> out = {
        l.mainMenuTitle, l.pauseTitle, l.newGame, l.loadGame, l.options, l.highscores, l.help,
        l.credits, l.resumeGame, l.saveGame, l.leaveGame, l.playModeHeading, l.variantHeading,
        l.difficultyHeading, l.variantConstruct, l.variantContinue, l.variantClear,
        l.variantClassic, l.limit, l.easy, l.medium, l.hard, l.start, l.savedGamesTitle,
        l.localTable, l.worldTable, l.ok, l.yes, l.no, l.waitFirstLine, l.waitSecondLine,
        l.notInstalled, l.optionsTitle, l.boardHeading, l.stonesHeading, l.settingsHeading,
        l.menuAnimations, l.stoneAnimation, l.background, l.pointer, l.music, l.sound, l.speech,
        l.midiInMixer, l.english, l.panelCredits, l.panelRemaining, l.panelLevel, l.panelTime,
        l.panelRecord, l.panelScore};
    // designNames is a pointer and must be set in the labels passed in.
    out.insert(out.end(), l.designNames->begin(), l.designNames->end());
    return out;
}

// The launcher's English text file, line by line (its header names the file's language
// and is no text the player sees).
std::vector<std::string> ToolTextLines() {
    // The first line is the header and is skipped by the from > 0 test; a last line without a
    // newline is still taken, and a final newline adds no empty line.
    const std::string file = k3::assets::launcher_art::ToolTextFileEnglish();
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < file.size()) {
        size_t end = file.find('\n', from);
        if (end == std::string::npos) end = file.size();
        if (from > 0) lines.push_back(file.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

TEST(EnglishWords, TheDutchNamesAreKnown) {
    // The check below means something only when it knows the Dutch names.
    const std::set<std::string> dutch = DutchOnlyNameWords();
    // If the tables changed so that these words were shared or gone, the search below would pass
    // without testing anything; this test catches that.
    for (const char* word : {"EENVOUDIG", "MIDDEL", "MOEILIJK"}) EXPECT_EQ(dutch.count(word), 1u) << word;
}

TEST(EnglishWords, NoDutchNameOfADifficultyOrVariant) {
    const std::set<std::string> dutch = DutchOnlyNameWords();
    struct Source {
        const char* name;
        std::vector<std::string> texts;
    };
    const Source sources[] = {
        {"game texts", GameTextsOf(shell::EnglishGameTexts())},
        {"help pages", HelpTextsOf(shell::EnglishHelpWords())},
        {"picture labels", LabelsOf(pictures::EnglishLabels())},
        {"launcher texts", ToolTextLines()},
    };
    for (const Source& source : sources) {
        // An empty source would pass the check trivially, so each one must yield some text.
        ASSERT_FALSE(source.texts.empty()) << source.name;
        for (const std::string& text : source.texts)
            for (const std::string& word : WordsOf(text))
                EXPECT_EQ(dutch.count(word), 0u) << source.name << ": \"" << text << "\"";
    }
}

}  // namespace
