// The central highscore list of the worldwide exchange ("master2.k3h" on the server,
// "down.tmp" locally): 14,424 bytes, little-endian.
//
//   0   6  magic: length byte 5 and "K3H01"
//   6   2  not used
//   8   4  not interpreted
//   12  4  ServerRelease: the newest release number
//   16  8  list stamp (double), copied to the launcher's CentralListStamp
//   24     24 tables of 10 central entries in category order, rank 1 first
// Central entry (60 bytes): a 52-byte highscore entry and 8 bytes that are carried along
// uninterpreted.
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

constexpr size_t kCentralListSize = 14'424;
constexpr size_t kCentralEntrySize = 60;
constexpr size_t kCentralHeaderSize = 24;

struct TCentralEntry {
    THighscoreEntry Entry;
    std::array<uint8_t, 8> Extra{};
};

using TCentralTable = std::array<TCentralEntry, kRanks>;

struct TCentralList {
    RecordMagic Magic = MakeMagic(kHighscoreMagic);
    std::array<uint8_t, 2> Unused{};
    int32_t Unknown8 = 0;
    int32_t ServerRelease = 0;
    double ListStamp = 0.0;
    std::array<TCentralTable, kCategories> Tables{};
};

// nullopt when fewer than 14,424 bytes are given (a short read).
std::optional<TCentralList> DecodeCentralList(const uint8_t* data, size_t size);
std::vector<uint8_t> EncodeCentralList(const TCentralList& list);

enum class CentralListCheck {
    Valid,
    ReadFailed,          // the file is missing or shorter than a whole list
    LocalTablesChanged,  // the local tables no longer match their stored checksum
    WrongMagic,          // the list does not start with "K3H01"
};

// Reads a downloaded central list into `list` and checks it in the exchange's order:
// the read, then the local tables' checksum, then the magic.
CentralListCheck ReadCentralList(const std::filesystem::path& file, const THighscores& local,
                                 TCentralList& list);

}  // namespace k3::records
