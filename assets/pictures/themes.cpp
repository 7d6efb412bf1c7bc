#include "assets/pictures/themes.h"

namespace k3::assets::pictures {
namespace {

constexpr FaceStyle kIvory{{250, 244, 226}, {226, 214, 186}, {120, 104, 80}};
constexpr FaceStyle kPearl{{240, 244, 250}, {200, 210, 226}, {90, 100, 124}};
constexpr FaceStyle kSnow{{255, 255, 255}, {214, 228, 240}, {110, 130, 150}};
constexpr FaceStyle kCream{{255, 246, 210}, {232, 206, 140}, {130, 96, 30}};

const std::array<TileSetTheme, 15> kTileSets{{
    // 1 DIEREN: animals
    {{U'\U0001F418', U'\U0001F41F', U'\U0001F422', U'\U0001F40C', U'\U0001F41D', U'\U0001F41E',
      U'\U0001F427', U'\U0001F426', U'\U0001F408', U'\U0001F42A', U'\U0001F42C', U'\U0001F419'},
     kIvory},
    // 2 KLASSIEK: card suits and plain symbols (a cross instead of the clubs: at stone
    // size the clubs were taken for the spades)
    {{U'\u2660', U'\u2665', U'\u2666', U'\u271A', U'\u2605', U'\u25CF', U'\u25B2', U'\u25A0',
      U'\u263E', U'\u2600', U'\u266A', U'\u2693'},
     kIvory},
    // 3 BOUWKUNST: buildings
    {{U'\U0001F3E0', U'\U0001F3E2', U'\U0001F3ED', U'\U0001F3F0', U'\U0001F3EF', U'\u26EA',
      U'\U0001F5FC', U'\u26E9', U'\U0001F3DB', U'\U0001F54C', U'\U0001F5FF', U'\u26F2'},
     kIvory},
    // 4 ASTRO: the signs of the zodiac; Scorpio as the scorpion itself (its sign differs
    // from Virgo's only in the tail, and at stone size players took one for the other)
    {{U'\u2648', U'\u2649', U'\u264A', U'\u264B', U'\u264C', U'\u264D', U'\u264E', U'\U0001F982',
      U'\u2650', U'\u2651', U'\u2652', U'\u2653'},
     kIvory},
    // 5 AVALON: fantasy
    {{U'\U0001F409', U'\U0001F47B', U'\U0001F479', U'\U0001F480', U'\U0001F52E', U'\U0001F5E1',
      U'\U0001F6E1', U'\U0001F451', U'\U0001F9D9', U'\U0001F9DA', U'\u2694', U'\U0001F9DE'},
     kIvory},
    // 6 SPACE
    {{U'\U0001F680', U'\U0001F6F8', U'\U0001F30D', U'\U0001F319', U'\u2604', U'\U0001F52D',
      U'\U0001F6F0', U'\U0001F47D', U'\U0001F47E', U'\U0001F31E', U'\U0001F320', U'\U0001F4E1'},
     kIvory},
    // 7 COCKTAILS: drinks and fruit
    {{U'\U0001F378', U'\U0001F379', U'\U0001F377', U'\U0001F37A', U'\U0001F37E', U'\U0001F942',
      U'\U0001F943', U'\u2615', U'\U0001F34B', U'\U0001F352', U'\U0001F353', U'\U0001F34D'},
     kIvory},
    // 8 PLANTEN: plants (a cactus instead of the rose, which looked like the maple leaf)
    {{U'\U0001F332', U'\U0001F334', U'\U0001F337', U'\U0001F338', U'\U0001F335', U'\U0001F33B',
      U'\U0001F340', U'\U0001F341', U'\U0001F344', U'\U0001F33A', U'\U0001F33C', U'\U0001F342'},
     kIvory},
    // 9 SYMBOL
    {{U'\u262E', U'\u262F', U'\u2622', U'\u2623', U'\u267B', U'\u2695', U'\u269B', U'\u2638',
      U'\u2721', U'\u26A1', U'\u2708', U'\u2699'},
     kPearl},
    // 10 DIEREN 2: animals; the cow's head with its horns and the woolly, round ram (the
    // side views of the cow and the sheep were taken for each other at stone size)
    {{U'\U0001F401', U'\U0001F42E', U'\U0001F40F', U'\U0001F414', U'\U0001F417', U'\U0001F420',
      U'\U0001F424', U'\U0001F40A', U'\U0001F406', U'\U0001F98B', U'\U0001F989', U'\U0001F40B'},
     kPearl},
    // 11 BOUWKUNST 2: more buildings and structures (the European post office and the
    // hotel are left out: at stone size they look like the Japanese post office and the
    // hospital)
    {{U'\U0001F3E1', U'\U0001F3E3', U'\U0001F3E5', U'\U0001F3F0', U'\U0001F3EB', U'\U0001F3EC',
      U'\U0001F3D8', U'\u26FA', U'\U0001F3DF', U'\U0001F54D', U'\U0001F3A1', U'\U0001F3D7'},
     kPearl},
    // 12 ASTRO 2: the twelve animals of the eastern zodiac
    {{U'\U0001F400', U'\U0001F402', U'\U0001F405', U'\U0001F407', U'\U0001F409', U'\U0001F40D',
      U'\U0001F40E', U'\U0001F410', U'\U0001F412', U'\U0001F413', U'\U0001F415', U'\U0001F416'},
     kPearl},
    // 13 KLASSIEK 2: chess
    {{U'\u2654', U'\u2655', U'\u2656', U'\u2657', U'\u2658', U'\u2659', U'\u265A', U'\u265B',
      U'\u265C', U'\u265D', U'\u265E', U'\u265F'},
     kPearl,
     MotifSides::LightAndDark},
    // 14 XMAS
    {{U'\U0001F384', U'\U0001F385', U'\U0001F381', U'\U0001F514', U'\u26C4', U'\u2744', U'\u2606',
      U'\U0001F56F', U'\U0001F380', U'\U0001F98C', U'\U0001F36A', U'\U0001F47C'},
     kSnow},
    // 15 GOLD
    {{U'\U0001F4B0', U'\U0001F48E', U'\U0001F451', U'\U0001F3C6', U'\U0001F511', U'\U0001F48D',
      U'\u269C', U'\U0001F947', U'\U0001F4B2', U'\U0001F3FA', U'\U0001F531', U'\u2693'},
     kCream},
}};

const std::array<BoardTheme, 10> kBoards{{
    {{8, 30, 14}, {34, 92, 40}, {150, 210, 110}, {226, 190, 96}, {120, 70, 30}, 11},  // DIEREN
    {{30, 14, 8}, {96, 52, 26}, {214, 170, 110}, {220, 196, 140}, {20, 90, 50}, 12},  // KLASSIEK
    {{24, 24, 30},
     {110, 108, 112},
     {226, 222, 214},
     {200, 170, 110},
     {70, 90, 120},
     13},                                                                              // BOUWKUNST
    {{6, 8, 36}, {22, 32, 96}, {150, 170, 255}, {236, 208, 120}, {120, 80, 200}, 14},  // ASTRO
    {{20, 8, 34}, {70, 40, 110}, {190, 160, 230}, {210, 220, 160}, {40, 110, 100}, 15},  // AVALON
    {{2, 4, 14}, {18, 24, 60}, {120, 200, 255}, {190, 210, 230}, {200, 60, 160}, 16},    // SPACE
    {{18, 6, 24}, {80, 20, 70}, {255, 130, 200}, {60, 220, 210}, {250, 200, 60}, 17},  // COCKTAILS
    {{10, 26, 8}, {52, 110, 36}, {190, 230, 120}, {240, 220, 120}, {200, 80, 120}, 18},  // PLANTEN
    {{40, 4, 8}, {140, 20, 30}, {250, 240, 240}, {230, 200, 90}, {20, 110, 50}, 19},     // XMAS
    {{14, 10, 4}, {60, 44, 14}, {255, 230, 150}, {236, 190, 70}, {140, 100, 30}, 20},    // GOLD
}};

constexpr std::array<FaceStyle, 2> kSpecialFaces{{kIvory, kPearl}};

}  // namespace

const TileSetTheme& TileSetThemeOf(int tileSet) {
    return kTileSets[static_cast<std::size_t>((tileSet - 1) % 15)];
}
const FaceStyle& SpecialFace(int which) {
    return kSpecialFaces[which == 2 ? 1 : 0];
}
const BoardTheme& BoardThemeOf(int design) {
    return kBoards[static_cast<std::size_t>((design - 1) % 10)];
}

}  // namespace k3::assets::pictures
