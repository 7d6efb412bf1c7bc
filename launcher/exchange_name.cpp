/*
 * Measures and checks the player's exchange name. The width is a sum over the name's Windows-1252
 * bytes, each mapped to a glyph and looked up in a table of advance widths. The allowed characters
 * are a fixed set. Upper case is applied one character at a time.
 */
#include "launcher/exchange_name.h"

#include "launcher/windows1252.h"
#include "records/glyphs.h"

#include <array>

namespace k3::launcher {

namespace {

// Advance widths of the game's large font by glyph number.
constexpr std::array<int, records::kGlyphCount> kGlyphWidths = {
    13, 13, 14, 13, 12, 11, 15, 15, 5,  8,  13, 12, 16, 15, 15, 12, 16,
    13, 11, 12, 14, 13, 19, 13, 13, 11, 15, 14, 15, 11, 11, 11, 11, 11,
    11, 11, 11, 11, 11, 5,  8,  5,  5,  4,  6,  15, 8,  13, 7,  8,  6};
constexpr int kCharacterSpacing = 2;

}  // namespace

int NameWidth(const QString& name) {
    int width = 0;
    // Counts bytes of the Windows-1252 conversion, not QChars; for example, a three-character name
    // adds 3 × 2 = 6 pixels of spacing on top of its glyph widths, and an empty name is 0 wide.
    for (const char c : ToWindows1252(name)) {
        // The array index is not checked at runtime, so CharToGlyph must return a value below
        // records::kGlyphCount.
        width += kGlyphWidths[static_cast<size_t>(records::CharToGlyph(c))] + kCharacterSpacing;
    }
    return width;
}

bool IsAllowedNameCharacter(QChar c) {
    const char16_t u = c.unicode();
    // Only upper-case ASCII letters pass this range test; lower-case a to z fall through to the
    // switch and are refused there, while the lower-case umlauts and ß are listed.
    if ((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')) return true;
    switch (u) {
        case u' ':
        case u'!':
        case u',':
        case u'-':
        case u'.':
        case u'/':
        case u':':
        case u';':
        case u'?':
        case u'\u00C4':  // Ä
        case u'\u00D6':  // Ö
        case u'\u00DC':  // Ü
        case u'\u00DF':  // ß
        case u'\u00E4':  // ä
        case u'\u00F6':  // ö
        case u'\u00FC':  // ü
        case u'\b':
        case u'\r':
        case u'\x1B':
            return true;
        default:
            return false;
    }
}

int FirstDisallowedCharacter(const QString& name) {
    // Walks UTF-16 code units, so for a character outside the Basic Multilingual Plane the index
    // is that of its first surrogate, which is never in the allowed set.
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!IsAllowedNameCharacter(name[i])) return static_cast<int>(i);
    }
    return -1;
}

QString NameFieldUpperCase(const QString& text) {
    QString upper = text;
    // One code unit in gives one out, so the length never changes; the start page relies on this
    // to keep the cursor where it was.
    for (QChar& c : upper) c = c.toUpper();
    return upper;
}

}  // namespace k3::launcher
