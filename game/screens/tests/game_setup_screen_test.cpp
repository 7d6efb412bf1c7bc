// The game-setup screen through fakes: the labels and the pictures' zones choose the
// variant and difficulty, the switch the play mode, and start, back and Escape lead where
// they should once the panel has left.
#include <gtest/gtest.h>

#include <vector>

#include "game/rules/game_state.h"
#include "game/screens/game_setup/game_setup_screen.h"
#include "game/screens/tests/screen_fakes.h"

namespace k3::screens {
namespace {

using layout::buttons::GameSetupAction;
using layout::buttons::GameSetupZone;
using shell::PanelId;
using testing::ButtonEvent;
using testing::FakeNavigation;
using testing::FakePanels;
using testing::FakeRequests;
using testing::FakeSounds;
using testing::KeyEvent;
using testing::PanelMove;
using testing::SheetSurfaces;

// Drives GameSetupScreen through Input and PanelLeft, with fakes for the navigation, the panels,
// the requests, the sounds and the game choice, and then reads back what each fake recorded. A
// choice goes straight into FakeGameChoice and sounds a cue only when the value changes. Start,
// Back and Escape first send the setup panel off and take effect only when PanelLeft is called.
// What PanelLeft does depends on the situation: after Start it raises the session's new-game
// request, with the navigation's state at GameSetup it shows the main menu, and with it at Resume
// it asks for the game to resume. gtest builds a fresh fixture for each test, so nothing carries
// from one test to the next.
class FakeGameChoice final : public GameChoice {
  public:
    int Variant() const override { return variant; }
    int Difficulty() const override { return difficulty; }
    int PlayMode() const override { return playMode; }
    void ChooseVariant(int v) override { variant = v; ++changes; }
    void ChooseDifficulty(int d) override { difficulty = d; ++changes; }
    void ChoosePlayMode(int m) override { playMode = m; ++changes; }

    // These are the starting values the tests rely on. The choice cases reset variant and
    // difficulty to them, and the play-mode test expects its first click to turn NORMAL into
    // LIMIT.
    int variant = rules::CONTINUE;
    int difficulty = rules::MIDDEL;
    int playMode = rules::NORMAL;
    int changes = 0;
};

class GameSetupScreenTest : public ::testing::Test {
  protected:
    SheetSurfaces sheet_;
    FakeNavigation navigation_;
    FakePanels panels_;
    FakeRequests requests_;
    PlaySession session_;
    FakeGameChoice choice_;
    FakeSounds sounds_;
    shell::TLocaleValues locale_;
    shell::TScreenButtons buttons_;
    // Declared after every member it takes, because members are built in declaration order. Placed
    // above them, the screen would be constructed before the objects it is handed.
    GameSetupScreen screen_{navigation_, panels_,  requests_, session_, choice_, sounds_,
                            {sheet_.surfaces, sheet_.text, locale_, buttons_}};
};

// One row of the choice table: the event fed to Input, and what the fake choice and the cue list
// must hold afterwards.
struct ChoiceCase {
    const char* name;
    ScreenEvent event;
    int variant;  // chosen afterwards
    int difficulty;
    bool cue;  // the choice cue sounds (only when the value changed)
};

TEST_F(GameSetupScreenTest, LabelsAndZonesChooseVariantAndDifficulty) {
    // From CONTINUE and MIDDEL each time.
    const ChoiceCase cases[] = {
        {"construct label", ButtonEvent(GameSetupAction::Construct), rules::CONSTRUCT,
         rules::MIDDEL, true},
        {"clear label", ButtonEvent(GameSetupAction::Clear), rules::CLEAR, rules::MIDDEL, true},
        {"classic label", ButtonEvent(GameSetupAction::Classic), rules::CLASSIC, rules::MIDDEL,
         true},
        {"the shown variant again", ButtonEvent(GameSetupAction::Continue), rules::CONTINUE,
         rules::MIDDEL, false},
        {"easy label", ButtonEvent(GameSetupAction::Eenvoudig), rules::CONTINUE,
         rules::EENVOUDIG, true},
        {"hard label", ButtonEvent(GameSetupAction::Moeilijk), rules::CONTINUE, rules::MOEILIJK,
         true},
        {"the shown difficulty again", ButtonEvent(GameSetupAction::Middel), rules::CONTINUE,
         rules::MIDDEL, false},
        {"variant picture steps on", ButtonEvent(GameSetupZone::NextVariant, true),
         rules::CLEAR, rules::MIDDEL, true},
        {"difficulty picture steps on", ButtonEvent(GameSetupZone::NextDifficulty, true),
         rules::CONTINUE, rules::MOEILIJK, true},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case resets the choice and the cue list, so no case sees the previous one's change.
        // The play mode is never reset and must stay NORMAL throughout.
        choice_.variant = rules::CONTINUE;
        choice_.difficulty = rules::MIDDEL;
        sounds_.cues.clear();
        screen_.Input(c.event);
        EXPECT_EQ(choice_.variant, c.variant);
        EXPECT_EQ(choice_.difficulty, c.difficulty);
        EXPECT_EQ(choice_.playMode, rules::NORMAL);
        // One Choice cue when the case changes a value. An empty list when the label of the value
        // already chosen is pressed again.
        const std::vector<sound::Cue> cues =
            c.cue ? std::vector<sound::Cue>{sound::Cue::Choice} : std::vector<sound::Cue>{};
        EXPECT_EQ(sounds_.cues, cues);
        // A choice stays on the screen; only the leaving actions move the panel.
        EXPECT_TRUE(panels_.moves.empty()) << "a choice moved the panel";
    }
}

TEST_F(GameSetupScreenTest, PicturesCycleThroughTheirListAndStartAgain) {
    const int variants[] = {rules::CONSTRUCT, rules::CONTINUE, rules::CLEAR, rules::CLASSIC};
    const int difficulties[] = {rules::EENVOUDIG, rules::MIDDEL, rules::MOEILIJK};
    choice_.variant = rules::CONSTRUCT;
    // Eight steps go round the four variants twice. Step k expects variants[k % 4], so step 1
    // gives CONTINUE and step 4 wraps back to CONSTRUCT. The difficulty loop does the same over
    // three values with six steps, so step 3 wraps back to EENVOUDIG.
    for (int step = 1; step <= 8; ++step) {
        screen_.Input(ButtonEvent(GameSetupZone::NextVariant, true));
        EXPECT_EQ(choice_.variant, variants[step % 4]) << "step " << step;
    }
    choice_.difficulty = rules::EENVOUDIG;
    for (int step = 1; step <= 6; ++step) {
        screen_.Input(ButtonEvent(GameSetupZone::NextDifficulty, true));
        EXPECT_EQ(choice_.difficulty, difficulties[step % 3]) << "step " << step;
    }
}

TEST_F(GameSetupScreenTest, TheSwitchTogglesThePlayModeWithAClick) {
    const int expected[] = {rules::LIMIT, rules::NORMAL, rules::LIMIT};
    for (int mode : expected) {
        screen_.Input(ButtonEvent(GameSetupAction::PlayModeSwitch));
        EXPECT_EQ(choice_.playMode, mode);
        // The cue list is never cleared in this test, so back() checks the cue of the latest click
        // only.
        EXPECT_EQ(sounds_.cues.back(), sound::Cue::Click);
    }
    // The switch leaves the variant and difficulty at the fake's starting values.
    EXPECT_EQ(choice_.variant, rules::CONTINUE);
    EXPECT_EQ(choice_.difficulty, rules::MIDDEL);
}

TEST_F(GameSetupScreenTest, StartKeepsTheSelectionAndAimsAtPlay) {
    choice_.variant = rules::CLASSIC;
    choice_.difficulty = rules::MOEILIJK;
    screen_.Input(ButtonEvent(GameSetupAction::Start));
    // The chosen values are copied into the session's menu selection at Start, before the panel
    // has left.
    EXPECT_EQ(session_.MenuSelection.Variant, rules::CLASSIC);
    EXPECT_EQ(session_.MenuSelection.Difficulty, rules::MOEILIJK);
    // Start only aims at Play; no screen is shown at this point.
    EXPECT_EQ(navigation_.aimed, std::vector<ScreenId>{ScreenId::Play});
    EXPECT_EQ(panels_.moves, (std::vector<PanelMove>{{PanelId::GameSetup, false}}));
    EXPECT_FALSE(session_.NewGameRequest) << "the game starts only once the panel has left";
    screen_.PanelLeft(PanelId::GameSetup);
    EXPECT_TRUE(session_.NewGameRequest);
    // The departure after Start neither shows a screen nor asks for a resume, which sets it apart
    // from the Back, Escape and Resume cases below.
    EXPECT_TRUE(navigation_.shown.empty());
    EXPECT_TRUE(requests_.asked.empty());
}

TEST_F(GameSetupScreenTest, BackAndEscapeLeaveWithoutAGame) {
    const ScreenEvent leaving[] = {ButtonEvent(GameSetupAction::Back),
                                   KeyEvent(ScreenEventKind::Escape)};
    for (const ScreenEvent& event : leaving) {
        // Fresh navigation for each event, with the state at GameSetup. This way PanelLeft meets
        // the same situation for Back and for Escape, and the recorded lists start empty.
        navigation_ = FakeNavigation{};
        navigation_.state = ScreenId::GameSetup;
        panels_.moves.clear();
        screen_.Input(event);
        EXPECT_EQ(panels_.moves, (std::vector<PanelMove>{{PanelId::GameSetup, false}}));
        // Leaving aims nowhere; the main menu comes up only through the panel's departure.
        EXPECT_TRUE(navigation_.aimed.empty());
        screen_.PanelLeft(PanelId::GameSetup);
        EXPECT_EQ(navigation_.shown, std::vector<ScreenId>{ScreenId::MainMenu});
        EXPECT_FALSE(session_.NewGameRequest);
    }
}

TEST_F(GameSetupScreenTest, APanelLeavingTowardsTheGameInWaitResumesIt) {
    // With the state at Resume, the departure asks for ResumeGame instead of showing a screen or
    // starting a game.
    navigation_.state = ScreenId::Resume;
    screen_.PanelLeft(PanelId::GameSetup);
    EXPECT_EQ(requests_.asked, std::vector<FakeRequests::Request>{FakeRequests::Request::ResumeGame});
    EXPECT_FALSE(session_.NewGameRequest);
    EXPECT_TRUE(navigation_.shown.empty());
}

}  // namespace
}  // namespace k3::screens
