#include "platform/present_filter.h"

#include <cstring>

namespace k3::platform {
namespace {

bool SamePixels(const Surface& a, const Surface& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    const std::size_t bytes =
        static_cast<std::size_t>(a.stride()) * static_cast<std::size_t>(a.height()) * 2;
    return bytes == 0 || std::memcmp(a.pixels(), b.pixels(), bytes) == 0;
}

}  // namespace

bool PresentFilter::ShouldPresent(const Surface& frame) {
    if (valid_ && (frame.version() == last_version_ || SamePixels(frame, last_))) {
        last_version_ = frame.version();
        ++skipped_;
        return false;
    }
    last_version_ = frame.version();
    if (last_.width() != frame.width() || last_.height() != frame.height()) {
        last_ = frame;
    } else {
        std::memcpy(last_.pixels(), frame.pixels(),
                    static_cast<std::size_t>(frame.stride()) *
                        static_cast<std::size_t>(frame.height()) * 2);
    }
    valid_ = true;
    ++presented_;
    return true;
}

}  // namespace k3::platform
