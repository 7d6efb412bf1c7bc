// The front of a packed program: reads its own file, unpacks the program image that
// follows it into an anonymous memory file and runs that with the same words and
// environment. K3_PACKED_PROGRAM tells the unpacked program where it really lives, so
// it finds its data folder beside this file.
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "tools/k3pack/packed_format.h"

extern char** environ;

namespace {

int Fail(const char* what) {
    std::fprintf(stderr, "k3e: %s\n", what);
    return 1;
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

int main(int, char** argv) {
    using namespace k3::pack;
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return Fail("cannot find its own program file");
    std::vector<uint8_t> file;
    if (!ReadWholeFile(self.string(), file)) return Fail("cannot read its own program file");
    const auto trailer = DecodeTrailer(file);
    if (!trailer) return Fail("the program file is damaged (no packed image)");
    const size_t start = file.size() - kTrailerSize - trailer->CompressedSize;
    const auto image = Decompress(file.data() + start, trailer->CompressedSize, trailer->ImageSize);
    if (!image) return Fail("the program file is damaged (the packed image does not unpack)");
    file.clear();
    file.shrink_to_fit();

    const int fd = ::memfd_create("k3e", MFD_CLOEXEC);
    if (fd < 0) return Fail("cannot create a memory file for the program");
    if (!WriteAll(fd, image->data(), image->size())) return Fail("cannot unpack the program");
    ::setenv("K3_PACKED_PROGRAM", self.c_str(), 1);
    ::fexecve(fd, argv, environ);
    std::fprintf(stderr, "k3e: cannot run the unpacked program: %s\n", std::strerror(errno));
    return 1;
}
