// Moving through the menus of a running GameProgram the way a player does: pointer moves,
// clicks and keys, each followed by the frame ticks that serve them.
#pragma once

#include "shared/layout/buttons.h"
#include "shared/layout/screen.h"
#include "game/main/tests/harness.h"

namespace k3::program::testing {

inline void MoveTo(Harness& h, int x, int y) {
    platform::InputEvent move;
    move.type = platform::InputEventType::kMouseMove;
    move.x = x;
    move.y = y;
    h.Inject(move);
    h.Ticks(1);
}

// A left click as a hand makes it: over the place, down for two ticks, up.
inline void ClickAt(Harness& h, int x, int y) {
    MoveTo(h, x, y);
    h.MouseDown(x, y);
    h.Ticks(2);
    h.MouseUp(x, y);
    h.Ticks(1);
}

inline void RightClickAt(Harness& h, int x, int y) {
    h.MouseDown(x, y, platform::MouseButton::kRight);
    h.MouseUp(x, y, platform::MouseButton::kRight);
    h.Ticks(1);
}

inline void Key(Harness& h, platform::Key key) {
    h.KeyDown(key);
    h.Ticks(1);
}

inline void Character(Harness& h, char c) {
    platform::InputEvent e;
    e.type = platform::InputEventType::kCharacter;
    e.character = static_cast<uint8_t>(c);
    h.Inject(e);
    h.Ticks(1);
}

// Centre of the button with `action` in a layout table.
template <std::size_t N>
geometry::Point ButtonCentre(const std::array<layout::buttons::ButtonLayout, N>& table,
                             layout::buttons::ButtonAction action) {
    for (const layout::buttons::ButtonLayout& b : table) {
        if (b.action == action) return {b.rect.x + b.rect.w / 2, b.rect.y + b.rect.h / 2};
    }
    ADD_FAILURE() << "no button " << action.Code();
    return {};
}

template <std::size_t N>
void ClickButton(Harness& h, const std::array<layout::buttons::ButtonLayout, N>& table,
                 layout::buttons::ButtonAction action) {
    const geometry::Point p = ButtonCentre(table, action);
    ClickAt(h, p.x, p.y);
}

// Runs until `state` is up with its buttons served (a panel has arrived).
inline bool UntilButtons(Harness& h, ScreenId state, uint64_t limit = 400) {
    h.TicksUntil(
        [&h, state] { return h.program().ScreenState() == state && h.program().Parts().View.Buttons.Active(); },
        limit);
    return h.program().ScreenState() == state && h.program().Parts().View.Buttons.Active();
}

// Runs until no play animation is busy, no points label shows and play runs.
inline bool UntilPlayIdle(Harness& h, uint64_t limit = 600) {
    h.TicksUntil([&h] { return !h.program().PlayHalted() && h.program().Rules().AnimationsIdle(); },
                 limit);
    return !h.program().PlayHalted() && h.program().Rules().AnimationsIdle();
}

// Main menu -> game-setup panel.
inline bool OpenGameSetup(Harness& h) {
    if (!UntilButtons(h, ScreenId::MainMenu)) return false;
    ClickButton(h, layout::buttons::MainMenu, layout::buttons::MainMenuAction::NewGame);
    return UntilButtons(h, ScreenId::GameSetup);
}

// A game started through the game-setup panel with the given choices.
inline bool StartGameThroughMenus(Harness& h, int variant, int difficulty, int playMode) {
    if (!OpenGameSetup(h)) return false;
    namespace b = layout::buttons;
    constexpr b::GameSetupAction kVariants[] = {b::GameSetupAction::Construct,
                                                b::GameSetupAction::Continue,
                                                b::GameSetupAction::Clear, b::GameSetupAction::Classic};
    constexpr b::GameSetupAction kDifficulties[] = {
        b::GameSetupAction::Eenvoudig, b::GameSetupAction::Middel, b::GameSetupAction::Moeilijk};
    ClickButton(h, b::GameSetup, kVariants[variant - 1]);
    ClickButton(h, b::GameSetup, kDifficulties[difficulty - 1]);
    if (h.program().Rules().State().PlayMode != playMode) ClickButton(h, b::GameSetup, layout::buttons::GameSetupAction::PlayModeSwitch);
    ClickButton(h, b::GameSetup, layout::buttons::GameSetupAction::Start);
    return UntilPlayIdle(h);
}

// Escape during play, until the pause menu's buttons are served.
inline bool PauseGame(Harness& h) {
    Key(h, platform::Key::kEscape);
    return UntilButtons(h, ScreenId::PauseMenu);
}

// Screen point of a board field's inside.
inline geometry::Point FieldPoint(int x, int y) {
    const geometry::Point corner = layout::screen::FieldCorner(x, y);
    return {corner.x + 20, corner.y + 20};
}

// Screen point of a button of the message box resting at its place.
inline geometry::Point BoxButtonPoint(layout::buttons::ButtonAction action) {
    namespace b = layout::buttons;
    const bool ok = action == b::QuestionAction::Ok;
    const auto& table = ok ? b::MessageBoxOne.data() : b::MessageBoxTwo.data();
    const size_t count = ok ? 1 : 2;
    for (size_t i = 0; i < count; ++i) {
        if (table[i].action != action) continue;
        return {table[i].rect.x - 533 + shell::kNoticeRestX + 10, table[i].rect.y - 304 + shell::kNoticeY + 10};
    }
    return {};
}

}  // namespace k3::program::testing
