/*
 * Checks the layout of the help pages in Dutch and English. Every text line and picture of a page
 * has to lie in the two page areas that are cleared before the next page. No text may overlap a
 * picture or another line in the same font. English has to follow the Dutch block structure, and
 * fixed Dutch lines have to sit at set positions. The rectangle helpers treat the right and bottom
 * edges as exclusive, so rectangles that only touch neither overlap nor stick out.
 */
#include "game/shell/help_pages.h"
#include "game/shell/help_words.h"

#include <gtest/gtest.h>

#include "shared/layout/screen.h"

namespace k3::shell {
namespace {

// Equal edges count as inside: a rect that exactly fills outer passes.
bool Inside(const geometry::Rect& inner, const geometry::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The comparisons are strict, so a rect at x 0 with width 10 and one at x 10 share an edge but do
// not overlap.
bool Overlap(const geometry::Rect& a, const geometry::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Whether every pixel of `r` lies in one of the two cleared page areas.
bool InsidePageAreas(const geometry::Rect& r) {
    const geometry::Rect& upper = kHelpPageAreas[0];
    const geometry::Rect& lower = kHelpPageAreas[1];
    // Most rects fit wholly in one area; only those crossing the border need the split below.
    if (Inside(r, upper) || Inside(r, lower)) return true;
    // A rectangle across the border of the two areas: its part above y 480 in the upper
    // area, the rest in the lower one.
    const int split = lower.y;
    // A rect wholly on one side of the split has already failed the single-area check, so it
    // sticks out.
    if (r.y >= split || r.y + r.h <= split) return false;
    // A rect starting 5 above the split with height 20 becomes a 5-high part checked in the upper
    // area and a 15-high part checked in the lower one.
    return Inside({r.x, r.y, r.w, split - r.y}, upper) &&
           Inside({r.x, split, r.w, r.y + r.h - split}, lower);
}

// The board pieces are taken as given, plus one field rect for each stone and each mark at its
// column and row.
std::vector<geometry::Rect> PictureAreas(const THelpPage& page) {
    std::vector<geometry::Rect> areas = page.BoardPieces;
    for (const THelpStone& s : page.Stones)
        areas.push_back(layout::screen::FieldRect(s.Column, s.Row));
    for (const THelpMark& m : page.Marks)
        areas.push_back(layout::screen::FieldRect(m.Column, m.Row));
    return areas;
}

// Both languages whose help pages are checked.
constexpr records::Language kLanguages[] = {records::Language::Dutch, records::Language::English};

TEST(HelpPages, EverythingOfAPageLiesInTheAreasClearedBeforeTheNextPage) {
    for (records::Language language : kLanguages)
        for (int n = 1; n <= HELP_PAGES; ++n) {
            SCOPED_TRACE(records::LanguageCode(language));
            const THelpPage& page = HelpPage(n, language);
            // The page number line, built from the game texts, has to fit the cleared areas as
            // well.
            EXPECT_TRUE(InsidePageAreas(HelpTextArea(PageNumberLine(DutchGameTexts(), n)))) << n;
            for (const THelpText& t : page.Texts) {
                EXPECT_TRUE(InsidePageAreas(HelpTextArea(t))) << "page " << n << ": " << t.Text;
            }
            for (const geometry::Rect& r : PictureAreas(page)) {
                EXPECT_TRUE(InsidePageAreas(r))
                    << "page " << n << ": picture at " << r.x << "," << r.y;
            }
        }
}

TEST(HelpPages, NoTextRunsIntoAPictureOrAnotherLine) {
    for (records::Language language : kLanguages)
        for (int n = 1; n <= HELP_PAGES; ++n) {
            SCOPED_TRACE(records::LanguageCode(language));
            const THelpPage& page = HelpPage(n, language);
            const std::vector<geometry::Rect> pictures = PictureAreas(page);
            for (size_t i = 0; i < page.Texts.size(); ++i) {
                const THelpText& t = page.Texts[i];
                // Lines of only spaces draw nothing and are skipped.
                if (t.Text.find_first_not_of(' ') == std::string::npos) continue;
                // The body font's glyphs are 14 high on lines 17 apart; headings are 25 high.
                const geometry::Rect area = HelpTextArea(t);
                for (const geometry::Rect& p : pictures) {
                    EXPECT_FALSE(Overlap(area, p)) << "page " << n << ": " << t.Text;
                }
                // Starting at i + 1 tests each pair once. Lines in another font and empty lines
                // are not compared.
                for (size_t j = i + 1; j < page.Texts.size(); ++j) {
                    const THelpText& u = page.Texts[j];
                    if (u.Font != t.Font || u.Text.empty()) continue;
                    EXPECT_FALSE(Overlap(area, HelpTextArea(u)))
                        << "page " << n << ": " << t.Text << " / " << u.Text;
                }
            }
        }
}

TEST(HelpPages, EnglishFollowsTheDutchLayoutBlockByBlockInWordsOfItsOwn) {
    const auto& dutch = DutchHelpWords();
    const auto& english = EnglishHelpWords();
    // Each word list needs one entry per help page, and each English page as many blocks as the
    // Dutch one. Within a block, English may have fewer items but never more.
    ASSERT_EQ(dutch.size(), static_cast<size_t>(HELP_PAGES));
    ASSERT_EQ(english.size(), dutch.size());
    for (size_t page = 0; page < dutch.size(); ++page) {
        ASSERT_EQ(english[page].size(), dutch[page].size()) << "page " << page + 1;
        for (size_t block = 0; block < dutch[page].size(); ++block)
            EXPECT_LE(english[page][block].size(), dutch[page][block].size())
                << "page " << page + 1 << " block " << block;
    }
    for (int n = 1; n <= HELP_PAGES; ++n) {
        const THelpPage& nl = HelpPage(n, records::Language::Dutch);
        const THelpPage& en = HelpPage(n, records::Language::English);
        // English pages may drop lines, so lines are compared by index only up to the English
        // count.
        ASSERT_LE(en.Texts.size(), nl.Texts.size());
        EXPECT_EQ(en.Stones.size(), nl.Stones.size());
        // Counts English lines that differ from the Dutch line at the same index; every page needs
        // at least one.
        int translated = 0;
        for (size_t i = 0; i < en.Texts.size(); ++i)
            translated += en.Texts[i].Text != nl.Texts[i].Text;
        EXPECT_GT(translated, 0) << "page " << n;
    }
}

// Matches on exact text and position on the page that HelpPage gives without a language; the
// expected lines below are Dutch.
bool PageHasLine(int n, const std::string& text, int x, int y) {
    for (const THelpText& t : HelpPage(n).Texts) {
        if (t.Text == text && t.X == x && t.Y == y) return true;
    }
    return false;
}

TEST(HelpPages, HeadingsAndFixedLinesAtTheirPlaces) {
    struct Line {
        int page;
        const char* text;
        int x;
        int y;
    };
    // Each entry gives the page, the exact text, and the x and y where it has to appear.
    const Line lines[] = {
        {1, "SPELREGELS:", 71, 100},
        {1, "EN WORDT ER 1 CREDIT AFGETROKKEN.", 300, 266},
        {1, "ER DRIE CREDITS AFGETROKKEN EN WORDT DE", 300, 405},
        {1, "MOGELIJKE AANLEGPLAATS GEMARKEERD.", 300, 422},
        {2, "STERREN:", 135, 345},
        {2, "WEER TERUG DAN ZULLEN ER DRIE CREDITS", 135, 445},
        {2, "WORDEN AFGETROKKEN.", 135, 462},
        {3, "KORVANE:", 150, 100},
        {4, "DE VIER SPEELVARIANTEN", 100, 80},
        {4, "1. CONSTRUCT", 100, 110},
        {4, "TIP:", 270, 210},
        {6, "TIP:", 270, 288},
        {7, "ONBEPERKT STENEN TER BESCHIKKING STAAN, HEEFT CLASSIC IN TOTAAL 72", 80, 157},
        {7, "SPEELSTENEN; 12 VERSCHILLENDE SYMBOLEN IN 6 VERSCHILLENDE KLEUREN.", 80, 174},
        {8, "CLASSIC - TIPS:", 80, 105},
        {9, "3. MOEILIJK", 100, 293},
        {9, "IN DE EENVOUDIGE VERSIE BEGINT U MET 40 CREDITS EN SPEELT U", 100, 132},
        {9, "IN DE MOEILIJKHEIDSGRAAD MIDDEL BEGINT U MET 30 CREDITS.", 100, 232},
        {9, "WANNEER U KIEST VOOR MOEILIJK DAN BEGINT U MET 20 CREDITS EN", 100, 315},
        {9, "DIENT IEDERE STEEN BINNEN ZES SECONDEN AANGELEGD TE ZIJN.", 100, 332},
        {10, "IN DE LIMIT MODUS IS DE TOTALE SPEELTIJD BEPERKT TOT 45 MINUTEN.", 70, 130},
        {10, "ALS ROZOV HANDICAP KAN EEN LIMIT MODUS SPEL NIET BEWAARD WORDEN.", 70, 147},
        {10, "TIP:", 70, 317},
        {11, "MUZIEK, GELUID EN GESPROKEN TEKST", 90, 286},
        {12, "MIDI IN MENGER", 90, 252},
        {13, "ESC: MENU", 90, 112},
        {13, "F11-F12: GELUIDSSTERKTE VAN DE MUZIEK - BIJ MIDI IN MENGER", 90, 231},
        {13, "SPELSTAND BEWAREN", 90, 395},
    };
    for (const Line& l : lines) {
        EXPECT_TRUE(PageHasLine(l.page, l.text, l.x, l.y)) << l.page << ": " << l.text;
    }
    // The label comes from the language's game texts, followed by the page number and the total.
    EXPECT_EQ(PageNumberLine(DutchGameTexts(), 7).Text, "PAGINA: 7/13");
    EXPECT_EQ(PageNumberLine(EnglishGameTexts(), 7).Text, "PAGE: 7/13");
}

}  // namespace
}  // namespace k3::shell
