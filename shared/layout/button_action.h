// What a screen button or click zone does, as the shared button machinery carries it.
//
// Each screen names its actions in its own `enum class` beside its button table
// (buttons.h); a ButtonAction is made only from such a name and is asked only with one
// (Is), so no code writes or computes an action as a number. Code() is the number the
// state dump reports for the focused button, kept so that recordings read the same; the
// numbers of different screens overlap, which is harmless because a screen only ever
// hears the actions of its own table.
#pragma once

#include <type_traits>

namespace k3::layout::buttons {

class ButtonAction {
  public:
    constexpr ButtonAction() = default;
    template <typename Action, typename = std::enable_if_t<std::is_enum_v<Action>>>
    constexpr ButtonAction(Action action)  // NOLINT(google-explicit-constructor): a name only
        : code_(static_cast<int>(action)) {}

    template <typename Action>
    constexpr bool Is(Action action) const {
        return code_ == ButtonAction(action).code_;
    }
    // The screen's own name of the action (meaningful only with the screen's own enum).
    template <typename Action>
    constexpr Action As() const {
        static_assert(std::is_enum_v<Action>);
        return static_cast<Action>(code_);
    }
    // The reported number of the action (state dump, test messages).
    constexpr int Code() const { return code_; }
    constexpr bool None() const { return code_ == 0; }

    friend constexpr bool operator==(ButtonAction a, ButtonAction b) { return a.code_ == b.code_; }
    friend constexpr bool operator!=(ButtonAction a, ButtonAction b) { return a.code_ != b.code_; }

  private:
    int code_ = 0;
};

// How far a button's hot rectangle reaches beyond its picture: the design names beside
// the options' arrows, the check boxes left of the option labels, the LIMIT marks.
struct HitPadding {
    int left = 0;
    int right = 0;
    int bottom = 0;
};

}  // namespace k3::layout::buttons
