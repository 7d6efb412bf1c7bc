// K3.cfg: the record is decoded from any bytes; what decodes is written back byte for
// byte, and the read rule always leaves values in their ranges it promises.
#include <cstdint>
#include <vector>

#include "fuzz/targets/fuzz_check.h"
#include "records/settings.h"

using namespace k3::records;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto decoded = DecodeSettings(data, size)) {
        const std::vector<uint8_t> written = EncodeSettings(*decoded);
        K3_FUZZ_CHECK(written.size() <= size);
        K3_FUZZ_CHECK(std::vector<uint8_t>(data, data + written.size()) == written);
    }
    TSettings settings;
    if (ReadSettingsFromBytes(std::vector<uint8_t>(data, data + size), settings)) {
        K3_FUZZ_CHECK(settings.MusicVariation >= 10 && settings.MusicVariation <= 11);
        K3_FUZZ_CHECK(settings.Track >= 1 && settings.Track <= 10);
    }
    return 0;
}
