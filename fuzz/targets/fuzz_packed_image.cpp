// The packed k3e image: any file gives a trailer or none; a trailer is written back to
// the file's last bytes, and the compressed part unpacks to the stated size or not
// at all.
#include <cstdint>
#include <vector>

#include "fuzz/targets/fuzz_check.h"
#include "tools/k3pack/packed_format.h"

using namespace k3::pack;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> file(data, data + size);
    const auto trailer = DecodeTrailer(file);
    if (!trailer) return 0;
    const std::vector<uint8_t> written = EncodeTrailer(*trailer);
    K3_FUZZ_CHECK(written.size() == kTrailerSize && size >= kTrailerSize);
    K3_FUZZ_CHECK(std::vector<uint8_t>(file.end() - kTrailerSize, file.end()) == written);
    K3_FUZZ_CHECK(trailer->CompressedSize <= size - kTrailerSize);
    if (trailer->ImageSize > (64u << 20)) return 0;  // a real image is a few MB
    const uint8_t* start = data + (size - kTrailerSize - trailer->CompressedSize);
    if (const auto image = Decompress(start, trailer->CompressedSize, trailer->ImageSize))
        K3_FUZZ_CHECK(image->size() == trailer->ImageSize);
    return 0;
}
