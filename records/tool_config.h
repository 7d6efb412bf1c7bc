// The launcher's configuration record "K3Tool.cfg" (212 bytes, little-endian, no magic).
//
//   offset   0  8  CentralListStamp: double copied from the last central list received
//   offset   8 101 PlayerName: length byte (0..100) and up to 100 characters
//   offset 109 101 PlayerEMail: length byte (0..100) and up to 100 characters
//   offset 210  2  not used
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "records/bytes.h"

namespace k3::records {

inline constexpr const char* kToolConfigFileName = "K3Tool.cfg";
constexpr size_t kToolConfigSize = 212;
constexpr double kDefaultCentralListStamp = 84.0;

struct TToolConfig {
    double CentralListStamp = kDefaultCentralListStamp;  // stored, never interpreted
    ShortString<100> PlayerName;                         // Windows-1252
    ShortString<100> PlayerEMail;                        // Windows-1252
    std::array<uint8_t, 2> Unused{};
};

// nullopt unless at least 212 bytes are given; a longer input is read from its start.
std::optional<TToolConfig> DecodeToolConfig(const uint8_t* data, size_t size);
std::vector<uint8_t> EncodeToolConfig(const TToolConfig& config);

// Reads `saveDir`/K3Tool.cfg into `config`. When the file cannot be read whole the
// defaults (stamp 84.0, empty name and e-mail) are put in place and false is returned.
bool LoadToolConfig(const std::filesystem::path& saveDir, TToolConfig& config);

// Writes `saveDir`/K3Tool.cfg whole; false when that failed (the old file then stays).
bool SaveToolConfig(const std::filesystem::path& saveDir, const TToolConfig& config);

}  // namespace k3::records
