// The words of the 13 help pages, one table per language.
//
// A page's words are blocks in the order the page's layout (help_page_texts.cpp) places
// them: a title or a heading is a block of one line, a paragraph a block of its lines.
// Every language has the same number of blocks on every page, and no block has more
// lines than the Dutch original, because the layout places the paragraphs at fixed
// heights.
#pragma once

#include <vector>

namespace k3::shell {

using HelpBlock = std::vector<const char*>;
using HelpPageWords = std::vector<HelpBlock>;

// Pages 1..13 in order.
const std::vector<HelpPageWords>& DutchHelpWords();
const std::vector<HelpPageWords>& EnglishHelpWords();

}  // namespace k3::shell
