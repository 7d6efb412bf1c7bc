// Screen buttons and click zones: hot rectangles of a screen with normal, highlighted and
// pressed pictures. Each frame tick turns the pointer and the left button into
// highlighting, pressing and actions; the owner runs the actions.
//
// A button of the table's kind "acts when pressed" acts once per press (through the
// press latch); the others act when the button is released over the button.
//
// The buttons also take a keyboard focus. While it shows (the keyboard was used after the
// mouse), the pointer highlights nothing: the focused button shows its highlighted
// picture (a frame where it has none), and a key press of it runs as a click does, the
// pressed picture with its cue for one tick and the action at the next. When the focus
// is hidden again, the pointer's highlighting takes over at the next tick. New buttons
// (SetUp) take the focus on their first one.
#pragma once

#include <cstddef>
#include <vector>

#include "shared/layout/buttons.h"
#include "game/shell/surfaces.h"

namespace k3::shell {

inline constexpr int kMaxButtons = 16;
inline constexpr int kMaxZones = 3;

using layout::buttons::ButtonAction;

struct TScreenButton {
    int State = 0;  // 0 normal, 1 highlighted, 2 pressed
    ButtonAction Action{};
    bool ActsWhenPressed = false;
    layout::buttons::HitPadding Hit;
    platform::Rect Rect;
    platform::Rect NormalPicture;
    platform::Rect HoverPicture;
    platform::Rect PressedPicture;
};

struct TClickZone {
    ButtonAction Action{};
    bool Latched = false;
    platform::Rect Rect;
};

// The hot rectangle of a button: its rectangle with the table's hit padding (the design
// names beside the arrows, the check boxes left of the option labels, the LIMIT marks).
platform::Rect HitRectangle(const TScreenButton& button);

class TScreenButtons {
  public:
    // Replaces the buttons (all State 0) and zones. `sheet` holds the pictures;
    // (dx, dy) moves the button rectangles (message box buttons). Sets Active.
    template <std::size_t N>
    void SetUp(const std::array<layout::buttons::ButtonLayout, N>& layouts, const Surface& sheet,
               int dx = 0, int dy = 0) {
        SetUp(layouts.data(), static_cast<int>(N), sheet, dx, dy);
    }
    void SetUp(const layout::buttons::ButtonLayout* layouts, int count, const Surface& sheet,
               int dx = 0, int dy = 0);
    template <std::size_t N>
    void SetZones(const std::array<layout::buttons::ClickZone, N>& zones) {
        SetZones(zones.data(), static_cast<int>(N));
    }
    void SetZones(const layout::buttons::ClickZone* zones, int count);

    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    int Count() const { return static_cast<int>(buttons_.size()); }
    TScreenButton& Button(int i) { return buttons_[static_cast<std::size_t>(i)]; }
    const TScreenButton& Button(int i) const { return buttons_[static_cast<std::size_t>(i)]; }
    // Draws every button's normal picture (a screen whose panel lacks them).
    void DrawAllNormal(TSurfaces& surfaces) const;

    // The keyboard focus: shown or not (kept across SetUp), the focused button's index.
    void ShowFocus(bool shown) { focusShown_ = shown; }
    bool FocusShown() const { return focusShown_; }
    int Focus() const { return focus_; }
    // The focus goes to the button with `action` (a screen's first choice), if there.
    void FocusAction(ButtonAction action);
    // No button has the focus (the screen's own rows have it); Tab or an arrow brings it
    // to the first button.
    void FocusNone() { focus_ = -1; }
    // Tab (+1) and Shift+Tab (-1): the next button in table order, wrapping.
    void MoveFocusInOrder(int step);
    // An arrow key: the nearest button in direction (dx, dy).
    void MoveFocusToward(int dx, int dy);
    // The focused button is pressed from the keyboard (served by the next ticks); a
    // press already under way is not repeated.
    void PressFocused();

    struct TickInput {
        int X = 0;
        int Y = 0;
        bool MouseHeld = false;
        bool PlayHalted = false;
    };
    // What a tick asks to run: a button's action or a click zone's (the codes overlap).
    struct Fired {
        ButtonAction Action{};
        bool Zone = false;
    };
    // One frame tick; returns the actions to run in order (at most one button action,
    // then zone actions). `pressLatch` is the input state's latch of the current press.
    // `pressedCue` runs when a button shows its pressed picture.
    template <typename CueFn>
    std::vector<Fired> Tick(TSurfaces& surfaces, const TickInput& input, bool& pressLatch,
                            CueFn&& pressedCue);

    // Whether the next Tick with this input would change nothing at all: no picture, no
    // button or zone state, no action, no cue. The frame tick may then sleep.
    bool Resting(const TickInput& input, bool pressLatch) const;

  private:
    enum class KeyPress { None, Asked, Shown };

    void DrawPicture(TSurfaces& surfaces, const TScreenButton& button,
                     const platform::Rect& picture) const;
    // The focused button's highlight: its highlighted picture, or the focus frame.
    void DrawFocus(TSurfaces& surfaces, const TScreenButton& button) const;
    // A button leaves the highlighted or pressed state: its normal picture again (and
    // the frame's area restored from sceneLayer).
    void DrawNormal(TSurfaces& surfaces, const TScreenButton& button) const;
    template <typename CueFn>
    std::vector<Fired> KeyboardTick(TSurfaces& surfaces, CueFn&& pressedCue);

    bool active_ = false;
    bool focusShown_ = false;
    int focus_ = 0;
    KeyPress keyPress_ = KeyPress::None;
    const Surface* sheet_ = nullptr;
    std::vector<TScreenButton> buttons_;
    std::vector<TClickZone> zones_;
};

inline bool Inside(const platform::Rect& r, int x, int y) {
    return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
}

template <typename CueFn>
std::vector<TScreenButtons::Fired> TScreenButtons::Tick(TSurfaces& surfaces, const TickInput& input,
                                                        bool& pressLatch, CueFn&& pressedCue) {
    std::vector<Fired> actions;
    if (focusShown_) {
        actions = KeyboardTick(surfaces, pressedCue);
    } else {
        keyPress_ = KeyPress::None;
    }
    for (TScreenButton& button : buttons_) {
        if (focusShown_) break;
        const bool inside = Inside(HitRectangle(button), input.X, input.Y);
        if (!inside) {
            if (button.State > 0) {
                DrawNormal(surfaces, button);
                button.State = 0;
            }
            continue;
        }
        if (!input.MouseHeld) {
            if (button.State == 2) {
                // Released over the button: its action runs once.
                DrawPicture(surfaces, button, button.NormalPicture);
                button.State = 0;
                actions.push_back({button.Action, false});
                break;
            }
            if (button.State == 0) {
                button.State = 1;
                DrawPicture(surfaces, button, button.HoverPicture);
            }
            continue;
        }
        if (button.ActsWhenPressed) {
            if (!pressLatch) {
                pressLatch = true;
                actions.push_back({button.Action, false});
            }
            break;
        }
        if (button.State != 2) {
            button.State = 2;
            DrawPicture(surfaces, button, button.PressedPicture);
            pressedCue();
        }
    }
    if (input.PlayHalted) {
        for (TClickZone& zone : zones_) {
            if (!input.MouseHeld) {
                zone.Latched = false;
            } else if (!zone.Latched && Inside(zone.Rect, input.X, input.Y)) {
                zone.Latched = true;
                actions.push_back({zone.Action, true});
            }
        }
    }
    return actions;
}

template <typename CueFn>
std::vector<TScreenButtons::Fired> TScreenButtons::KeyboardTick(TSurfaces& surfaces,
                                                                CueFn&& pressedCue) {
    std::vector<Fired> actions;
    for (int i = 0; i < Count(); ++i) {
        TScreenButton& button = buttons_[static_cast<std::size_t>(i)];
        if (i != focus_) {
            if (button.State > 0) DrawNormal(surfaces, button);
            button.State = 0;
            continue;
        }
        if (keyPress_ == KeyPress::Asked && button.ActsWhenPressed) {
            // Acts when pressed, as under the mouse: no pressed picture, no cue.
            keyPress_ = KeyPress::None;
            actions.push_back({button.Action, false});
        } else if (keyPress_ == KeyPress::Asked) {
            keyPress_ = KeyPress::Shown;
            button.State = 2;
            DrawPicture(surfaces, button, button.PressedPicture);
            pressedCue();
        } else if (keyPress_ == KeyPress::Shown) {
            // The release: normal picture, the action; the highlight returns next tick.
            keyPress_ = KeyPress::None;
            DrawNormal(surfaces, button);
            button.State = 0;
            actions.push_back({button.Action, false});
        } else if (button.State != 1) {
            button.State = 1;
            DrawFocus(surfaces, button);
        } else if (button.HoverPicture.w <= 0 || button.HoverPicture.h <= 0) {
            DrawFocus(surfaces, button);  // the frame lies on the screen only: drawn each tick
        }
    }
    return actions;
}

}  // namespace k3::shell
