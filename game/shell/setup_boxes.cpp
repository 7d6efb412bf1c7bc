#include "game/shell/setup_boxes.h"

#include "shared/layout/buttons.h"
#include "shared/layout/menu_sheet.h"
#include "shared/layout/screen.h"
#include "game/shell/choice_labels.h"

namespace k3::shell {
namespace {

namespace menu = layout::menu;

constexpr int kLineStep = 15;
constexpr int kTextColumn = 295;  // panel x of the text; the box is filled from x 290

// The panel's origin in menuSheet and on the screen.
constexpr geometry::Point kSheetOrigin{menu::GameSetupPanel.x, menu::GameSetupPanel.y};
constexpr geometry::Point kScreenOrigin = layout::screen::GameSetupPanelRest;

const geometry::Rect& BoxArea(ModeBox box) {
    switch (box) {
        case ModeBox::Difficulty:
            return menu::ModeDescriptionDifficulty;
        case ModeBox::PlayMode:
            return menu::ModeDescriptionPlayMode;
        case ModeBox::Variant:
            break;
    }
    return menu::ModeDescriptionVariant;
}

size_t ChoiceIndex(int choice, size_t count) {
    return choice >= 1 && static_cast<size_t>(choice) <= count ? static_cast<size_t>(choice - 1)
                                                               : 0;
}

}  // namespace

TModeDescription ModeDescription(ModeBox box, int choice) {
    static const std::vector<std::vector<std::string>> kVariants{
        {"OM HET VOLGENDE LEVEL TE BEREIKEN ", "DIENT U ALLE GEMARKEERDE VELDEN",
         "VAN HET SPEELBORD MET STENEN ", "TE VULLEN. ", " "},
        {"PROBEERT U ZOVEEL MOGELIJK ", "STENEN AAN TE LEGGEN EN PAS ",
         "DAARBIJ OP DAT HET SPEELBORD ", "NIET TE VOL WORDT.", "LEG DERHALVE VELE KORVANES, ",
         "OMDAT DEZE VAN HET SPEELBORD ", "VERWIJDERD WORDEN."},
        {"VERWIJDER ALLE GEMARKEERDE ", "STENEN OM HET VOLGENDE LEVEL ", "TE BEREIKEN.",
         "VOLLEDIGE KORVANES VERDWIJNEN ", "VAN HET SPEELBORD EN DAARMEE ",
         "NATUURLIJK OOK DE GEMARKEERDE ", "STENEN."},
        {"U HEEFT EEN VOORRAAD VAN PRECIES ", "72 SPEELSTENEN: 12 MOTIEVEN IN ",
         "6 KLEUREN. PROBEERT U ALLE STENEN ", "AAN TE LEGGEN. ", "DE TERUGGEGEVEN STENEN WORDEN ",
         "LATER HERNIEUWD VOORGELEGD."},
    };
    static const std::vector<std::vector<std::string>> kDifficulties{
        {"U START MET 40 CREDITS EN", "SPEELT ZONDER TIJDSDRUK.", "UW AANLEGSNELHEID HEEFT",
         "GEEN INVLOED OP UW SCORE."},
        {"U START MET 30 CREDITS.", "VERSNELD AANLEGGEN WORDT", "MET ROZOV PUNTEN BELOOND."},
        {"U START MET 20 CREDITS. ", "ELKE STEEN MOET BINNEN 6 SECONDEN ",
         "ZO SNEL MOGELIJK WORDEN AANGELEGD. ", "DIT WORDT MET ROZOV PUNTEN ", "BELOOND."},
    };
    static const std::vector<std::vector<std::string>> kPlayModes{
        {"EEN SPEL IS AFGELOPEN ALS ALLE", "CREDITS ZIJN VERSPEELD. U KUNT ",
         "TUSSENTIJDS HET SPEL OPSLAAN."},
        {"DE TOTALE SPEELTIJD IS BEGRENSD", "OP 45 MINUTEN. U KUNT HET SPEL ",
         "NIET TUSSENTIJDS OPSLAAN."},
    };
    switch (box) {
        case ModeBox::Variant:
            return {123, kVariants[ChoiceIndex(choice, kVariants.size())]};
        case ModeBox::Difficulty:
            return {293, kDifficulties[ChoiceIndex(choice, kDifficulties.size())]};
        case ModeBox::PlayMode:
            return {38, kPlayModes[ChoiceIndex(choice, kPlayModes.size())]};
    }
    return {};
}

void ShowModeDescription(TSurfaces& surfaces, TTextDrawer& text, ModeBox box, int choice,
                         bool intoSheet) {
    const geometry::Point origin = intoSheet ? kSheetOrigin : kScreenOrigin;
    const geometry::Rect& area = BoxArea(box);
    const Colour fill = surfaces.menuSheet.GetPixel(menu::ModeDescriptionColourPixel.x,
                                                    menu::ModeDescriptionColourPixel.y);
    const platform::Rect at{origin.x + area.x, origin.y + area.y, area.w, area.h};
    if (intoSheet) {
        surfaces.menuSheet.FillRect(at, fill);
    } else {
        surfaces.FillOnScreen(at, fill);
    }
    // The chosen variant or difficulty is marked by its label too; the description is
    // shown whenever either is chosen, so the mark follows every choice.
    if (box != ModeBox::PlayMode) {
        MarkChosenLabel(surfaces,
                        box == ModeBox::Variant ? ChoiceList::SetupVariant
                                                : ChoiceList::SetupDifficulty,
                        choice, !intoSheet);
    }
    const TModeDescription description = ModeDescription(box, choice);
    int y = origin.y + description.FirstLine;
    for (const std::string& line : description.Lines) {
        text.DrawSmallText(line, origin.x + kTextColumn, y, 0, 0, intoSheet, true);
        y += kLineStep;
    }
}

void StampSetupChoices(TSurfaces& surfaces, TTextDrawer& text, int variant, int difficulty,
                       int playMode) {
    Surface& m = surfaces.menuSheet;
    const geometry::Rect& variantPicture =
        menu::SetupVariantPictures[ChoiceIndex(variant, menu::SetupVariantPictures.size())];
    const geometry::Rect& difficultyPicture = menu::SetupDifficultyPictures[ChoiceIndex(
        difficulty, menu::SetupDifficultyPictures.size())];
    m.Copy(m, variantPicture, menu::SetupVariantStamp.x, menu::SetupVariantStamp.y);
    m.Copy(m, difficultyPicture, menu::SetupDifficultyStamp.x, menu::SetupDifficultyStamp.y);
    const geometry::Rect& mark = playMode == 2 ? menu::SetupLimitMarkOn : menu::SetupLimitMarkOff;
    m.Copy(m, mark, menu::SetupLimitMarkPlace.x, menu::SetupLimitMarkPlace.y);
    ShowModeDescription(surfaces, text, ModeBox::Variant, variant, true);
    ShowModeDescription(surfaces, text, ModeBox::Difficulty, difficulty, true);
    ShowModeDescription(surfaces, text, ModeBox::PlayMode, playMode, true);
}

void ShowLimitMark(TSurfaces& surfaces, int playMode) {
    const geometry::Rect& mark = playMode == 2 ? menu::SetupLimitMarkOn : menu::SetupLimitMarkOff;
    const geometry::Point at = layout::buttons::SetupLimitMarkShown;
    surfaces.ToScreen(surfaces.menuSheet, mark, at.x, at.y);
}

}  // namespace k3::shell
