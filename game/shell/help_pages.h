// The help book: 13 pages of rules, variants, difficulties, the LIMIT mode, the options
// and the keys, drawn with the bitmap fonts and with stone pictures on board fields.
//
// A page is fixed data: its layout (help_page_texts.cpp: pieces of the board picture,
// stones and field marks, where the text stands) filled with the words of the chosen
// language (help_words.h). THelpBook draws a page onto sceneLayer and the screen
// and keeps the page number for the previous and next buttons of the help screen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/shell/game_texts.h"
#include "game/shell/surfaces.h"
#include "game/shell/text.h"
#include "records/language.h"
#include "shared/geometry.h"

namespace k3::shell {

inline constexpr int HELP_PAGES = 13;

// One line of text, left-aligned at (X, Y).
struct THelpText {
    FontId Font = FontId::Small;
    int Spacing = 0;
    int X = 0;
    int Y = 0;
    std::string Text;
};

// A stone picture on board field (Column, Row), drawn like a laid stone; row -1 lies
// one field above the board (y 72).
struct THelpStone {
    int Column = 0;
    int Row = 0;
    int Stone = 0;
};

enum class HelpMarkKind {
    EmptyMarkedField,    // the marker of an empty marked field of a CONSTRUCT level
    MarkedStoneCorners,  // the four corner marks of a marked CLEAR stone
};

struct THelpMark {
    int Column = 0;
    int Row = 0;
    HelpMarkKind Kind = HelpMarkKind::EmptyMarkedField;
};

// What a page shows, drawn in this order: board pieces (copied from the board picture
// to the same place), stones, marks, texts.
struct THelpPage {
    std::vector<geometry::Rect> BoardPieces;
    std::vector<THelpStone> Stones;
    std::vector<THelpMark> Marks;
    std::vector<THelpText> Texts;
};

// Page n (1..HELP_PAGES; other numbers give the nearest page) in the given language.
const THelpPage& HelpPage(int n, records::Language language = records::Language::Dutch);

// The two areas every page is drawn into; they are blacked out before a page is drawn,
// so nothing of a page may reach outside them.
inline constexpr std::array<geometry::Rect, 2> kHelpPageAreas{{
    {55, 55, 690, 425},  // (55, 55)..(745, 480)
    {55, 480, 345, 85},  // (55, 480)..(400, 565)
}};

// The screen rectangle a text line covers (its font's full glyph height).
geometry::Rect HelpTextArea(const THelpText& text);

// "PAGINA: n/13" in the words' language, written under every page.
THelpText PageNumberLine(const GameTexts& words, int n);

class THelpBook {
  public:
    THelpBook(TSurfaces& surfaces, TTextDrawer& text) : s_(surfaces), text_(text) {}

    // The language of the pages' words (Dutch until told otherwise).
    void SetLanguage(records::Language language) { language_ = language; }
    records::Language Language() const { return language_; }
    // helpPage: the page shown (1..13).
    int Page() const { return page_; }
    // ShowHelpPage: blacks out the page areas and draws page n onto sceneLayer and the
    // screen; page 1 also makes it the page shown (opening the help screen).
    void Show(int n);
    // The previous and next page buttons: one page back or on, never beyond the book.
    void Previous();
    void Next();

  private:
    void Draw(const THelpPage& page, int n);

    TSurfaces& s_;
    TTextDrawer& text_;
    int page_ = 1;
    records::Language language_ = records::Language::Dutch;
};

}  // namespace k3::shell
