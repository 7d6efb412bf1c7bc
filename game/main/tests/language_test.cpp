// The player's language at start-up: English takes the spoken remarks from the sound
// folder's "en" subfolder where they are there, and shows the help pages in English;
// Dutch, the default, uses the sound folder itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/main/tests/harness.h"

namespace k3::shell::testing {
namespace {

namespace fs = std::filesystem;

bool Loaded(const std::vector<std::string>& loads, const std::string& pathEnd) {
    for (const std::string& line : loads)
        if (line.find(pathEnd + "\"") != std::string::npos) return true;
    return false;
}

TEST(Language, EnglishVoiceLinesAndHelpPagesWhereChosen) {
    struct Case {
        const char* language;
        bool english;
    };
    for (const Case& c : {Case{"en", true}, Case{"nl", false}}) {
        SCOPED_TRACE(c.language);
        setenv("K3_LANGUAGE", c.language, 1);
        HarnessOptions options;
        options.PrivateData = true;
        Harness h(options);
        // Only one English remark is there: the others fall back to the Dutch files.
        const fs::path sound = fs::path(h.ProgramDir()) / "DATA" / "SOUND";
        fs::create_directories(sound / "en");
        fs::copy_file(sound / "sound17.wav", sound / "en" / "sound17.wav");
        ASSERT_TRUE(h.Start());
        unsetenv("K3_LANGUAGE");
        const std::vector<std::string> loads = h.LogLines("wave load");
        EXPECT_EQ(Loaded(loads, "/SOUND/en/sound17.wav"), c.english);
        EXPECT_EQ(Loaded(loads, "/SOUND/sound17.wav"), !c.english);
        EXPECT_TRUE(Loaded(loads, "/SOUND/sound14.wav"));
        EXPECT_TRUE(Loaded(loads, "/SOUND/sound01.wav"));
        EXPECT_EQ(h.program().Parts().View.HelpBook.Language() == records::Language::English,
                  c.english);
    }
}

}  // namespace
}  // namespace k3::shell::testing
