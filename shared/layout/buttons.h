// Screen buttons and click zones of every screen: where each button is on the screen
// and where its normal, highlighted and pressed pictures lie in the sheet. Pictures of
// the options screen are in optionSheet, all others in menuSheet. Where a normal
// picture lies inside its panel, it is the panel's own drawing of that button.
#pragma once

#include <array>

#include "shared/geometry.h"

namespace k3::layout {
using geometry::Intersection;
using geometry::Point;
using geometry::Rect;
}  // namespace k3::layout

namespace k3::layout::buttons {

struct ButtonLayout {
    int action;
    Rect rect;    // screen rectangle (message box buttons: place in the box picture)
    Rect normal;  // picture sources, each the size of the picture
    Rect hover;
    Rect pressed;  // empty for actions of 200 and above, which act when pressed
};

struct ClickZone {
    int action;
    Rect rect;
};

// Pictures the size of the button itself.
constexpr ButtonLayout Button(int action, Rect rect, Point normal, Point hover, Point pressed) {
    return ButtonLayout{action, rect, Rect{normal.x, normal.y, rect.w, rect.h},
                        Rect{hover.x, hover.y, rect.w, rect.h},
                        Rect{pressed.x, pressed.y, rect.w, rect.h}};
}
// A button acting when pressed: no pressed picture.
constexpr ButtonLayout PressButton(int action, Rect rect, Point normal, Point hover) {
    return ButtonLayout{action, rect, Rect{normal.x, normal.y, rect.w, rect.h},
                        Rect{hover.x, hover.y, rect.w, rect.h}, Rect{}};
}
// Pictures of another size than the button's hot rectangle.
constexpr ButtonLayout SizedButton(int action, Rect rect, int pictureW, int pictureH, Point normal,
                                   Point hover, Point pressed) {
    return ButtonLayout{action, rect, Rect{normal.x, normal.y, pictureW, pictureH},
                        Rect{hover.x, hover.y, pictureW, pictureH},
                        Rect{pressed.x, pressed.y, pictureW, pictureH}};
}

// Main menu (panel menu::MainMenuPanel at x 132).
constexpr std::array<ButtonLayout, 7> MainMenu{{
    Button(3, {155, 141, 181, 30}, {71, 202}, {533, 60}, {715, 60}),     // new game
    Button(8, {155, 181, 181, 30}, {71, 242}, {533, 90}, {715, 90}),     // load game
    Button(7, {155, 221, 181, 30}, {71, 282}, {533, 120}, {715, 120}),   // options
    Button(10, {155, 261, 181, 30}, {71, 322}, {533, 150}, {715, 150}),  // highscores
    Button(4, {155, 301, 57, 30}, {71, 362}, {761, 180}, {818, 180}),    // rules
    Button(5, {279, 301, 57, 30}, {195, 362}, {533, 180}, {590, 180}),   // credits
    Button(9, {228, 364, 39, 47}, {144, 425}, {708, 640}, {749, 640}),   // quit
}};

// Pause menu (panel menu::PauseMenuPanel at x 132).
constexpr std::array<ButtonLayout, 5> PauseMenu{{
    Button(12, {155, 141, 181, 30}, {314, 202}, {533, 241}, {715, 241}),  // continue
    Button(8, {155, 181, 181, 30}, {314, 242}, {533, 90}, {715, 90}),     // load game
    Button(22, {155, 221, 181, 30}, {314, 282}, {533, 211}, {715, 211}),  // save game
    Button(7, {155, 261, 181, 30}, {314, 322}, {533, 120}, {715, 120}),   // options
    Button(14, {155, 301, 181, 30}, {314, 362}, {533, 271}, {715, 271}),  // leave the game
}};

// Game screen: the pause button.
constexpr std::array<ButtonLayout, 1> GameScreen{{
    PressButton(227, {387, 25, 26, 13}, {369, 660}, {369, 647}),
}};

// Game-setup panel (rests at (140, 90)).
constexpr std::array<ButtonLayout, 10> GameSetup{{
    Button(2, {435, 508, 130, 30}, {295, 1131}, {527, 607}, {657, 607}),  // start
    PressButton(200, {263, 240, 95, 22}, {123, 863}, {429, 607}),         // CONSTRUCT
    PressButton(201, {263, 262, 89, 22}, {123, 885}, {429, 629}),         // CONTINUE
    PressButton(202, {256, 284, 55, 22}, {116, 907}, {429, 673}),         // CLEAR
    PressButton(203, {249, 306, 67, 22}, {109, 929}, {429, 651}),         // CLASSIC
    PressButton(204, {263, 400, 92, 21}, {123, 1023}, {519, 638}),        // EENVOUDIG
    PressButton(205, {263, 422, 65, 19}, {123, 1045}, {519, 659}),        // MIDDEL
    PressButton(206, {259, 443, 65, 21}, {119, 1066}, {520, 678}),        // MOEILIJK
    Button(13, {320, 503, 39, 43}, {180, 1126}, {623, 642}, {664, 642}),  // back
    PressButton(600, {319, 136, 48, 25}, {179, 759}, {672, 1047}),        // LIMIT on/off
}};
constexpr std::array<ClickZone, 2> GameSetupZones{{
    {200, {166, 216, 85, 85}},  // over the variant picture: next variant
    {201, {212, 390, 44, 44}},  // over the difficulty picture: next difficulty
}};
// Screen places of the big variant and difficulty pictures and of the LIMIT mark.
constexpr Point SetupVariantPictureShown{171, 232};
constexpr Point SetupDifficultyPictureShown{216, 403};
constexpr Point SetupLimitMarkShown{297, 138};

// Help screen (pictures 39 x 43 for the close button).
constexpr std::array<ButtonLayout, 3> Rules{{
    SizedButton(32, {582, 510, 33, 41}, 39, 43, {180, 1126}, {623, 642}, {664, 642}),
    Button(33, {635, 504, 27, 47}, {402, 444}, {598, 708}, {537, 709}),
    Button(34, {671, 504, 27, 47}, {438, 444}, {626, 708}, {565, 709}),
}};
constexpr std::array<ButtonLayout, 1> Credits{{
    SizedButton(35, {681, 498, 33, 41}, 39, 43, {180, 1126}, {623, 642}, {664, 642}),
}};
constexpr std::array<ButtonLayout, 1> SaveList{{
    Button(23, {165, 485, 39, 43}, {180, 1126}, {623, 642}, {664, 642}),
}};

// Options screen (pictures in optionSheet; the panel rests at (260, 45)).
constexpr std::array<ButtonLayout, 14> Options{{
    Button(38, {278, 136, 25, 29}, {395, 249}, {423, 249}, {453, 249}),  // previous board
    Button(39, {278, 174, 25, 29}, {395, 287}, {423, 287}, {453, 287}),  // next board
    Button(40, {278, 295, 25, 29}, {395, 249}, {423, 249}, {453, 249}),  // previous tiles
    Button(41, {278, 333, 25, 29}, {395, 287}, {423, 287}, {453, 287}),  // next tiles
    PressButton(500, {294, 432, 113, 17}, {34, 387}, {394, 375}),        // slide panels
    PressButton(502, {532, 423, 95, 18}, {272, 378}, {394, 392}),        // field picture
    PressButton(503, {532, 441, 78, 14}, {272, 396}, {394, 410}),        // own pointer
    PressButton(506, {439, 456, 40, 16}, {179, 411}, {394, 428}),        // voice
    PressButton(505, {439, 440, 55, 16}, {179, 395}, {394, 444}),        // sound
    PressButton(504, {439, 424, 55, 16}, {179, 379}, {394, 460}),        // music
    PressButton(501, {294, 449, 115, 17}, {34, 404}, {394, 476}),        // stone animation
    PressButton(507, {532, 455, 104, 18}, {272, 410}, {394, 493}),       // MIDI through mixer
    PressButton(508, {294, 466, 113, 17}, {34, 421}, {394, 511}),        // language (English)
    Button(15, {514, 484, 35, 46}, {254, 439}, {396, 325}, {441, 325}),  // OK
}};

// Highscore screen (the panel rests at (89, 74)).
constexpr std::array<ButtonLayout, 11> Highscores{{
    PressButton(221, {186, 97, 80, 17}, {940, 593}, {524, 1029}),           // CONSTRUCT
    PressButton(220, {186, 115, 73, 17}, {940, 611}, {524, 1047}),          // CONTINUE
    PressButton(219, {180, 133, 44, 17}, {934, 629}, {524, 1083}),          // CLEAR
    PressButton(218, {174, 151, 58, 17}, {928, 647}, {524, 1065}),          // CLASSIC
    PressButton(222, {537, 117, 82, 18}, {1291, 613}, {588, 1065}),         // EENVOUDIG
    PressButton(223, {561, 135, 64, 17}, {1315, 631}, {590, 1102}),         // MIDDEL
    PressButton(224, {568, 153, 65, 17}, {1322, 649}, {606, 1048}),         // MOEILIJK
    PressButton(225, {331, 118, 44, 17}, {1085, 614}, {580, 1083}),         // local table
    PressButton(226, {428, 119, 64, 17}, {1182, 615}, {524, 1102}),         // worldwide table
    Button(21, {379, 468, 33, 41}, {1133, 964}, {669, 1083}, {702, 1083}),  // close
    PressButton(601, {379, 146, 43, 18}, {1133, 642}, {524, 1119}),         // LIMIT on/off
}};
constexpr std::array<ClickZone, 3> HighscoreZones{{
    {221, {119, 104, 50, 40}},
    {222, {641, 104, 50, 40}},
    {225, {376, 89, 50, 40}},
}};

// Message box buttons: places in the box picture (menu::MessageBox) of menuSheet; on the
// screen they are moved by (box x - 533, box y - 304).
constexpr std::array<ButtonLayout, 1> MessageBoxOne{{
    Button(29, {658, 451, 46, 31}, {648, 923}, {694, 923}, {648, 830}),  // OK
}};
constexpr std::array<ButtonLayout, 2> MessageBoxTwo{{
    Button(27, {630, 448, 46, 31}, {648, 954}, {694, 954}, {648, 861}),  // yes
    Button(28, {687, 448, 46, 31}, {648, 985}, {694, 985}, {648, 892}),  // no
}};

}  // namespace k3::layout::buttons
