// The moving things of a game: chickens, the plane, the parachutist and the rising
// score labels.
#pragma once

#include <string>

namespace bonus {

enum class ChickenSize { kLarge, kSmall };

// direction 0 flies to the right, 1 to the left (for chickens and the plane).
struct Chicken {
    ChickenSize size = ChickenSize::kLarge;
    int direction = 0;
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
    int frame = 0;  // 0..11 flight, 12..17 fall
    int tick = 0;
    bool active = false;
    bool falling = false;
};

struct Plane {
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
    int direction = 0;
    bool active = false;
    bool hit = false;
};

struct Parachutist {
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
    int variant = 0;  // 0 uses pictures 0..3, 1 uses 4..7
    int frame = 0;
    int tick = 0;  // > 0 while the hit sequence runs
    bool active = false;
    bool hit = false;
};

struct ScorePopup {
    static constexpr int kLife = 40;

    int x = 0;  // screen position
    int y = 0;
    int life = 0;
    bool active = false;
    std::string text;
};

}  // namespace bonus
