#include "game/shell/credits_roll.h"

#include <gtest/gtest.h>

#include "shared/layout/menu_sheet.h"

namespace k3::shell {
namespace {

constexpr platform::Colour kInk = 0xFFE0;

// Surfaces with a menu sheet whose glyphs are solid blocks, so any drawn text is ink.
class CreditsRollTest : public ::testing::Test {
  protected:
    void SetUp() override {
        s_.menuSheet.Resize(layout::menu::Width, layout::menu::Height);
        s_.menuSheet.Fill(kInk);
        s_.sceneLayer.Resize(800, 600);
        s_.screen.Resize(800, 600);
        roll_.Build();
    }
    // Scrolls until line `line` has moved `pixels` up; returns the frames taken.
    int FramesToMove(int frameRate, int pixels) {
        const int start = roll_.Lines()[0].Y;
        int frames = 0;
        while (start - roll_.Lines()[0].Y < pixels) {
            roll_.Scroll(frameRate);
            ++frames;
        }
        return frames;
    }

    TSurfaces s_;
    TTextDrawer text_{s_};
    TCreditsRoll roll_{s_, text_};
};

TEST_F(CreditsRollTest, StartPositionsAndSections) {
    const auto& lines = roll_.Lines();
    EXPECT_EQ(lines[0].Y, 543);
    EXPECT_EQ(lines[9].Y, 543 + 23 * 9);
    EXPECT_EQ(lines[10].Y, 543 + 23 * 10);
    EXPECT_EQ(lines[98].Y, 543 + 23 * 98);
    EXPECT_EQ(lines[0].Text, "KORVANE 3");
    EXPECT_EQ(lines[0].Spacing, 8);
    struct Heading {
        int line;
        const char* text;
        int spacing;
    };
    const Heading headings[] = {
        {18, " PROGRAM", 8},
        {22, " GRAPHICS", 8},
        {26, " LEVELDESIGN", 8},
        {30, " MUSIC - TRACK 1,2,4,7,9", 3},
        {34, " MUSIC - TRACK 3,5,6,8", 3},
        {37, "ADDITIONAL PROGRAMMING", 3},
        {41, "VOICE - ENGLISH VERSION", 3},
        {45, "VOICE - DUTCH VERSION", 3},
        {49, "VOICE - GERMAN VERSION", 3},
        {53, "ENGLISH TRANSLATION", 3},
        {57, "DUTCH TRANSLATION", 3},
        {62, "THANKS TO", 3},
        {68, "MADE WITH", 3},
        {76, "TESTING", 3},
    };
    for (const Heading& h : headings) {
        EXPECT_EQ(lines[h.line].Text, h.text);
        EXPECT_TRUE(lines[h.line].Heading) << h.text;
        EXPECT_EQ(lines[h.line].Spacing, h.spacing) << h.text;
    }
    // Twenty-one testers, then the empty last line.
    for (int i = 77; i <= 97; ++i) EXPECT_FALSE(lines[i].Text.empty()) << i;
    EXPECT_TRUE(lines[98].Text.empty());
    EXPECT_FALSE(lines[19].Heading);
}

TEST_F(CreditsRollTest, EveryLineFitsTheWindowWidth) {
    // Lines wider than the window would be written beside it, where nothing clears them.
    for (const TCreditLine& line : roll_.Lines()) {
        const FontId font = line.Heading ? FontId::LargeHeading : FontId::Large;
        EXPECT_LE(TextWidth(font, line.Text, line.Spacing), kCreditsWindow.w) << line.Text;
    }
}

TEST_F(CreditsRollTest, MovesOnePixelPerFrameOrTwoOnASlowDisplay) {
    EXPECT_EQ(FramesToMove(62, 20), 20);
    EXPECT_EQ(FramesToMove(30, 20), 10);
    EXPECT_EQ(FramesToMove(31, 10), 10);
    EXPECT_EQ(FramesToMove(0, 10), 10) << "no rate measured yet: normal speed";
}

TEST_F(CreditsRollTest, LinesLeaveAtTheTopAndTheRollStartsAgainAfterTheLast) {
    int frames = 0;
    // Line 0 starts at 543 and leaves the window when it is above 210.
    while (roll_.FirstVisible() == 0) {
        roll_.Scroll(62);
        ++frames;
    }
    EXPECT_EQ(frames, 543 - 209);
    EXPECT_EQ(roll_.Lines()[0].Y, 209);
    // The last line starts at 2797; once it is above the window everything starts again.
    while (roll_.Lines()[98].Y >= 210 && frames < 5000) {
        roll_.Scroll(62);
        ++frames;
        if (roll_.FirstVisible() == 0) break;
    }
    EXPECT_EQ(frames, 2797 - 209);
    EXPECT_EQ(roll_.FirstVisible(), 0);
    EXPECT_EQ(roll_.Lines()[0].Y, 543);
}

TEST_F(CreditsRollTest, WritesOnlyInsideTheWindowBetweenItsStrips) {
    s_.screen.Fill(platform::kBlack);
    // Enough frames for every line to pass the bottom edge of the window.
    for (int i = 0; i < 600; ++i) roll_.Scroll(62);
    bool inkInside = false;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            if (s_.screen.GetPixel(x, y) != kInk) continue;
            const bool inWindow = x >= 220 && x < 580 && y >= 230 && y < 550;
            ASSERT_TRUE(inWindow) << "ink at " << x << "," << y;
            inkInside = true;
        }
    }
    EXPECT_TRUE(inkInside);
}

TEST(FrameRateMeter, CountsTheTicksOfTheLastSecond) {
    TFrameRateMeter meter;
    uint64_t now = 0;
    for (int i = 0; i < 40; ++i, now += 16) meter.Tick(now);
    EXPECT_EQ(meter.Rate(), 0) << "no full second yet";
    for (int i = 0; i < 40; ++i, now += 16) meter.Tick(now);
    EXPECT_EQ(meter.Rate(), 63);
    // A slower display: once a whole second of 40 ms ticks has passed, 25 per second.
    for (int i = 0; i < 60; ++i, now += 40) meter.Tick(now);
    EXPECT_EQ(meter.Rate(), 25);
}

TEST_F(CreditsRollTest, TheWordsAmongTheNamesFollowTheLanguage) {
    struct Case {
        records::Language language;
        const char* publishedBy;
        const char* country;
        const char* sound;
    };
    for (const Case& c :
         {Case{records::Language::Dutch, "EEN UITGAVE VAN", "NEDERLAND", "SDL2 EN SDL2_MIXER"},
          Case{records::Language::English, "PUBLISHED BY", "THE NETHERLANDS",
               "SDL2 AND SDL2_MIXER"}}) {
        roll_.SetLanguage(c.language);
        roll_.Build();
        const auto& lines = roll_.Lines();
        EXPECT_EQ(lines[2].Text, c.publishedBy);
        EXPECT_EQ(lines[4].Text, "DAVLO SOFTWARE");
        EXPECT_EQ(lines[7].Text, c.country);
        EXPECT_EQ(lines[69].Text, "GCC");
        EXPECT_EQ(lines[71].Text, c.sound);
        EXPECT_EQ(lines[72].Text, "FLUIDSYNTH");
    }
}

}  // namespace
}  // namespace k3::shell
