/*
 * Converts the launcher's 212-byte configuration record between bytes and TToolConfig, and reads
 * or writes it as a whole file in the save folder. LoadToolConfig reads and decodes the file and
 * falls back to a default config on any failure. SaveToolConfig encodes the config and hands the
 * bytes to WriteFileAtomically.
 */
#include "records/tool_config.h"

#include <cstring>

#include "records/atomic_file.h"

namespace k3::records {

namespace {
constexpr size_t kStampOffset = 0;
constexpr size_t kNameOffset = 8;
// The name takes 101 bytes from 8 (a length byte and 100 characters), so the e-mail runs from 109
// to 210, where the two unused bytes begin.
constexpr size_t kEMailOffset = 109;
constexpr size_t kUnusedOffset = 210;
}  // namespace

std::optional<TToolConfig> DecodeToolConfig(const uint8_t* data, size_t size) {
    if (size < kToolConfigSize) return std::nullopt;
    TToolConfig config;
    config.CentralListStamp = GetF64(data + kStampOffset);
    config.PlayerName.Load(data + kNameOffset);
    config.PlayerEMail.Load(data + kEMailOffset);
    std::memcpy(config.Unused.data(), data + kUnusedOffset, config.Unused.size());
    return config;
}

std::vector<uint8_t> EncodeToolConfig(const TToolConfig& config) {
    // Starting from zeros leaves every byte no field writes at zero.
    std::vector<uint8_t> bytes(kToolConfigSize, 0);
    PutF64(bytes.data() + kStampOffset, config.CentralListStamp);
    config.PlayerName.Store(bytes.data() + kNameOffset);
    config.PlayerEMail.Store(bytes.data() + kEMailOffset);
    std::memcpy(bytes.data() + kUnusedOffset, config.Unused.data(), config.Unused.size());
    return bytes;
}

bool LoadToolConfig(const std::filesystem::path& saveDir, TToolConfig& config) {
    auto bytes = ReadFileBytes(RecordFilePath(saveDir, kToolConfigFileName), kToolConfigSize);
    auto decoded = bytes ? DecodeToolConfig(bytes->data(), bytes->size()) : std::nullopt;
    // Any failure, whether an unreadable file or too few bytes, replaces the whole config with the
    // defaults and drops what the caller had in it.
    config = decoded ? *decoded : TToolConfig{};
    return decoded.has_value();
}

bool SaveToolConfig(const std::filesystem::path& saveDir, const TToolConfig& config) {
    return WriteFileAtomically(RecordFilePath(saveDir, kToolConfigFileName), EncodeToolConfig(config));
}

}  // namespace k3::records
