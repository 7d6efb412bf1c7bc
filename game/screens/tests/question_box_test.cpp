// The message box through fakes: each kind of box is answered by its keys once its
// buttons show, and the answer reaches the screen that owns the kind; boxes without
// buttons close by themselves; over the game the box waits for the play animations.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/screens/questions/question_box.h"
#include "game/screens/tests/screen_fakes.h"

namespace k3::screens {
namespace {

using shell::NoticeKind;
using testing::FakeNavigation;
using testing::SheetSurfaces;

// Tick budget for every wait: TickUntil gives up after this many box ticks, so a box that needs
// longer than this to show its buttons or to answer makes the wait report false.
constexpr int kEnoughTicks = 2000;

// One FollowUp call as the fake heard it; operator== lets EXPECT_EQ compare whole vectors of
// answers, so a second or a missing answer fails the test too.
struct Answer {
    ScreenId Owner;
    NoticeKind Kind;
    bool Yes;
    friend bool operator==(const Answer& a, const Answer& b) {
        return a.Owner == b.Owner && a.Kind == b.Kind && a.Yes == b.Yes;
    }
};

// Keeps every answer the box hands on, in arrival order, so a test can see both whether an answer
// came and that only one came.
class FakeFollowUps final : public NoticeFollowUp {
  public:
    void FollowUp(ScreenId owner, NoticeKind kind, bool yes) override {
        answers.push_back({owner, kind, yes});
    }
    std::vector<Answer> answers;
};

class QuestionBoxTest : public ::testing::Test {
  protected:
    // Ticks until `done` holds; false when it never does.
    template <typename Done>
    bool TickUntil(Done done) {
        for (int i = 0; i < kEnoughTicks; ++i) {
            if (done()) return true;
            box_.Tick();
        }
        return done();
    }
    // Both waits tick the box itself: ButtonsShow until it reports its buttons served, Answered
    // until the fake follow-up holds at least one answer.
    bool ButtonsShow() { return TickUntil([this] { return box_.ButtonsServed(); }); }
    bool Answered() { return TickUntil([this] { return !followUps_.answers.empty(); }); }

    SheetSurfaces sheet_;
    FakeNavigation navigation_;
    FakeFollowUps followUps_;
    PointerInput pointer_;
    records::TSettings settings_{};
    shell::TScreenButtons buttons_;
    // The box is handed a lambda that returns this field's current value, so a test can change it
    // between waits and the box sees the new value the next time it asks.
    bool animationsIdle_ = true;
    // Declared after every member it is built from: members are constructed in declaration order,
    // so the references and the lambda passed here point at objects that already exist.
    QuestionBox box_{{navigation_, followUps_, pointer_, settings_, buttons_, sheet_.surfaces,
                      sheet_.text, [this] { return animationsIdle_; }}};
    const shell::BoxLines lines_{{"EEN VRAAG", 40}};
};

TEST_F(QuestionBoxTest, KeysAnswerAQuestionAndTheOwnerHearsIt) {
    struct Case {
        const char* name;
        ScreenId shownOver;
        NoticeKind kind;
        uint8_t key;
        Answer answer;
    };
    const Case cases[] = {
        {"save, J", ScreenId::SaveList, NoticeKind::SaveQuestion, 'J',
         {ScreenId::SaveList, NoticeKind::SaveQuestion, true}},
        {"save, y", ScreenId::SaveList, NoticeKind::SaveQuestion, 'y',
         {ScreenId::SaveList, NoticeKind::SaveQuestion, true}},
        {"save, n", ScreenId::SaveList, NoticeKind::SaveQuestion, 'n',
         {ScreenId::SaveList, NoticeKind::SaveQuestion, false}},
        {"leave, N", ScreenId::PauseMenu, NoticeKind::LeaveQuestion, 'N',
         {ScreenId::PauseMenu, NoticeKind::LeaveQuestion, false}},
        {"leave, j", ScreenId::PauseMenu, NoticeKind::LeaveQuestion, 'j',
         {ScreenId::PauseMenu, NoticeKind::LeaveQuestion, true}},
        {"limit refusal, Enter", ScreenId::SaveList, NoticeKind::LimitRefusal, '\r',
         {ScreenId::SaveList, NoticeKind::LimitRefusal, true}},
        {"level end, space", ScreenId::Play, NoticeKind::LevelEnd, ' ',
         {ScreenId::Play, NoticeKind::LevelEnd, true}},
    };
    for (const Case& c : cases) {
        // Each case uses the same box and fake, so the screen it is shown over and the recorded
        // answers are reset per case; the owner expected here always equals the screen set as
        // state.
        SCOPED_TRACE(c.name);
        navigation_.state = c.shownOver;
        followUps_.answers.clear();
        box_.Ask(c.kind, lines_);
        ASSERT_TRUE(box_.Active());
        // Keys are typed only once the buttons are served.
        ASSERT_TRUE(ButtonsShow());
        // A key that is no answer changes nothing.
        box_.CharacterTyped('x');
        EXPECT_FALSE(box_.Active());
        box_.CharacterTyped(c.key);
        ASSERT_TRUE(Answered());
        // Exactly one answer, for example 'y' over the save list gives {SaveList, SaveQuestion,
        // yes}.
        EXPECT_EQ(followUps_.answers, std::vector<Answer>{c.answer});
    }
}

TEST_F(QuestionBoxTest, TheOkOfAQuestionIsNoAnswerAndYesNoKeysDoNotAnswerANotice) {
    navigation_.state = ScreenId::SaveList;
    box_.Ask(NoticeKind::SaveQuestion, lines_);
    ASSERT_TRUE(ButtonsShow());
    box_.CharacterTyped('\r');
    box_.CharacterTyped(' ');
    EXPECT_FALSE(box_.Active());
    // Calls TickUntil directly so the whole tick budget passes without any answer arriving.
    EXPECT_FALSE(TickUntil([this] { return !followUps_.answers.empty(); }));

    navigation_.state = ScreenId::Play;
    box_.Ask(NoticeKind::LevelEnd, lines_);
    ASSERT_TRUE(ButtonsShow());
    box_.CharacterTyped('j');
    box_.CharacterTyped('n');
    // Yes and no keys on a LevelEnd notice likewise give no answer within the budget.
    EXPECT_FALSE(TickUntil([this] { return !followUps_.answers.empty(); }));
}

// Navigation stands at MainMenu for every case, yet each answer names the kind's own owner, for
// example DesignMissing goes to Options, so the owner follows the kind rather than the shown
// screen.
TEST_F(QuestionBoxTest, NoticesWithoutButtonsCloseByThemselves) {
    const struct {
        NoticeKind kind;
        ScreenId owner;
    } cases[] = {{NoticeKind::GameOver, ScreenId::Play},
                 {NoticeKind::GameLoaded, ScreenId::SaveList},
                 {NoticeKind::Saving, ScreenId::SaveList},
                 {NoticeKind::DesignMissing, ScreenId::Options}};
    for (const auto& c : cases) {
        SCOPED_TRACE(shell::NoticeNumber(c.kind));
        navigation_.state = ScreenId::MainMenu;
        followUps_.answers.clear();
        box_.Ask(c.kind, lines_);
        ASSERT_TRUE(Answered());
        EXPECT_EQ(followUps_.answers, (std::vector<Answer>{{c.owner, c.kind, true}}));
        // These kinds never serve buttons, even after they have answered.
        EXPECT_FALSE(box_.ButtonsServed());
    }
}

TEST_F(QuestionBoxTest, OverTheGameTheBoxWaitsForThePlayAnimations) {
    navigation_.state = ScreenId::Play;
    animationsIdle_ = false;
    box_.Ask(NoticeKind::GameOver, lines_);
    // Over Play with the animations busy, the full budget passes unanswered while the box stays
    // active; once they are idle the next wait gets the answer.
    EXPECT_FALSE(Answered());
    EXPECT_TRUE(box_.Active());
    animationsIdle_ = true;
    EXPECT_TRUE(Answered());
    // Over a menu the play animations do not hold it.
    navigation_.state = ScreenId::MainMenu;
    animationsIdle_ = false;
    followUps_.answers.clear();
    box_.Ask(NoticeKind::Saving, lines_);
    EXPECT_TRUE(Answered());
}

}  // namespace
}  // namespace k3::screens
