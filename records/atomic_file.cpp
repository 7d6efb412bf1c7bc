#include "records/atomic_file.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "records/durable_io.h"
#include "shared/regular_file.h"

namespace k3::records {

namespace fs = std::filesystem;

std::optional<uint64_t> RegularFileSize(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || ec) return std::nullopt;
    uint64_t size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return size;
}

fs::path RecordFilePath(const fs::path& folder, std::string_view name) {
    if (folder.empty()) return {};
    return folder / fs::path(std::string(name));
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const fs::path& path, size_t maxBytes) {
    shared::TFileBytes read = shared::ReadRegularFile(path, maxBytes);
    if (!read) return std::nullopt;
    return std::move(read.Bytes);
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

// Temporary files of `name` are ".<name>.tmp-<process id>-<12 hex digits>"; earlier
// versions wrote ".<name>.tmp-<12 hex digits>".
std::string TemporaryPrefix(const std::string& name) {
    return "." + name + ".tmp-";
}

// Temporary files without a process id are stale once this old: no write takes that long.
constexpr auto kStaleWithoutOwner = std::chrono::minutes(10);

bool AllHex(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Whether the temporary file `entry` (its name after the prefix is `rest`) was left
// by a write that can no longer finish: its process has ended, or, without a process
// id, it is long past any write.
bool IsStaleTemporary(const fs::directory_entry& entry, std::string_view rest) {
    std::error_code ec;
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos) {
        if (rest.size() != 12 || !AllHex(rest)) return false;
        const auto written = entry.last_write_time(ec);
        if (ec) return false;
        return fs::file_time_type::clock::now() - written > kStaleWithoutOwner;
    }
    const std::string_view owner = rest.substr(0, dash);
    if (owner.empty() || owner.size() > 9 || !AllHex(rest.substr(dash + 1))) return false;
    long processId = 0;
    for (char c : owner) {
        if (c < '0' || c > '9') return false;
        processId = processId * 10 + (c - '0');
    }
    if (processId == CurrentProcessId()) return false;  // a write of ours may be running
    return !ProcessMayBeRunning(processId);
}

// Removes the temporary files of `name` in `folder` that a killed or crashed write left
// behind. Only regular files with our exact naming are touched.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    const std::string prefix = TemporaryPrefix(name);
    fs::directory_iterator it(folder, ec);
    if (ec) return;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return;
        const std::string entryName = it->path().filename().string();
        if (entryName.compare(0, prefix.size(), prefix) != 0) continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || typeError) continue;
        if (IsStaleTemporary(*it, std::string_view(entryName).substr(prefix.size()))) {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, const uint8_t* data, size_t size) {
    std::error_code ec;
    if (path.filename().empty() || fs::is_directory(path, ec)) return false;
    fs::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    const std::string name = path.filename().string();
    RemoveStaleTemporaries(folder, name);

    // An exclusive create makes sure we never write through a name someone else uses;
    // the file is its owner's alone, and keeps that mode when renamed into place.
    const std::string prefix = TemporaryPrefix(name) + std::to_string(CurrentProcessId()) + "-";
    fs::path temp;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 8 && !file; ++attempt) {
        temp = folder / (prefix + RandomSuffix());
        file = CreateNewPrivateFile(temp);
    }
    if (!file) return false;

    // The bytes reach the disk before the rename, and the rename before we report
    // success: after a power loss the file is the old or the new one, never empty.
    bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    ok = FlushToDisk(file) && ok;
    ok = (std::fclose(file) == 0) && ok;
    if (ok) {
        fs::rename(temp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        return false;
    }
    FlushFolderToDisk(folder);
    return true;
}

}  // namespace k3::records
