// The player's language at start-up: English takes the spoken remarks from the sound
// folder's "en" subfolder where they are there, and shows the help pages, the credits
// and the game's own boxes in English; Dutch, the default, uses the sound folder itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/rules/test_state.h"
#include "game/main/tests/harness.h"

namespace k3::program::testing {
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

// The game-over box of a game that ran out of credits, drawn in the chosen language: its
// lines as the box received them and the pixels of the box on the last frame.
struct DrawnBox {
    shell::BoxLines Lines;
    std::vector<platform::Colour> Pixels;
};

DrawnBox GameOverBoxIn(const char* language) {
    setenv("K3_LANGUAGE", language, 1);
    Harness h;
    DrawnBox drawn;
    h.program().SetNoticeObserver(
        [&drawn](shell::NoticeKind, const shell::BoxLines& lines) { drawn.Lines = lines; });
    EXPECT_TRUE(h.Start());
    unsetenv("K3_LANGUAGE");
    h.Ticks(30);
    h.program().RequestNewGame(rules::CONTINUE, rules::EENVOUDIG, rules::NORMAL);
    h.TicksUntil(
        [&h] { return !h.program().PlayHalted() && h.program().Rules().AnimationsIdle(); });
    // The last credit goes on a wrong click far from the starting joker.
    k3::rules::RulesTestState::Of(h.program().Rules()).Credits = 0;
    h.MouseDown(72 + 5, 127 + 55 * 7 + 5);
    h.MouseUp(72 + 5, 127 + 55 * 7 + 5);
    h.TicksUntil([&h] {
        const shell::TNoticeBox& box = h.program().Parts().Screens.Questions.Box();
        return box.Active && !box.Closing && box.X == shell::kNoticeRestX && box.Ticks > 0;
    });
    h.Ticks(1);
    const platform::Surface& frame = h.null().LastFrame();
    for (int y = shell::kNoticeY; y < shell::kNoticeY + shell::kNoticeHeight; ++y)
        for (int x = shell::kNoticeRestX; x < shell::kNoticeRestX + shell::kNoticeWidth; ++x)
            drawn.Pixels.push_back(frame.GetPixel(x, y));
    return drawn;
}

TEST(Language, TheGamesOwnBoxIsDrawnInTheChosenLanguage) {
    const DrawnBox dutch = GameOverBoxIn("nl");
    const DrawnBox english = GameOverBoxIn("en");
    EXPECT_EQ(dutch.Lines, shell::DutchGameTexts().EndBoxes->NoCredits);
    EXPECT_EQ(english.Lines,
              (shell::BoxLines{{"GAME OVER", 30}, {"YOU HAVE NO", 80}, {"CREDITS LEFT", 105}}));
    ASSERT_EQ(dutch.Pixels.size(), english.Pixels.size());
    ASSERT_FALSE(dutch.Pixels.empty());
    // The same box with other words: the first line is shared, the others differ.
    EXPECT_NE(dutch.Pixels, english.Pixels);
}

// The bonus line of the level-end box: English groups thousands with ",", Dutch with the
// separator chosen from the system's ("." on a system that names none).
TEST(Language, TheLevelBonusIsGroupedTheLanguagesWay) {
    struct Case {
        const char* language;
        const char* prefix;
        char separator;
        const char* suffix;
    };
    for (const Case& c : {Case{"nl", "BONUS: 1", '.', " PUNTEN"},
                          Case{"en", "BONUS: 1", ',', " POINTS"}}) {
        SCOPED_TRACE(c.language);
        // A system that names no separator of its own.
        const char* oldLocale = std::getenv("LC_ALL");
        const std::string keptLocale = oldLocale ? oldLocale : "";
        setenv("LC_ALL", "C", 1);
        setenv("K3_LANGUAGE", c.language, 1);
        Harness h;
        shell::BoxLines lines;
        h.program().SetNoticeObserver([&lines](shell::NoticeKind, const shell::BoxLines& l) { lines = l; });
        ASSERT_TRUE(h.Start());
        unsetenv("K3_LANGUAGE");
        if (oldLocale) {
            setenv("LC_ALL", keptLocale.c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
        h.Ticks(30);
        h.program().RequestNewGame(rules::CONSTRUCT, rules::EENVOUDIG, rules::NORMAL);
        h.TicksUntil(
            [&h] { return !h.program().PlayHalted() && h.program().Rules().AnimationsIdle(); });
        // The last marked field beside the starting joker, with 133 seconds left: a bonus
        // of ten points a second, above a thousand.
        k3::rules::RulesTestState::Of(h.program().Rules()).MarkedFieldsLeft = 1;
        k3::rules::RulesTestState::Of(h.program().Rules()).TimeLeft = 133;
        h.MouseDown(72 + 55 * 6 + 10, 127 + 55 * 2 + 10);
        h.MouseUp(72 + 55 * 6 + 10, 127 + 55 * 2 + 10);
        h.TicksUntil([&h] { return h.program().Rules().Phase() == rules::GamePhase::LevelEnd; });
        ASSERT_EQ(lines.size(), 2u);
        const std::string bonus = lines[1].Text;
        SCOPED_TRACE(bonus);
        ASSERT_EQ(bonus.size(), std::string(c.prefix).size() + 4 + std::string(c.suffix).size());
        EXPECT_EQ(bonus.rfind(c.prefix, 0), 0u);
        EXPECT_EQ(bonus[std::string(c.prefix).size()], c.separator);
        EXPECT_EQ(bonus.substr(bonus.size() - std::string(c.suffix).size()), c.suffix);
    }
}

TEST(Language, TheSystemMessageBoxSpeaksTheChosenLanguage) {
    struct Case {
        const char* language;
        const char* message;
    };
    for (const Case& c : {Case{"nl", "Bosskey geactiveerd!"}, Case{"en", "Boss key activated!"}}) {
        setenv("K3_LANGUAGE", c.language, 1);
        Harness h;
        ASSERT_TRUE(h.Start());
        unsetenv("K3_LANGUAGE");
        h.Ticks(30);
        h.KeyDown(platform::FunctionKey(2));
        h.Ticks(1);
        EXPECT_EQ(h.LogLines("box"),
                  std::vector<std::string>{std::string("box ok \"KORVANE 3\" \"") + c.message +
                                           "\" -> ok"});
    }
}

}  // namespace
}  // namespace k3::program::testing
