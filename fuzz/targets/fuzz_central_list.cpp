// the central list (master2.k3h): what decodes is encoded, decoded again and encoded to the same bytes.
#include <cstdint>
#include <vector>

#include "fuzz/targets/fuzz_check.h"
#include "records/central_list.h"

using namespace k3::records;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto decoded = DecodeCentralList(data, size);
    if (!decoded) return 0;
    const std::vector<uint8_t> written = EncodeCentralList(*decoded);
    const auto again = DecodeCentralList(written.data(), written.size());
    K3_FUZZ_CHECK(again.has_value());
    K3_FUZZ_CHECK(EncodeCentralList(*again) == written);
    return 0;
}
