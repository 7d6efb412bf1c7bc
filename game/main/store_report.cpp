/*
 * Turns the write statuses of the record files into a StoreOutcome and builds the lines that tell
 * the player what was lost. OutcomeOf is called after the files are written. NotStoredText and
 * BossKeyText only read its flags, and BossKeyText appends NotStoredText's lines under the
 * boss-key message.
 */
#include "game/main/store_report.h"

namespace k3::program {

StoreOutcome OutcomeOf(records::RecordStatus savedGames, records::RecordStatus highscores,
                       bool settingsStored) {
    StoreOutcome outcome;
    outcome.SettingsStored = settingsStored;
    // Only WriteFailed counts as lost; every other status counts as stored.
    outcome.GamesStored = savedGames != records::RecordStatus::WriteFailed;
    outcome.ResultsStored = highscores != records::RecordStatus::WriteFailed;
    return outcome;
}

std::string NotStoredText(const shell::GameTexts& words, const StoreOutcome& outcome,
                          const std::string& recordDir) {
    if (outcome.AllStored()) return {};
    // Settings is named only when games and results were both stored, because AllStored already
    // returned earlier.
    const std::string& what = !outcome.GamesStored && !outcome.ResultsStored ? words.NothingStored
                              : !outcome.GamesStored                         ? words.GameNotStored
                              : !outcome.ResultsStored                       ? words.ResultsNotStored
                                                       : words.SettingsNotStored;
    return what + "\n" + shell::FillIn(words.WhyNotStoredPattern, {recordDir});
}

std::string BossKeyText(const shell::GameTexts& words, bool byKey, bool putAside,
                        const StoreOutcome& outcome, const std::string& recordDir) {
    std::string text;
    if (byKey && putAside) {
        text = words.BossKeyLong;
        // With only K3.hsc failing, the long message keeps its resume promise and gains the
        // ResultsNotStored lines.
        if (outcome.GamesStored) text += "\n" + words.ResumePromise;
    } else {
        text = words.BossKeyShort;
    }
    if (!outcome.AllStored()) text += "\n" + NotStoredText(words, outcome, recordDir);
    return text;
}

}  // namespace k3::program
