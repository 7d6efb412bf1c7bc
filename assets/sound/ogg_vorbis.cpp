/*
 * Encodes interleaved stereo float samples into an Ogg Vorbis byte stream with libvorbis, and
 * decodes such bytes from memory back into stereo samples through vorbisfile. On the encoding
 * side, Encoder owns all libvorbis and Ogg state; its destructor clears only what its ready flags
 * say was set up. Drain moves each analysed block into packets and then into pages appended to the
 * output. On the decoding side, a MemoryReader is the data source behind three callbacks handed to
 * ov_open_callbacks, and they share its read position.
 */
#include "assets/sound/ogg_vorbis.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace k3::assets {
namespace {

// An Ogg page is two separate byte ranges; copying the header and then the body, in that order,
// gives the page exactly as it appears in a file.
void AppendPage(const ogg_page& page, std::vector<uint8_t>& out) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// The libvorbis encoder's state, released in every path.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // These flags are set only after the analysis, block and stream are initialised, so an early
    // return after a refused rate never clears state that was never set up.
    bool dspReady = false;
    bool streamReady = false;

    // The info and the comment are initialised before any check can fail, because the destructor
    // always clears them.
    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (streamReady) ogg_stream_clear(&stream);
        if (dspReady) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Moves every finished block into pages.
    void Drain(std::vector<uint8_t>& out) {
        ogg_packet packet;
        ogg_page page;
        // blockout returns 1 while a full block is ready. The bitrate manager may then release
        // zero or more packets, and pages come out only once the stream has filled one, so
        // leftover data needs the final flush in EncodeOggVorbis.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) AppendPage(page, out);
            }
        }
    }
};

// Reading from memory for vorbisfile.
struct MemoryReader {
    const std::vector<uint8_t>* bytes;
    std::size_t position = 0;
};

// Counts whole items, as fread does: with 10 bytes left and size 4, 2 items (8 bytes) are copied
// and the position moves by 8. A size of zero copies nothing.
std::size_t ReadMemory(void* to, std::size_t size, std::size_t count, void* source) {
    auto* reader = static_cast<MemoryReader*>(source);
    const std::size_t left = reader->bytes->size() - reader->position;
    const std::size_t n = size == 0 ? 0 : std::min(count, left / size);
    std::memcpy(to, reader->bytes->data() + reader->position, n * size);
    reader->position += n * size;
    return n;
}

// A target outside 0..size returns -1 and leaves the position unchanged; seeking exactly to the
// end is allowed.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* reader = static_cast<MemoryReader*>(source);
    const auto size = static_cast<ogg_int64_t>(reader->bytes->size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(reader->position);
    if (whence == SEEK_END) base = size;
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > size) return -1;
    reader->position = static_cast<std::size_t>(target);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryReader*>(source)->position);
}

}  // namespace

std::optional<std::vector<uint8_t>> EncodeOggVorbis(const StereoSamples& audio, float quality,
                                                    int serial, const std::string& title,
                                                    std::string* error) {
    Encoder e;
    // The encoder itself accepts rates no decoder plays.
    if (audio.sampleRate < 8000 || audio.sampleRate > 192000 ||
        vorbis_encode_init_vbr(&e.info, 2, audio.sampleRate, quality) != 0) {
        if (error)
            *error = "the Vorbis encoder refuses " + std::to_string(audio.sampleRate) + " Hz";
        return std::nullopt;
    }
    // The tag is added before headerout, which builds the comment header packet from e.comment.
    vorbis_comment_add_tag(&e.comment, "TITLE", title.c_str());
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    e.dspReady = true;
    ogg_stream_init(&e.stream, serial);
    e.streamReady = true;

    std::vector<uint8_t> out;
    ogg_packet header, commentHeader, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codebooks);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentHeader);
    ogg_stream_packetin(&e.stream, &codebooks);
    ogg_page page;
    // The headers stand on pages of their own, as players expect.
    while (ogg_stream_flush(&e.stream, &page) != 0) AppendPage(page, out);

    // Samples go in pieces of at most 4096 frames: 10000 frames give 4096, 4096 and 1808. Each
    // piece is split from interleaved order into libvorbis's per-channel buffers.
    constexpr std::size_t kChunk = 4096;
    const std::size_t frames = audio.Frames();
    for (std::size_t start = 0; start < frames; start += kChunk) {
        const std::size_t n = std::min(kChunk, frames - start);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i) {
            buffer[0][i] = audio.interleaved[2 * (start + i)];
            buffer[1][i] = audio.interleaved[2 * (start + i) + 1];
        }
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        e.Drain(out);
    }
    vorbis_analysis_wrote(&e.dsp, 0);  // the end of the stream
    // Writing zero frames marks the end, so this Drain gives out the remaining blocks; the flush
    // below then writes the last, partly filled page.
    e.Drain(out);
    while (ogg_stream_flush(&e.stream, &page) != 0) AppendPage(page, out);
    return out;
}

std::optional<StereoSamples> DecodeOggVorbis(const std::vector<uint8_t>& bytes,
                                             std::string* error) {
    // The reader only points at `bytes`, which must outlive `file`; every exit path below calls
    // ov_clear. No close callback is given because memory needs no closing.
    MemoryReader reader{&bytes};
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
        if (error) *error = "not an Ogg Vorbis stream";
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        ov_clear(&file);
        if (error) *error = "only mono and stereo streams are read";
        return std::nullopt;
    }
    StereoSamples audio;
    audio.sampleRate = static_cast<int>(info->rate);
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // n counts frames per channel, at most 4096 here; 0 means the end of the stream and a
        // negative value a read error.
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n == 0) break;
        if (n < 0) {
            ov_clear(&file);
            if (error) *error = "damaged Ogg Vorbis stream";
            return std::nullopt;
        }
        // Each link of a chained stream can have its own channel count, so it is looked up per
        // read. For mono, index 0 copies the single channel into both sides.
        const int right = ov_info(&file, section)->channels > 1 ? 1 : 0;
        for (long i = 0; i < n; ++i) {
            audio.interleaved.push_back(pcm[0][i]);
            audio.interleaved.push_back(pcm[right][i]);
        }
    }
    ov_clear(&file);
    return audio;
}

}  // namespace k3::assets
