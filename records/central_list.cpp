/*
 * Converts between the 14,424 bytes of a downloaded central list and TCentralList, and checks a
 * downloaded file before the exchange uses it. Decoding and encoding walk the same offsets: first
 * the 24-byte header, then the tables in category order, each table's ranks in order, one 60-byte
 * central entry at a time. ReadCentralList combines the whole-file read, the decode and the
 * checks.
 */
#include "records/central_list.h"

#include <cstring>

#include "records/atomic_file.h"

namespace k3::records {

std::optional<TCentralList> DecodeCentralList(const uint8_t* data, size_t size) {
    // Checked first so that every later read stays inside the buffer: 24 header bytes plus 24
    // tables of 10 entries of 60 bytes make 14,424.
    if (size < kCentralListSize) return std::nullopt;
    TCentralList list;
    std::memcpy(list.Magic.data(), data, kMagicSize);
    std::memcpy(list.Unused.data(), data + 6, list.Unused.size());
    list.Unknown8 = GetI32(data + 8);
    list.ServerRelease = GetI32(data + 12);
    list.ListStamp = GetF64(data + 16);
    const uint8_t* p = data + kCentralHeaderSize;
    for (TCentralTable& table : list.Tables)
        for (TCentralEntry& entry : table) {
            DecodeHighscoreEntry(p, entry.Entry);
            // The 8 bytes after the 52-byte entry are kept as they are, so encoding writes them
            // back unchanged.
            std::memcpy(entry.Extra.data(), p + kHighscoreEntrySize, entry.Extra.size());
            p += kCentralEntrySize;
        }
    return list;
}

std::vector<uint8_t> EncodeCentralList(const TCentralList& list) {
    std::vector<uint8_t> bytes(kCentralListSize, 0);
    std::memcpy(bytes.data(), list.Magic.data(), kMagicSize);
    std::memcpy(bytes.data() + 6, list.Unused.data(), list.Unused.size());
    PutI32(bytes.data() + 8, list.Unknown8);
    PutI32(bytes.data() + 12, list.ServerRelease);
    PutF64(bytes.data() + 16, list.ListStamp);
    uint8_t* p = bytes.data() + kCentralHeaderSize;
    for (const TCentralTable& table : list.Tables)
        for (const TCentralEntry& entry : table) {
            EncodeHighscoreEntry(entry.Entry, p);
            std::memcpy(p + kHighscoreEntrySize, entry.Extra.data(), entry.Extra.size());
            p += kCentralEntrySize;
        }
    return bytes;
}

CentralListCheck ReadCentralList(const std::filesystem::path& file, const THighscores& local,
                                 TCentralList& list) {
    // A longer file yields its first 14,424 bytes and is read as a list; the bytes after them are
    // ignored.
    const auto bytes = ReadFileBytes(file, kCentralListSize);
    const auto decoded = bytes ? DecodeCentralList(bytes->data(), bytes->size()) : std::nullopt;
    if (!decoded) return CentralListCheck::ReadFailed;
    // The list is filled before the checks, so a caller also gets the decoded list for
    // LocalTablesChanged and WrongMagic; only ReadFailed leaves it as it was.
    list = *decoded;
    if (!HighscoresUnchangedSinceLoad(local)) return CentralListCheck::LocalTablesChanged;
    if (!HasMagic(bytes->data(), kHighscoreMagic)) return CentralListCheck::WrongMagic;
    return CentralListCheck::Valid;
}

}  // namespace k3::records
