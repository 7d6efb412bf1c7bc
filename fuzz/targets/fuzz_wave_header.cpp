// The RIFF wave header read for a sound's length: any file gives a length or -1.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/targets/fuzz_check.h"
#include "platform/wave_length.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/k3-fuzz-wave-" + std::to_string(getpid()) + ".wav";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
    const std::int64_t ms = k3::platform::WaveLengthMs(path);
    K3_FUZZ_CHECK(ms >= -1);
    return 0;
}
