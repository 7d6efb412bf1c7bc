// The program on the null back end with the generated data: start-up, the frame
// pacing, missing pictures, pixel-exact hits on the real sheets and drawn frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "bonusgame/tests/temp_paths.h"
#include "bonusgame/app/bonus_program.h"
#include "platform/image_files.h"
#include "platform/null_platform.h"
#include "shared/testing/odd_files.h"

namespace bonus {
namespace {

namespace fs = std::filesystem;
namespace kp = k3::platform;

// What of a keyed picture does not show in a frame: the number of its opaque pixels
// (those not of the key colour) that the frame at (x, y) does not show unchanged, and
// how many opaque pixels it has. A picture drawn over everything misses none.
struct Coverage {
    int missing = 0;
    int opaque = 0;
};
Coverage PictureCoverage(const kp::Surface& frame, const kp::Surface& sheet, const Rect& part,
                         int x, int y, kp::Colour key) {
    Coverage c;
    for (int dy = 0; dy < part.h; ++dy) {
        for (int dx = 0; dx < part.w; ++dx) {
            const kp::Colour pixel = sheet.GetPixel(part.x + dx, part.y + dy);
            if (pixel == key) continue;
            ++c.opaque;
            if (frame.GetPixel(x + dx, y + dy) != pixel) ++c.missing;
        }
    }
    return c;
}

// The same for a text of the bitmap font written at (x, y) as DrawFontText writes it;
// a character without a glyph counts as missing.
Coverage FontTextCoverage(const kp::Surface& frame, const kp::Surface& font_sheet,
                          const BitmapFont& font, int x, int y, const std::string& text) {
    Coverage total;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        const Glyph* glyph = nullptr;
        for (const Glyph& g : font.glyphs) {
            if (g.code == static_cast<std::uint8_t>(text[i])) glyph = &g;
        }
        if (glyph == nullptr) {
            ++total.missing;
            continue;
        }
        const Rect cell{font.width * glyph->column, font.height * glyph->row, font.width,
                        font.height};
        const Coverage c =
            PictureCoverage(frame, font_sheet, cell, x + static_cast<int>(i) * font.width + 2, y,
                            kp::kBlack);
        total.missing += c.missing;
        total.opaque += c.opaque;
    }
    return total;
}

kp::Surface LoadSheet(const char* path) {
    kp::Surface sheet;
    std::string error;
    EXPECT_TRUE(kp::LoadBmp(path, sheet, &error)) << error;
    return sheet;
}

// Runs each test in a fresh copy of the generated program folder.
class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = fs::current_path();
        folder_ = testing::TempPath(
            "bonus_program_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::copy(BONUS_DATA_DIR, folder_, fs::copy_options::recursive);
        fs::remove(folder_ / "high.dat");
        fs::remove(folder_ / "log.txt");
        fs::current_path(folder_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }

    std::unique_ptr<kp::NullPlatform> MakePlatform(const std::string& script_text,
                                                   std::uint64_t frames) {
        kp::NullPlatformOptions options;
        options.max_frames = frames;
        const kp::ScriptParseResult parsed = kp::ParseInputScript(script_text);
        EXPECT_TRUE(parsed.ok) << parsed.error;
        options.script = parsed.script;
        return kp::CreateNullPlatform(options);
    }

    // Starts a game with the name "AB" through logo, name entry and menu.
    static constexpr const char* kToPlay =
        "1 key A\n2 key A\n3 key B\n4 key RETURN\n5 move 300 100\n6 down left\n7 up left\n";

    fs::path previous_;
    fs::path folder_;
};

TEST_F(ProgramTest, StartsInOrderAndPacesFramesAt26Ms) {
    auto platform = MakePlatform("", 1000 / kFrameIntervalMs);
    BonusProgram program(*platform, BonusOptions{});
    std::string error;
    ASSERT_TRUE(program.Start(&error)) << error;
    program.Run();

    const auto log = platform->LogLines();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "midi open \"data/shuhn.mid\" ok");
    EXPECT_EQ(log[1], "display open 640 480 fullscreen \"Korvane 3 Bonus Game\"");
    EXPECT_EQ(platform->LogLines("display open").size(), 1u);
    // The music starts right after the first picture has been shown (its
    // synthesiser is built meanwhile), once.
    std::vector<std::uint64_t> plays;
    for (const kp::LogEntry& entry : platform->Log()) {
        if (entry.text.rfind("midi play", 0) == 0) plays.push_back(entry.frame);
    }
    EXPECT_EQ(plays, std::vector<std::uint64_t>{1});
    EXPECT_TRUE(fs::exists("log.txt"));
    EXPECT_EQ(fs::file_size("log.txt"), 0u);
    EXPECT_EQ(program.game().state, GameState::LOGO);
    // 38 frames of 26 ms fit into the first second; the second timer ticked once
    // at 1000 ms only if a 39th pass ran, which the frame limit stops.
    EXPECT_EQ(platform->loop().FrameCount(), 38u);
    EXPECT_EQ(platform->loop().NowMs(), 38u * 26u);
    EXPECT_EQ(program.game().font.glyphs.size(), 47u);
}

TEST_F(ProgramTest, MissingPictureEndsStartWithAMessageNamingIt) {
    fs::remove(folder_ / "data" / "mhuhn2.bmp");
    auto platform = MakePlatform("", 5);
    BonusProgram program(*platform, BonusOptions{});
    std::string error;
    EXPECT_FALSE(program.Start(&error));
    EXPECT_NE(error.find("data/mhuhn2.bmp"), std::string::npos) << error;
}

// A FIFO would hold the start in open() for ever and /dev/zero fill the memory: a
// picture in such a place is a damaged picture, named in the message; log.txt, font.des
// and high.dat in such a place are left alone and the game starts.
TEST_F(ProgramTest, DataFilesThatAreNotRegularFilesNeverHoldTheStart) {
    for (auto kind : k3::test_support::AllOddFiles()) {
        SCOPED_TRACE(k3::test_support::OddFileName(kind));
        for (const char* file : {"log.txt", "font.des", "high.dat", "data/mhuhn2.bmp"}) {
            SCOPED_TRACE(file);
            fs::remove_all(folder_);
            fs::copy(BONUS_DATA_DIR, folder_, fs::copy_options::recursive);
            fs::current_path(folder_);
            k3::test_support::PlaceOddFile(folder_ / file, kind);
            auto platform = MakePlatform("", 3);
            BonusProgram program(*platform, BonusOptions{});
            std::string error;
            const bool picture = std::string(file) == "data/mhuhn2.bmp";
            EXPECT_EQ(program.Start(&error), !picture) << error;
            if (picture) {
                EXPECT_NE(error.find("data/mhuhn2.bmp"), std::string::npos) << error;
            } else {
                program.Run();
            }
        }
    }
}

TEST_F(ProgramTest, LogoFrameShowsThePictureOnBlack) {
    auto platform = MakePlatform("", 2);
    BonusProgram program(*platform, BonusOptions{});
    ASSERT_TRUE(program.Start(nullptr));
    program.Run();
    const kp::Surface& frame = platform->LastFrame();
    ASSERT_EQ(frame.width(), 640);
    EXPECT_EQ(frame.GetPixel(10, 10), kp::kBlack);
    EXPECT_EQ(frame.GetPixel(639, 479), kp::kBlack);
    // The logo's badge fills its middle.
    EXPECT_NE(frame.GetPixel(320, 240), kp::kBlack);
}

// The logo carries words: in English its English form from data/en/ is shown, and a
// folder without data/en/ shows the German logo rather than failing.
TEST_F(ProgramTest, TheLogoIsShownInTheChosenLanguageWhereItsEnglishFormIsThere) {
    auto logoFrame = [this](TextLanguage language) {
        auto platform = MakePlatform("", 2);
        BonusOptions options;
        options.language = language;
        BonusProgram program(*platform, options);
        std::string error;
        EXPECT_TRUE(program.Start(&error)) << error;
        program.Run();
        return platform->LastFrame();
    };
    auto same = [](const kp::Surface& a, const kp::Surface& b) {
        if (a.width() != b.width() || a.height() != b.height()) return false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
        return true;
    };
    const kp::Surface german = logoFrame(TextLanguage::kGerman);
    const kp::Surface english = logoFrame(TextLanguage::kEnglish);
    ASSERT_EQ(german.width(), 640);
    EXPECT_FALSE(same(german, english)) << "the English logo shows the German words";
    fs::remove_all(folder_ / "data" / kEnglishFolder);
    EXPECT_TRUE(same(german, logoFrame(TextLanguage::kEnglish)));
}

// The logo stands still: after its first frame nothing more is presented until a
// key brings the name entry, whose frame is presented on that tick and, being
// still too, not again.
TEST_F(ProgramTest, StillScreensAreNotPresentedAgain) {
    auto platform = MakePlatform("60 key A\n", 120);
    std::vector<std::uint64_t> presented_at;
    std::uint64_t seen = 0;
    BonusOptions options;
    options.after_frame = [&](std::uint64_t tick) {
        if (platform->PresentCount() != seen) presented_at.push_back(tick);
        seen = platform->PresentCount();
    };
    BonusProgram program(*platform, options);
    ASSERT_TRUE(program.Start(nullptr));
    program.Run();
    EXPECT_EQ(program.game().state, GameState::NAME_ENTRY);
    EXPECT_EQ(presented_at, (std::vector<std::uint64_t>{0, 60}));
    EXPECT_EQ(platform->PresentCount(), 2u);
}

// A resting menu sleeps through its frames (the loop's clock and frame count go on);
// the pointer resting on a button animates it, so every frame runs; a watched tick
// (a dump of the headless driver) is drawn even while the menu sleeps.
TEST_F(ProgramTest, ARestingMenuSleepsUntilThePointerRestsOnAButton) {
    auto platform =
        MakePlatform("2 key SPACE\n4 key RETURN\n5 move 20 450\n150 move 300 100\n", 250);
    std::set<std::uint64_t> drawn;
    BonusOptions options;
    options.after_frame = [&](std::uint64_t tick) { drawn.insert(tick); };
    options.next_watched_frame = [](std::uint64_t tick) -> std::uint64_t {
        return tick <= 77 ? 77 : UINT64_MAX;
    };
    BonusProgram program(*platform, options);
    ASSERT_TRUE(program.Start(nullptr));
    program.Run();
    EXPECT_EQ(program.game().state, GameState::MENU);
    EXPECT_EQ(platform->loop().FrameCount(), 250u);
    int resting = 0;
    for (std::uint64_t tick = 10; tick < 150; ++tick) resting += drawn.count(tick) ? 1 : 0;
    // Only the second timer (once a second = every 38 or 39 ticks) wakes it, and the
    // watched tick.
    EXPECT_LE(resting, 6);
    EXPECT_EQ(drawn.count(77), 1u);
    EXPECT_GT(platform->loop().SleptFrameCount(), 120u);
    for (std::uint64_t tick = 150; tick < 250; ++tick) EXPECT_EQ(drawn.count(tick), 1u) << tick;
    EXPECT_TRUE(program.game().buttons[kNewGameButton].animating);
}

TEST_F(ProgramTest, ScriptedPlayHitsOpaquePixelsAndMissesTransparentOnes) {
    auto platform = MakePlatform(kToPlay, 10);
    BonusProgram program(*platform, BonusOptions{});
    ASSERT_TRUE(program.Start(nullptr));
    program.Run();
    MiniGame& game = program.game();
    ASSERT_EQ(game.state, GameState::PLAYING);
    EXPECT_EQ(std::string(game.name.characters.data()), "AB");

    // A large hen's body centre is drawn; the top-left corner of its cell is not.
    for (Chicken& c : game.chickens) c.active = false;
    game.plane.active = false;
    game.parachutist.active = false;
    Chicken& hen = game.chickens[0];
    hen = Chicken{ChickenSize::kLarge, 0, 100, 100, 3, 0, 0, 0, true, false};
    Chicken& small = game.chickens[4];
    // The small hen's body centre (25, 35) lies under the corner (2, 2) of the large one.
    small = Chicken{ChickenSize::kSmall, 1, 102 - 25, 102 - 35, -1, 0, 11, 0, true, false};
    game.pointer = Point{102 - 25, 102 - 25};
    game.FireShot();
    EXPECT_FALSE(hen.falling);
    EXPECT_TRUE(small.falling) << "the shot passes the hen's transparent corner";
    game.pointer = Point{100 + 50 - 25, 100 + 70 - 25};
    game.FireShot();
    EXPECT_TRUE(hen.falling);
    EXPECT_EQ(game.score, 30);
    EXPECT_EQ(platform->LogLines("wave play 0").size(), 2u);
}

TEST_F(ProgramTest, ScoreLabelIsDrawnInRedAndTheTableLeavesTheFile) {
    auto platform = MakePlatform(std::string(kToPlay) + "20 key ESCAPE\n", 0);
    BonusProgram program(*platform, BonusOptions{});
    ASSERT_TRUE(program.Start(nullptr));
    platform->loop().SetFrameTimerEnabled(true);
    platform->loop().RunFrames(11);
    MiniGame& game = program.game();
    ASSERT_EQ(game.state, GameState::PLAYING);
    game.labels[0] = ScorePopup{300, 300, ScorePopup::kLife, true, "-30"};
    platform->loop().RunFrames(1);
    const kp::Surface& frame = platform->LastFrame();
    int red = 0;
    for (int y = 300; y < 320; ++y) {
        for (int x = 300; x < 360; ++x) {
            const kp::Rgb c = kp::ExpandRgb565(frame.GetPixel(x, y));
            if (c.r > 200 && c.g < 60 && c.b < 60) ++red;
        }
    }
    EXPECT_GT(red, 30);

    game.score = 120;
    platform->loop().RunFrames(10);  // the Escape of tick 20 ends the game
    EXPECT_EQ(game.state, GameState::MENU);
    std::ifstream file("high.dat", std::ios::binary);
    ASSERT_TRUE(file.good());
    HighscoreTable read;
    ASSERT_TRUE(ReadHighscores(file, read).complete());
    EXPECT_EQ(read.entries[0].score, 120);
    EXPECT_EQ(read.entries[0].NameText(), "AB");
}

TEST_F(ProgramTest, WideNamesEndBeforeTheScoreColumn) {
    auto platform = MakePlatform("", 0);
    BonusProgram program(*platform, BonusOptions{});
    ASSERT_TRUE(program.Start(nullptr));
    platform->loop().SetFrameTimerEnabled(true);
    MiniGame& game = program.game();
    game.state = GameState::HIGHSCORES;
    auto frame_with_name = [&](const std::string& name) {
        game.table.entries[0].name.fill('\0');
        name.copy(game.table.entries[0].name.data(), name.size());
        game.table.entries[0].score = 9999;
        game.colourPhase = 100;
        platform->loop().RunFrames(1);
        return platform->LastFrame();
    };
    const kp::Surface without = frame_with_name("");
    // The columns of the pixels the name changes in the first row.
    auto name_extent = [&](const kp::Surface& with) {
        std::pair<int, int> extent{640, -1};
        for (int y = 135; y < 165; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (with.GetPixel(x, y) == without.GetPixel(x, y)) continue;
                extent.first = std::min(extent.first, x);
                extent.second = std::max(extent.second, x);
            }
        }
        return extent;
    };
    for (const std::string name : {"WWWWWWWW", "MMMMMMMM", "W@W@W@W@"}) {
        const auto [left, right] = name_extent(frame_with_name(name));
        EXPECT_GE(left, 200) << name;
        EXPECT_LT(right, 380 - 4) << name << " runs into the score column";
        EXPECT_GT(right - left, 120) << name << " is still written in full";
    }
    // A name that fits keeps the normal glyphs: "WWW" is as wide as before.
    const auto [left, right] = name_extent(frame_with_name("WWW"));
    EXPECT_GT(right - left, 3 * 20) << "WWW";
}

// The status display stays whole when the plane, a chicken, score labels and the
// cross-hair are over it: every pixel of its digits and cartridges is on the screen,
// and each number stands on its plate with nothing else showing there.
TEST_F(ProgramTest, StatusStaysWholeUnderWhatFliesOverIt) {
    auto platform = MakePlatform(std::string(kToPlay) + "8 move 560 360\n", 0);
    BonusProgram program(*platform, BonusOptions{});
    ASSERT_TRUE(program.Start(nullptr));
    platform->loop().SetFrameTimerEnabled(true);
    platform->loop().RunFrames(10);
    MiniGame& game = program.game();
    ASSERT_EQ(game.state, GameState::PLAYING);
    ASSERT_EQ(game.scroll, 0);

    for (Chicken& c : game.chickens) c.active = false;
    game.parachutist.active = false;
    // The plane's body over the score, a large hen's body over the seconds.
    game.plane = Plane{470, 0, 0, 0, 0, true, false};
    game.chickens[0] = Chicken{ChickenSize::kLarge, 0, -20, -40, 0, 0, 0, 0, true, false};
    game.labels[0] = ScorePopup{566, 12, ScorePopup::kLife, true, "-30"};
    game.labels[1] = ScorePopup{24, 22, ScorePopup::kLife, true, "10"};
    game.score = 1234;
    platform->loop().RunFrames(1);
    ASSERT_EQ(game.state, GameState::PLAYING);
    const kp::Surface& frame = platform->LastFrame();

    const kp::Surface font_sheet = LoadSheet("data/font.bmp");
    const kp::Surface landscape = LoadSheet("data/side1.bmp");
    const kp::Surface plates = LoadSheet("data/status.bmp");
    struct Number {
        const char* what;
        Point at;
        std::string text;
        Rect plate;  // its part of status.bmp, drawn 4 left of and 3 above the number
    };
    for (const Number& n :
         {Number{"seconds", {20, 20}, std::to_string(game.secondsLeft), {0, 0, 52, 28}},
          Number{"score", {560, 10}, "1234", {0, 28, 80, 28}}}) {
        const Coverage c = FontTextCoverage(frame, font_sheet, game.font, n.at.x, n.at.y, n.text);
        EXPECT_GT(c.opaque, 40 * static_cast<int>(n.text.size())) << n.what;
        EXPECT_EQ(c.missing, 0) << n.what << " " << n.text << " is partly hidden";
        // Around the digits only the plate shows, nothing of what flies behind it:
        // the plate with the digits on it is exactly what the frame shows there.
        const Point corner{n.at.x - 4, n.at.y - 3};
        kp::Surface expected = frame;
        expected.CopyKeyed(plates, kp::Rect{n.plate.x, n.plate.y, n.plate.w, n.plate.h},
                           corner.x, corner.y, kp::kBlack);
        for (std::size_t i = 0; i < n.text.size(); ++i) {
            for (const Glyph& g : game.font.glyphs) {
                if (g.code != static_cast<std::uint8_t>(n.text[i])) continue;
                expected.CopyKeyed(font_sheet,
                                   kp::Rect{g.column * game.font.width, g.row * game.font.height,
                                            game.font.width, game.font.height},
                                   n.at.x + static_cast<int>(i) * game.font.width + 2, n.at.y,
                                   kp::kBlack);
            }
        }
        int differing = 0;
        for (int y = corner.y; y < corner.y + n.plate.h; ++y) {
            for (int x = corner.x; x < corner.x + n.plate.w; ++x) {
                differing += frame.GetPixel(x, y) != expected.GetPixel(x, y);
            }
        }
        EXPECT_EQ(differing, 0) << n.what << ": something shows on its plate";
        // The premise: what flies over the number is there, in the band of 8 pixels
        // below the plate most of the landscape is hidden.
        int covered = 0;
        for (int y = corner.y + n.plate.h; y < corner.y + n.plate.h + 8; ++y) {
            for (int x = corner.x; x < corner.x + n.plate.w; ++x) {
                covered += frame.GetPixel(x, y) != landscape.GetPixel(x, y);
            }
        }
        EXPECT_GT(covered, n.plate.w * 8 / 2) << n.what;
    }

    // The cross-hair rests on the cartridges; all eight stay whole.
    EXPECT_EQ(game.pointer.x, 560);
    EXPECT_EQ(game.pointer.y, 360);
    const kp::Surface ammo = LoadSheet("data/ammo.bmp");
    for (int i = 0; i < game.ammo; ++i) {
        const Coverage c = PictureCoverage(frame, ammo, Rect{0, 0, ammo.width(), ammo.height()},
                                           600 - 30 * i, 370, kp::kBlack);
        EXPECT_GT(c.opaque, 0);
        EXPECT_EQ(c.missing, 0) << "cartridge " << i + 1;
    }
}

// A fresh table (no high.dat) shows every rank and, for each empty place, a
// placeholder in the name column; below it the hint that Space leaves, in the
// language of the other texts.
TEST_F(ProgramTest, FreshTableShowsRanksPlaceholdersAndTheWayBack) {
    for (const TextLanguage language : {TextLanguage::kGerman, TextLanguage::kEnglish}) {
        SCOPED_TRACE(language == TextLanguage::kGerman ? "German" : "English");
        auto platform = MakePlatform("", 0);
        BonusOptions options;
        options.language = language;
        BonusProgram program(*platform, options);
        ASSERT_TRUE(program.Start(nullptr));
        platform->loop().SetFrameTimerEnabled(true);
        MiniGame& game = program.game();
        game.state = GameState::HIGHSCORES;
        platform->loop().RunFrames(1);
        const kp::Surface& frame = platform->LastFrame();
        const kp::Surface font_sheet = LoadSheet("data/font.bmp");

        for (int place = 0; place < kTablePlaces; ++place) {
            ASSERT_TRUE(game.table.entries[place].IsEmpty());
            const int y = 135 + 30 * place;
            const std::string rank = std::to_string(place + 1) + ".";
            const int rank_x = 200 - 8 - 2 - static_cast<int>(rank.size()) * game.font.width;
            const Coverage c = FontTextCoverage(frame, font_sheet, game.font, rank_x, y, rank);
            EXPECT_GT(c.opaque, 0);
            EXPECT_EQ(c.missing, 0) << "rank " << rank;
            // The placeholder is written in the row's colour in the name column.
            const kp::Colour row_colour =
                kp::Rgb565(0, 0, static_cast<std::uint8_t>((7 * place + game.colourPhase) % 256));
            int in_row_colour = 0;
            for (int py = y; py < y + 25; ++py) {
                for (int px = 200; px < 372; ++px) in_row_colour += frame.GetPixel(px, py) == row_colour;
            }
            EXPECT_GT(in_row_colour, 20) << "no placeholder in row " << place + 1;
        }

        const std::string hint = ScreenTextsFor(language).leaveTableHint;
        const int hint_x = (640 - static_cast<int>(hint.size()) * game.font.width) / 2;
        const Coverage c = FontTextCoverage(frame, font_sheet, game.font, hint_x, 436, hint);
        EXPECT_GT(c.opaque, 20 * static_cast<int>(hint.size()) / 2);
        EXPECT_EQ(c.missing, 0) << hint;
    }
}

TEST_F(ProgramTest, QuitButtonAndTwoKeysEndTheLoop) {
    auto platform = MakePlatform(
        "1 key A\n2 key RETURN\n3 move 300 190\n4 down left\n5 up left\n8 key SPACE\n9 key SPACE\n",
        100);
    BonusProgram program(*platform, BonusOptions{});
    ASSERT_TRUE(program.Start(nullptr));
    program.Run();
    EXPECT_EQ(program.game().state, GameState::QUIT);
    EXPECT_LT(platform->loop().FrameCount(), 12u);
}

// The shipped font writes every character of the screen texts of both languages, and
// of the numbers it writes (seconds, signed score, the table's ranks).
TEST(ShippedFontTest, HasAGlyphForEveryCharacterOfBothLanguages) {
    BitmapFont font;
    ASSERT_TRUE(LoadFontDescription(std::string(BONUS_DATA_DIR) + "/font.des", font).complete);
    for (const ScreenTexts* texts : {&kGermanScreenTexts, &kEnglishScreenTexts}) {
        for (const char* text : {texts->nameEntryPrompt.text, texts->developersHeading.text,
                                 texts->greetingsHeading.text, texts->unsavedNotice,
                                 texts->leaveTableHint, "-0123456789."}) {
            for (const char* c = text; *c != '\0'; ++c) {
                if (*c == ' ') continue;
                bool found = false;
                for (const Glyph& glyph : font.glyphs) found |= glyph.code == std::uint8_t(*c);
                EXPECT_TRUE(found) << "no glyph for '" << *c << "' of " << text;
            }
        }
    }
}

// An installed shooter without a folder for its records plays on and stores nothing,
// neither in the current folder nor anywhere else; the lost result is told.
TEST_F(ProgramTest, WithoutARecordFolderNothingIsStored) {
    auto platform = MakePlatform(std::string(kToPlay) + "20 key ESCAPE\n", 0);
    std::ostringstream messages;
    BonusOptions options;
    options.records_stored = false;
    BonusProgram program(*platform, options);
    program.game().messages = &messages;
    ASSERT_TRUE(program.Start(nullptr));
    platform->loop().SetFrameTimerEnabled(true);
    platform->loop().RunFrames(11);
    ASSERT_EQ(program.game().state, GameState::PLAYING);
    program.game().score = 120;
    platform->loop().RunFrames(10);
    EXPECT_EQ(program.game().state, GameState::MENU);
    EXPECT_TRUE(program.game().highscoresUnsaved);
    EXPECT_NE(messages.str().find("not stored"), std::string::npos) << messages.str();
    EXPECT_FALSE(fs::exists(folder_ / "high.dat"));
    EXPECT_FALSE(fs::exists(folder_ / "log.txt"));
}

}  // namespace
}  // namespace bonus
