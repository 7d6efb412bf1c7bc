// BMP pictures (the game's .dat sheets, the shooter's pictures): any bytes are loaded
// or refused with a reason, within bounded memory; a refused load keeps the surface.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/targets/fuzz_check.h"
#include "platform/image_files.h"

using namespace k3::platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    Surface surface(1, 1);
    surface.Fill(0x1234);
    std::string error;
    if (LoadBmpFromMemory(bytes, surface, &error, "fuzz.bmp")) {
        K3_FUZZ_CHECK(!surface.empty());
        K3_FUZZ_CHECK(static_cast<long long>(surface.width()) * surface.height() <= kMaxBmpPixels);
    } else {
        K3_FUZZ_CHECK(!error.empty());
        K3_FUZZ_CHECK(surface.width() == 1 && surface.GetPixel(0, 0) == 0x1234);
    }
    return 0;
}
