// The pictures with words in the player's language, over the generated data: with
// K3_LANGUAGE=en the main menu shows the buttons of the English sheet DATA/en/Menu.dat,
// with K3_LANGUAGE=nl those of DATA/Menu.dat, and a data folder without DATA/en/ shows
// the Dutch buttons in English too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/main/tests/harness.h"
#include "platform/image_files.h"
#include "shared/layout/buttons.h"

namespace k3::shell::testing {
namespace {

namespace fs = std::filesystem;
const std::string kGeneratedData = K3_GENERATED_DATA_DIR;

// DATA/ of the harness's folder: the generated files instead of the synthetic ones, with
// or without the English forms.
void UseGeneratedData(const Harness& h, bool withEnglishForms) {
    const fs::path data = fs::path(h.ProgramDir()) / "DATA";
    for (const fs::directory_entry& entry : fs::directory_iterator(data))
        if (entry.path().filename() != "SAVE") fs::remove_all(entry.path());
    for (const fs::directory_entry& entry : fs::directory_iterator(kGeneratedData)) {
        const std::string name = entry.path().filename().string();
        if (name == "SAVE" || (name == "en" && !withEnglishForms)) continue;
        fs::create_symlink(entry.path(), data / name);
    }
}

// The main menu screen as the game shows it in the language, with or without DATA/en/.
platform::Surface MainMenuFrame(const std::string& language, bool withEnglishForms) {
    setenv("K3_LANGUAGE", language.c_str(), 1);
    Harness h;
    UseGeneratedData(h, withEnglishForms);
    const bool started = h.Start();
    unsetenv("K3_LANGUAGE");
    EXPECT_TRUE(started);
    h.Ticks(150);
    return h.null().LastFrame();
}

// Share of the new-game button's pixels on the screen that are those of the button's
// picture in the given sheet.
double NewGameButtonMatch(const platform::Surface& frame, const std::string& sheetFile) {
    platform::Surface sheet;
    EXPECT_TRUE(platform::LoadBmp(kGeneratedData + "/" + sheetFile, sheet)) << sheetFile;
    const auto& button = layout::buttons::MainMenu[0];
    EXPECT_EQ(button.action, 3);
    int same = 0;
    for (int y = 0; y < button.rect.h; ++y)
        for (int x = 0; x < button.rect.w; ++x)
            same += frame.GetPixel(button.rect.x + x, button.rect.y + y) ==
                    sheet.GetPixel(button.normal.x + x, button.normal.y + y);
    return static_cast<double>(same) / (button.rect.w * button.rect.h);
}

struct LanguageCase {
    const char* language;
    bool withEnglishForms;
    const char* shownSheet;
    const char* otherSheet;
};

TEST(PictureLanguage, TheMainMenuShowsTheButtonsOfTheChosenLanguagesSheet) {
    const LanguageCase cases[] = {
        {"en", true, "en/Menu.dat", "Menu.dat"},
        {"nl", true, "Menu.dat", "en/Menu.dat"},
        {"en", false, "Menu.dat", "en/Menu.dat"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.withEnglishForms ? "" : " without DATA/en"));
        const platform::Surface frame = MainMenuFrame(c.language, c.withEnglishForms);
        EXPECT_GT(NewGameButtonMatch(frame, c.shownSheet), 0.97);
        EXPECT_LT(NewGameButtonMatch(frame, c.otherSheet), 0.9);
    }
}

}  // namespace
}  // namespace k3::shell::testing
