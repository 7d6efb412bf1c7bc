// The widgets of the user-interface sheets in the house style: panels, buttons in their
// normal, highlighted and pressed forms, text labels, round and arrow buttons, marks.
// Every widget is drawn over whatever lies beneath it, so a highlighted picture made
// over a copy of its panel's background matches the panel exactly around the button.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "assets/common/draw.h"
#include "assets/pictures/font_files.h"
#include "assets/pictures/text.h"

namespace k3::assets::pictures {

enum class ButtonState { Normal, Hover, Pressed };

// House colours.
namespace house {
constexpr Colour PanelTop{38, 58, 116};
constexpr Colour PanelBottom{14, 22, 54};
constexpr Colour Gold{222, 184, 96};
constexpr Colour GoldLight{255, 236, 170};
constexpr Colour GoldDark{120, 84, 28};
constexpr Colour Ink{20, 16, 36};
// The plain colour of every canvas the game writes texts into (message box interior,
// highscore table, save list rows). Uniform, so any part of it blanks any other part.
constexpr Colour Canvas{16, 28, 64};
// Background of the mode descriptions of the setup panel.
constexpr Colour DescriptionBox{24, 20, 52};
// Background of the panel digits and of the digit windows of the board pictures.
constexpr Colour DigitWindow{8, 12, 24};
}  // namespace house

// Body colour of a panel at row y counted from the panel's top; equal rows of different
// panels get equal colours, so panels of different heights share button pictures.
Colour PanelBodyAt(int y);
// The colour of panels with a uniform body: that of the setup panel around its back
// button, so the back button's picture sits seamlessly on every uniform panel.
Colour UniformPanelBody();
// A rounded panel with a gold border; its body follows PanelBodyAt, or is uniform.
void DrawHousePanel(Image& image, const Rect& r, bool uniformBody = false, double radius = 12);
// A sunken area of the given colour with a thin gold edge around it (outside r).
void DrawInset(Image& image, const Rect& r, Colour fill);

// Text styles.
InkStyle TitleInk();
InkStyle LabelInk(ButtonState state);

// A capsule button with a label.
void DrawCapsuleButton(Image& image, const FontSet& fonts, const Rect& r, const std::string& label,
                       ButtonState state, double capHeight = 11);
void DrawCapsuleButton(Image& image, const FontSet& fonts, const Rect& r, const std::string& label,
                       ButtonState state, const TextLayout& layout);
// The text layout at which every one of the labels fits a capsule button of width w: the
// longest label sets the horizontal scale for all, so buttons side by side show their
// labels in one size.
TextLayout CommonCapsuleLayout(const FontSet& fonts, const std::vector<std::string>& labels, int w,
                               double capHeight);
// A label that acts as a button: plain text; highlighted with a light bar behind it.
void DrawLabelButton(Image& image, const FontSet& fonts, const Rect& r, const std::string& label,
                     ButtonState state, double capHeight = 10, Align align = Align::Left);
// The same with the text's size and scale given (see CommonLabelLayout): the text is set
// in it unless it would not fit, so every label of one kind looks alike.
// indentLeft and indentRight move the text's box inside r, so that labels of different
// rectangles can start (or end) at one line.
void DrawLabelButton(Image& image, const FontSet& fonts, const Rect& r, const std::string& label,
                     ButtonState state, const TextLayout& text, Align align = Align::Left,
                     int indentLeft = 0, int indentRight = 0);
// The "chosen" look of such a label (the value now chosen): gold text on a faint gold bar.
void DrawChosenLabel(Image& image, const FontSet& fonts, const Rect& r, const std::string& label,
                     const TextLayout& text, Align align = Align::Left, int indentLeft = 0,
                     int indentRight = 0);
// One size and width for a kind of labels drawn with DrawLabelButton, each text in its
// own rectangle: the largest cap height up to capHeight (in half-pixel steps) at which
// every text fits with one horizontal scale of at least 0.85, and that scale.
TextLayout CommonLabelLayout(const FontSet& fonts,
                             const std::vector<std::pair<std::string, Rect>>& labels,
                             double capHeight);

enum class Icon { Close, Power, Pause, Left, Right, Up, Down };
// A round (or oval) button with an icon.
void DrawRoundButton(Image& image, const Rect& r, Icon icon, ButtonState state);
// A tall rounded button with an arrow (page and list arrows).
void DrawArrowButton(Image& image, const Rect& r, Icon icon, ButtonState state);
// A check box, 13 x 13.
void DrawCheckBox(Image& image, Point at, bool ticked);
// An on/off lamp (the LIMIT marks) filling r.
void DrawLamp(Image& image, const Rect& r, bool on);
// Decorative metal bar (frames of the screens) filling r; black stays where transparent.
void DrawMetalBar(Image& image, const Rect& r, Colour tint, bool horizontal);

}  // namespace k3::assets::pictures
