#include "central/publish.h"

#include <atomic>
#include <cstdio>
#include <string>
#include <system_error>

#include "records/atomic_file.h"

namespace k3::central {

namespace fs = std::filesystem;

namespace {

std::string TempName(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    auto now = fs::file_time_type::clock::now().time_since_epoch().count();
    return "." + path.filename().string() + ".tmp-" + std::to_string(now) + "-" +
           std::to_string(counter++);
}

}  // namespace

std::string PublishFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    const fs::path temp = path.parent_path() / TempName(path);
    std::FILE* file = std::fopen(temp.c_str(), "wbx");
    if (!file) return "cannot create " + temp.string();
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    std::error_code ec;
    if (ok) {
        fs::permissions(temp,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read,
                        ec);
        ok = !ec;
    }
    if (ok) {
        fs::rename(temp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        return "cannot write " + path.string();
    }
    return "";
}

std::string PublishNews(const fs::path& source, const std::vector<fs::path>& roots) {
    const auto size = k3::records::RegularFileSize(source);
    if (!size) return source.string() + ": not a readable file";
    if (*size > kNewsMaxBytes)
        return source.string() + ": the news text has " + std::to_string(*size) +
               " bytes; launchers accept at most " + std::to_string(kNewsMaxBytes);
    const auto bytes = k3::records::ReadFileBytes(source, kNewsMaxBytes + 1);
    if (!bytes) return source.string() + ": cannot be read";
    if (bytes->size() > kNewsMaxBytes) return source.string() + ": grew while being read";
    for (const fs::path& root : roots) {
        std::string error = PublishFile(root / "pub" / kNewsName, *bytes);
        if (!error.empty()) return error;
    }
    return "";
}

}  // namespace k3::central
