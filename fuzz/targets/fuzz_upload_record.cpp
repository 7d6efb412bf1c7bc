// the upload record (.k3u): what decodes is encoded, decoded again and encoded to the same bytes.
#include <cstdint>
#include <vector>

#include "fuzz/targets/fuzz_check.h"
#include "records/upload_record.h"

using namespace k3::records;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto decoded = DecodeUploadRecord(data, size);
    if (!decoded) return 0;
    const std::vector<uint8_t> written = EncodeUploadRecord(*decoded);
    const auto again = DecodeUploadRecord(written.data(), written.size());
    K3_FUZZ_CHECK(again.has_value());
    K3_FUZZ_CHECK(EncodeUploadRecord(*again) == written);
    return 0;
}
