// The key codes the shooter acts on. They are virtual-key numbers: the typed name is
// built from them, so letters arrive as capitals and digits as digits.
#pragma once

namespace bonus {

constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;
constexpr int kKeyLeft = 37;
constexpr int kKeyRight = 39;

}  // namespace bonus
