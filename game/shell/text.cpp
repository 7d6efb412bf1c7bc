#include "game/shell/text.h"

#include "shared/layout/menu_sheet.h"
#include "shared/layout/option_sheet.h"
#include "records/glyphs.h"

namespace k3::shell {
namespace {

namespace fonts = layout::fonts;

// The message box picture of the menu sheet, in which texts are centred.
constexpr int kBoxLeft = layout::menu::MessageBox.x;   // 533
constexpr int kBoxWidth = layout::menu::MessageBox.w;  // 298
// The highscore panel's table, between whose edges alignment 4 centres large text.
constexpr int kTableLeft = 843;
constexpr int kTableRight = 1470;
constexpr int kScreenWidth = 800;

int CentredInBox(int width) {
    const int start = kBoxLeft + (kBoxWidth - width) / 2;
    return start < kBoxLeft ? kBoxLeft : start;
}

int CentredOnScreen(int width) {
    return (kScreenWidth - width) / 2;
}

int GlyphOf(char c) {
    const int g = records::CharToGlyph(c);
    return (g >= 0 && g < fonts::GlyphCount) ? g : fonts::BlankGlyph;
}

}  // namespace

const fonts::FontStrip& Font(FontId font) {
    switch (font) {
        case FontId::Large:
            return fonts::Large;
        case FontId::LargeHeading:
            return fonts::LargeHeading;
        case FontId::Medium:
            return fonts::Medium;
        case FontId::Small:
            break;
    }
    return fonts::Small;
}

int TextWidth(FontId font, const std::string& text, int spacing) {
    const fonts::FontStrip& strip = Font(font);
    int width = 0;
    for (char c : text) width += strip.Advance(GlyphOf(c)) + spacing;
    return width;
}

// Alignment codes:
//   <= 0  left-aligned at x, for every font and target;
//   medium font: 2 right-aligned at x, any other positive value centred on the screen;
//   large and small font onto the screen: 2 right-aligned at x, others centred on screen;
//   large and small font into the menu sheet: 99 right-aligned at x; 4 centres the large
//   font on the highscore table and the small font in the message box; others centre in
//   the message box.
int TextStartX(FontId font, TextTarget target, int alignment, int x, int width) {
    if (alignment <= 0) return x;
    if (font == FontId::Medium || target != TextTarget::MenuSheet) {
        if (alignment == 2) return x - width;
        return CentredOnScreen(width);
    }
    if (alignment == 99) return x - width;
    if (alignment == 4 && (font == FontId::Large || font == FontId::LargeHeading)) {
        return kTableLeft + (kTableRight - kTableLeft - width) / 2;
    }
    return CentredInBox(width);
}

int DrawGlyphs(Surface& surface, const Surface& menuSheet, FontId font, const std::string& text,
               int x, int y, int spacing, bool secondColour, bool transparent) {
    const fonts::FontStrip& strip = Font(font);
    int pen = x;
    for (char c : text) {
        const int g = GlyphOf(c);
        if (g != fonts::BlankGlyph) {
            platform::Rect from = strip.Glyph(g, secondColour);
            const Surface* source = &menuSheet;
            Surface aside;
            if (&surface == &menuSheet) {
                // Writing into the sheet the glyphs come from: take the glyph aside first,
                // so a text placed over a font strip cannot read pixels it already wrote.
                aside.Resize(from.w, from.h);
                aside.Copy(menuSheet, from, 0, 0);
                from = platform::Rect{0, 0, from.w, from.h};
                source = &aside;
            }
            if (transparent) {
                surface.CopyKeyed(*source, from, pen, y, platform::kBlack);
            } else {
                surface.Copy(*source, from, pen, y);
            }
        }
        pen += strip.Advance(g) + spacing;
    }
    return pen - x;
}

int TTextDrawer::Draw(FontId font, TextTarget target, const std::string& text, int x, int y,
                      int alignment, int spacing, bool secondColour, bool transparent) {
    const int width = TextWidth(font, text, spacing);
    const int start = TextStartX(font, target, alignment, x, width);
    switch (target) {
        case TextTarget::Screen:
            DrawGlyphs(s_.sceneLayer, s_.menuSheet, font, text, start, y, spacing, secondColour,
                       transparent);
            DrawGlyphs(s_.screen, s_.menuSheet, font, text, start, y, spacing, secondColour,
                       transparent);
            break;
        case TextTarget::OptionSheet:
            DrawGlyphs(s_.optionSheet, s_.menuSheet, font, text,
                       start - layout::option::SheetToScreen.x, y - layout::option::SheetToScreen.y,
                       spacing, secondColour, transparent);
            break;
        case TextTarget::MenuSheet:
            DrawGlyphs(s_.menuSheet, s_.menuSheet, font, text, start, y, spacing, secondColour,
                       transparent);
            break;
    }
    return start + width - x;
}

int TTextDrawer::DrawLargeText(const std::string& text, int x, int y, int alignment, int spacing,
                               bool intoMenuSheet, bool heading) {
    return Draw(heading ? FontId::LargeHeading : FontId::Large,
                intoMenuSheet ? TextTarget::MenuSheet : TextTarget::Screen, text, x, y, alignment,
                spacing, false, true);
}

int TTextDrawer::DrawSmallText(const std::string& text, int x, int y, int alignment, int spacing,
                               bool intoMenuSheet, bool transparent) {
    return Draw(FontId::Small, intoMenuSheet ? TextTarget::MenuSheet : TextTarget::Screen, text, x,
                y, alignment, spacing, false, transparent);
}

int TTextDrawer::DrawMediumText(const std::string& text, int x, int y, int alignment, int spacing,
                                int target, bool secondColour) {
    TextTarget where = TextTarget::Screen;
    if (target == 1) where = TextTarget::OptionSheet;
    if (target == 2) where = TextTarget::MenuSheet;
    return Draw(FontId::Medium, where, text, x, y, alignment, spacing, secondColour, true);
}

}  // namespace k3::shell
