// Byte-level fixture building for the record tests. Written independently of the
// record unit's own encoders, so a fixture states the file layout by its offsets and
// a wrong offset in the unit cannot hide behind the same wrong offset here.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace k3::records::fixture {

struct Bytes {
    std::vector<uint8_t> data;

    explicit Bytes(size_t size, uint8_t fill = 0) : data(size, fill) {}

    void I32(size_t offset, int32_t value) {
        uint32_t v = static_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i) data.at(offset + i) = static_cast<uint8_t>(v >> (8 * i));
    }
    int32_t I32At(size_t offset) const {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | data.at(offset + i);
        return static_cast<int32_t>(v);
    }
    void F64(size_t offset, double value) {
        uint64_t bits;
        std::memcpy(&bits, &value, 8);
        for (int i = 0; i < 8; ++i) data.at(offset + i) = static_cast<uint8_t>(bits >> (8 * i));
    }
    double F64At(size_t offset) const {
        uint64_t bits = 0;
        for (int i = 7; i >= 0; --i) bits = (bits << 8) | data.at(offset + i);
        double value;
        std::memcpy(&value, &bits, 8);
        return value;
    }
    // Length byte and characters, the rest of the room left as it is.
    void Text(size_t offset, const std::string& text) {
        data.at(offset) = static_cast<uint8_t>(text.size());
        for (size_t i = 0; i < text.size(); ++i)
            data.at(offset + 1 + i) = static_cast<uint8_t>(text[i]);
    }
    void Magic(size_t offset, const char* five) { Text(offset, five); }
};

// The checksums' date term, written from its rule.
inline uint32_t DateTermOf(double date) {
    double t = std::sqrt(std::fabs(date));
    while (t >= 2147483647.0) t = std::sqrt(t);
    return static_cast<uint32_t>(static_cast<int32_t>(t));
}

// Highscore entries (52 bytes) as laid out in the file.
struct Entry {
    std::string name;
    int32_t score;
    double date;
    int32_t seconds;
    int32_t level;
    int32_t saved;
};

inline void PutEntry(Bytes& b, size_t offset, const Entry& e) {
    b.Text(offset, e.name);
    b.I32(offset + 28, e.score);
    b.F64(offset + 32, e.date);
    b.I32(offset + 40, e.seconds);
    b.I32(offset + 44, e.level);
    b.I32(offset + 48, e.saved);
}

// Offset of an entry in "K3.hsc": block, mode, variant, difficulty, rank all from 0.
inline size_t HscOffset(int block, int mode, int variant, int difficulty, int rank) {
    return 12 + 12480 * block + 6240 * mode + 1560 * variant + 520 * difficulty + 52 * rank;
}

// Offset of an entry in the earlier layout: block, variant, difficulty, rank from 0.
inline size_t EarlierHscOffset(int block, int variant, int difficulty, int rank) {
    return 12 + static_cast<size_t>((block * 4 + variant) * 3 + difficulty) * 660 + 60 * rank;
}

// A plausible entry for every place: levels where the variant has them, no saves and at
// most 2,700 seconds in LIMIT, scores falling with the rank, distinct per place.
inline Entry PlausibleEntry(int block, int mode, int variant, int difficulty, int rank) {
    const int place = (((block * 2 + mode) * 4 + variant) * 3 + difficulty) * 10 + rank;
    Entry e;
    e.name = "P" + std::to_string(place);
    e.score = 100000 - 1000 * rank - (place % 10);
    e.date = 45000.25 + place;
    e.seconds = mode == 1 ? 2700 - rank : 5000 + place;
    e.level = (variant == 0 || variant == 2) ? 1 + rank : -1;
    e.saved = mode == 1 ? 0 : rank % 3;
    return e;
}

inline uint32_t ChecksumSumOver(const Bytes& b, size_t entryOffset) {
    return static_cast<uint32_t>(b.I32At(entryOffset + 28)) +
           DateTermOf(b.F64At(entryOffset + 32)) + b.data.at(entryOffset + 1);
}

// Stores the checksum of a current-layout highscore file at offset 8.
inline void SealHsc(Bytes& b, int32_t key) {
    uint32_t sum = 0;
    for (size_t i = 0; i < 480; ++i) sum += ChecksumSumOver(b, 12 + 52 * i);
    b.I32(8, static_cast<int32_t>(sum ^ static_cast<uint32_t>(key)));
}

inline void SealEarlierHsc(Bytes& b, int32_t key) {
    uint32_t sum = 0;
    for (size_t i = 0; i < 264; ++i) sum += ChecksumSumOver(b, 12 + 60 * i);
    b.I32(8, static_cast<int32_t>(sum ^ static_cast<uint32_t>(key)));
}

// A valid current-layout "K3.hsc" with a plausible entry in every place.
inline Bytes HscFixture(int32_t key) {
    Bytes b(24972);
    b.Magic(0, "K3H01");
    for (int bl = 0; bl < 2; ++bl)
        for (int m = 0; m < 2; ++m)
            for (int v = 0; v < 4; ++v)
                for (int d = 0; d < 3; ++d)
                    for (int r = 0; r < 10; ++r)
                        PutEntry(b, HscOffset(bl, m, v, d, r), PlausibleEntry(bl, m, v, d, r));
    SealHsc(b, key);
    return b;
}

// "K3.sav": slot s word w at 24 + 3068 s + 4 w.
inline size_t SavWordOffset(int slot, int word) {
    return 24 + 3068 * slot + 4 * word;
}

inline void SealSav(Bytes& b, int32_t key) {
    uint32_t sum = 0;
    for (int s = 0; s < 11; ++s) {
        sum += DateTermOf(b.F64At(SavWordOffset(s, 16)));
        for (int w : {5, 6, 10, 11, 12, 14})
            sum += static_cast<uint32_t>(b.I32At(SavWordOffset(s, w)));
    }
    b.I32(8, static_cast<int32_t>(sum ^ static_cast<uint32_t>(key)));
}

}  // namespace k3::records::fixture
