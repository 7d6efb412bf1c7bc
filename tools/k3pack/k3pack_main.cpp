// k3pack STUB IMAGE OUTPUT: writes OUTPUT = the stub program, the xz-compressed image and
// a trailer. Running OUTPUT unpacks the image in memory and runs it with the same words.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/k3pack/packed_format.h"

int main(int argc, char** argv) {
    using namespace k3::pack;
    if (argc != 4) {
        std::fprintf(stderr, "usage: k3pack STUB IMAGE OUTPUT\n");
        return 2;
    }
    std::vector<uint8_t> stub;
    std::vector<uint8_t> image;
    if (!ReadWholeFile(argv[1], stub) || stub.empty()) {
        std::fprintf(stderr, "k3pack: cannot read the stub %s\n", argv[1]);
        return 1;
    }
    if (!ReadWholeFile(argv[2], image) || image.empty()) {
        std::fprintf(stderr, "k3pack: cannot read the program image %s\n", argv[2]);
        return 1;
    }
    const std::vector<uint8_t> packed = Compress(image);
    if (packed.empty()) {
        std::fprintf(stderr, "k3pack: compression failed\n");
        return 1;
    }
    const std::vector<uint8_t> trailer = EncodeTrailer({packed.size(), image.size()});

    // Written beside the target and renamed, so a failed run never leaves half a program.
    const std::string output = argv[3];
    const std::string temp = output + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(stub.data()),
                  static_cast<std::streamsize>(stub.size()));
        out.write(reinterpret_cast<const char*>(packed.data()),
                  static_cast<std::streamsize>(packed.size()));
        out.write(reinterpret_cast<const char*>(trailer.data()),
                  static_cast<std::streamsize>(trailer.size()));
        if (!out) {
            std::fprintf(stderr, "k3pack: cannot write %s\n", temp.c_str());
            return 1;
        }
    }
    ::chmod(temp.c_str(), 0755);
    std::error_code ec;
    std::filesystem::rename(temp, output, ec);
    if (ec) {
        std::fprintf(stderr, "k3pack: cannot place %s: %s\n", output.c_str(), ec.message().c_str());
        return 1;
    }
    std::printf("k3pack: %zu bytes packed into %zu (%.0f%%)\n", image.size(),
                stub.size() + packed.size() + trailer.size(),
                100.0 * static_cast<double>(stub.size() + packed.size()) /
                    static_cast<double>(image.size()));
    return 0;
}
