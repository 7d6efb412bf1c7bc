// The pictures with words in the player's language, over the generated data: with
// K3_LANGUAGE=en the main menu shows the buttons of the English sheet DATA/en/Menu.dat,
// with K3_LANGUAGE=nl those of DATA/Menu.dat, and a data folder without DATA/en/ shows
// the Dutch buttons in English too. The language box of the options screen switches all
// of it while the game runs and keeps the choice in the registry store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/main/tests/harness.h"
#include "game/main/tests/menu_driver.h"
#include "platform/image_files.h"
#include "records/language.h"
#include "shared/layout/buttons.h"
#include "shared/layout/option_sheet.h"

namespace k3::program::testing {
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
    EXPECT_TRUE(button.action.Is(layout::buttons::MainMenuAction::NewGame));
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

// Share of a screen area's pixels that equal a sheet area of the same size.
double AreaMatch(const platform::Surface& frame, geometry::Point onScreen,
                 const std::string& sheetFile, const geometry::Rect& inSheet) {
    platform::Surface sheet;
    EXPECT_TRUE(platform::LoadBmp(kGeneratedData + "/" + sheetFile, sheet)) << sheetFile;
    int same = 0;
    for (int y = 0; y < inSheet.h; ++y)
        for (int x = 0; x < inSheet.w; ++x)
            same += frame.GetPixel(onScreen.x + x, onScreen.y + y) ==
                    sheet.GetPixel(inSheet.x + x, inSheet.y + y);
    return static_cast<double>(same) / (inSheet.w * inSheet.h);
}

// The options panel on the last frame: its label "STEENANIMATIE" / "STONE ANIMATION" (no
// pointer over it) as drawn in the given sheet.
double StoneAnimationLabelMatch(Harness& h, const std::string& sheetFile) {
    for (const auto& b : layout::buttons::Options)
        if (b.action == layout::buttons::OptionsAction::StoneAnimation)
            return AreaMatch(h.null().LastFrame(), b.rect.TopLeft(), sheetFile, b.normal);
    ADD_FAILURE() << "no stone-animation label";
    return 0;
}

bool EnglishBoxTicked(Harness& h) {
    return AreaMatch(h.null().LastFrame(), layout::option::CheckBoxesOnScreen[8], "Option.dat",
                     layout::option::CheckBoxTicked) == 1.0;
}

records::Language StoredLanguage(const Harness& h) {
    return records::ChosenLanguage(records::Registry(h.RegistryPath()));
}

// Main menu -> options -> the language box -> OK -> main menu.
void SwitchThroughTheOptions(Harness& h) {
    ASSERT_TRUE(UntilButtons(h, ScreenId::MainMenu));
    ClickButton(h, layout::buttons::MainMenu, layout::buttons::MainMenuAction::Options);
    ASSERT_TRUE(UntilButtons(h, ScreenId::Options));
    ClickButton(h, layout::buttons::Options, layout::buttons::OptionsAction::English);
    h.Ticks(2);
}

void LeaveTheOptions(Harness& h) {
    ClickButton(h, layout::buttons::Options, layout::buttons::OptionsAction::Ok);
    ASSERT_TRUE(UntilButtons(h, ScreenId::MainMenu));
    h.Ticks(2);
}

TEST(PictureLanguage, TheLanguageBoxSwitchesTextsPicturesAndTheStoredChoice) {
    unsetenv("K3_LANGUAGE");
    Harness h;
    UseGeneratedData(h, true);
    ASSERT_TRUE(h.Start());
    h.Ticks(150);
    ASSERT_EQ(h.program().CurrentLanguage(), records::Language::Dutch);
    EXPECT_GT(NewGameButtonMatch(h.null().LastFrame(), "Menu.dat"), 0.97);

    // Dutch -> English: the options panel itself is shown again in English at once.
    SwitchThroughTheOptions(h);
    EXPECT_EQ(StoredLanguage(h), records::Language::English);
    EXPECT_EQ(h.program().CurrentLanguage(), records::Language::English);
    EXPECT_EQ(h.program().Parts().Facts.Locale.Words, &shell::EnglishGameTexts());
    EXPECT_EQ(h.program().Parts().View.HelpBook.Language(), records::Language::English);
    EXPECT_GT(StoneAnimationLabelMatch(h, "en/Option.dat"), 0.97);
    EXPECT_LT(StoneAnimationLabelMatch(h, "Option.dat"), 0.9);
    EXPECT_TRUE(EnglishBoxTicked(h));
    LeaveTheOptions(h);
    EXPECT_GT(NewGameButtonMatch(h.null().LastFrame(), "en/Menu.dat"), 0.97);
    EXPECT_LT(NewGameButtonMatch(h.null().LastFrame(), "Menu.dat"), 0.9);

    // And back to Dutch.
    SwitchThroughTheOptions(h);
    EXPECT_EQ(StoredLanguage(h), records::Language::Dutch);
    EXPECT_EQ(h.program().Parts().Facts.Locale.Words, &shell::DutchGameTexts());
    EXPECT_EQ(h.program().Parts().View.HelpBook.Language(), records::Language::Dutch);
    EXPECT_GT(StoneAnimationLabelMatch(h, "Option.dat"), 0.97);
    EXPECT_FALSE(EnglishBoxTicked(h));
    LeaveTheOptions(h);
    EXPECT_GT(NewGameButtonMatch(h.null().LastFrame(), "Menu.dat"), 0.97);
    EXPECT_TRUE(h.LogLines("box").empty());
}

TEST(PictureLanguage, TheLanguageBoxPressedByKeyKeepsTheFocusOnIt) {
    unsetenv("K3_LANGUAGE");
    Harness h;
    UseGeneratedData(h, true);
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(UntilButtons(h, ScreenId::MainMenu));
    ClickButton(h, layout::buttons::MainMenu, layout::buttons::MainMenuAction::Options);
    ASSERT_TRUE(UntilButtons(h, ScreenId::Options));
    shell::TScreenButtons& buttons = h.program().Parts().View.Buttons;
    buttons.FocusAction(layout::buttons::OptionsAction::English);
    Key(h, platform::Key::kReturn);  // shows the focus
    ASSERT_TRUE(buttons.FocusShown());
    Key(h, platform::Key::kReturn);  // presses it
    h.Ticks(3);
    EXPECT_EQ(h.program().CurrentLanguage(), records::Language::English);
    EXPECT_TRUE(buttons.FocusShown());
    ASSERT_GE(buttons.Focus(), 0);
    EXPECT_TRUE(buttons.Button(buttons.Focus()).Action.Is(layout::buttons::OptionsAction::English));
}

TEST(PictureLanguage, ALanguageForcedByTheEnvironmentIsSwitchedForThisRunOnly) {
    setenv("K3_LANGUAGE", "nl", 1);
    Harness h;
    UseGeneratedData(h, true);
    const bool started = h.Start();
    ASSERT_TRUE(started);
    SwitchThroughTheOptions(h);
    unsetenv("K3_LANGUAGE");
    EXPECT_EQ(h.program().CurrentLanguage(), records::Language::English);
    EXPECT_GT(StoneAnimationLabelMatch(h, "en/Option.dat"), 0.97);
    EXPECT_EQ(StoredLanguage(h), records::Language::Dutch) << "the stored choice is left alone";
}

TEST(PictureLanguage, ADamagedEnglishFolderKeepsTheDutchPicturesWithoutAnError) {
    unsetenv("K3_LANGUAGE");
    Harness h;
    UseGeneratedData(h, false);
    // DATA/en/ holds damaged sheets and board pictures.
    const fs::path data = fs::path(h.ProgramDir()) / "DATA";
    fs::create_directories(data / "en" / "BOARD");
    for (const char* name : {"Menu.dat", "Option.dat", "BOARD/B1.DAT"}) {
        std::ofstream(data / "en" / name) << "BM damaged";
    }
    ASSERT_TRUE(h.Start());
    // The Dutch menu sheet is damaged too once it was read: the one shown stays.
    fs::remove(data / "Menu.dat");
    std::ofstream(data / "Menu.dat") << "BM damaged";
    SwitchThroughTheOptions(h);
    EXPECT_EQ(h.program().Ending(), EndReason::Running);
    EXPECT_EQ(h.program().CurrentLanguage(), records::Language::English);
    EXPECT_EQ(StoredLanguage(h), records::Language::English);
    EXPECT_GT(StoneAnimationLabelMatch(h, "Option.dat"), 0.97);
    LeaveTheOptions(h);
    EXPECT_GT(NewGameButtonMatch(h.null().LastFrame(), "Menu.dat"), 0.97);
    EXPECT_TRUE(h.LogLines("box").empty());
}

}  // namespace
}  // namespace k3::program::testing
