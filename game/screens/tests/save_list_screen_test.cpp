// The save lists through fakes: a chosen slot loads its game (an empty one is passed
// over), saving always asks first and stores into the chosen slot only when the player
// says yes, and the list is left for the menu the game waits behind.
#include <gtest/gtest.h>

#include <vector>

#include "game/screens/save_lists/save_list_screen.h"
#include "game/screens/tests/screen_fakes.h"

namespace k3::screens {
namespace {

using shell::NoticeKind;
using shell::PanelId;
using testing::ButtonEvent;
using testing::FakeNavigation;
using testing::FakePanels;
using testing::FakeProgram;
using testing::FakeQuestions;
using testing::FakeRequests;
using testing::FakeSounds;
using testing::KeyEvent;
using testing::PanelMove;
using testing::SheetSurfaces;

// A slot whose first word is this holds a game here.
constexpr int32_t kGameMark = 77;

// Slot rules for the screen: a slot holds a game exactly when its first word is kGameMark; every
// load attempt and every store is recorded for the tests to check.
class FakeSlotGame final : public SlotGame {
  public:
    // One Store call: the slot it wrote and the time it was given.
    struct Stored {
        int Slot;
        double SavedAt;
        friend bool operator==(const Stored& a, const Stored& b) {
            return a.Slot == b.Slot && a.SavedAt == b.SavedAt;
        }
    };
    // Minus one by default; only the tied-game test sets it, to 6.
    int TiedSlot() const override { return tiedSlot; }
    int Variant() const override { return 2; }
    int Difficulty() const override { return 3; }
    bool HoldsGame(const records::SaveSlotWords& words) const override {
        return words[0] == kGameMark;
    }
    // Records the slot before deciding, so a refused load still shows up; succeeds only for a
    // marked slot while loadSucceeds holds, which the "refused by the rules" case clears.
    bool Load(int slot, const records::SaveSlotWords& words, rules::MenuSelection&) override {
        loads.push_back(slot);
        return words[0] == kGameMark && loadSucceeds;
    }
    // Writes the mark into the words it is handed, so a test can see through saved_ which slot was
    // really written.
    void Store(int slot, records::SaveSlotWords& words, double savedAt,
               const rules::MenuSelection&) override {
        words[0] = kGameMark;
        stores.push_back({slot, savedAt});
    }

    int tiedSlot = -1;
    bool loadSucceeds = true;
    std::vector<int> loads;
    std::vector<Stored> stores;
};

// What the screen's clock lambda returns; a store is expected to carry exactly this as its time.
constexpr double kToday = 46000.0;
// The one panel move expected whenever the list leaves: the save list panel, moved with false.
const std::vector<PanelMove> kListLeaves = {{PanelId::SaveList, false}};

class SaveListScreenTest : public ::testing::Test {
  protected:
    // Only slot 4 holds a game; every other slot starts empty.
    SaveListScreenTest() { saved_.Slots[4][0] = kGameMark; }

    // The list `list` has arrived and the keyboard chooses row `slot`.
    void ChooseRow(ScreenId list, int slot) {
        navigation_.state = list;
        screen_.SetUpButtons();
        rows_.SelectedSlot = slot;
        screen_.FocusKey(platform::Key::kReturn, false);
    }
    // Rebuilds the fakes but leaves saved_, settings_, session_ and rows_ alone, so cases that
    // change those restore or set them themselves.
    void Reset() {
        navigation_ = FakeNavigation{};
        panels_.moves.clear();
        questions_ = FakeQuestions{};
        game_ = FakeSlotGame{};
        requests_.asked.clear();
    }

    SheetSurfaces sheet_;
    FakeNavigation navigation_;
    FakePanels panels_;
    FakeProgram program_;
    FakeSounds sounds_;
    FakeRequests requests_;
    PlaySession session_;
    FakeQuestions questions_;
    FakeSlotGame game_;
    records::TSavedGames saved_;
    records::TSettings settings_;
    shell::TLocaleValues locale_;
    PointerInput pointer_;
    shell::TScreenButtons buttons_;
    shell::TSaveListRows rows_{sheet_.surfaces, sheet_.text};
    // Declared last so every fake, record and surface it refers to is already constructed.
    SaveListScreen screen_{{navigation_, panels_, program_, sounds_, requests_, session_,
                            questions_, game_, saved_, settings_, locale_,
                            [] { return kToday; }, pointer_, buttons_, sheet_.surfaces, rows_}};
};

TEST_F(SaveListScreenTest, LoadingAskedOnlyForASlotThatHoldsAGame) {
    struct Case {
        const char* name;
        int slot;
        bool asks;
    };
    const Case cases[] = {
        {"slot with a game", 4, true},
        {"empty first slot", 0, false},
        {"empty last slot", 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        ChooseRow(ScreenId::LoadList, c.slot);
        EXPECT_EQ(questions_.asked,
                  c.asks ? std::vector<NoticeKind>{NoticeKind::GameLoaded} : std::vector<NoticeKind>{});
        // ListMode goes off only when the load box is asked: in this case set, a slot holding a
        // game.
        EXPECT_EQ(rows_.ListMode, !c.asks) << "the rows stop following the pointer under a box";
        EXPECT_TRUE(game_.loads.empty()) << "nothing loads before the box is closed";
    }
}

TEST_F(SaveListScreenTest, TheClosedLoadBoxLoadsTheChosenSlotAndThePlayResumes) {
    struct Case {
        const char* name;
        bool loadSucceeds;
    };
    for (const Case& c : {Case{"loaded", true}, Case{"refused by the rules", false}}) {
        SCOPED_TRACE(c.name);
        Reset();
        game_.loadSucceeds = c.loadSucceeds;
        ChooseRow(ScreenId::LoadList, 4);
        // Read before the box closes so the failed case can show exactly one extra button set-up.
        const int setUps = navigation_.buttonSetUps;
        screen_.NoticeClosed(NoticeKind::GameLoaded, true);
        EXPECT_EQ(game_.loads, std::vector<int>{4});
        if (c.loadSucceeds) {
            EXPECT_EQ(navigation_.state, ScreenId::Play);
            EXPECT_EQ(panels_.moves, kListLeaves);
        } else {
            EXPECT_EQ(navigation_.state, ScreenId::LoadList) << "the list stays";
            EXPECT_TRUE(panels_.moves.empty());
            EXPECT_EQ(navigation_.buttonSetUps, setUps + 1);
        }
    }
    // The panel has left towards the game: it resumes where it was saved.
    session_.GameInProgress = true;
    navigation_.state = ScreenId::Play;
    screen_.PanelLeft(PanelId::SaveList);
    // A list that leaves toward a running game asks to resume it and starts the game music once,
    // clears the in-progress flag, and shows no screen of its own.
    EXPECT_EQ(requests_.asked, std::vector<FakeRequests::Request>{FakeRequests::Request::ResumeGame});
    EXPECT_EQ(sounds_.gameMusicStarts, 1);
    EXPECT_FALSE(session_.GameInProgress);
    EXPECT_TRUE(navigation_.shown.empty());
}

TEST_F(SaveListScreenTest, SavingAsksFirstAndStoresOnlyOnYes) {
    struct Case {
        const char* name;
        int slot;
        bool yes;
        bool slidePanels;
    };
    const Case cases[] = {
        {"empty slot, yes", 2, true, true},
        {"slot with a game, yes", 4, true, true},
        {"yes without sliding panels", 7, true, false},
        {"empty slot, no", 2, false, true},
        {"slot with a game, no", 4, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        settings_.SlidePanels = c.slidePanels ? 1 : 0;
        // Copy of the slot so the test can check that a yes on the question alone writes nothing.
        const records::SaveSlotWords before = saved_.Slots[static_cast<size_t>(c.slot)];
        ChooseRow(ScreenId::SaveList, c.slot);
        // The overwrite question comes also for an empty slot, and nothing is written yet.
        EXPECT_EQ(questions_.asked, std::vector<NoticeKind>{NoticeKind::SaveQuestion});
        screen_.NoticeClosed(NoticeKind::SaveQuestion, c.yes);
        // The store waits for the Saving notice to close, not for the yes.
        EXPECT_TRUE(game_.stores.empty());
        EXPECT_EQ(saved_.Slots[static_cast<size_t>(c.slot)], before);
        if (!c.yes) {
            EXPECT_EQ(questions_.asked.size(), 1u);
            EXPECT_EQ(navigation_.state, ScreenId::SaveList) << "back on the list";
            EXPECT_TRUE(panels_.moves.empty());
            continue;
        }
        EXPECT_EQ(questions_.asked,
                  (std::vector<NoticeKind>{NoticeKind::SaveQuestion, NoticeKind::Saving}));
        // With sliding panels turned off, the Saving box is placed once at 180; with them on, the
        // box is not placed.
        EXPECT_EQ(questions_.placedAt, c.slidePanels ? std::vector<int>{} : std::vector<int>{180});
        screen_.NoticeClosed(NoticeKind::Saving, true);
        EXPECT_EQ(game_.stores, (std::vector<FakeSlotGame::Stored>{{c.slot, kToday}}));
        EXPECT_EQ(saved_.Slots[static_cast<size_t>(c.slot)][0], kGameMark);
        EXPECT_EQ(navigation_.state, ScreenId::PauseMenu);
        EXPECT_EQ(panels_.moves, kListLeaves);
        // Put the slot back because Reset keeps saved_: slot 2 must be empty again for "empty
        // slot, no", and slot 4 keeps its game mark.
        saved_.Slots[static_cast<size_t>(c.slot)] = before;
    }
}

TEST_F(SaveListScreenTest, SavingATiedGameStaysWithThePauseMenu) {
    // The pause menu's save of a game tied to slot 6: its question is answered without
    // the list having slid in.
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        Reset();
        game_.tiedSlot = 6;
        // The row is set directly and the list never arrives, as when the pause menu saves into
        // the slot its game is tied to.
        rows_.SelectedSlot = 6;
        navigation_.state = ScreenId::PauseMenu;
        screen_.NoticeClosed(NoticeKind::SaveQuestion, yes);
        if (yes) screen_.NoticeClosed(NoticeKind::Saving, true);
        const std::vector<FakeSlotGame::Stored> wantStores =
            yes ? std::vector<FakeSlotGame::Stored>{{6, kToday}} : std::vector<FakeSlotGame::Stored>{};
        EXPECT_EQ(game_.stores, wantStores);
        EXPECT_EQ(navigation_.state, ScreenId::PauseMenu);
        EXPECT_TRUE(panels_.moves.empty()) << "no list to leave";
        // Whatever the answer, the pause menu's buttons are set up at least once.
        EXPECT_GE(navigation_.buttonSetUps, 1);
    }
}

TEST_F(SaveListScreenTest, LeavingTheListReturnsToTheMenuTheGameWaitsBehind) {
    struct Case {
        const char* name;
        ScreenEvent event;
        bool gameInProgress;
        NoticeKind openBox;  // the kind of a box whose buttons are served, or None
        bool leaves;
    };
    const Case cases[] = {
        {"close button, no game", ButtonEvent(SaveListAction::Close), false, NoticeKind::None, true},
        {"close button behind a game", ButtonEvent(SaveListAction::Close), true, NoticeKind::None,
         true},
        {"escape", KeyEvent(ScreenEventKind::Escape), true, NoticeKind::None, true},
        {"escape after the load box", KeyEvent(ScreenEventKind::Escape), false,
         NoticeKind::GameLoaded, true},
        {"escape under the save question", KeyEvent(ScreenEventKind::Escape), true,
         NoticeKind::SaveQuestion, false},
        {"escape under the LIMIT refusal", KeyEvent(ScreenEventKind::Escape), true,
         NoticeKind::LimitRefusal, false},
        {"a click zone over the button", ButtonEvent(SaveListAction::Close, true), false,
         NoticeKind::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        session_.GameInProgress = c.gameInProgress;
        navigation_.state = ScreenId::SaveList;
        // Fakes the state of the last box: any kind other than None also counts as having its
        // buttons served.
        questions_.lastKind = c.openBox;
        questions_.buttonsServed = c.openBox != NoticeKind::None;
        // Escape still leaves after a served GameLoaded box, but not under the save question or
        // the LIMIT refusal; a close event flagged as a click zone never leaves.
        screen_.Input(c.event);
        if (!c.leaves) {
            EXPECT_TRUE(navigation_.aimed.empty());
            EXPECT_TRUE(panels_.moves.empty());
            continue;
        }
        // The menu aimed at follows only whether a game is in progress: PauseMenu behind a game,
        // otherwise MainMenu.
        const ScreenId menu = c.gameInProgress ? ScreenId::PauseMenu : ScreenId::MainMenu;
        EXPECT_EQ(navigation_.aimed, std::vector<ScreenId>{menu});
        EXPECT_EQ(panels_.moves, kListLeaves);
        // Only once the panel has left is that menu shown, and unlike the load path no resume is
        // requested.
        screen_.PanelLeft(PanelId::SaveList);
        EXPECT_EQ(navigation_.shown, std::vector<ScreenId>{menu});
        EXPECT_TRUE(requests_.asked.empty());
    }
}

TEST_F(SaveListScreenTest, OnlyTheLoadListSwitchesItsView) {
    for (ScreenId list : {ScreenId::LoadList, ScreenId::SaveList}) {
        SCOPED_TRACE(Code(list));
        Reset();
        // Reset leaves the sounds fake alone, so cues from an earlier case are cleared here.
        sounds_.cues.clear();
        rows_.SlotDetails = 0;
        navigation_.state = list;
        const bool switches = list == ScreenId::LoadList;
        EXPECT_EQ(screen_.SpaceSwitchesView(), switches);
        screen_.Input(KeyEvent(ScreenEventKind::DetailView));
        // On the load list, the DetailView event switches SlotDetails from 0 to 1 and plays one
        // cue; on the save list nothing changes.
        EXPECT_EQ(rows_.SlotDetails, switches ? 1 : 0);
        EXPECT_EQ(sounds_.cues.size(), switches ? 1u : 0u);
    }
}

}  // namespace
}  // namespace k3::screens
