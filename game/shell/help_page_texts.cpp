// The layout of the 13 help pages: where each title, heading and paragraph stands and
// which stones, marks and board pieces illustrate it. The words come from the table of
// the chosen language (help_words.h), block by block in the order the layout places
// them. Headings use the heading colour of the large font (letter spacing 3, main titles
// 8); body lines use the small font, 17 pixels apart, so that a full sentence fits on a
// line of the page.
#include <array>
#include <stdexcept>

#include "shared/stones.h"
#include "game/shell/help_pages.h"
#include "game/shell/help_words.h"

namespace k3::shell {
namespace {

// A three-line body block starting at y 120 puts its lines at 120, 137 and 154.
constexpr int kLinePitch = 17;
constexpr FontId kBodyFont = FontId::Small;
constexpr int kHeadingSpacing = 3;
constexpr int kTitleSpacing = 8;

// Builds one page; every Title, Heading and Body takes the next block of the page's words.
class PageBuilder {
  public:
    // The builder holds the word table by reference, so it must not outlive the HelpPageWords it
    // was given; each layout function builds and finishes it within its own call.
    explicit PageBuilder(const HelpPageWords& words) : words_(words) {}

    PageBuilder& Title(int x, int y) {
        // A title or heading shows only the first line of its block; at(0) throws
        // std::out_of_range on an empty block, and any further lines of the block are never shown.
        page_.Texts.push_back({FontId::LargeHeading, kTitleSpacing, x, y, NextBlock().at(0)});
        return *this;
    }
    PageBuilder& Heading(int x, int y) {
        page_.Texts.push_back({FontId::LargeHeading, kHeadingSpacing, x, y, NextBlock().at(0)});
        return *this;
    }
    // Lines of one paragraph, the first at y.
    PageBuilder& Body(int x, int y) {
        // Each line of the block becomes its own text entry with no letter spacing, and y advances
        // by kLinePitch per line.
        for (const char* line : NextBlock()) {
            page_.Texts.push_back({kBodyFont, 0, x, y, line});
            y += kLinePitch;
        }
        return *this;
    }
    // Stones and marks are placed by board column and row, not by pixels; Draw turns them into
    // field corners.
    PageBuilder& Stone(int column, int row, int stone) {
        page_.Stones.push_back({column, row, stone});
        return *this;
    }
    PageBuilder& Mark(int column, int row, HelpMarkKind kind) {
        page_.Marks.push_back({column, row, kind});
        return *this;
    }
    // Board pieces are pixel rectangles of the board picture, copied to the same screen position
    // when drawn.
    PageBuilder& BoardPiece(int x, int y, int w, int h) {
        page_.BoardPieces.push_back({x, y, w, h});
        return *this;
    }
    // The page; a word table with more or fewer blocks than the layout places is a
    // programming error of the table.
    THelpPage Done() {
        // Together with NextBlock, this makes the number of Title, Heading and Body calls in a
        // layout equal the number of blocks in its word table; a mismatch in either direction
        // throws std::logic_error.
        if (next_ != words_.size()) throw std::logic_error("help page words left unplaced");
        return page_;
    }

  private:
    const HelpBlock& NextBlock() {
        if (next_ >= words_.size()) throw std::logic_error("help page words missing");
        // The post-increment hands out block next_ and then advances, so blocks are used strictly
        // in call order.
        return words_[next_++];
    }

    const HelpPageWords& words_;
    std::size_t next_ = 0;
    THelpPage page_;
};

// Four paragraphs follow the heading; the first stands at the heading's x, and the next three
// stand at x 300 beside the stones.
THelpPage PlacementRules(const HelpPageWords& words) {
    return PageBuilder(words)
        .Heading(71, 100)
        .Body(71, 120)
        .Body(300, 181)
        .Body(300, 293)
        .Body(300, 371)
        .Stone(2, 1, rules::JOKER)
        .Stone(1, 1, 49)
        .Stone(0, 1, 50)
        .Stone(3, 1, 60)
        .Stone(2, 2, 30)
        .Stone(2, 3, 31)
        .Stone(2, 4, 32)
        .Stone(1, 3, 43)
        .Stone(0, 3, 46)
        .Done();
}

THelpPage SpecialStones(const HelpPageWords& words) {
    return PageBuilder(words)
        .Heading(71, 100)
        .Body(71, 120)
        .Body(71, 215)
        .Heading(135, 345)
        .Body(135, 367)
        .Body(135, 428)
        .Stone(9, 1, 29)
        .Stone(9, 2, rules::JOKER)
        .Stone(8, 2, 70)
        .Stone(7, 2, 68)
        .Stone(10, 2, 3)
        .Stone(11, 2, 7)
        .Stone(9, 3, 40)
        .Stone(9, 4, 42)
        .Stone(9, 5, 45)
        .Stone(8, 4, 76)
        .Stone(10, 4, 110)
        .Stone(7, 4, 52)
        .Stone(11, 4, 14)
        .Stone(0, 4, rules::STAR)
        .Stone(0, 5, rules::TRIPLE_STAR)
        .Stone(0, 6, rules::TRIPLE_STAR_VERTICAL)
        .Done();
}

THelpPage Crossings(const HelpPageWords& words) {
    PageBuilder page(words);
    // Five blocks: one heading and four paragraphs, all at x 150.
    page.Heading(150, 100).Body(150, 120).Body(150, 181).Body(150, 379).Body(150, 430);
    const int column[] = {1, 2, 3, 4, rules::JOKER, 13, 15, 18};
    // The vertical line of eight stones in column 0 starts at row -1 (i - 1 for i = 0), one field
    // above the board, and ends at row 6.
    for (int i = 0; i < 8; ++i) page.Stone(0, i - 1, column[i]);
    const int row[] = {55, 56, 57, 58, 59, 71, 61, 62, 63, 64, 65};
    // The eleven stones fill columns 1 to 11 of row 3, continuing from the joker that the vertical
    // line puts at column 0, row 3 (i = 4).
    for (int i = 0; i < 11; ++i) page.Stone(i + 1, 3, row[i]);
    return page.Done();
}

THelpPage Construct(const HelpPageWords& words) {
    return PageBuilder(words)
        .Title(100, 80)
        .Heading(100, 110)
        .Body(100, 140)
        .Heading(270, 210)
        .Body(270, 230)
        .Body(270, 342)
        .BoardPiece(100, 210, 150, 290)
        .Mark(2, 2, HelpMarkKind::EmptyMarkedField)
        .Mark(2, 4, HelpMarkKind::EmptyMarkedField)
        .Mark(2, 5, HelpMarkKind::EmptyMarkedField)
        .Stone(1, 3, rules::JOKER)
        .Stone(1, 2, 70)
        .Stone(2, 3, 50)
        .Done();
}

THelpPage Continue(const HelpPageWords& words) {
    return PageBuilder(words)
        .Title(100, 80)
        .Heading(100, 110)
        .Body(100, 140)
        .Body(100, 341)
        .BoardPiece(100, 200, 570, 130)
        .Stone(1, 2, 12)
        .Stone(2, 2, rules::JOKER)
        .Stone(3, 2, 25)
        .Stone(4, 2, 37)
        .Stone(5, 2, 39)
        .Stone(6, 2, 51)
        .Stone(7, 2, 52)
        .Done();
}

THelpPage Clear(const HelpPageWords& words) {
    return PageBuilder(words)
        .Title(100, 80)
        .Heading(100, 110)
        .Body(100, 140)
        .Body(270, 210)
        .Body(270, 261)
        .Heading(270, 288)
        .Body(270, 315)
        .BoardPiece(100, 210, 150, 290)
        .Stone(2, 2, 70)
        .Stone(1, 3, 12)
        .Stone(2, 3, rules::JOKER)
        .Stone(2, 4, 35)
        .Stone(2, 5, 32)
        .Mark(2, 4, HelpMarkKind::MarkedStoneCorners)
        .Mark(2, 5, HelpMarkKind::MarkedStoneCorners)
        .Done();
}

THelpPage Classic(const HelpPageWords& words) {
    return PageBuilder(words)
        .Title(80, 80)
        .Heading(80, 110)
        .Body(80, 140)
        .Body(80, 259)
        .Body(80, 378)
        .Done();
}

THelpPage ClassicTips(const HelpPageWords& words) {
    return PageBuilder(words).Heading(80, 105).Body(80, 130).Body(80, 320).Done();
}

THelpPage Difficulties(const HelpPageWords& words) {
    return PageBuilder(words)
        .Title(100, 80)
        .Heading(100, 110)
        .Body(100, 132)
        .Heading(100, 210)
        .Body(100, 232)
        .Heading(100, 293)
        .Body(100, 315)
        .Done();
}

THelpPage LimitMode(const HelpPageWords& words) {
    return PageBuilder(words)
        .Title(70, 100)
        .Body(70, 130)
        .Body(70, 198)
        .Body(70, 215)
        .Heading(70, 317)
        .Body(70, 344)
        .Done();
}

THelpPage OptionsOne(const HelpPageWords& words) {
    return PageBuilder(words)
        .Title(90, 90)
        .Heading(90, 120)
        .Body(90, 142)
        .Heading(90, 203)
        .Body(90, 225)
        .Heading(90, 286)
        .Body(90, 308)
        .Done();
}

THelpPage OptionsTwo(const HelpPageWords& words) {
    return PageBuilder(words)
        .Title(90, 90)
        .Heading(90, 120)
        .Body(90, 142)
        .Heading(90, 186)
        .Body(90, 208)
        .Heading(90, 252)
        .Body(90, 274)
        .Done();
}

THelpPage KeysAndSaving(const HelpPageWords& words) {
    return PageBuilder(words)
        .Heading(90, 90)
        .Body(90, 112)
        .Heading(90, 268)
        .Body(90, 290)
        .Heading(90, 395)
        .Body(90, 417)
        .Done();
}

using HelpBook = std::array<THelpPage, HELP_PAGES>;

HelpBook BuildBook(const std::vector<HelpPageWords>& words) {
    using Layout = THelpPage (*)(const HelpPageWords&);
    // The array order fixes which layout each page gets: kLayouts[i] builds page i + 1 from
    // words[i], so a word table must list its pages in this same order.
    static constexpr Layout kLayouts[HELP_PAGES] = {
        PlacementRules, SpecialStones, Crossings, Construct,  Continue,   Clear,         Classic,
        ClassicTips,    Difficulties,  LimitMode, OptionsOne, OptionsTwo, KeysAndSaving,
    };
    // A word list whose length differs from HELP_PAGES is rejected before any page is built.
    if (words.size() != HELP_PAGES) throw std::logic_error("help words for another book");
    HelpBook book;
    for (std::size_t i = 0; i < book.size(); ++i) book[i] = kLayouts[i](words[i]);
    return book;
}

}  // namespace

const THelpPage& HelpPage(int n, records::Language language) {
    // Both books are built on the first call, whichever language is asked for; if building throws,
    // the static stays uninitialised and the next call tries again.
    static const HelpBook dutch = BuildBook(DutchHelpWords());
    static const HelpBook english = BuildBook(EnglishHelpWords());
    const HelpBook& book = language == records::Language::English ? english : dutch;
    // Out-of-range numbers clamp to the nearest page: 0 gives index 0 (page 1), and 20 gives index
    // 12 (page 13).
    const int index = n < 1 ? 0 : (n > HELP_PAGES ? HELP_PAGES - 1 : n - 1);
    return book[static_cast<size_t>(index)];
}

}  // namespace k3::shell
