/*
 * Fills the "{}" holes of a pattern in order from a list of values; for example "a{}b{}" with only
 * "X" gives "aXb{}".
 */
#include "game/shell/box_lines.h"

namespace k3::shell {

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    auto value = values.begin();
    size_t from = 0;
    for (size_t at = pattern.find("{}"); at != std::string_view::npos && value != values.end();
         at = pattern.find("{}", from)) {
        text.append(pattern.substr(from, at - from));
        text.append(*value++);
        // Skips the two characters of "{}"; the loop ends at the first missing hole or value, and
        // the rest of the pattern is appended unchanged.
        from = at + 2;
    }
    text.append(pattern.substr(from));
    return text;
}

}  // namespace k3::shell
