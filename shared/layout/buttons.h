// Screen buttons and click zones of every screen: where each button is on the screen
// and where its normal, highlighted and pressed pictures lie in the sheet. Pictures of
// the options screen are in optionSheet, all others in menuSheet. Where a normal
// picture lies inside its panel, it is the panel's own drawing of that button.
#pragma once

#include <array>

#include "shared/geometry.h"
#include "shared/layout/button_action.h"
#include "shared/layout/menu_sheet.h"
#include "shared/layout/screen.h"

namespace k3::layout {
using geometry::Intersection;
using geometry::Point;
using geometry::Rect;
}  // namespace k3::layout

namespace k3::layout::buttons {

// One button of a screen's table. A button either acts when released over it (with a
// pressed picture shown meanwhile) or acts at once when pressed (the check boxes and the
// choice labels: no pressed picture).
struct ButtonLayout {
    ButtonAction action;
    Rect rect;    // screen rectangle (message box buttons: place in the box picture)
    Rect normal;  // picture sources, each the size of the picture
    Rect hover;
    Rect pressed;  // empty for a button that acts when pressed
    bool actsWhenPressed = false;
    HitPadding hit{};
    // A choice label (variants, difficulties, tables) has its plain and chosen pictures in
    // this slot of the menu sheet (menu::PlainChoiceLabel, menu::ChosenChoiceLabel).
    int choiceSlot = kNoChoiceSlot;

    static constexpr int kNoChoiceSlot = -1;
};

struct ClickZone {
    ButtonAction action;
    Rect rect;
};

// Pictures the size of the button itself.
constexpr ButtonLayout Button(ButtonAction action, Rect rect, Point normal, Point hover,
                              Point pressed, HitPadding hit = {}) {
    return ButtonLayout{action,
                        rect,
                        Rect{normal.x, normal.y, rect.w, rect.h},
                        Rect{hover.x, hover.y, rect.w, rect.h},
                        Rect{pressed.x, pressed.y, rect.w, rect.h},
                        false,
                        hit};
}
// A button acting when pressed: no pressed picture.
constexpr ButtonLayout PressButton(ButtonAction action, Rect rect, Point normal, Point hover,
                                   HitPadding hit = {}) {
    return ButtonLayout{action,
                        rect,
                        Rect{normal.x, normal.y, rect.w, rect.h},
                        Rect{hover.x, hover.y, rect.w, rect.h},
                        Rect{},
                        true,
                        hit};
}
// A choice label: acts when pressed, with its slot of plain and chosen pictures.
constexpr ButtonLayout ChoiceLabel(ButtonAction action, int slot, Rect rect, Point normal,
                                   Point hover) {
    ButtonLayout b = PressButton(action, rect, normal, hover);
    b.choiceSlot = slot;
    return b;
}
// Pictures of another size than the button's hot rectangle.
constexpr ButtonLayout SizedButton(ButtonAction action, Rect rect, int pictureW, int pictureH,
                                   Point normal, Point hover, Point pressed) {
    return ButtonLayout{action,
                        rect,
                        Rect{normal.x, normal.y, pictureW, pictureH},
                        Rect{hover.x, hover.y, pictureW, pictureH},
                        Rect{pressed.x, pressed.y, pictureW, pictureH}};
}

// Each screen's actions by name, beside its table. The numbers are the codes the state
// dump reports for the focused button; they mean nothing else.

// Main menu (panel menu::MainMenuPanel at x 132).
enum class MainMenuAction : int {
    NewGame = 3,
    Help = 4,
    Credits = 5,
    Options = 7,
    LoadGame = 8,
    Quit = 9,
    Highscores = 10,
};
constexpr std::array<ButtonLayout, 7> MainMenu{{
    Button(MainMenuAction::NewGame, {155, 141, 181, 30}, {71, 202}, {533, 60}, {715, 60}),
    Button(MainMenuAction::LoadGame, {155, 181, 181, 30}, {71, 242}, {533, 90}, {715, 90}),
    Button(MainMenuAction::Options, {155, 221, 181, 30}, {71, 282}, {533, 120}, {715, 120}),
    Button(MainMenuAction::Highscores, {155, 261, 181, 30}, {71, 322}, {533, 150}, {715, 150}),
    Button(MainMenuAction::Help, {155, 301, 57, 30}, {71, 362}, {761, 180}, {818, 180}),
    Button(MainMenuAction::Credits, {279, 301, 57, 30}, {195, 362}, {533, 180}, {590, 180}),
    Button(MainMenuAction::Quit, {228, 364, 39, 47}, {144, 425}, {708, 640}, {749, 640}),
}};

// Pause menu (panel menu::PauseMenuPanel at x 132).
enum class PauseMenuAction : int {
    Options = 7,
    LoadGame = 8,
    Continue = 12,
    LeaveGame = 14,
    SaveGame = 22,
};
constexpr std::array<ButtonLayout, 5> PauseMenu{{
    Button(PauseMenuAction::Continue, {155, 141, 181, 30}, {314, 202}, {533, 241}, {715, 241}),
    Button(PauseMenuAction::LoadGame, {155, 181, 181, 30}, {314, 242}, {533, 90}, {715, 90}),
    Button(PauseMenuAction::SaveGame, {155, 221, 181, 30}, {314, 282}, {533, 211}, {715, 211}),
    Button(PauseMenuAction::Options, {155, 261, 181, 30}, {314, 322}, {533, 120}, {715, 120}),
    Button(PauseMenuAction::LeaveGame, {155, 301, 181, 30}, {314, 362}, {533, 271}, {715, 271}),
}};

// Game screen: the pause button.
enum class PlayAction : int { Pause = 227 };
constexpr std::array<ButtonLayout, 1> GameScreen{{
    PressButton(PlayAction::Pause, {387, 25, 26, 13}, {369, 660}, {369, 647}),
}};

// Game-setup panel (rests at (140, 90)). The variant and difficulty labels are choice
// labels; the two zones lie over the big pictures and step to the next choice.
enum class GameSetupAction : int {
    Start = 2,
    Back = 13,
    Construct = 200,
    Continue = 201,
    Clear = 202,
    Classic = 203,
    Eenvoudig = 204,
    Middel = 205,
    Moeilijk = 206,
    PlayModeSwitch = 600,
};
enum class GameSetupZone : int { NextVariant = 200, NextDifficulty = 201 };
constexpr std::array<ButtonLayout, 10> GameSetup{{
    Button(GameSetupAction::Start, {435, 508, 130, 30}, {295, 1131}, {527, 607}, {657, 607}),
    ChoiceLabel(GameSetupAction::Construct, 0, {263, 240, 95, 22}, {123, 863}, {429, 607}),
    ChoiceLabel(GameSetupAction::Continue, 1, {263, 262, 89, 22}, {123, 885}, {429, 629}),
    ChoiceLabel(GameSetupAction::Clear, 2, {256, 284, 55, 22}, {116, 907}, {429, 673}),
    ChoiceLabel(GameSetupAction::Classic, 3, {249, 306, 67, 22}, {109, 929}, {429, 651}),
    ChoiceLabel(GameSetupAction::Eenvoudig, 4, {263, 400, 92, 21}, {123, 1023}, {519, 638}),
    ChoiceLabel(GameSetupAction::Middel, 5, {263, 422, 65, 19}, {123, 1045}, {519, 659}),
    ChoiceLabel(GameSetupAction::Moeilijk, 6, {259, 443, 65, 21}, {119, 1066}, {520, 678}),
    Button(GameSetupAction::Back, {320, 503, 39, 43}, {180, 1126}, {623, 642}, {664, 642}),
    PressButton(GameSetupAction::PlayModeSwitch, {319, 136, 48, 25}, {179, 759}, {672, 1047},
                HitPadding{20, 0, 0}),  // LIMIT on/off, with the mark left of it
}};
constexpr std::array<ClickZone, 2> GameSetupZones{{
    {GameSetupZone::NextVariant, {166, 216, 85, 85}},
    {GameSetupZone::NextDifficulty, {212, 390, 44, 44}},
}};
// Screen places of the big variant and difficulty pictures and of the LIMIT mark.
constexpr Point SetupVariantPictureShown{171, 232};
constexpr Point SetupDifficultyPictureShown{216, 403};
constexpr Point SetupLimitMarkShown{297, 138};

// Help screen (pictures 39 x 43 for the close button).
enum class HelpAction : int { Close = 32, PreviousPage = 33, NextPage = 34 };
constexpr std::array<ButtonLayout, 3> Rules{{
    SizedButton(HelpAction::Close, {582, 510, 33, 41}, 39, 43,
                {menu::HelpButtonBar.x + 582 - screen::RulesBarRest.x,
                 menu::HelpButtonBar.y + 510 - screen::RulesBarRest.y},
                menu::HelpCloseHover, menu::HelpClosePressed),
    Button(HelpAction::PreviousPage, {635, 504, 27, 47}, {402, 444}, {598, 708}, {537, 709}),
    Button(HelpAction::NextPage, {671, 504, 27, 47}, {438, 444}, {626, 708}, {565, 709}),
}};
enum class CreditsAction : int { Close = 35 };
constexpr std::array<ButtonLayout, 1> Credits{{
    SizedButton(CreditsAction::Close, {681, 498, 33, 41}, 39, 43, {180, 1126}, {623, 642},
                {664, 642}),
}};
enum class SaveListAction : int { Close = 23 };
constexpr std::array<ButtonLayout, 1> SaveList{{
    Button(SaveListAction::Close, {172, 485, 39, 43},
           {menu::SaveListClosePlace.x, menu::SaveListClosePlace.y}, menu::SaveListCloseHover,
           menu::SaveListClosePressed),
}};

// Options screen (pictures in optionSheet; the panel rests at (260, 45)). The arrows
// reach over the design names beside them, the check boxes over the box left of their
// label.
enum class OptionsAction : int {
    PreviousBoard = 38,
    NextBoard = 39,
    PreviousTiles = 40,
    NextTiles = 41,
    Ok = 15,
    SlidePanels = 500,
    StoneAnimation = 501,
    FieldPicture = 502,
    OwnPointer = 503,
    Music = 504,
    Sound = 505,
    Voice = 506,
    MidiThroughMixer = 507,
    English = 508,
};
constexpr HitPadding kOverDesignName{0, 130, 0};
constexpr HitPadding kOverCheckBox{14, 0, 0};
constexpr std::array<ButtonLayout, 14> Options{{
    Button(OptionsAction::PreviousBoard, {278, 136, 25, 29}, {395, 249}, {423, 249}, {453, 249},
           kOverDesignName),
    Button(OptionsAction::NextBoard, {278, 174, 25, 29}, {395, 287}, {423, 287}, {453, 287},
           kOverDesignName),
    Button(OptionsAction::PreviousTiles, {278, 295, 25, 29}, {395, 249}, {423, 249}, {453, 249},
           kOverDesignName),
    Button(OptionsAction::NextTiles, {278, 333, 25, 29}, {395, 287}, {423, 287}, {453, 287},
           kOverDesignName),
    PressButton(OptionsAction::SlidePanels, {294, 432, 113, 17}, {34, 387}, {394, 375},
                kOverCheckBox),
    PressButton(OptionsAction::FieldPicture, {532, 423, 95, 18}, {272, 378}, {394, 392},
                kOverCheckBox),
    PressButton(OptionsAction::OwnPointer, {532, 441, 78, 14}, {272, 396}, {394, 410},
                kOverCheckBox),
    PressButton(OptionsAction::Voice, {439, 456, 40, 16}, {179, 411}, {394, 428}, kOverCheckBox),
    PressButton(OptionsAction::Sound, {439, 440, 55, 16}, {179, 395}, {394, 444}, kOverCheckBox),
    PressButton(OptionsAction::Music, {439, 424, 55, 16}, {179, 379}, {394, 460}, kOverCheckBox),
    PressButton(OptionsAction::StoneAnimation, {294, 449, 115, 17}, {34, 404}, {394, 476},
                kOverCheckBox),
    PressButton(OptionsAction::MidiThroughMixer, {532, 455, 104, 18}, {272, 410}, {394, 493},
                kOverCheckBox),
    PressButton(OptionsAction::English, {294, 466, 113, 17}, {34, 421}, {394, 511},
                kOverCheckBox),
    Button(OptionsAction::Ok, {514, 484, 35, 46}, {254, 439}, {396, 325}, {441, 325}),
}};

// Highscore screen (the panel rests at (89, 74)). The variant, difficulty and table
// labels are choice labels; three click zones over the pictures step to the next choice.
enum class HighscoresAction : int {
    Close = 21,
    Classic = 218,
    Clear = 219,
    Continue = 220,
    Construct = 221,
    Eenvoudig = 222,
    Middel = 223,
    Moeilijk = 224,
    LocalTable = 225,
    WorldTable = 226,
    PlayModeSwitch = 601,
};
enum class HighscoresZone : int { NextVariant = 221, NextDifficulty = 222, NextTable = 225 };
constexpr std::array<ButtonLayout, 11> Highscores{{
    ChoiceLabel(HighscoresAction::Construct, 10, {186, 97, 80, 17}, {940, 593}, {524, 1029}),
    ChoiceLabel(HighscoresAction::Continue, 9, {186, 115, 73, 17}, {940, 611}, {524, 1047}),
    ChoiceLabel(HighscoresAction::Clear, 8, {180, 133, 44, 17}, {934, 629}, {524, 1083}),
    ChoiceLabel(HighscoresAction::Classic, 7, {174, 151, 58, 17}, {928, 647}, {524, 1065}),
    ChoiceLabel(HighscoresAction::Eenvoudig, 11, {537, 117, 82, 18}, {1291, 613}, {588, 1065}),
    ChoiceLabel(HighscoresAction::Middel, 12, {561, 135, 64, 17}, {1315, 631}, {590, 1102}),
    ChoiceLabel(HighscoresAction::Moeilijk, 13, {568, 153, 65, 17}, {1322, 649}, {606, 1048}),
    ChoiceLabel(HighscoresAction::LocalTable, 14, {331, 118, 44, 17}, {1085, 614}, {580, 1083}),
    ChoiceLabel(HighscoresAction::WorldTable, 15, {428, 119, 64, 17}, {1182, 615}, {524, 1102}),
    Button(HighscoresAction::Close, {379, 468, 33, 41}, {1133, 964}, {669, 1083}, {702, 1083}),
    PressButton(HighscoresAction::PlayModeSwitch, {379, 146, 43, 18}, {1133, 642}, {524, 1119},
                HitPadding{0, 0, 15}),  // LIMIT on/off, with the mark below it
}};
constexpr std::array<ClickZone, 3> HighscoreZones{{
    {HighscoresZone::NextVariant, {119, 104, 50, 40}},
    {HighscoresZone::NextDifficulty, {641, 104, 50, 40}},
    {HighscoresZone::NextTable, {376, 89, 50, 40}},
}};

// Message box buttons: places in the box picture (menu::MessageBox) of menuSheet; on the
// screen they are moved by (box x - 533, box y - 304).
enum class QuestionAction : int { Yes = 27, No = 28, Ok = 29 };
constexpr std::array<ButtonLayout, 1> MessageBoxOne{{
    Button(QuestionAction::Ok, {658, 451, 46, 31}, {648, 923}, {694, 923}, {648, 830}),
}};
constexpr std::array<ButtonLayout, 2> MessageBoxTwo{{
    Button(QuestionAction::Yes, {630, 448, 46, 31}, {648, 954}, {694, 954}, {648, 861}),
    Button(QuestionAction::No, {687, 448, 46, 31}, {648, 985}, {694, 985}, {648, 892}),
}};

}  // namespace k3::layout::buttons
