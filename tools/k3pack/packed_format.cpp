/*
 * Encodes and decodes the fixed trailer at the end of a packed program, wraps liblzma's
 * single-call xz encoder and decoder, and reads a whole program file. k3pack compresses the image
 * and appends EncodeTrailer's bytes; the stub reads its own file, finds the trailer with
 * DecodeTrailer and passes the CompressedSize bytes just before it to Decompress together with
 * ImageSize.
 */
#include "tools/k3pack/packed_format.h"

#include <lzma.h>

#include <cstring>
#include <utility>

#include "shared/regular_file.h"

namespace k3::pack {
namespace {

void PutU64(std::vector<uint8_t>& out, uint64_t value) {
    // Little-endian: the value 0x0102 gives the bytes 02 01 00 00 00 00 00 00.
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint64_t GetU64(const uint8_t* p) {
    uint64_t value = 0;
    // Reads the bytes from the last to the first, the inverse of PutU64.
    for (int i = 7; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

}  // namespace

std::vector<uint8_t> EncodeTrailer(const Trailer& trailer) {
    std::vector<uint8_t> out(kTrailerMagic, kTrailerMagic + sizeof kTrailerMagic);
    PutU64(out, trailer.CompressedSize);
    PutU64(out, trailer.ImageSize);
    return out;
}

std::optional<Trailer> DecodeTrailer(const std::vector<uint8_t>& file) {
    if (file.size() < kTrailerSize) return std::nullopt;
    const uint8_t* p = file.data() + file.size() - kTrailerSize;
    if (std::memcmp(p, kTrailerMagic, sizeof kTrailerMagic) != 0) return std::nullopt;
    Trailer trailer{GetU64(p + 8), GetU64(p + 16)};
    // The stub computes the image start as file size - kTrailerSize - CompressedSize, so this
    // check keeps that subtraction from wrapping below zero.
    if (trailer.CompressedSize > file.size() - kTrailerSize) return std::nullopt;
    return trailer;
}

std::vector<uint8_t> Compress(const std::vector<uint8_t>& raw) {
    // The worst-case output size for this input, so the single-call encoder cannot run out of
    // room.
    std::vector<uint8_t> out(lzma_stream_buffer_bound(raw.size()));
    size_t written = 0;
    if (lzma_easy_buffer_encode(9, LZMA_CHECK_CRC64, nullptr, raw.data(), raw.size(), out.data(),
                                &written, out.size()) != LZMA_OK) {
        return {};
    }
    out.resize(written);
    return out;
}

std::optional<std::vector<uint8_t>> Decompress(const uint8_t* data, size_t size,
                                               uint64_t expected) {
    // A limit on the image size keeps a damaged trailer from asking for absurd memory.
    constexpr uint64_t kMaxImage = uint64_t{1} << 31;
    if (expected == 0 || expected > kMaxImage) return std::nullopt;
    std::vector<uint8_t> out(static_cast<size_t>(expected));
    uint64_t memlimit = UINT64_MAX;
    size_t in_pos = 0;
    size_t out_pos = 0;
    const lzma_ret ret = lzma_stream_buffer_decode(&memlimit, 0, nullptr, data, &in_pos, size,
                                                   out.data(), &out_pos, out.size());
    // in_pos must reach size (no stray bytes after the xz stream) and out_pos must equal expected
    // (no short image).
    if (ret != LZMA_OK || in_pos != size || out_pos != expected) return std::nullopt;
    return out;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
    // A program file is a regular file far below this; anything else is refused.
    constexpr size_t kMaxProgramFile = size_t{1} << 31;
    shared::TFileBytes read = shared::ReadWholeRegularFile(path, kMaxProgramFile);
    if (!read) return false;
    bytes = std::move(read.Bytes);
    return true;
}

}  // namespace k3::pack
