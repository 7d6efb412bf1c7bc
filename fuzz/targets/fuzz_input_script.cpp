// The input scripts of the headless drivers (rozov-headless --script, the null back
// end): a script either parses whole, its events in the order of their ticks, or is
// refused naming its first bad line with no events kept; adding the characters that
// keys type keeps the order.
#include <cstdint>
#include <string>

#include "fuzz/targets/fuzz_check.h"
#include "platform/input_script.h"

using namespace k3::platform;

namespace {

bool InTickOrder(const InputScript& script) {
    for (std::size_t i = 1; i < script.events.size(); ++i) {
        if (script.events[i].tick < script.events[i - 1].tick) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScriptParseResult parsed = ParseInputScript(std::string(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok) {
        K3_FUZZ_CHECK(parsed.script.events.empty());
        K3_FUZZ_CHECK(parsed.error_line >= 1);
        K3_FUZZ_CHECK(!parsed.error.empty());
        return 0;
    }
    K3_FUZZ_CHECK(InTickOrder(parsed.script));
    const std::size_t before = parsed.script.events.size();
    AddKeyCharacters(parsed.script);
    K3_FUZZ_CHECK(parsed.script.events.size() >= before);
    K3_FUZZ_CHECK(InTickOrder(parsed.script));
    return 0;
}
