/*
 * Turns the central list into a static web page and a JSON document. The page holds an English and
 * a Dutch section with the same tables, one per category and grouped by play mode, and a style
 * sheet that shows one section at a time without any script. Both outputs leave out places scoring
 * 0 or less, convert names from Windows-1252 to UTF-8, and add the verified mark and replay that
 * PlaceMarks holds for the same category and rank.
 */
#include "central/list_page.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "records/day_clock.h"
#include "records/highscores.h"
#include "records/language.h"
#include "shared/windows1252.h"

namespace k3::central {

using namespace k3::records;

namespace {

// A place the game shows as empty ("NOBODY", score 0) is left out of the page.
bool IsListed(const THighscoreEntry& e) {
    // Negative scores are left out too; a listed place still shows its position as rank, so
    // skipped places leave gaps.
    return e.Score > 0;
}

std::string NameText(const THighscoreEntry& e) {
    return k3::text::Windows1252ToUtf8(e.Name.Text(), k3::text::UndefinedBytes::kAsControlCharacters);
}

std::string Thousands(int64_t value, char separator) {
    // Groups digits in threes from the right: 1234567 with '.' gives "1.234.567", -1234 with ','
    // gives "-1,234".
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string Duration(int32_t seconds) {
    // Hours are not wrapped: 3725 gives "1:02:05", 90000 gives "25:00:00"; no time gives an empty
    // cell.
    if (seconds <= 0) return "";
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::string DateOnly(double day) {
    const std::string full = FormatDayCount(day);
    // Keeps only the first ten characters of the formatted day.
    return full.substr(0, 10);
}

// Words of one language section; SwitchTarget is the other section's fragment, whose text after
// the '#' is also its hreflang, and Separator groups the score digits.
struct Words {
    const char* Lang;
    const char* Title;
    const char* Updated;
    const char* Normal;
    const char* Limit;
    const char* Name;
    const char* Score;
    const char* Date;
    const char* Time;
    const char* Level;
    const char* Empty;
    const char* Verified;   // the mark's tooltip
    const char* Switch;
    const char* SwitchTarget;
    char Separator;
    Language Language_;
};

const Words kDutch{"nl", "Wereldwijde lijst", "Bijgewerkt", "Normaal", "LIMIT", "Naam", "Punten",
                   "Datum", "Speeltijd", "Level", "Nog geen resultaten",
                   "Nagespeeld en bevestigd: replay downloaden", "English", "#en", '.',
                   Language::Dutch};
const Words kEnglish{"en", "Worldwide list", "Updated", "Normal", "LIMIT", "Name", "Score",
                     "Date", "Playing time", "Level", "No results yet",
                     "Replayed and confirmed: download the replay", "Nederlands", "#nl", ',',
                     Language::English};

// #en is hidden unless the address fragment names it; when it does, the ~ rule hides #nl, which
// therefore has to follow #en, since ~ only reaches later siblings.
const char* const kStyle = R"css(
:root{color-scheme:light dark;font-family:system-ui,sans-serif}
body{margin:0;padding:0 .75rem 2rem;line-height:1.35}
header{display:flex;flex-wrap:wrap;align-items:baseline;justify-content:space-between;gap:.5rem}
h1{font-size:1.4rem;margin:.8rem 0 .2rem}
h2{font-size:1.15rem;margin:1.2rem 0 .4rem}
.switch{font-weight:bold}
.updated{margin:0 0 .5rem;opacity:.8}
.grid{display:grid;grid-template-columns:repeat(auto-fill,minmax(min(100%,22rem),1fr));gap:.9rem}
table{border-collapse:collapse;width:100%;font-size:.9rem}
caption{text-align:left;font-weight:bold;padding:.2rem 0}
th,td{padding:.15rem .3rem;border-bottom:1px solid #8884;text-align:left;vertical-align:top}
td.n,th.n{text-align:right;font-variant-numeric:tabular-nums;white-space:nowrap}
td.name{overflow-wrap:anywhere;white-space:pre-wrap}
td.empty{opacity:.7;font-style:italic}
a.verified{margin-left:.35rem;text-decoration:none;font-weight:bold;color:#2a8a3a}
#en{display:none}
#en:target{display:block}
#en:target~#nl{display:none}
)css";

// The check mark of a verified place, a link to its replay when one is published.
std::string Mark(const PlaceMark& mark, const Words& w) {
    if (!mark.Verified) return "";
    const std::string title = std::string(" title=\"") + w.Verified + "\"";
    // Without a published replay the mark is plain text; with one it links the escaped replay path
    // for download.
    if (mark.Replay.empty()) return "<span class=\"verified\"" + title + ">&#10003;</span>";
    return "<a class=\"verified\" href=\"" + HtmlEscape(mark.Replay) + "\" download" + title + ">&#10003;</a>";
}

void Table(std::string& out, const TCentralList& list, const PlaceMarks& marks, int category,
           const Words& w) {
    out += "<table class=\"list\" id=\"";
    out += w.Lang;
    // Ids like "en-c3" keep the same category apart in the two sections.
    out += "-c" + std::to_string(category) + "\">\n<caption>";
    out += HtmlEscape(CategoryName(category, w.Language_));
    out += "</caption>\n<thead><tr><th class=\"n\">#</th><th>";
    out += w.Name;
    out += "</th><th class=\"n\">";
    out += w.Score;
    out += "</th><th>";
    out += w.Date;
    out += "</th><th class=\"n\">";
    out += w.Time;
    out += "</th>";
    const int variant = CategoryVariant(category);
    // Only variants 0 and 2 get a level column; the empty-table row spans 6 or 5 cells to match.
    const bool levelled = variant == 0 || variant == 2;
    if (levelled) {
        out += "<th class=\"n\">";
        out += w.Level;
        out += "</th>";
    }
    out += "</tr></thead>\n<tbody>\n";
    // Counts the listed places so that a table with none still gets one row saying so.
    int shown = 0;
    for (int r = 0; r < kRanks; ++r) {
        const THighscoreEntry& e = list.Tables[category][r].Entry;
        if (!IsListed(e)) continue;
        ++shown;
        out += "<tr><td class=\"n\">" + std::to_string(r + 1) + "</td><td class=\"name\">" +
               HtmlEscape(NameText(e)) + Mark(marks[category][r], w) + "</td><td class=\"n\">" +
               Thousands(e.Score, w.Separator) +
               "</td><td>" + DateOnly(e.Date) + "</td><td class=\"n\">" + Duration(e.PlayingSeconds) +
               "</td>";
        // A level of 0 or less leaves the cell empty.
        if (levelled) out += "<td class=\"n\">" + (e.LevelReached > 0 ? std::to_string(e.LevelReached) : "") + "</td>";
        out += "</tr>\n";
    }
    if (shown == 0) {
        out += "<tr><td class=\"empty\" colspan=\"";
        out += levelled ? "6" : "5";
        out += "\">";
        out += w.Empty;
        out += "</td></tr>\n";
    }
    out += "</tbody>\n</table>\n";
}

void LanguageSection(std::string& out, const TCentralList& list, const PlaceMarks& marks, const Words& w) {
    out += "<div id=\"";
    out += w.Lang;
    out += "\" lang=\"";
    out += w.Lang;
    out += "\">\n<header><h1>";
    out += w.Title;
    out += "</h1><a class=\"switch\" href=\"";
    out += w.SwitchTarget;
    out += "\" hreflang=\"";
    // Skips the '#': "#en" gives hreflang "en".
    out += w.SwitchTarget + 1;
    out += "\">";
    out += w.Switch;
    out += "</a></header>\n<p class=\"updated\">";
    out += w.Updated;
    out += ": " + HtmlEscape(FormatDayCount(list.ListStamp)) + "</p>\n";
    // Tables go by play mode, then variant, then difficulty; CategoryIndex turns each triple into
    // the table's number.
    for (int mode = 0; mode < kPlayModes; ++mode) {
        out += "<h2>";
        out += mode == 0 ? w.Normal : w.Limit;
        out += "</h2>\n<div class=\"grid\">\n";
        for (int variant = 0; variant < kVariants; ++variant)
            for (int difficulty = 0; difficulty < kDifficulties; ++difficulty)
                Table(out, list, marks, CategoryIndex(mode, variant, difficulty), w);
        out += "</div>\n";
    }
    out += "</div>\n";
}

}  // namespace

std::string HtmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Escapes character by character, so the ampersands it writes are never escaped again; quotes
    // are escaped too, so the result also serves inside attribute values such as the replay link.
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::vector<uint8_t> WebPage(const TCentralList& list, const PlaceMarks& marks) {
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"nl\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>Wereldwijde lijst / Worldwide list</title>\n<style>";
    out += kStyle;
    out += "</style>\n</head>\n<body>\n";
    // English first: the CSS hides it unless it is the :target, and hides Dutch then.
    LanguageSection(out, list, marks, kEnglish);
    LanguageSection(out, list, marks, kDutch);
    out += "</body>\n</html>\n";
    return std::vector<uint8_t>(out.begin(), out.end());
}

std::vector<uint8_t> WebListJson(const TCentralList& list, const PlaceMarks& marks) {
    nlohmann::json categories = nlohmann::json::array();
    // Every category appears, with an empty places array when nothing is listed.
    for (int c = 0; c < kCategories; ++c) {
        nlohmann::json places = nlohmann::json::array();
        for (int r = 0; r < kRanks; ++r) {
            const THighscoreEntry& e = list.Tables[c][r].Entry;
            if (!IsListed(e)) continue;
            nlohmann::json place = {{"rank", r + 1},
                                    {"name", NameText(e)},
                                    {"score", e.Score},
                                    {"date", FormatDayCount(e.Date)},
                                    {"seconds", e.PlayingSeconds},
                                    {"level", e.LevelReached},
                                    {"saves", e.SaveCount},
                                    {"verified", marks[c][r].Verified}};
            // The replay key appears only for places with a published replay.
            if (!marks[c][r].Replay.empty()) place["replay"] = marks[c][r].Replay;
            places.push_back(std::move(place));
        }
        categories.push_back({{"category", c},
                              {"name", CategoryName(c)},
                              {"name_en", CategoryName(c, Language::English)},
                              {"limit", CategoryMode(c) == 1},
                              {"places", places}});
    }
    const nlohmann::json doc = {{"list", list.Unknown8},
                                {"release", list.ServerRelease},
                                {"updated", FormatDayCount(list.ListStamp)},
                                {"categories", categories}};
    // Indented by one space and ended with a newline.
    const std::string text = doc.dump(1) + "\n";
    return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace k3::central
