/*
 * Tests reading language codes and choosing the game language from the K3_LANGUAGE environment
 * variable and from a registry kept in a temporary folder. Dutch is the default, a stored "en"
 * gives English, and a known code in the environment wins over the store.
 */
#include "records/language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "shared/testing/temp_folder.h"

namespace k3::records {

using k3::test_support::TempFolder;
namespace {

// Surrounding whitespace is trimmed and case ignored, but only the bare two letters count, so
// "eng", "e" and "n l" give nothing. LanguageCode must give text that reads back as the same
// language.
TEST(LanguageCodeTest, ReadsTheTwoCodesInAnyCaseAndNothingElse) {
    const struct {
        const char* text;
        std::optional<Language> language;
    } cases[] = {
        {"nl", Language::Dutch},   {"NL", Language::Dutch}, {" en\n", Language::English},
        {"En", Language::English}, {"", std::nullopt},      {"   ", std::nullopt},
        {"eng", std::nullopt},     {"de", std::nullopt},    {"e", std::nullopt},
        {"n l", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageFromCode(c.text), c.language) << c.text;
    for (Language language : {Language::Dutch, Language::English})
        EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
}

class ChosenLanguageTest : public ::testing::Test {
  protected:
    // The variable is cleared before and after every test, so one test's override cannot change
    // another's result.
    void SetUp() override { unsetenv("K3_LANGUAGE"); }
    void TearDown() override { unsetenv("K3_LANGUAGE"); }
    TempFolder dir;
    // The registry is a file inside this test's temporary folder, so no stored values carry over
    // between tests.
    Registry registry{dir.path() / "registry"};
};

TEST_F(ChosenLanguageTest, DutchUntilEnglishIsStoredAndTheStoreKeepsOtherValues) {
    EXPECT_EQ(ChosenLanguage(registry), Language::Dutch);
    // A value written before storing the language checks that StoreLanguage changes only the
    // "Language" value of the same key.
    ASSERT_TRUE(registry.WriteString(RootKey::LocalMachine, kRegistryBasePath, kRegistrySubKey,
                                     "windowmode", "1"));
    ASSERT_TRUE(StoreLanguage(registry, Language::English));
    EXPECT_EQ(ChosenLanguage(registry), Language::English);
    EXPECT_EQ(registry.ReadString(RootKey::LocalMachine, kRegistryBasePath, kRegistrySubKey,
                                  "windowmode", ""),
              "1");
    EXPECT_EQ(registry.ReadString(RootKey::LocalMachine, kRegistryBasePath, kRegistrySubKey,
                                  "Language", ""),
              "en");
}

TEST_F(ChosenLanguageTest, TheEnvironmentOverridesTheStoreOnlyWithAKnownCode) {
    ASSERT_TRUE(StoreLanguage(registry, Language::English));
    setenv("K3_LANGUAGE", "nl", 1);
    EXPECT_EQ(ChosenLanguage(registry), Language::Dutch);
    setenv("K3_LANGUAGE", "fr", 1);
    // "fr" is not a known code, so the stored English applies.
    EXPECT_EQ(ChosenLanguage(registry), Language::English);
    ASSERT_TRUE(StoreLanguage(registry, Language::Dutch));
    // Case is ignored, so "EN" overrides the stored Dutch.
    setenv("K3_LANGUAGE", "EN", 1);
    EXPECT_EQ(ChosenLanguage(registry), Language::English);
}

TEST_F(ChosenLanguageTest, AnUnknownStoredValueMeansDutch) {
    ASSERT_TRUE(registry.WriteString(RootKey::LocalMachine, kRegistryBasePath, kRegistrySubKey,
                                     "Language", "klingon"));
    EXPECT_EQ(ChosenLanguage(registry), Language::Dutch);
}

}  // namespace
}  // namespace k3::records
