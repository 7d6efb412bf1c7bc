#include "game/main/store_report.h"

namespace k3::shell {
namespace {

constexpr const char* kBossKeyLong = "De Bosskey is geactiveerd!";
constexpr const char* kResumePromise =
    "Bij de volgende start van KORVANE 3 begint u gelijk bij de afgebroken plaats.";
constexpr const char* kBossKeyShort = "Bosskey geactiveerd!";
constexpr const char* kNothingStored =
    "Het spel en de resultaten van deze sessie konden niet worden opgeslagen!";
constexpr const char* kGameNotStored = "Het spel van deze sessie kon niet worden opgeslagen!";
constexpr const char* kResultsNotStored =
    "De resultaten van deze sessie konden niet worden opgeslagen!";
constexpr const char* kWhyNotStored =
    "De bestanden in de map DATA/SAVE konden niet worden geschreven.";

}  // namespace

StoreOutcome OutcomeOf(records::RecordStatus savedGames, records::RecordStatus highscores) {
    StoreOutcome outcome;
    outcome.GamesStored = savedGames != records::RecordStatus::WriteFailed;
    outcome.ResultsStored = highscores != records::RecordStatus::WriteFailed;
    return outcome;
}

std::string NotStoredText(const StoreOutcome& outcome) {
    if (outcome.AllStored()) return {};
    const char* what = !outcome.GamesStored && !outcome.ResultsStored ? kNothingStored
                       : !outcome.GamesStored                         ? kGameNotStored
                                                                      : kResultsNotStored;
    return std::string(what) + "\n" + kWhyNotStored;
}

std::string BossKeyText(bool byKey, bool putAside, const StoreOutcome& outcome) {
    std::string text;
    if (byKey && putAside) {
        text = kBossKeyLong;
        if (outcome.GamesStored) text += std::string("\n") + kResumePromise;
    } else {
        text = kBossKeyShort;
    }
    if (!outcome.AllStored()) text += "\n" + NotStoredText(outcome);
    return text;
}

}  // namespace k3::shell
