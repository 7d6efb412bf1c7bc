#include "records/atomic_file.h"

#include <cstdio>
#include <random>
#include <string>
#include <system_error>

namespace k3::records {

namespace fs = std::filesystem;

std::optional<uint64_t> RegularFileSize(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || ec) return std::nullopt;
    uint64_t size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return size;
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const fs::path& path, size_t maxBytes) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || ec) return std::nullopt;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::vector<uint8_t> bytes(maxBytes);
    size_t got = maxBytes == 0 ? 0 : std::fread(bytes.data(), 1, maxBytes, file);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    bytes.resize(got);
    return bytes;
}

namespace {

std::string RandomSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    static const char kHex[] = "0123456789abcdef";
    uint64_t value = generator();
    std::string suffix;
    for (int i = 0; i < 12; ++i) suffix += kHex[(value >> (4 * i)) & 0xF];
    return suffix;
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, const uint8_t* data, size_t size) {
    std::error_code ec;
    if (path.filename().empty() || fs::is_directory(path, ec)) return false;
    fs::path folder = path.parent_path();
    if (folder.empty()) folder = ".";

    // "x" (exclusive create) makes sure we never write through a name someone else uses.
    fs::path temp;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 8 && !file; ++attempt) {
        temp = folder / ("." + path.filename().string() + ".tmp-" + RandomSuffix());
        file = std::fopen(temp.c_str(), "wbx");
    }
    if (!file) return false;

    bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    ok = (std::fflush(file) == 0) && ok;
    ok = (std::fclose(file) == 0) && ok;
    if (ok) {
        fs::rename(temp, path, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(temp, ec);
    return ok;
}

}  // namespace k3::records
