// The upload record of the worldwide exchange ("up.tmp", sent as "<number>.k3u"):
// 1,024 bytes, little-endian.
//
//   0    6  magic: length byte 5 and "K3U02"
//   6    2  zero
//   8    4  release number of the launcher
//   12  26  player name: length byte and 25 characters, upper case
//   38 101  e-mail: length byte and 100 characters
//   139 101 reserved: empty text
//   240  16 reserved: empty text (length byte 0)
//   256     24 upload entries of 32 bytes in category order
// Upload entry: score (0 when the category is not sent), date (double), playing seconds,
// level reached, save count, extra value, zero.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "records/bytes.h"
#include "records/highscores.h"

namespace k3::records {

inline constexpr const char* kUploadMagic = "K3U02";
constexpr size_t kUploadRecordSize = 1'024;
constexpr size_t kUploadEntrySize = 32;
constexpr size_t kUploadEntriesOffset = 256;

// The extra value of the second entry.
constexpr int32_t kUploadMarkerValue = 132;
// XOR key of the upload check value; whatever evaluates uploads uses the same.
constexpr int32_t kUploadCheckKey = 0x3A6C15E9;

struct TUploadEntry {
    int32_t Score = 0;
    double Date = 0.0;
    int32_t PlayingSeconds = 0;
    int32_t LevelReached = 0;
    int32_t SaveCount = 0;
    int32_t Extra = 0;  // entry 0: program runs, entry 1: 132, entry 2: check value
    int32_t Zero = 0;
};

struct TUploadRecord {
    RecordMagic Magic = MakeMagic(kUploadMagic);
    std::array<uint8_t, 2> Unused{};
    int32_t ReleaseNumber = 0;
    ShortString<25> PlayerName;
    ShortString<100> PlayerEMail;
    ShortString<100> Reserved1;
    std::array<uint8_t, 16> Reserved2{};
    std::array<TUploadEntry, kCategories> Entries{};
};

// The check value: the wrapping sum over the 24 entries of score + playing seconds +
// level reached + save count, XOR kUploadCheckKey.
int32_t UploadCheckValue(const TUploadRecord& record);

// nullopt when fewer than 1,024 bytes are given.
std::optional<TUploadRecord> DecodeUploadRecord(const uint8_t* data, size_t size);
std::vector<uint8_t> EncodeUploadRecord(const TUploadRecord& record);

bool WriteUploadRecord(const std::filesystem::path& file, const TUploadRecord& record);

}  // namespace k3::records
