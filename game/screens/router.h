// The router owns which screen is current and is the one road for input: every platform
// event reaches it, the program-wide keys go to the program, and the rest is turned into
// a ScreenEvent for the current screen.
//
// State() is the screen that is up, or, while the menu panel leaves, the screen it leaves
// for (see ScreenId). Aim() changes it without entering (the panel's departure enters the
// next screen later); Show() changes it and enters the screen.
//
// The router also serves the screens' part of the frame tick, in a fixed order the
// screens rely on: while play runs the game screen; while play is halted every screen
// that works behind the menus, current or not, in the order they were registered for it,
// then the moving menu panels; and after the screen buttons the screens registered for
// that turn.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/screens/screen.h"
#include "game/screens/screen_context.h"
#include "game/screens/screen_id.h"
#include "game/screens/questions/notice_follow_up.h"
#include "game/screens/screen_navigation.h"
#include "platform/input_event.h"
#include "platform/keys.h"

namespace k3::screens {

// The keys and events that belong to the program rather than to a screen.
class ProgramKeys {
  public:
    virtual ~ProgramKeys() = default;
    virtual void BossKey(bool byKey) = 0;
    virtual void FunctionKey(platform::Key key) = 0;
    virtual void Deactivated() = 0;
    virtual void QuitAsked() = 0;
};

class ScreenRouter final : public ScreenNavigation, public NoticeFollowUp {
  public:
    explicit ScreenRouter(ScreenContext& context) : c_(context) {}

    // Which screen object serves a state; the passing states have none.
    void Register(ScreenId id, Screen& screen) { screens_.push_back({id, &screen}); }
    // The turns of the frame tick a screen takes besides being the game screen.
    enum class TickTurn {
        WhilePlayHalted,    // TickWhileHalted, before the menu panels move
        AfterScreenButtons  // Tick, once the screen buttons were served
    };
    void TickIn(TickTurn turn, Screen& screen);
    void SetProgramKeys(ProgramKeys& keys) { keys_ = &keys; }

    ScreenId State() const override { return state_; }
    void Aim(ScreenId id) override { state_ = id; }
    void Show(ScreenId id) override;
    void EnterAimed() override;
    void FollowUp(ScreenId owner, shell::NoticeKind kind, bool yes) override {
        Of(owner).NoticeClosed(kind, yes);
    }
    Screen* Current() const { return Find(state_); }
    Screen& Of(ScreenId id) const { return *Find(id); }

    // The current screen's buttons; a passing state has none.
    void SetUpButtons() override;
    // A fired button or zone of the current screen (the message box's buttons are the
    // box's own).
    void ButtonFired(layout::buttons::ButtonAction action, bool zone);
    void OnPlatformEvent(const platform::InputEvent& event);

    // The screens' part of one frame tick before the music: while play runs the game
    // screen's Tick; while it is halted the screens of TickTurn::WhilePlayHalted, then the
    // moving menu panels.
    void TickScreens(bool playHalted);
    // The screens of TickTurn::AfterScreenButtons.
    void TickAfterScreenButtons();
    // How many of the following frame ticks leave the screens' part of them (TickScreens,
    // TickAfterScreenButtons) without effect: the least of the current screen's, of every
    // screen those turns tick now (see Screen::StillTicks), and 0 while a panel moves.
    std::uint64_t StillTicks(bool playHalted) const;

  private:
    // The screen registered for a state; null for a passing state.
    Screen* Find(ScreenId id) const;
    void Send(const ScreenEvent& event);
    void KeyDown(platform::Key key);
    void Escape();
    void DetailView();
    void Character(uint8_t character);
    // The arrow keys, Enter, the space bar and Backspace for the board's field cursor
    // (only the game screen takes them).
    void BoardKey(platform::Key key);
    void MouseDown(const platform::InputEvent& event);
    // Tab, Shift+Tab, the arrows, Enter and the space bar for the keyboard focus over the
    // buttons of menus, panels and questions (not while play runs, not in the name entry,
    // and not where Enter, the space bar or an arrow already has a meaning).
    void FocusKey(platform::Key key);
    // The mouse was used: the pointer decides what is highlighted again.
    void MouseUsed(int x, int y);

    ScreenContext& c_;
    ProgramKeys* keys_ = nullptr;
    ScreenId state_ = ScreenId::Starting;
    bool shiftHeld_ = false;
    bool keyRepeats_ = false;  // the key going down is the auto-repeat of a held key
    std::vector<std::pair<ScreenId, Screen*>> screens_;
    std::vector<Screen*> whilePlayHalted_;
    std::vector<Screen*> afterScreenButtons_;
};

}  // namespace k3::screens
