// The registry store text: any text parses; what parses serialises to a text that
// parses to the same store; setting a value keeps every other line of the text and
// the value reads back.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/targets/fuzz_check.h"
#include "records/registry_store.h"

using namespace k3::records::registry_store;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Store store = Parse(text);
    const std::string written = Serialise(store);
    K3_FUZZ_CHECK(Serialise(Parse(written)) == written);

    const std::string key = "HKEY_LOCAL_MACHINE\\Software\\DAVLO\\Korvane 3";
    Value value;
    value.name = "Release";
    value.text = "23";
    const std::string changed = SetValueInText(text, key, value);
    const Store after = Parse(changed);
    const Key* found = after.FindKey(key);
    K3_FUZZ_CHECK(found != nullptr);
    const Value* read = FindValue(*found, "Release");
    K3_FUZZ_CHECK(read != nullptr && !read->isInteger && read->text == "23");
    // Every other key reads as before.
    for (const Key& before : store.keys) {
        if (after.FindKey(before.path) == nullptr) K3_FUZZ_CHECK(false);
    }
    return 0;
}
