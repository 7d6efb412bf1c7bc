// The function keys during play and in the pause menu, the on-screen indicator with its
// texts and the clock.
#include <gtest/gtest.h>

#include <fstream>

#include "game/main/tests/menu_driver.h"

namespace k3::program::testing {
namespace {

using platform::FunctionKey;

// Strip of the frame where the indicator's text is drawn; GlyphPixels counts text pixels there and
// ShowsBoardPicture checks that the text has gone again.
const platform::Rect kIndicatorArea{280, 3, 240, 18};
const platform::Rect kClockArea{720, 583, 80, 17};

// Counts the pixels of the last presented frame inside r that have the glyph colour, adding each
// comparison as 0 or 1; zero means no text is drawn there.
int GlyphPixels(Harness& h, const platform::Rect& r) {
    const shell::Surface& frame = h.null().LastFrame();
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) n += frame.GetPixel(x, y) == kGlyphColour;
    return n;
}

// True only if every pixel in r has the board colour; the first other pixel returns false, and an
// empty rectangle returns true.
bool ShowsBoardPicture(Harness& h, const platform::Rect& r) {
    const shell::Surface& frame = h.null().LastFrame();
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (frame.GetPixel(x, y) != kBoardColour) return false;
    return true;
}

// Works the text out from the indicator's kind, the settings and the clock switch rather than
// reading pixels; an indicator that is off gives "", as a Case with an empty Shown expects.
std::string IndicatorShown(Harness& h) {
    const shell::TIndicator& indicator = h.program().Parts().View.Indicator;
    if (!indicator.On()) return "";
    return shell::IndicatorText(shell::DutchGameTexts(), indicator.Kind(), h.program().Settings(),
                         h.program().ClockOn());
}

// A running CONTINUE game; with `music` the folder holds the ten tracks, so that the
// music plays through the mixer's MIDI channel.
struct GameWithMusic {
    // The ten files are named with two digits, so n = 3 gives game03.mid and n = 10 gives
    // game10.mid; each holds only the "MThd" tag.
    explicit GameWithMusic(bool music) : h(Options(music)) {
        if (music) {
            for (int n = 1; n <= 10; ++n) {
                std::ofstream(h.ProgramDir() + "/DATA/SOUND/game" + (n < 10 ? "0" : "") +
                              std::to_string(n) + ".mid")
                    << "MThd";
            }
        }
        EXPECT_TRUE(h.Start());
        EXPECT_TRUE(StartGameThroughMenus(h, rules::CONTINUE, rules::EENVOUDIG, rules::NORMAL));
    }
    // Static so that it can build the options in h's initialiser. A game with music needs private
    // data because writing into DATA/SOUND of a linked folder would go through the link into the
    // folder that other tests share.
    static HarnessOptions Options(bool music) {
        HarnessOptions options;
        options.PrivateData = music;
        return options;
    }
    Harness h;
};

TEST(FunctionKeys, DuringPlayEachKeyChangesItsValueAndShowsItInTheIndicator) {
    struct Case {
        int Key;
        bool Music;
        std::string Shown;  // empty: the indicator stays off
        // Member of the settings that the key changes; nullptr for F6, which switches the clock
        // instead, so no value is checked.
        int32_t records::TSettings::*Setting;
        int32_t Value;
    };
    // A volume step is 20 and the shown number is the volume divided by 20: F9 takes 400 to 380,
    // shown as 19. F10 at 400 stays at 400, and F11 and F12 without music change nothing and show
    // nothing.
    const std::vector<Case> cases = {
        {5, false, "MUIS SCHADUW UIT", &records::TSettings::PointerShadow, 0},
        {7, false, "MUZIEKVARIATIE UIT", &records::TSettings::MusicVariation, 10},
        {9, false, "SOUND VOLUME: 19", &records::TSettings::EffectVolume, 380},
        {10, false, "SOUND VOLUME: 20", &records::TSettings::EffectVolume, 400},
        {11, false, "", &records::TSettings::MusicVolume, 400},  // no music plays
        {12, false, "", &records::TSettings::MusicVolume, 400},
        {11, true, "MUZIEK VOLUME: 19", &records::TSettings::MusicVolume, 380},
        {12, true, "MUZIEK VOLUME: 20", &records::TSettings::MusicVolume, 400},
        {6, false, "TIJD AAN", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("F" + std::to_string(c.Key) + (c.Music ? " with music" : ""));
        // A fresh program for each case, so that every key starts from the same settings.
        GameWithMusic game(c.Music);
        Harness& h = game.h;
        Key(h, FunctionKey(c.Key));
        EXPECT_EQ(IndicatorShown(h), c.Shown);
        if (c.Setting) {
            EXPECT_EQ(h.program().Settings().*c.Setting, c.Value);
        }
        EXPECT_EQ(GlyphPixels(h, kIndicatorArea) > 0, !c.Shown.empty());
        // The indicator stays for 100 ticks after the one that drew it.
        h.Ticks(99);
        // After 99 more ticks the indicator is still on; two more ticks are past its 100, so it is
        // off and the board picture is back.
        EXPECT_EQ(h.program().Parts().View.Indicator.On(), !c.Shown.empty());
        h.Ticks(2);
        EXPECT_FALSE(h.program().Parts().View.Indicator.On());
        EXPECT_TRUE(ShowsBoardPicture(h, kIndicatorArea));
    }
}

TEST(FunctionKeys, VolumesStayWithin0And400) {
    GameWithMusic game(true);
    Harness& h = game.h;
    // No ticks between the presses, so all fifty are handled by the single tick that follows. From
    // 400, twenty steps of 20 reach 0 and the last five presses keep it there.
    for (int i = 0; i < 25; ++i) h.KeyDown(FunctionKey(9));
    for (int i = 0; i < 25; ++i) h.KeyDown(FunctionKey(11));
    h.Ticks(1);
    EXPECT_EQ(h.program().Settings().EffectVolume, 0);
    EXPECT_EQ(h.program().Settings().MusicVolume, 0);
    // At the lowest music volume the mixer's MIDI volume is -4000, and at the highest (below) it
    // is 0.
    EXPECT_EQ(h.null().LogLines("midi volume").back(), "midi volume -4000");
    for (int i = 0; i < 25; ++i) h.KeyDown(FunctionKey(10));
    for (int i = 0; i < 25; ++i) h.KeyDown(FunctionKey(12));
    h.Ticks(1);
    EXPECT_EQ(h.program().Settings().EffectVolume, 400);
    EXPECT_EQ(h.program().Settings().MusicVolume, 400);
    EXPECT_EQ(h.null().LogLines("midi volume").back(), "midi volume 0");
}

TEST(FunctionKeys, F8ShowsTheNextTrackUnlessTheIndicatorShowsTheMusicVariation) {
    for (bool variationFirst : {false, true}) {
        SCOPED_TRACE(variationFirst);
        GameWithMusic game(true);
        Harness& h = game.h;
        // F7 first makes the indicator show the variation text, which F8 then leaves in place
        // while it still moves the track on.
        if (variationFirst) Key(h, FunctionKey(7));
        const int32_t track = h.program().Settings().Track;
        Key(h, FunctionKey(8));
        h.Ticks(1);
        EXPECT_EQ(h.program().Settings().Track, track + 1);
        EXPECT_EQ(IndicatorShown(h),
                  variationFirst ? "MUZIEKVARIATIE UIT" : "TRACK " + std::to_string(track + 1));
    }
}

TEST(FunctionKeys, F6SwitchesTheClockWhichIsDrawnEveryTickOfPlay) {
    GameWithMusic game(false);
    Harness& h = game.h;
    ASSERT_TRUE(ShowsBoardPicture(h, kClockArea));
    Key(h, FunctionKey(6));
    EXPECT_TRUE(h.program().ClockOn());
    EXPECT_GT(GlyphPixels(h, kClockArea), 0);
    Key(h, FunctionKey(6));
    EXPECT_FALSE(h.program().ClockOn());
    EXPECT_EQ(IndicatorShown(h), "TIJD UIT");
    EXPECT_TRUE(ShowsBoardPicture(h, kClockArea));
    // Each field gets two digits: 9, 5 and 7 become "09:05:07".
    EXPECT_EQ(shell::ClockText(platform::LocalDateTime{2024, 1, 15, 9, 5, 7}), "09:05:07");
}

TEST(FunctionKeys, InThePauseMenuOnlyShadowAndVolumesChangeAndShowOncePlayResumes) {
    GameWithMusic game(false);
    Harness& h = game.h;
    ASSERT_TRUE(PauseGame(h));
    const records::TSettings before = h.program().Settings();
    // F6, F7 and F8 are ignored in the pause menu: the clock, the variation and the track stay as
    // they were.
    for (int key : {6, 7, 8}) Key(h, FunctionKey(key));
    EXPECT_FALSE(h.program().ClockOn());
    EXPECT_EQ(h.program().Settings().MusicVariation, before.MusicVariation);
    EXPECT_EQ(h.program().Settings().Track, before.Track);
    EXPECT_FALSE(h.program().Parts().View.Indicator.On());
    Key(h, FunctionKey(5));
    // The shadow setting cycles through three values, so 2 goes back to 0.
    EXPECT_EQ(h.program().Settings().PointerShadow, (before.PointerShadow + 1) % 3);
    h.Ticks(200);
    // The indicator's countdown has not begun during the pause; it starts in the first tick of
    // play after Continue.
    EXPECT_EQ(h.program().Parts().View.Indicator.Ticks(), 0) << "it waits for play";
    EXPECT_EQ(GlyphPixels(h, kIndicatorArea), 0);
    ClickButton(h, layout::buttons::PauseMenu, layout::buttons::PauseMenuAction::Continue);
    ASSERT_TRUE(UntilPlayIdle(h));
    h.Ticks(1);
    EXPECT_EQ(IndicatorShown(h), "MUIS SCHADUW UIT");
    EXPECT_GT(GlyphPixels(h, kIndicatorArea), 0);
    h.TicksUntil([&h] { return !h.program().Parts().View.Indicator.On(); }, 200);
    EXPECT_TRUE(ShowsBoardPicture(h, kIndicatorArea));
}

}  // namespace
}  // namespace k3::program::testing
