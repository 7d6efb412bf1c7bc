// The pixels of play on the presented frames: stones, marks, preview, panel digits, the
// flight of a laid stone, points labels, the wrong-click sign, star frames and the stones
// of a crossing flying off.
#include <gtest/gtest.h>

#include "game/rules/test_state.h"
#include "shared/layout/menu_sheet.h"
#include "shared/layout/screen.h"
#include "game/main/tests/harness.h"
#include "game/shell/play_motion.h"
#include "records/settings.h"

namespace k3::program::testing {
namespace {

namespace menu = layout::menu;
namespace scr = layout::screen;
using platform::Colour;

class PlayPixels : public ::testing::Test {
  protected:
    void StartGame(int variant) {
        ASSERT_TRUE(h.Start());
        h.Ticks(30);
        h.program().RequestNewGame(variant, rules::EENVOUDIG, rules::NORMAL);
        h.TicksUntil(
            [this] { return !h.program().PlayHalted() && h.program().Rules().AnimationsIdle(); });
        ASSERT_EQ(h.program().ScreenState(), ScreenId::Play);
    }
    Colour Frame(int x, int y) { return h.null().LastFrame().GetPixel(x, y); }
    Colour Sheet(const geometry::Rect& r, int dx = 0, int dy = 0) {
        return h.program().Parts().View.Surfaces.menuSheet.GetPixel(r.x + dx, r.y + dy);
    }
    static geometry::Point Corner(int x, int y) { return scr::FieldCorner(x, y); }
    // Clicks a field, then moves the pointer into the bottom right corner, away from the
    // pixels the tests look at.
    void Click(int fx, int fy) {
        const geometry::Point c = Corner(fx, fy);
        h.MouseDown(c.x + 20, c.y + 20);
        h.MouseUp(c.x + 20, c.y + 20);
        platform::InputEvent away;
        away.type = platform::InputEventType::kMouseMove;
        away.x = 790;
        away.y = 590;
        h.Inject(away);
    }
    rules::TGameState& State() { return k3::rules::RulesTestState::Of(h.program().Rules()); }

    Harness h;
};

TEST_F(PlayPixels, NewConstructGameShowsJokerMarksPreviewAndPanel) {
    StartGame(rules::CONSTRUCT);
    // Level row 0: the joker on (5, 2), marks on row 2, columns 1..10.
    EXPECT_EQ(Frame(Corner(5, 2).x + 26, Corner(5, 2).y + 26), StoneColour(rules::JOKER));
    const geometry::Point mark = Corner(1, 2);
    EXPECT_EQ(Frame(mark.x + 26, mark.y + 2 + 24), Sheet(menu::MarkedFieldMarker, 26, 24));
    EXPECT_EQ(Frame(Corner(0, 2).x + 26, Corner(0, 2).y + 26), kBoardColour);
    EXPECT_EQ(Frame(scr::Preview.x + 26, scr::Preview.y + 26), StoneColour(State().OfferedStone()));
    EXPECT_EQ(Frame(scr::CreditsNumber.at.x + 5, scr::CreditsNumber.at.y + 8), kDigitColour);
    // boardLayer holds the same screen without moving parts.
    EXPECT_TRUE(h.program().Parts().View.Surfaces.boardLayer ==
                h.program().Parts().View.Surfaces.sceneLayer);
}

TEST_F(PlayPixels, TheStartingJokerFadesIn) {
    ASSERT_TRUE(h.Start());
    h.Ticks(30);
    h.program().RequestNewGame(rules::CONTINUE, rules::EENVOUDIG, rules::NORMAL);
    h.TicksUntil([this] { return h.program().Rules().Animations().Joker.Active; });
    h.Ticks(20);
    const rules::JokerFade fade = h.program().Rules().Animations().Joker;
    ASSERT_TRUE(fade.Active);
    const geometry::Point c = Corner(fade.FieldX, fade.FieldY);
    const Colour mid = Frame(c.x + 26, c.y + 26);
    EXPECT_NE(mid, kBoardColour);
    EXPECT_NE(mid, StoneColour(rules::JOKER));
    h.TicksUntil([this] { return !h.program().Rules().Animations().Joker.Active; });
    h.Ticks(1);
    EXPECT_EQ(Frame(c.x + 26, c.y + 26), StoneColour(rules::JOKER));
}

TEST_F(PlayPixels, ALaidStoneFliesLandsAndItsPointsLabelRisesAndGoes) {
    StartGame(rules::CONTINUE);  // joker on (5, 4)
    const int stone = State().OfferedStone();
    Click(6, 4);
    h.Ticks(3);
    const rules::StoneFlight flight = h.program().Rules().Animations().Flight;
    ASSERT_TRUE(flight.Active);
    const geometry::Point at = shell::FlightCorner(flight);
    EXPECT_EQ(Frame(at.x + 26, at.y + 26), StoneColour(stone));
    h.TicksUntil([this] { return !h.program().Rules().Animations().Flight.Active; });
    h.Ticks(1);
    const geometry::Point c = Corner(6, 4);
    EXPECT_EQ(Frame(c.x + 26, c.y + 26), StoneColour(stone));
    const rules::PointsLabel label = h.program().Rules().Animations().Labels[0];
    ASSERT_TRUE(label.Active);
    EXPECT_EQ(shell::PointsLabelText(label), "10");
    EXPECT_FALSE(h.program().Parts().View.Surfaces.sceneLayer ==
                 h.program().Parts().View.Surfaces.boardLayer)
        << "the label is a moving picture: only on the scene and the screen";
    h.TicksUntil([this] { return !h.program().Rules().Animations().AnyLabelShowing(); });
    h.Ticks(1);
    EXPECT_TRUE(h.program().Parts().View.Surfaces.sceneLayer ==
                h.program().Parts().View.Surfaces.boardLayer)
        << "every moving picture has been cleared away";
}

TEST_F(PlayPixels, WrongClickSignBlinksShrinksAndIsGone) {
    StartGame(rules::CONTINUE);
    Click(0, 0);
    const geometry::Point c = Corner(0, 0);
    const Colour sign = Sheet(menu::WarningSign, 15, 15);
    ASSERT_NE(sign, kBoardColour);
    h.Ticks(2);  // blink tick 1 or 2: the sign shows
    EXPECT_EQ(Frame(c.x + 11 + 15, c.y + 11 + 15), sign);
    h.Ticks(12);  // tick 14: hidden
    EXPECT_EQ(Frame(c.x + 11 + 15, c.y + 11 + 15), kBoardColour);
    h.TicksUntil([this] { return h.program().Rules().Animations().Blink.Tick >= 40; });
    h.Ticks(1);
    // Shrunk by about ten pixels on every side: its old top-left part is free again.
    EXPECT_EQ(Frame(c.x + 12, c.y + 12), kBoardColour);
    EXPECT_EQ(Frame(c.x + 26, c.y + 26), sign);
    h.TicksUntil([this] { return !h.program().Rules().Animations().Blink.Active; });
    h.Ticks(1);
    EXPECT_EQ(Frame(c.x + 26, c.y + 26), kBoardColour);
}

TEST_F(PlayPixels, AStarShowsItsFramesOverTheStoneItRemoves) {
    StartGame(rules::CONTINUE);
    State().CurrentStone = rules::STAR;
    Click(5, 4);  // the joker
    h.Ticks(2);
    const rules::StarAnimation& star = h.program().Rules().Animations().Star;
    ASSERT_TRUE(star.Active);
    const geometry::Point c = Corner(5, 4);
    EXPECT_EQ(Frame(c.x + 26, c.y + 26), Sheet(menu::StarFrame(star.Frame()), 26, 26));
    h.TicksUntil([this] { return !h.program().Rules().Animations().Star.Active; });
    h.Ticks(2);
    // The board was empty again and started anew with a joker on (5, 4).
    EXPECT_EQ(h.program().Rules().State().StonesOnBoard, 1);
}

TEST_F(PlayPixels, StonesOfAFullColumnFlyOffWithAShadow) {
    records::TSettings settings;
    settings.FlightShadow = 1;
    records::WriteSettings(h.SaveDir(), settings, 1, 1, 1);
    StartGame(rules::CONTINUE);  // joker on (5, 4)
    // Column 5 full but for row 7: jokers fit anywhere.
    rules::TGameState& s = State();
    for (int y = 0; y < 7; ++y) {
        if (y == 4) continue;
        s.Field(5, y) = rules::StoneTable()[rules::JOKER];
        ++s.StonesOnBoard;
        h.program().Parts().View.PlayView.DrawField(5, y);
    }
    s.CurrentStone = rules::JOKER;
    Click(5, 7);
    h.TicksUntil([this] {
        const rules::CrossingAnimation& c = h.program().Rules().Animations().Crossing;
        const rules::TGameState& state = h.program().Rules().State();
        for (int i = 0; i < c.Count; ++i) {
            const rules::TCrossingEntry& entry = state.CrossingList[i];
            if (c.Stones[i].Phase == rules::CrossingStonePhase::Flying &&
                shell::FlyOffCorner(entry.Column, entry.Row, c.Stones[i].FlownTicks).y < 200)
                return true;
        }
        return false;
    });
    const rules::CrossingAnimation& crossing = h.program().Rules().Animations().Crossing;
    ASSERT_TRUE(crossing.Active);
    int flying = -1;
    for (int i = 0; i < crossing.Count; ++i)
        if (crossing.Stones[i].Phase == rules::CrossingStonePhase::Flying) flying = i;
    ASSERT_GE(flying, 0);
    const geometry::Point stone =
        shell::FlyOffCorner(s.CrossingList[flying].Column, s.CrossingList[flying].Row,
                     crossing.Stones[flying].FlownTicks);
    // The stone is drawn at its place; its shadow darkens the board below and right of it.
    EXPECT_EQ(Frame(stone.x + 10, stone.y + 10), StoneColour(rules::JOKER));
    const Colour shadowed = Frame(stone.x + 52 + 3, stone.y + 52 + 3);
    EXPECT_NE(shadowed, kBoardColour);
    const geometry::Point field = Corner(s.CrossingList[flying].Column, s.CrossingList[flying].Row);
    EXPECT_EQ(h.program().Parts().View.Surfaces.boardLayer.GetPixel(field.x + 26, field.y + 26),
              kBoardColour)
        << "its field shows the board";
    h.TicksUntil([this] { return !h.program().Rules().Animations().Crossing.Active; });
    EXPECT_EQ(s.CrossingKind, rules::CROSSING_COLUMN);
}

}  // namespace
}  // namespace k3::program::testing

namespace k3::program::testing {
namespace {

// Whether the frame shows the sheet picture `r` at (x, y): every pixel of the picture
// that is not black (black lets the panel through) is on the frame.
bool FrameShows(Harness& h, const geometry::Rect& r, int x, int y) {
    const platform::Surface& sheet = h.program().Parts().View.Surfaces.menuSheet;
    const platform::Surface& frame = h.null().LastFrame();
    int compared = 0;
    for (int dy = 0; dy < r.h; ++dy)
        for (int dx = 0; dx < r.w; ++dx) {
            const Colour c = sheet.GetPixel(r.x + dx, r.y + dy);
            if (c == platform::kBlack) continue;
            ++compared;
            if (frame.GetPixel(x + dx, y + dy) != c) return false;
        }
    return compared > 0;
}

// The ":" of the time belongs to the drawn time: a variant without level time shows
// neutral dashes in the unused TIJD and LEVEL boxes and no lone colon.
TEST(PanelBoxes, UnusedTimeAndLevelBoxesShowDashesAndNoColon) {
    struct Case {
        int variant;
        bool timed;
    };
    for (const Case& c : {Case{rules::CONSTRUCT, true}, Case{rules::CONTINUE, false},
                          Case{rules::CLASSIC, false}}) {
        SCOPED_TRACE(c.variant);
        Harness h;
        ASSERT_TRUE(h.Start());
        h.Ticks(30);
        h.program().RequestNewGame(c.variant, rules::EENVOUDIG, rules::NORMAL);
        h.TicksUntil(
            [&h] { return !h.program().PlayHalted() && h.program().Rules().AnimationsIdle(); });
        ASSERT_EQ(h.program().ScreenState(), ScreenId::Play);
        EXPECT_EQ(FrameShows(h, menu::PanelColon, scr::TimeColon.x, scr::TimeColon.y), c.timed);
        EXPECT_EQ(FrameShows(h, menu::PanelDash, scr::TimeMinutesNumber.at.x,
                             scr::TimeMinutesNumber.at.y),
                  !c.timed);
        EXPECT_EQ(FrameShows(h, menu::PanelDash, scr::LevelNumber.at.x, scr::LevelNumber.at.y),
                  !c.timed);
    }
}

}  // namespace
}  // namespace k3::program::testing
