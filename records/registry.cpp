#include "records/registry.h"

#include <cstdlib>
#include <limits>
#include <system_error>

#include "records/atomic_file.h"
#include "records/registry_store.h"
#include "shared/private_folder.h"

namespace k3::records {

namespace fs = std::filesystem;
using registry_store::Store;

namespace {

// Store files larger than this are not ours: they read as an empty store and are never
// rewritten.
constexpr size_t kMaxStoreBytes = 1 << 20;

std::string_view RootName(RootKey root) {
    return root == RootKey::LocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}

std::string KeyPath(RootKey root, std::string_view basePath, std::string_view subKey) {
    return registry_store::CanonicalKeyPath(RootName(root),
                                            AddTrailingBackslash(basePath) + std::string(subKey));
}

// The store as far as it can be read; a missing or unreadable file is an empty store.
Store LoadStore(const fs::path& file) {
    if (file.empty()) return {};
    auto bytes = ReadFileBytes(file, kMaxStoreBytes + 1);
    if (!bytes || bytes->size() > kMaxStoreBytes) return {};
    return registry_store::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

// Sets one value and keeps the rest of the store file as it is, line by line: lines we
// do not understand belong to someone else. A store we cannot read whole (unreadable,
// not a regular file, larger than we read) is left untouched and the write fails.
bool WriteValue(const fs::path& file, const std::string& keyPath, registry_store::Value value) {
    if (file.empty()) return false;
    std::error_code ec;
    std::string text;
    if (fs::exists(fs::symlink_status(file, ec)) || fs::exists(file, ec)) {
        auto bytes = ReadFileBytes(file, kMaxStoreBytes + 1);
        if (!bytes || bytes->size() > kMaxStoreBytes) return false;
        text.assign(bytes->begin(), bytes->end());
    }
    text = registry_store::SetValueInText(text, keyPath, value);
    if (file.has_parent_path()) shared::CreatePrivateFolders(file.parent_path());
    return WriteFileAtomically(file, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace

std::string AddTrailingBackslash(std::string_view text) {
    std::string out(text);
    if (!out.empty() && out.back() != '\\') out += '\\';
    return out;
}

int32_t TextToNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return 0;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return 0;
        value = value * 10 + (text[i] - '0');
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return 0;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int32_t>::max()) return 0;
    return static_cast<int32_t>(value);
}

fs::path DefaultRegistryPath() {
    if (const char* explicitPath = std::getenv("K3_REGISTRY"); explicitPath && *explicitPath)
        return fs::path(explicitPath);
    // A relative folder in either variable is ignored, as the XDG base directory rules
    // ask: it would put the store wherever the program happens to be started.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && fs::path(config).is_absolute())
        return fs::path(config) / "k3" / "registry";
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute())
        return fs::path(home) / ".config" / "k3" / "registry";
    return {};
}

Registry::Registry() : storePath_(DefaultRegistryPath()) {}

Registry::Registry(fs::path storeFile) : storePath_(std::move(storeFile)) {}

std::string Registry::ReadString(RootKey root, std::string_view basePath, std::string_view subKey,
                                 std::string_view valueName, std::string_view defaultValue) const {
    Store store = LoadStore(storePath_);
    std::string path = KeyPath(root, basePath, subKey);
    if (!store.KeyExists(path)) return std::string(defaultValue);
    const registry_store::Key* key = store.FindKey(path);
    const registry_store::Value* value = key ? registry_store::FindValue(*key, valueName) : nullptr;
    if (!value) return {};
    if (value->isInteger) return std::string(defaultValue);  // a failed string read
    return value->text;
}

int32_t Registry::ReadInteger(RootKey root, std::string_view basePath, std::string_view subKey,
                              std::string_view valueName, int32_t defaultValue) const {
    Store store = LoadStore(storePath_);
    std::string path = KeyPath(root, basePath, subKey);
    if (!store.KeyExists(path)) return defaultValue;
    const registry_store::Key* key = store.FindKey(path);
    const registry_store::Value* value = key ? registry_store::FindValue(*key, valueName) : nullptr;
    if (!value) return 0;
    return value->isInteger ? value->number : TextToNumber(value->text);
}

bool Registry::WriteString(RootKey root, std::string_view basePath, std::string_view subKey,
                           std::string_view valueName, std::string_view value) const {
    registry_store::Value stored;
    stored.name = std::string(valueName);
    stored.text = std::string(value);
    return WriteValue(storePath_, KeyPath(root, basePath, subKey), std::move(stored));
}

bool Registry::WriteInteger(RootKey root, std::string_view basePath, std::string_view subKey,
                            std::string_view valueName, int32_t value) const {
    registry_store::Value stored;
    stored.name = std::string(valueName);
    stored.isInteger = true;
    stored.number = value;
    return WriteValue(storePath_, KeyPath(root, basePath, subKey), std::move(stored));
}

std::string RegistryReadString(RootKey root, std::string_view basePath, std::string_view subKey,
                               std::string_view valueName, std::string_view defaultValue) {
    return Registry().ReadString(root, basePath, subKey, valueName, defaultValue);
}

}  // namespace k3::records
