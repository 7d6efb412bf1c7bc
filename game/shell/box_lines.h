// Lines of a message box and the patterns their texts are filled in from.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace k3::shell {

// One centred text line of a message box, at a vertical offset from the box's top.
struct BoxLine {
    std::string Text;
    int32_t Offset = 0;

    bool operator==(const BoxLine& other) const {
        return Text == other.Text && Offset == other.Offset;
    }
};
using BoxLines = std::vector<BoxLine>;

// `pattern` with each "{}" replaced by the next of `values`; a "{}" without a value left
// stays as it is, values without a "{}" are ignored.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace k3::shell
