// The central list as a web page (pub/index.html) and as data (pub/list.json), written
// with every publication of the list so that players can see it without the game.
//
// The page is one static HTML file without scripts or outside resources: the 24 tables
// (four variants x three difficulties, normal and LIMIT) in Dutch, and the same tables in
// English behind a link to "#en" that a CSS :target rule shows instead; without CSS both
// languages stand one below the other. Tables wrap into one column on a phone. Every name
// is HTML-escaped; a name is shown exactly as it is in the list. A verified place carries
// a mark (class "verified") that links its replay for download.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records/central_list.h"

namespace k3::central {

// What the page shows beside a place: the result was verified by playing its replay,
// which can be downloaded from pub/ under `Replay` (e.g. "replays/123.k3r"; "" none).
struct PlaceMark {
    bool Verified = false;
    std::string Replay;
};
using PlaceMarks = std::array<std::array<PlaceMark, k3::records::kRanks>, k3::records::kCategories>;

std::vector<uint8_t> WebPage(const k3::records::TCentralList& list, const PlaceMarks& marks = {});
std::vector<uint8_t> WebListJson(const k3::records::TCentralList& list, const PlaceMarks& marks = {});

// `text` (UTF-8) with & < > " ' written as character references.
std::string HtmlEscape(const std::string& text);

}  // namespace k3::central
