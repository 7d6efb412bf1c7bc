/*
 * Converts the 1,024-byte upload record between bytes and TUploadRecord field by field at fixed
 * offsets, and writes it to a file atomically. It also computes the check value that an entry
 * carries. Decode and encode walk the same layout: a header up to offset 256, then the entries at
 * 32 bytes each.
 */
#include "records/upload_record.h"

#include <cstring>

#include "records/atomic_file.h"

namespace k3::records {

namespace {
constexpr size_t kReleaseOffset = 8;
constexpr size_t kNameOffset = 12;
constexpr size_t kEMailOffset = 38;
// The name takes 26 bytes from 12 (length byte and 25 characters) and the e-mail 101 bytes from
// 38. So the first reserved text starts at 139, and the 16-byte second reserved block at 240 ends
// at the entries at 256.
constexpr size_t kReserved1Offset = 139;
constexpr size_t kReserved2Offset = 240;
}  // namespace

int32_t UploadCheckValue(const TUploadRecord& record) {
    // Summing as uint32_t makes overflow wrap instead of being undefined. A negative field such as
    // -1 adds 0xFFFFFFFF, which equals subtracting 1 modulo 2^32.
    uint32_t sum = 0;
    for (const TUploadEntry& e : record.Entries) {
        // Date, Extra and Zero are left out, so storing the check value in an entry's Extra does
        // not change the sum. For example, one entry with score 100, 60 seconds, level 3 and 2
        // saves adds 165.
        sum += static_cast<uint32_t>(e.Score) + static_cast<uint32_t>(e.PlayingSeconds) +
               static_cast<uint32_t>(e.LevelReached) + static_cast<uint32_t>(e.SaveCount);
    }
    return static_cast<int32_t>(sum ^ static_cast<uint32_t>(kUploadCheckKey));
}

std::optional<TUploadRecord> DecodeUploadRecord(const uint8_t* data, size_t size) {
    // Bytes beyond 1,024 are ignored; the record is read from the start.
    if (size < kUploadRecordSize) return std::nullopt;
    TUploadRecord record;
    // The magic bytes are copied as they stand; decoding does not compare them with K3U02.
    std::memcpy(record.Magic.data(), data, kMagicSize);
    std::memcpy(record.Unused.data(), data + 6, record.Unused.size());
    record.ReleaseNumber = GetI32(data + kReleaseOffset);
    record.PlayerName.Load(data + kNameOffset);
    record.PlayerEMail.Load(data + kEMailOffset);
    record.Reserved1.Load(data + kReserved1Offset);
    std::memcpy(record.Reserved2.data(), data + kReserved2Offset, record.Reserved2.size());
    const uint8_t* p = data + kUploadEntriesOffset;
    // Within an entry, the score is at +0, the 8-byte date at +4, seconds at +12, level at +16,
    // saves at +20, extra at +24 and zero at +28. p advances 32 bytes per entry, so 24 entries end
    // at exactly 1,024.
    for (TUploadEntry& e : record.Entries) {
        e.Score = GetI32(p);
        e.Date = GetF64(p + 4);
        e.PlayingSeconds = GetI32(p + 12);
        e.LevelReached = GetI32(p + 16);
        e.SaveCount = GetI32(p + 20);
        e.Extra = GetI32(p + 24);
        e.Zero = GetI32(p + 28);
        p += kUploadEntrySize;
    }
    return record;
}

std::vector<uint8_t> EncodeUploadRecord(const TUploadRecord& record) {
    // Zero-filling first makes any byte no field writes, such as text past its length, come out
    // zero.
    std::vector<uint8_t> bytes(kUploadRecordSize, 0);
    std::memcpy(bytes.data(), record.Magic.data(), kMagicSize);
    std::memcpy(bytes.data() + 6, record.Unused.data(), record.Unused.size());
    PutI32(bytes.data() + kReleaseOffset, record.ReleaseNumber);
    record.PlayerName.Store(bytes.data() + kNameOffset);
    record.PlayerEMail.Store(bytes.data() + kEMailOffset);
    record.Reserved1.Store(bytes.data() + kReserved1Offset);
    std::memcpy(bytes.data() + kReserved2Offset, record.Reserved2.data(), record.Reserved2.size());
    uint8_t* p = bytes.data() + kUploadEntriesOffset;
    for (const TUploadEntry& e : record.Entries) {
        PutI32(p, e.Score);
        PutF64(p + 4, e.Date);
        PutI32(p + 12, e.PlayingSeconds);
        PutI32(p + 16, e.LevelReached);
        PutI32(p + 20, e.SaveCount);
        PutI32(p + 24, e.Extra);
        PutI32(p + 28, e.Zero);
        p += kUploadEntrySize;
    }
    return bytes;
}

bool WriteUploadRecord(const std::filesystem::path& file, const TUploadRecord& record) {
    return WriteFileAtomically(file, EncodeUploadRecord(record));
}

}  // namespace k3::records
