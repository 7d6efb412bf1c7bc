/*
 * Settles the language of a run from the K3_LANGUAGE environment variable, then from the
 * "Language" value in the shared registry store, then falls back to Dutch, and writes a new choice
 * back to that store. Both sources pass through LanguageFromCode, so they accept the same trimmed,
 * case-blind codes.
 */
#include "records/language.h"

#include <cstdlib>
#include <string>

namespace k3::records {
namespace {

// ChosenLanguage reads and StoreLanguage writes under this one root; changing it for only one of
// them would read a different key than the one written.
constexpr RootKey kLanguageRoot = RootKey::LocalMachine;

// Folds only ASCII upper case in `text`; `lowerCase` is compared as is, so it must already be
// lower case.
bool SameLetters(std::string_view text, std::string_view lowerCase) {
    if (text.size() != lowerCase.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerCase[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<Language> LanguageFromCode(std::string_view code) {
    const auto first = code.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    // find_last_not_of cannot be npos here, since `first` found a non-blank; " EN\n" becomes "EN".
    code = code.substr(first, code.find_last_not_of(" \t\r\n") - first + 1);
    if (SameLetters(code, "nl")) return Language::Dutch;
    if (SameLetters(code, "en")) return Language::English;
    return std::nullopt;
}

const char* LanguageCode(Language language) {
    return language == Language::English ? "en" : "nl";
}

std::optional<Language> LanguageFromEnvironment() {
    const char* forced = std::getenv(std::string(kLanguageVariable).c_str());
    if (forced == nullptr) return std::nullopt;
    return LanguageFromCode(forced);
}

Language ChosenLanguage(const Registry& registry) {
    if (const auto forced = LanguageFromEnvironment()) return *forced;
    // A missing value reads as "", which LanguageFromCode rejects, so the result falls back to
    // Dutch.
    const std::string stored = registry.ReadString(kLanguageRoot, kRegistryBasePath,
                                                   kRegistrySubKey, kLanguageValueName, "");
    return LanguageFromCode(stored).value_or(Language::Dutch);
}

Language ChosenLanguage() {
    return ChosenLanguage(Registry());
}

bool StoreLanguage(const Registry& registry, Language language) {
    return registry.WriteString(kLanguageRoot, kRegistryBasePath, kRegistrySubKey,
                                kLanguageValueName, LanguageCode(language));
}

}  // namespace k3::records
