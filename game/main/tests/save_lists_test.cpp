// The save-slot lists over the null back end: saving the paused game into a slot chosen
// in the list or into the slot it is tied to, loading a slot, the questions and their
// answers, the rows' two views, and the saved games kept in K3.sav across a restart.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/rules/test_state.h"
#include "shared/layout/screen.h"
#include "game/main/tests/harness.h"
#include "game/main/tests/menu_driver.h"
#include "records/saved_games.h"

namespace k3::program::testing {
namespace {

namespace w = records::slot_word;
using platform::InputEvent;
using platform::InputEventType;

struct Notice {
    shell::NoticeKind Kind;
    shell::BoxLines Lines;
};

// A harness whose message boxes are recorded with their lines.
class ListHarness : public Harness {
  public:
    ListHarness() {
        program().SetNoticeObserver([this](shell::NoticeKind kind, const shell::BoxLines& lines) {
            notices.push_back({kind, lines});
        });
    }
    std::vector<Notice> notices;
};

void PointAt(Harness& h, int x, int y) {
    InputEvent move;
    move.type = InputEventType::kMouseMove;
    move.x = x;
    move.y = y;
    h.Inject(move);
    h.Ticks(1);
}

void Type(Harness& h, char c) {
    InputEvent e;
    e.type = InputEventType::kCharacter;
    e.character = static_cast<uint8_t>(c);
    h.Inject(e);
    h.Ticks(1);
}

// A point inside row `row` of a resting list.
int RowY(int row) {
    return 77 + 45 * row + 20;
}
constexpr int kRowX = 400;

bool ListReady(Harness& h) {
    const ScreenId state = h.program().ScreenState();
    return (state == ScreenId::LoadList || state == ScreenId::SaveList) && h.program().Parts().View.Buttons.Active() &&
           h.program().Parts().View.SaveList.ListMode && !h.program().Parts().Screens.Stage.Panel(shell::PanelId::SaveList).Active;
}

bool MenuReady(Harness& h, ScreenId state) {
    return h.program().ScreenState() == state && h.program().Parts().View.Buttons.Active() &&
           !h.program().Parts().Screens.Stage.Panel(shell::PanelId::MainMenu).Active;
}

// Waits for a box to open and arrive; with buttons, until they are served.
void UntilBoxWaitsForAnswer(Harness& h) {
    h.TicksUntil([&h] { return !h.program().Parts().Screens.Questions.Box().Active && h.program().Parts().View.Buttons.Active(); });
}

void StartGame(Harness& h, int variant, int playMode = rules::NORMAL) {
    ASSERT_TRUE(h.Start());
    h.Ticks(30);
    h.program().RequestNewGame(variant, rules::EENVOUDIG, playMode);
    h.TicksUntil([&h] { return !h.program().PlayHalted() && h.program().Rules().AnimationsIdle(); });
    ASSERT_EQ(h.program().ScreenState(), ScreenId::Play);
}

void Pause(Harness& h) {
    h.KeyDown(platform::Key::kEscape);
    h.TicksUntil([&h] { return MenuReady(h, ScreenId::PauseMenu); });
    ASSERT_TRUE(MenuReady(h, ScreenId::PauseMenu));
}

// The pause menu's save button.
void PressSave(Harness& h) {
    ClickAt(h, 200, 230);
}

// Saves the running game from the pause menu into `row` chosen in the list and answers
// the question with yes; ends in the pause menu.
void SaveFromList(ListHarness& h, int row) {
    Pause(h);
    PressSave(h);
    h.TicksUntil([&h] { return ListReady(h); });
    ASSERT_EQ(h.program().ScreenState(), ScreenId::SaveList);
    ClickAt(h, kRowX, RowY(row));
    UntilBoxWaitsForAnswer(h);
    Type(h, 'j');
    h.TicksUntil([&h] { return MenuReady(h, ScreenId::PauseMenu); });
    ASSERT_TRUE(MenuReady(h, ScreenId::PauseMenu));
}

// From the pause menu: leave the game, then open the load list from the main menu.
void OpenLoadListAfterLeaving(Harness& h) {
    ClickAt(h, 200, 310);
    h.TicksUntil([&h] { return MenuReady(h, ScreenId::MainMenu); });
    ClickAt(h, 200, 190);
    h.TicksUntil([&h] { return ListReady(h); });
    ASSERT_EQ(h.program().ScreenState(), ScreenId::LoadList);
}

const records::SaveSlotWords& Slot(Harness& h, int row) {
    return h.program().Parts().Records.SavedGames.Slots[static_cast<size_t>(row)];
}

std::vector<std::string> Texts(const std::vector<shell::TRowText>& row) {
    std::vector<std::string> texts;
    for (const shell::TRowText& t : row) texts.push_back(t.Text);
    return texts;
}

bool BoxHasLine(const Notice& n, const std::string& text, int offset) {
    for (const shell::BoxLine& line : n.Lines)
        if (line.Text == text && line.Offset == offset) return true;
    return false;
}

TEST(SaveList, SavingIntoAnEmptySlotAsksThenStoresAndTiesTheGame) {
    ListHarness h;
    StartGame(h, rules::CONSTRUCT);
    Pause(h);
    PressSave(h);
    h.TicksUntil([&h] { return ListReady(h); });
    ASSERT_EQ(h.program().ScreenState(), ScreenId::SaveList);
    EXPECT_EQ(Texts(h.program().Parts().View.SaveList.WrittenRow(4)), std::vector<std::string>{"- VRIJ -"});

    ClickAt(h, kRowX, RowY(4));
    ASSERT_EQ(h.notices.size(), 1u);
    EXPECT_EQ(h.notices[0].Kind, shell::NoticeKind::SaveQuestion);
    EXPECT_TRUE(BoxHasLine(h.notices[0], "WILT U DAT DEZE", 30));
    EXPECT_TRUE(BoxHasLine(h.notices[0], "SPELSTANDEN", 55));
    EXPECT_TRUE(BoxHasLine(h.notices[0], "OVERSCHREVEN WORDEN?", 80));
    EXPECT_FALSE(h.program().Parts().View.SaveList.ListMode) << "rows do not follow the pointer under a box";
    UntilBoxWaitsForAnswer(h);
    Type(h, 'j');
    h.TicksUntil([&h] { return h.notices.size() == 2; });
    ASSERT_EQ(h.notices.size(), 2u);
    EXPECT_EQ(h.notices[1].Kind, shell::NoticeKind::Saving);
    EXPECT_TRUE(BoxHasLine(h.notices[1], "DIT SPEL WORDT", 60));
    EXPECT_TRUE(BoxHasLine(h.notices[1], "BEWAARD.", 85));
    // While the notice shows, the row shows the game; the slot is written only after it.
    EXPECT_EQ(Texts(h.program().Parts().View.SaveList.WrittenRow(4))[0], "CONSTRUCT EENVOUDIG");
    EXPECT_EQ(Slot(h, 4)[w::Variant], 0);

    h.TicksUntil([&h] { return MenuReady(h, ScreenId::PauseMenu); });
    EXPECT_TRUE(MenuReady(h, ScreenId::PauseMenu));
    EXPECT_EQ(Slot(h, 4)[w::Variant], rules::CONSTRUCT);
    EXPECT_EQ(Slot(h, 4)[w::SaveCount], 1);
    EXPECT_EQ(Slot(h, 4)[w::LevelShown], 1);
    EXPECT_NEAR(records::SlotSavedAt(Slot(h, 4)), h.null().NowDayCount(), 10.0 / 86400);
    EXPECT_EQ(h.program().Rules().Slots().TiedSlot(), 4);
    EXPECT_TRUE(h.program().GameInProgress());
    EXPECT_FALSE(h.program().Parts().Screens.Stage.Panel(shell::PanelId::SaveList).Active);
}

TEST(SaveList, ATiedGameIsSavedFromThePauseMenuWithoutTheList) {
    ListHarness h;
    StartGame(h, rules::CONTINUE);
    SaveFromList(h, 3);
    h.notices.clear();
    PressSave(h);
    ASSERT_EQ(h.notices.size(), 1u);
    EXPECT_EQ(h.notices[0].Kind, shell::NoticeKind::SaveQuestion);
    EXPECT_TRUE(BoxHasLine(h.notices[0], "WILT U DIT", 40));
    EXPECT_TRUE(BoxHasLine(h.notices[0], "SPEL BEWAREN?", 65));
    UntilBoxWaitsForAnswer(h);
    Type(h, 'J');
    h.TicksUntil([&h] { return MenuReady(h, ScreenId::PauseMenu) && !h.program().Parts().Screens.Questions.Box().Active; });
    EXPECT_EQ(h.notices.back().Kind, shell::NoticeKind::Saving);
    EXPECT_TRUE(MenuReady(h, ScreenId::PauseMenu));
    EXPECT_EQ(Slot(h, 3)[w::SaveCount], 2);
    EXPECT_EQ(h.program().Rules().Slots().TiedSlot(), 3);
    EXPECT_FALSE(h.program().Parts().Screens.Stage.Panel(shell::PanelId::SaveList).Active) << "the list never came";
    EXPECT_FALSE(h.program().Parts().Screens.Stage.Panel(shell::PanelId::MainMenu).Active) << "the pause menu stayed";
}

TEST(SaveList, AnsweringNoKeepsTheSlotAndReturnsToWhereTheQuestionCameFrom) {
    // From the list: back to the list, whose rows follow the pointer again.
    {
        ListHarness h;
        StartGame(h, rules::CONSTRUCT);
        Pause(h);
        PressSave(h);
        h.TicksUntil([&h] { return ListReady(h); });
        ClickAt(h, kRowX, RowY(6));
        UntilBoxWaitsForAnswer(h);
        Type(h, 'n');
        h.TicksUntil([&h] { return ListReady(h); });
        EXPECT_TRUE(ListReady(h));
        EXPECT_EQ(h.program().ScreenState(), ScreenId::SaveList);
        EXPECT_EQ(h.notices.size(), 1u) << "no saving notice";
        EXPECT_EQ(Slot(h, 6)[w::Variant], 0);
        EXPECT_EQ(h.program().Rules().Slots().TiedSlot(), rules::kNoTiedSlot);
        // Escape still closes the list once the question is answered.
        h.KeyDown(platform::Key::kEscape);
        h.TicksUntil([&h] { return MenuReady(h, ScreenId::PauseMenu); });
        EXPECT_TRUE(MenuReady(h, ScreenId::PauseMenu));
    }
    // From the pause menu with a tied game: back to the pause menu.
    {
        ListHarness h;
        StartGame(h, rules::CONSTRUCT);
        SaveFromList(h, 2);
        PressSave(h);
        UntilBoxWaitsForAnswer(h);
        Type(h, 'N');
        h.TicksUntil([&h] { return MenuReady(h, ScreenId::PauseMenu) && !h.program().Parts().Screens.Questions.Box().Active; });
        EXPECT_TRUE(MenuReady(h, ScreenId::PauseMenu));
        EXPECT_EQ(Slot(h, 2)[w::SaveCount], 1);
    }
}

TEST(SaveList, AnOccupiedSlotIsOverwrittenOnlyAfterTheQuestion) {
    ListHarness h;
    StartGame(h, rules::CONSTRUCT);
    SaveFromList(h, 5);
    // A new game is tied to no slot: its save goes through the list again.
    ClickAt(h, 200, 310);  // leave the game
    h.TicksUntil([&h] { return MenuReady(h, ScreenId::MainMenu); });
    h.program().RequestNewGame(rules::CLASSIC, rules::MOEILIJK, rules::NORMAL);
    h.TicksUntil([&h] { return !h.program().PlayHalted() && h.program().Rules().AnimationsIdle(); });
    Pause(h);
    PressSave(h);
    h.TicksUntil([&h] { return ListReady(h); });
    EXPECT_EQ(Texts(h.program().Parts().View.SaveList.WrittenRow(5))[0], "CONSTRUCT EENVOUDIG");
    h.notices.clear();
    ClickAt(h, kRowX, RowY(5));
    ASSERT_EQ(h.notices.size(), 1u);
    EXPECT_TRUE(BoxHasLine(h.notices[0], "OVERSCHREVEN WORDEN?", 80));
    EXPECT_EQ(Slot(h, 5)[w::Variant], rules::CONSTRUCT);
    UntilBoxWaitsForAnswer(h);
    Type(h, 'y');
    h.TicksUntil([&h] { return MenuReady(h, ScreenId::PauseMenu); });
    EXPECT_EQ(Slot(h, 5)[w::Variant], rules::CLASSIC);
    EXPECT_EQ(Slot(h, 5)[w::Difficulty], rules::MOEILIJK);
    EXPECT_EQ(Slot(h, 5)[w::SaveCount], 1);
    EXPECT_EQ(Slot(h, 5)[w::LevelShown], -1);
}

TEST(SaveList, ALimitGameIsRefusedWithOneButtonAndStaysPaused) {
    ListHarness h;
    StartGame(h, rules::CONTINUE, rules::LIMIT);
    Pause(h);
    PressSave(h);
    ASSERT_EQ(h.notices.size(), 1u);
    EXPECT_EQ(h.notices[0].Kind, shell::NoticeKind::LimitRefusal);
    UntilBoxWaitsForAnswer(h);
    h.KeyDown(platform::Key::kEscape);  // not while the refusal waits for its button
    h.Ticks(5);
    EXPECT_FALSE(h.program().Parts().Screens.Stage.Panel(shell::PanelId::SaveList).Active);
    EXPECT_FALSE(h.program().Parts().Screens.Stage.Panel(shell::PanelId::MainMenu).Active);
    Type(h, 13);  // Enter
    h.TicksUntil([&h] { return MenuReady(h, ScreenId::PauseMenu) && !h.program().Parts().Screens.Questions.Box().Active; });
    EXPECT_TRUE(MenuReady(h, ScreenId::PauseMenu));
    for (int row = 0; row < 10; ++row) EXPECT_EQ(Slot(h, row)[w::Variant], 0) << row;
}

TEST(LoadList, LoadingASlotResumesItsGameTiedToTheSlotWithMusic) {
    ListHarness h;
    StartGame(h, rules::CONSTRUCT);
    k3::rules::RulesTestState::Of(h.program().Rules()).Score = 1230;
    SaveFromList(h, 3);
    OpenLoadListAfterLeaving(h);
    EXPECT_EQ(h.program().Rules().Slots().TiedSlot(), rules::kNoTiedSlot);
    // The music starts with a track being opened (this folder has no tracks to play).
    const size_t musicBefore = h.LogLines("midi open").size() + h.LogLines("seq open").size();
    h.notices.clear();

    ClickAt(h, kRowX, RowY(3));
    ASSERT_EQ(h.notices.size(), 1u);
    EXPECT_EQ(h.notices[0].Kind, shell::NoticeKind::GameLoaded);
    EXPECT_TRUE(BoxHasLine(h.notices[0], "HET SPEL IS GELADEN", 70));
    const uint64_t waited =
        h.TicksUntil([&h] { return h.program().ScreenState() == ScreenId::Play && !h.program().PlayHalted(); });
    EXPECT_GT(waited, 80u) << "the notice waits 80 ticks";
    const rules::TGameState& s = h.program().Rules().State();
    EXPECT_EQ(s.Variant, rules::CONSTRUCT);
    EXPECT_EQ(s.Score, 1230);
    EXPECT_EQ(s.PlayMode, rules::NORMAL);
    EXPECT_EQ(h.program().Rules().Slots().TiedSlot(), 3);
    EXPECT_FALSE(h.program().GameInProgress());
    EXPECT_TRUE(h.program().Rules().PlayingSecondsRunning());
    EXPECT_GT(h.LogLines("midi open").size() + h.LogLines("seq open").size(), musicBefore);
    // The game screen shows the loaded board: the starting joker of level 1 on (5, 2).
    h.Ticks(1);
    const geometry::Point joker = layout::screen::FieldCorner(5, 2);
    EXPECT_EQ(h.null().LastFrame().GetPixel(joker.x + 26, joker.y + 26), StoneColour(rules::JOKER));
}

TEST(LoadList, AnEmptyOrDamagedSlotDoesNothing) {
    // Slot 1 holds a game whose board names a stone that does not exist; its checksum
    // is right, as the checksum covers only a few words of a slot.
    ListHarness h;
    {
        records::TSavedGames games;
        records::SaveSlotWords& slot = games.Slots[1];
        slot[w::Variant] = rules::CONTINUE;
        slot[w::Difficulty] = rules::EENVOUDIG;
        slot[w::Board] = 500;
        slot[w::Board + 1] = 3;
        records::RecordStatus status = records::RecordStatus::Ok;
        records::SaveSavedGames(h.SaveDir(), games, status);
        ASSERT_EQ(status, records::RecordStatus::Ok);
    }
    ASSERT_TRUE(h.Start());
    h.Ticks(30);
    ClickAt(h, 200, 190);  // load game
    h.TicksUntil([&h] { return ListReady(h); });
    ASSERT_EQ(h.program().ScreenState(), ScreenId::LoadList);
    EXPECT_EQ(Texts(h.program().Parts().View.SaveList.WrittenRow(1)),
              std::vector<std::string>{"- BESCHADIGD -"});
    for (int row : {0, 1}) {
        ClickAt(h, kRowX, RowY(row));
        h.Ticks(100);
        EXPECT_TRUE(h.notices.empty()) << row;
        EXPECT_TRUE(ListReady(h)) << row;
        EXPECT_EQ(h.program().Parts().View.SaveList.SelectedSlot, row);
        EXPECT_EQ(h.program().ScreenState(), ScreenId::LoadList);
    }
    // Escape leaves the list for the main menu.
    h.KeyDown(platform::Key::kEscape);
    h.TicksUntil([&h] { return MenuReady(h, ScreenId::MainMenu); });
    EXPECT_TRUE(MenuReady(h, ScreenId::MainMenu));
}

TEST(LoadList, TheRowMarkerFollowsThePointer) {
    ListHarness h;
    ASSERT_TRUE(h.Start());
    h.Ticks(30);
    ClickAt(h, 200, 190);
    h.TicksUntil([&h] { return ListReady(h); });
    const shell::Surface& sheet = h.program().Parts().View.Surfaces.menuSheet;
    const platform::Colour on = sheet.GetPixel(589 + 7, 687 + 7);
    const platform::Colour off = sheet.GetPixel(606 + 7, 687 + 7);
    ASSERT_NE(on, off);
    const shell::Surface& scene = h.program().Parts().View.Surfaces.sceneLayer;
    PointAt(h, kRowX, 526);  // the last pixel row of the list area: row 9
    EXPECT_EQ(scene.GetPixel(224 + 7, 91 + 45 * 9 + 7), on);
    PointAt(h, kRowX, RowY(2));
    EXPECT_EQ(scene.GetPixel(224 + 7, 91 + 45 * 9 + 7), off);
    EXPECT_EQ(scene.GetPixel(224 + 7, 91 + 45 * 2 + 7), on);
    PointAt(h, kRowX, 527);  // below the list: no row is marked
    EXPECT_EQ(scene.GetPixel(224 + 7, 91 + 45 * 2 + 7), off);
    EXPECT_EQ(h.program().Parts().View.SaveList.SelectedSlot, 2);
}

TEST(LoadList, TheViewSwitchesBetweenCategoryAndStatistics) {
    ListHarness h;
    StartGame(h, rules::CLEAR);
    k3::rules::RulesTestState::Of(h.program().Rules()).Score = 4321;
    SaveFromList(h, 0);
    OpenLoadListAfterLeaving(h);
    EXPECT_EQ(h.program().Parts().View.SaveList.SlotDetails, 0);
    const std::vector<std::string> category = Texts(h.program().Parts().View.SaveList.WrittenRow(0));
    ASSERT_EQ(category.size(), 2u);
    EXPECT_EQ(category[0], "CLEAR EENVOUDIG");
    // The date of saving, a blank and the time "hh:nn" (the virtual clock starts at
    // 12:00 and the game was saved within its first minute).
    ASSERT_GE(category[1].size(), 7u);
    EXPECT_EQ(category[1].substr(category[1].size() - 6), " 12:00");
    EXPECT_NE(category[1][category[1].size() - 7], ' ') << "one blank before the time";

    const size_t cues = h.Cues().size();
    h.KeyDown(platform::Key::kSpace);
    h.Ticks(1);
    EXPECT_EQ(h.program().Parts().View.SaveList.SlotDetails, 1);
    EXPECT_EQ(h.Cues().size(), cues + 1);
    EXPECT_EQ(h.Cues().back(), 5);
    const std::string score = std::string("4") + h.program().Parts().Facts.Locale.ThousandsSeparator + "321";
    const std::vector<std::string> stats = Texts(h.program().Parts().View.SaveList.WrittenRow(0));
    // Each number after its word: the playing time (hh:mm.ss), times saved, level, score.
    ASSERT_EQ(stats.size(), 8u);
    EXPECT_EQ(stats[0], "TIJD");
    EXPECT_EQ(stats[1].size(), 8u);
    EXPECT_EQ(stats[1].substr(0, 5), "00:00");
    EXPECT_EQ(stats[2], "BEWAARD");
    EXPECT_EQ(stats[3], "1");
    EXPECT_EQ(stats[4], "LEVEL");
    EXPECT_EQ(stats[5], "1");
    EXPECT_EQ(stats[6], score);
    EXPECT_EQ(stats[7], "SCORE");
    EXPECT_EQ(Texts(h.program().Parts().View.SaveList.WrittenRow(9)), std::vector<std::string>{"- VRIJ -"});

    // The right mouse button switches back.
    h.MouseDown(kRowX, 560, platform::MouseButton::kRight);
    h.MouseUp(kRowX, 560, platform::MouseButton::kRight);
    h.Ticks(1);
    EXPECT_EQ(h.program().Parts().View.SaveList.SlotDetails, 0);
    EXPECT_EQ(Texts(h.program().Parts().View.SaveList.WrittenRow(0))[0], "CLEAR EENVOUDIG");
}

TEST(SaveList, TheSpaceBarChangesNothingInTheSaveList) {
    ListHarness h;
    StartGame(h, rules::CONSTRUCT);
    Pause(h);
    PressSave(h);
    h.TicksUntil([&h] { return ListReady(h); });
    const size_t cues = h.Cues().size();
    h.KeyDown(platform::Key::kSpace);
    h.Ticks(1);
    EXPECT_EQ(h.program().Parts().View.SaveList.SlotDetails, 0);
    EXPECT_EQ(h.Cues().size(), cues);
}

// Glyph pixels inside the strip of row `row` of the resting list on the screen.
bool RowHasText(Harness& h, int row) {
    const shell::Surface& frame = h.null().LastFrame();
    for (int y = 85 + 45 * row; y < 85 + 45 * row + 28; ++y)
        for (int x = 266; x < 266 + 430; ++x)
            if (frame.GetPixel(x, y) == kGlyphColour) return true;
    return false;
}

TEST(LoadList, SavedGamesAreWrittenAtCloseAndListedAtTheNextStart) {
    std::string savedFile;
    TempDir keep;
    {
        ListHarness h;
        StartGame(h, rules::CONTINUE);
        SaveFromList(h, 7);
        h.program().Close();
        ASSERT_EQ(h.program().Ending(), EndReason::Closed);
        savedFile = keep.path() + "/K3.sav";
        std::filesystem::copy_file(h.SaveDir() + "K3.sav", savedFile);
    }
    ListHarness h;
    std::filesystem::copy_file(savedFile, h.SaveDir() + "K3.sav");
    ASSERT_TRUE(h.Start());
    EXPECT_EQ(Slot(h, 7)[w::Variant], rules::CONTINUE);
    EXPECT_EQ(Slot(h, 7)[w::SaveCount], 1);
    h.Ticks(30);
    ClickAt(h, 200, 190);
    h.TicksUntil([&h] { return ListReady(h); });
    EXPECT_EQ(Texts(h.program().Parts().View.SaveList.WrittenRow(7))[0], "CONTINUE EENVOUDIG");
    EXPECT_TRUE(RowHasText(h, 7));
    EXPECT_TRUE(RowHasText(h, 6)) << "- VRIJ -";
    // The rows are written into the list picture before it slides in.
    const shell::Surface& sheet = h.program().Parts().View.Surfaces.menuSheet;
    bool glyphInRow = false;
    for (int x = 1058; x < 1058 + 430 && !glyphInRow; ++x)
        glyphInRow = sheet.GetPixel(x, 40 + 45 * 7 + 10) == kGlyphColour;
    EXPECT_TRUE(glyphInRow);
}

}  // namespace
}  // namespace k3::program::testing
