// Little-endian field access and the length-prefixed text fields of the record files.
// Every record file of the suite stores integers as two's-complement little-endian
// words and dates as IEEE-754 doubles; texts are a length byte followed by a fixed
// room of Windows-1252 characters.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace k3::records {

inline int32_t GetI32(const uint8_t* p) {
    uint32_t v = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                 (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    return static_cast<int32_t>(v);
}

inline void PutI32(uint8_t* p, int32_t value) {
    uint32_t v = static_cast<uint32_t>(value);
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

inline double GetF64(const uint8_t* p) {
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | p[i];
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline void PutF64(uint8_t* p, double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(bits >> (8 * i));
}

// The record magic: length byte 5 followed by five characters such as "K3H01".
constexpr size_t kMagicSize = 6;
using RecordMagic = std::array<uint8_t, kMagicSize>;

inline RecordMagic MakeMagic(std::string_view text) {
    RecordMagic m{};
    m[0] = 5;
    for (size_t i = 0; i < 5 && i < text.size(); ++i) m[i + 1] = static_cast<uint8_t>(text[i]);
    return m;
}

inline bool HasMagic(const uint8_t* p, std::string_view text) {
    RecordMagic expected = MakeMagic(text);
    return std::equal(expected.begin(), expected.end(), p);
}

// The magic as readable text (the characters after the length byte, as many as it
// names, at most five); for diagnostics only.
inline std::string MagicText(const RecordMagic& m) {
    size_t n = std::min<size_t>(m[0], 5);
    return std::string(m.begin() + 1, m.begin() + 1 + static_cast<std::ptrdiff_t>(n));
}

// A text field of the records: a length byte and `Room` characters. The raw bytes are
// kept as stored, because the highscore checksum reads the first character byte even
// when the length is 0. A stored length above the room (a damaged file) is read as the
// room, never beyond it.
template <size_t Room>
struct ShortString {
    static constexpr size_t kRoom = Room;
    static constexpr size_t kSize = Room + 1;
    std::array<uint8_t, Room + 1> raw{};

    size_t Length() const { return std::min<size_t>(raw[0], Room); }

    std::string Text() const {
        return std::string(reinterpret_cast<const char*>(raw.data() + 1), Length());
    }

    // Stores `text` cut to the room; the bytes beyond the new length are cleared.
    void Assign(std::string_view text) {
        size_t n = std::min(text.size(), Room);
        raw.fill(0);
        raw[0] = static_cast<uint8_t>(n);
        std::memcpy(raw.data() + 1, text.data(), n);
    }

    void Load(const uint8_t* p) { std::memcpy(raw.data(), p, kSize); }
    void Store(uint8_t* p) const { std::memcpy(p, raw.data(), kSize); }

    bool operator==(const ShortString& other) const { return raw == other.raw; }
    bool operator!=(const ShortString& other) const { return raw != other.raw; }
};

}  // namespace k3::records
