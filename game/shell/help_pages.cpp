/*
 * Draws a help page through the shared surfaces and keeps the page number for the book's buttons.
 * Show clamps the number, looks up the fixed page in the book's language and hands it to Draw.
 * Draw blacks out the page areas, then paints board pieces, stones, marks and text, with the
 * page-number line first. Previous and Next move page_ and then call Show.
 */
#include "game/shell/help_pages.h"

#include "shared/layout/menu_sheet.h"
#include "shared/layout/screen.h"
#include "game/shell/graphics.h"

namespace k3::shell {
namespace {

namespace menu = layout::menu;
namespace scr = layout::screen;

constexpr int kPageNumberX = 120;
constexpr int kPageNumberY = 540;
constexpr int kPageNumberSpacing = 1;

int ClampPage(int n) {
    return n < 1 ? 1 : (n > HELP_PAGES ? HELP_PAGES : n);
}

}  // namespace

// Width comes from the text's own spacing and height from the font's full glyph height, with (X,
// Y) as the top-left corner.
geometry::Rect HelpTextArea(const THelpText& text) {
    return geometry::Rect{text.X, text.Y, TextWidth(text.Font, text.Text, text.Spacing),
                        Font(text.Font).height};
}

THelpText PageNumberLine(const GameTexts& words, int n) {
    // Page 3 fills the pattern with "3/13"; n is written as given, without clamping.
    return THelpText{FontId::Small, kPageNumberSpacing, kPageNumberX, kPageNumberY,
                     shell::FillIn(words.HelpPagePattern,
                                   {std::to_string(n) + "/" + std::to_string(HELP_PAGES)})};
}

void THelpBook::Show(int n) {
    n = ClampPage(n);
    // Only page 1 resets page_; other numbers are drawn without changing it, so Previous and Next
    // set page_ themselves before calling Show.
    if (n == 1) page_ = 1;
    Draw(HelpPage(n, language_), n);
}

void THelpBook::Previous() {
    page_ = ClampPage(page_ - 1);
    Show(page_);
}

void THelpBook::Next() {
    page_ = ClampPage(page_ + 1);
    Show(page_);
}

void THelpBook::Draw(const THelpPage& page, int n) {
    for (const geometry::Rect& area : kHelpPageAreas) s_.FillOnScreen(area, platform::kBlack);
    // The page-number line goes first, so it is drawn before the page's own texts.
    std::vector<THelpText> lines = {PageNumberLine(GameTextsFor(language_), n)};
    lines.insert(lines.end(), page.Texts.begin(), page.Texts.end());

    for (const geometry::Rect& piece : page.BoardPieces) {
        s_.ToScreen(s_.boardPicture, piece, piece.x, piece.y);
    }
    for (const THelpStone& stone : page.Stones) {
        const geometry::Point at = scr::FieldCorner(stone.Column, stone.Row);
        const TStonePicture picture = StonePicture(stone.Stone);
        s_.ToScreen(StoneSheet(s_, picture), picture.Cell, at.x, at.y);
    }
    for (const THelpMark& mark : page.Marks) {
        const geometry::Point at = scr::FieldCorner(mark.Column, mark.Row);
        if (mark.Kind == HelpMarkKind::EmptyMarkedField) {
            s_.ToScreenKeyed(s_.menuSheet, menu::MarkedFieldMarker,
                             at.x + scr::MarkedFieldMarkerOffset.x,
                             at.y + scr::MarkedFieldMarkerOffset.y);
            continue;
        }
        // Offsets are read with the same index as the corner pictures, so MarkedStoneCornerOffsets
        // needs at least as many entries as MarkedStoneCorners.
        for (size_t i = 0; i < menu::MarkedStoneCorners.size(); ++i) {
            const geometry::Point offset = scr::MarkedStoneCornerOffsets[i];
            s_.ToScreenKeyed(s_.menuSheet, menu::MarkedStoneCorners[i], at.x + offset.x,
                             at.y + offset.y);
        }
    }
    for (const THelpText& line : lines) {
        switch (line.Font) {
            case FontId::Large:
            // Headings and plain large text share one drawer; only the last argument tells them
            // apart.
            case FontId::LargeHeading:
                text_.DrawLargeText(line.Text, line.X, line.Y, 0, line.Spacing, false,
                                    line.Font == FontId::LargeHeading);
                break;
            case FontId::Medium:
                text_.DrawMediumText(line.Text, line.X, line.Y, 0, line.Spacing, 0, false);
                break;
            case FontId::Small:
                text_.DrawSmallText(line.Text, line.X, line.Y, 0, line.Spacing, false, true);
                break;
        }
    }
}

}  // namespace k3::shell
