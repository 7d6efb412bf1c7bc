// The language of everything the player reads and hears: Dutch, the default, or English.
//
// The choice is one value of the registry store shared by the game and the launcher:
// "Language" under the suite's key, holding "nl" or "en". The environment variable
// K3_LANGUAGE, when it holds one of those codes, overrides the stored choice for this run
// (tests and players who want a one-off switch use it). A missing, empty or unknown value
// means Dutch. Messages written for the system (k3.log, standard error) are never
// translated; the record files keep their formats in both languages.
#pragma once

#include <optional>
#include <string_view>

#include "records/registry.h"

namespace k3::records {

enum class Language { Dutch, English };

inline constexpr std::string_view kLanguageValueName = "Language";
inline constexpr std::string_view kLanguageVariable = "K3_LANGUAGE";

// "nl" or "en", in any letter case and with surrounding blanks; nothing for any other text.
std::optional<Language> LanguageFromCode(std::string_view code);
// "nl" or "en".
const char* LanguageCode(Language language);

// The language K3_LANGUAGE names, when it names one: it decides every run.
std::optional<Language> LanguageFromEnvironment();

// The language of this run: K3_LANGUAGE when it names one, else the stored choice, else
// Dutch.
Language ChosenLanguage(const Registry& registry);
Language ChosenLanguage();

// Stores the choice for later runs (the environment override is not touched); true when
// the store was written.
bool StoreLanguage(const Registry& registry, Language language);

}  // namespace k3::records
