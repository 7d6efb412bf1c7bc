// Layout of a packed program: the unpacking stub's own bytes, then the program image
// compressed with xz, then a fixed trailer that tells the stub where the image starts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace k3::pack {

constexpr char kTrailerMagic[8] = {'K', '3', 'P', 'A', 'C', 'K', '0', '1'};
constexpr size_t kTrailerSize = 24;  // magic, compressed size, image size (little-endian)

struct Trailer {
    uint64_t CompressedSize = 0;
    uint64_t ImageSize = 0;
};

std::vector<uint8_t> EncodeTrailer(const Trailer& trailer);
// The trailer at the end of `file`, when its magic is there and its sizes fit the file.
std::optional<Trailer> DecodeTrailer(const std::vector<uint8_t>& file);

// xz compression of a whole buffer (preset 9, deterministic).
std::vector<uint8_t> Compress(const std::vector<uint8_t>& raw);
// Decompresses `size` bytes at `data`; nullopt unless exactly `expected` bytes come out.
std::optional<std::vector<uint8_t>> Decompress(const uint8_t* data, size_t size, uint64_t expected);

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);

}  // namespace k3::pack
