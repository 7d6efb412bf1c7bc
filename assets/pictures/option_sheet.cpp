/*
 * Draws the options picture sheet, the panel the game shows plus the spare button pictures it
 * copies from. BuildOptionSheet starts from a black image and draws the panel, title and headings.
 * DesignList then draws the board and stones sections, the second shifted down by
 * TileSetPartOffset. Next come the arrow, check box, label and OK pictures, each drawn in its own
 * sheet rectangle. Order matters: the arrow pictures must already be drawn before their normal
 * pictures are cropped and pasted into the four arrow places, and one shared TextLayout is worked
 * out before any label is drawn.
 */
#include "assets/pictures/option_sheet.h"

#include <string>
#include <vector>

#include "assets/pictures/menu_pieces.h"
#include "shared/layout/buttons.h"
#include "shared/layout/option_sheet.h"

namespace k3::assets::pictures {
namespace {

namespace option = layout::option;

// Linear search of the Options table by action; when no entry matches, the first entry of Options
// is returned instead.
const layout::buttons::ButtonLayout& OptionButton(layout::buttons::OptionsAction action) {
    for (const auto& b : layout::buttons::Options)
        if (b.action == action) return b;
    return layout::buttons::Options[0];
}

// The sheet place of an options button (its screen rectangle moved into the sheet).
Rect SheetPlace(const layout::buttons::ButtonLayout& b) {
    // Screen position minus the SheetToScreen offset, with the size of the normal picture rather
    // than of the screen rectangle; with rect.x 120 and SheetToScreen.x 100 the place starts at x
    // 20.
    return Rect{b.rect.x - option::SheetToScreen.x, b.rect.y - option::SheetToScreen.y, b.normal.w,
                b.normal.h};
}

// dy shifts the whole section down: 0 for the board section, TileSetPartOffset for the stones
// section, so both sections share one drawing.
void DesignList(Image& sheet, const FontSet& fonts, int dy, const char* heading) {
    InkStyle headingInk = TitleInk();
    // The heading uses the title ink with a shadow of one pixel right and down.
    headingInk.shadowOffset = {1, 1};
    DrawTextInBox(sheet, fonts.sans, heading, Rect{18, 62 + dy, 176, 22}, TextLayout{11, 1.5, 1},
                  headingInk, Align::Left);
    // The name list: black, as the game fills it before writing the names.
    DrawInset(sheet, option::ChoiceCopy.Shifted(0, dy), kBlack);
    // The preview window with the strip for the not-installed banner under it.
    const Rect preview{option::PreviewPlace.x, option::PreviewPlace.y + dy, 176, 130};
    // The inset reaches 2 pixels past the 176-pixel preview on each side (180 wide) and is 132
    // high against the preview's 130.
    DrawInset(sheet, Rect{preview.x - 2, preview.y, preview.w + 4, 132}, kBlack);
}

}  // namespace

Image BuildOptionSheet(const FontSet& fonts, const SheetLabels& words) {
    // Everything not drawn below stays black.
    Image sheet(option::Width, option::Height, kBlack);
    // Picture places are cleared to this body colour before buttons are drawn on them, so they do
    // not stand on the sheet's black.
    const Colour body = UniformPanelBody();
    DrawHousePanel(sheet, option::Panel, true, 14);
    DrawTextInBox(sheet, fonts.sans, words.optionsTitle, Rect{20, 14, 350, 30},
                  TextLayout{17, 4, 1}, TitleInk());
    // The board section, then the stones section shifted by its offset.
    DesignList(sheet, fonts, 0, words.boardHeading);
    DesignList(sheet, fonts, option::TileSetPartOffset, words.stonesHeading);
    InkStyle headingInk = TitleInk();
    headingInk.shadowOffset = {1, 1};
    DrawTextInBox(sheet, fonts.sans, words.settingsHeading, Rect{18, 350, 352, 22},
                  TextLayout{11, 1.5, 1}, headingInk, Align::Left);

    // Arrow pictures (outside the panel) and their four places in it.
    for (const auto& [picture, icon, state] : std::vector<std::tuple<Rect, Icon, ButtonState>>{
             {option::PreviousNormal, Icon::Up, ButtonState::Normal},
             {option::PreviousHover, Icon::Up, ButtonState::Hover},
             {option::PreviousPressed, Icon::Up, ButtonState::Pressed},
             {option::NextNormal, Icon::Down, ButtonState::Normal},
             {option::NextHover, Icon::Down, ButtonState::Hover},
             {option::NextPressed, Icon::Down, ButtonState::Pressed}}) {
        // Cleared to the body colour first, so the arrow picture does not stand on black.
        sheet.FillRect(picture, body);
        DrawArrowButton(sheet, picture, icon, state);
    }
    using layout::buttons::OptionsAction;
    // Each arrow button's normal picture, drawn by the loop above, is cropped from the sheet and
    // pasted at that button's place in the panel.
    for (OptionsAction action : {OptionsAction::PreviousBoard, OptionsAction::NextBoard,
                                 OptionsAction::PreviousTiles, OptionsAction::NextTiles}) {
        const auto& b = OptionButton(action);
        const Rect place = SheetPlace(b);
        sheet.Paste(sheet.Crop(b.normal), place.x, place.y);
    }

    // Check boxes: the two pictures and their places (unticked until the game draws).
    sheet.FillRect(option::CheckBoxUnticked, body);
    // Both check box pictures are cleared and drawn before the on-screen boxes, which are all
    // drawn unticked.
    sheet.FillRect(option::CheckBoxTicked, body);
    DrawCheckBox(sheet, option::CheckBoxUnticked.TopLeft(), false);
    DrawCheckBox(sheet, option::CheckBoxTicked.TopLeft(), true);
    for (int i = 0; i < static_cast<int>(option::CheckBoxesOnScreen.size()); ++i)
        DrawCheckBox(sheet, option::CheckBoxInSheet(i), false);

    // Option labels: the normal picture in the panel, the highlighted one beside it.
    const std::vector<std::pair<OptionsAction, const char*>> labels{
        {OptionsAction::SlidePanels, words.menuAnimations},
        {OptionsAction::StoneAnimation, words.stoneAnimation},
        {OptionsAction::FieldPicture, words.background},
        {OptionsAction::OwnPointer, words.pointer},
        {OptionsAction::Music, words.music},
        {OptionsAction::Sound, words.sound},
        {OptionsAction::Voice, words.speech},
        {OptionsAction::MidiThroughMixer, words.midiInMixer},
        {OptionsAction::English, words.english}};
    // One size and width for all labels, however narrow each one's button is.
    std::vector<std::pair<std::string, Rect>> boxes;
    // Every label is measured against its own button's normal rectangle, so CommonLabelLayout can
    // choose one layout for all nine.
    for (const auto& [action, label] : labels)
        boxes.emplace_back(label, OptionButton(action).normal);
    const TextLayout text = CommonLabelLayout(fonts, boxes, 9);
    for (const auto& [action, label] : labels) {
        const auto& b = OptionButton(action);
        DrawLabelButton(sheet, fonts, b.normal, label, ButtonState::Normal, text);
        // The hover place is cleared to the body colour, then the label is drawn there in the size
        // of the normal picture.
        sheet.FillRect(b.hover, body);
        DrawLabelButton(sheet, fonts, Rect{b.hover.x, b.hover.y, b.normal.w, b.normal.h}, label,
                        ButtonState::Hover, text);
    }
    const auto& ok = OptionButton(OptionsAction::Ok);
    for (const auto& [r, s] :
         {std::pair{ok.normal, ButtonState::Normal}, std::pair{ok.hover, ButtonState::Hover},
          std::pair{ok.pressed, ButtonState::Pressed}}) {
        // The normal OK picture is drawn straight over the panel; the hover and pressed places are
        // first cleared to the body colour.
        if (s != ButtonState::Normal) sheet.FillRect(r, body);
        DrawCapsuleButton(sheet, fonts, r, words.ok, s, 11);
    }
    return sheet;
}

}  // namespace k3::assets::pictures
