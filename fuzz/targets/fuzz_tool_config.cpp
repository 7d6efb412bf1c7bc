// K3Tool.cfg: what decodes is encoded, decoded again and encoded to the same bytes.
#include <cstdint>
#include <vector>

#include "fuzz/targets/fuzz_check.h"
#include "records/tool_config.h"

using namespace k3::records;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto decoded = DecodeToolConfig(data, size);
    if (!decoded) return 0;
    const std::vector<uint8_t> written = EncodeToolConfig(*decoded);
    const auto again = DecodeToolConfig(written.data(), written.size());
    K3_FUZZ_CHECK(again.has_value());
    K3_FUZZ_CHECK(EncodeToolConfig(*again) == written);
    return 0;
}
