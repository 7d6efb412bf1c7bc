/*
 * Tests loading BMP pictures into RGB565 surfaces, from memory and from files found regardless of
 * case, and saving surfaces as PNG. MakeBmp builds each test file byte by byte, and ExpectPixels
 * checks the shared 3 x 2 picture. The cases cover each bit depth and both row orders, and compare
 * the direct conversion with SDL's own. They also cover damaged, truncated, oversized and randomly
 * altered input, where a failed load must keep the surface and give a reason that names the file.
 * A saved PNG is read back through libpng's simplified API.
 */
#include "platform/image_files.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <random>

#include "platform/tests/test_files.h"

namespace k3::platform {
namespace {

using testing::Put16;
using testing::Put32;
using testing::ScratchDir;
using testing::WriteBytes;

// Builds a BMP file with the plain 40-byte header.
//   bits 24: pixels as 0xRRGGBB; bits 32: 0xAARRGGBB; bits 8: palette indices;
//   bits 16: 5-5-5 values.
std::vector<std::uint8_t> MakeBmp(int w, int h, int bits, const std::vector<std::uint32_t>& px,
                                  bool top_down = false,
                                  const std::vector<std::uint32_t>& palette = {}) {
    // Rows are padded to a multiple of 4 bytes: 3 pixels at 24 bits give (72 + 31) / 32 * 4 = 12
    // bytes, 9 of pixels and 3 of padding.
    const int row_bytes = ((w * bits + 31) / 32) * 4;
    const std::size_t palette_bytes = palette.size() * 4;
    // The pixels start after the 14-byte file header, the 40-byte info header and the palette of 4
    // bytes per entry.
    const std::size_t offset = 54 + palette_bytes;
    std::vector<std::uint8_t> b(offset + static_cast<std::size_t>(row_bytes) * h, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<std::uint32_t>(b.size()));
    Put32(b, 10, static_cast<std::uint32_t>(offset));
    Put32(b, 14, 40);
    Put32(b, 18, static_cast<std::uint32_t>(w));
    // A negative height marks rows stored top to bottom; otherwise the file holds the bottom row
    // first. The compression field at byte 30 is left 0, plain uncompressed pixels.
    Put32(b, 22, static_cast<std::uint32_t>(top_down ? -h : h));
    Put16(b, 26, 1);
    Put16(b, 28, static_cast<unsigned>(bits));
    Put32(b, 46, static_cast<std::uint32_t>(palette.size()));
    for (std::size_t i = 0; i < palette.size(); ++i) {
        b[54 + 4 * i] = static_cast<std::uint8_t>(palette[i]);            // blue
        b[54 + 4 * i + 1] = static_cast<std::uint8_t>(palette[i] >> 8);   // green
        b[54 + 4 * i + 2] = static_cast<std::uint8_t>(palette[i] >> 16);  // red
    }
    for (int y = 0; y < h; ++y) {
        // In a bottom-up file picture row 0 is written to the last file row.
        const int file_row = top_down ? y : h - 1 - y;
        std::size_t at = offset + static_cast<std::size_t>(file_row) * row_bytes;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t v = px[static_cast<std::size_t>(y * w + x)];
            // 24-bit pixels are stored blue, green, red, the same byte order as the palette
            // entries above.
            if (bits == 24) {
                b[at++] = static_cast<std::uint8_t>(v);
                b[at++] = static_cast<std::uint8_t>(v >> 8);
                b[at++] = static_cast<std::uint8_t>(v >> 16);
            } else if (bits == 32) {
                Put32(b, at, v);
                at += 4;
            } else if (bits == 16) {
                Put16(b, at, v);
                at += 2;
            } else {
                b[at++] = static_cast<std::uint8_t>(v);
            }
        }
    }
    return b;
}

// 3 x 2 picture: red green blue / white black grey.
const std::vector<std::uint32_t> kRgbPixels = {0xFF0000, 0x00FF00, 0x0000FF,
                                               0xFFFFFF, 0x000000, 0x808080};
// The grey is derived rather than written out: 0x80 in each channel packs to 0x8000 | 0x0400 |
// 0x0010 = 0x8410.
const std::vector<Colour> kExpected565 = {0xF800, 0x07E0, 0x001F,
                                          0xFFFF, 0x0000, Rgb565(0x80, 0x80, 0x80)};

void ExpectPixels(const Surface& s, const std::vector<Colour>& expected) {
    ASSERT_EQ(s.width(), 3);
    ASSERT_EQ(s.height(), 2);
    for (int i = 0; i < 6; ++i) {
        // Index i walks the picture row by row, so i = 4 is (1, 1), the black pixel.
        EXPECT_EQ(s.GetPixel(i % 3, i / 3), expected[static_cast<std::size_t>(i)]) << "pixel " << i;
    }
}

TEST(LoadBmpTest, ReadsTwentyFourBitBottomUpAndTopDown) {
    for (const bool top_down : {false, true}) {
        Surface s;
        std::string error;
        ASSERT_TRUE(LoadBmpFromMemory(MakeBmp(3, 2, 24, kRgbPixels, top_down), s, &error)) << error;
        ExpectPixels(s, kExpected565);
    }
}

// The pictures of the suite (24 bits, some tools write 32) are converted without SDL;
// the result must be SDL's own conversion, pixel for pixel, for every row padding
// and both row orders.
TEST(LoadBmpTest, DirectConversionEqualsSdlConversion) {
    // The fixed seed makes every run use the same pixels. At 32 bits the random top byte also
    // fills the alpha byte, and at 24 bits it is dropped.
    std::mt19937 random(5);
    for (const int bits : {24, 32}) {
        // These widths give every amount of row padding at 24 bits (3 pixels leave 3 bytes, 2
        // leave 2, 5 leave 1, 4 leave none).
        for (const int w : {1, 2, 3, 4, 5, 7}) {
            for (const bool top_down : {false, true}) {
                SCOPED_TRACE(::testing::Message()
                             << bits << " bits, width " << w << (top_down ? ", top-down" : ""));
                const int h = 3;
                std::vector<std::uint32_t> px(static_cast<std::size_t>(w * h));
                for (std::uint32_t& p : px) p = static_cast<std::uint32_t>(random());
                const std::vector<std::uint8_t> bmp = MakeBmp(w, h, bits, px, top_down);
                Surface direct;
                std::string error;
                ASSERT_TRUE(LoadBmpFromMemory(bmp, direct, &error)) << error;

                SDL_Surface* loaded =
                    SDL_LoadBMP_RW(SDL_RWFromConstMem(bmp.data(), static_cast<int>(bmp.size())), 1);
                ASSERT_NE(loaded, nullptr) << SDL_GetError();
                SDL_Surface* sdl = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB565, 0);
                SDL_FreeSurface(loaded);
                ASSERT_NE(sdl, nullptr);
                ASSERT_EQ(direct.width(), sdl->w);
                ASSERT_EQ(direct.height(), sdl->h);
                for (int y = 0; y < h; ++y) {
                    // SDL's rows are addressed through its pitch, which may be wider than w * 2
                    // bytes.
                    const auto* row = reinterpret_cast<const std::uint16_t*>(
                        static_cast<const std::uint8_t*>(sdl->pixels) + y * sdl->pitch);
                    for (int x = 0; x < w; ++x)
                        EXPECT_EQ(direct.GetPixel(x, y), row[x]) << x << "," << y;
                }
                SDL_FreeSurface(sdl);
            }
        }
    }
}

TEST(LoadBmpTest, ReadsEightBitPalette) {
    const std::vector<std::uint32_t> palette = {0xFF0000, 0x00FF00, 0x0000FF,
                                                0xFFFFFF, 0x000000, 0x808080};
    Surface s;
    std::string error;
    ASSERT_TRUE(LoadBmpFromMemory(MakeBmp(3, 2, 8, {0, 1, 2, 3, 4, 5}, false, palette), s, &error))
        << error;
    ExpectPixels(s, kExpected565);
}

TEST(LoadBmpTest, ReadsSixteenBitFiveFiveFive) {
    // 5-5-5: red 0x7C00, green 0x03E0, blue 0x001F.
    Surface s;
    std::string error;
    ASSERT_TRUE(LoadBmpFromMemory(
        MakeBmp(3, 2, 16, {0x7C00, 0x03E0, 0x001F, 0x7FFF, 0x0000, 0x4210}), s, &error))
        << error;
    ASSERT_EQ(s.width(), 3);
    EXPECT_EQ(s.GetPixel(0, 0), 0xF800);
    EXPECT_EQ(s.GetPixel(1, 0), 0x07E0);
    EXPECT_EQ(s.GetPixel(2, 0), 0x001F);
    EXPECT_EQ(s.GetPixel(0, 1), 0xFFFF);
    EXPECT_EQ(s.GetPixel(1, 1), 0x0000);
}

TEST(LoadBmpTest, DamagedBytesFailWithReasonAndKeepTheSurface) {
    const std::vector<std::uint8_t> good = MakeBmp(3, 2, 24, kRgbPixels);
    std::vector<std::uint8_t> huge = good;
    // Bytes 18, 28, 10 and 30 are the width, bit count, pixel offset and compression fields
    // written by MakeBmp.
    Put32(huge, 18, 100000);  // width far beyond the data
    std::vector<std::uint8_t> truncated(good.begin(), good.end() - 5);
    std::vector<std::uint8_t> bad_bits = good;
    Put16(bad_bits, 28, 7);
    std::vector<std::uint8_t> zero_width = good;
    Put32(zero_width, 18, 0);
    std::vector<std::uint8_t> offset_past_end = good;
    Put32(offset_past_end, 10, 0xFFFFFF00u);
    std::vector<std::uint8_t> bad_compression = good;
    Put32(bad_compression, 30, 99);
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"not bmp",
         {'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 20)},
        {"huge width", huge},
        {"truncated pixels", truncated},
        {"bit depth 7", bad_bits},
        {"zero width", zero_width},
        {"pixel offset past end", offset_past_end},
        {"unknown compression", bad_compression},
    };
    for (const auto& [name, bytes] : cases) {
        // Each case starts from a filled 2 x 2 surface, so a failed load that changed its size or
        // pixels shows up in the checks below.
        Surface s(2, 2);
        s.Fill(0x1234);
        std::string error;
        EXPECT_FALSE(LoadBmpFromMemory(bytes, s, &error, "x.bmp")) << name;
        EXPECT_NE(error.find("x.bmp"), std::string::npos) << name << ": " << error;
        EXPECT_EQ(s.width(), 2) << name;
        EXPECT_EQ(s.GetPixel(1, 1), 0x1234) << name;
    }
}

// A few bytes of RLE header can claim a picture of a gigabyte; it is refused from its
// header, as is a file larger than any picture the programs use, before any decoding.
TEST(LoadBmpTest, RefusesPicturesBeyondWhatTheProgramsUse) {
    // Only the header survives the resize to 55 bytes, and it claims 15872 x 16384 pixels in RLE8,
    // so any refusal has to come from the header alone.
    std::vector<std::uint8_t> bomb = MakeBmp(2, 2, 8, {0, 0, 0, 0}, false, {0, 0xFFFFFF});
    Put32(bomb, 18, 15872);
    Put32(bomb, 22, 16384);
    Put32(bomb, 30, 1);  // RLE8
    bomb.resize(55);
    // One row 5000 wide is refused for its width, and 4096 x 4096 is refused for its total size.
    std::vector<std::uint8_t> wide = bomb;
    Put32(wide, 18, 5000);
    Put32(wide, 22, 1);
    std::vector<std::uint8_t> many = bomb;
    Put32(many, 18, 4096);
    Put32(many, 22, 4096);
    for (const auto& bytes : {bomb, wide, many}) {
        Surface s;
        std::string error;
        EXPECT_FALSE(LoadBmpFromMemory(bytes, s, &error, "Menu.dat"));
        EXPECT_NE(error.find("beyond what the program can use"), std::string::npos) << error;
        EXPECT_TRUE(s.empty());
    }
    ScratchDir dir;
    WriteBytes(dir / "logo.bmp", MakeBmp(3, 2, 24, kRgbPixels));
    // The file is grown only in length, so LoadBmp must refuse it because of its size before it
    // reads any content.
    std::filesystem::resize_file(dir / "logo.bmp", kMaxBmpFileBytes + 1);  // sparse
    Surface s;
    std::string error;
    EXPECT_FALSE(LoadBmp(dir / "logo.bmp", s, &error));
    EXPECT_NE(error.find("beyond what the program can use"), std::string::npos) << error;
    // The biggest sheet of the suite still loads.
    const int w = 1495, h = 1560;
    EXPECT_TRUE(LoadBmpFromMemory(MakeBmp(w, h, 8, std::vector<std::uint32_t>(w * h, 1), false,
                                          {0, 0xFFFFFF}),
                                  s, &error))
        << error;
}

// Each of 2000 seeded rounds overwrites 1 to 6 random bytes and, one time in four, also cuts the
// file short; any load reported as successful must give a non-empty surface.
TEST(LoadBmpTest, RandomDamageNeverCrashes) {
    const std::vector<std::uint8_t> good =
        MakeBmp(5, 4, 8, std::vector<std::uint32_t>(20, 1), false, {0, 0xFFFFFF});
    std::mt19937 random(1234);
    int loaded = 0;
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::uint8_t> bytes = good;
        const int flips = 1 + static_cast<int>(random() % 6);
        for (int f = 0; f < flips; ++f)
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        if (random() % 4 == 0) bytes.resize(random() % bytes.size());
        Surface s;
        if (LoadBmpFromMemory(bytes, s)) {
            ++loaded;
            EXPECT_FALSE(s.empty());
        }
    }
    EXPECT_GT(loaded, 0);  // the damage does not always hit the header
}

TEST(LoadBmpTest, FindsFileIgnoringCaseAndReportsMissingFile) {
    ScratchDir dir;
    WriteBytes(dir / "DATA/TILE/S1.DAT", MakeBmp(3, 2, 24, kRgbPixels));
    Surface s;
    std::string error;
    ASSERT_TRUE(LoadBmp(dir / "data/tile/s1.dat", s, &error)) << error;
    ExpectPixels(s, kExpected565);
    // A path that differs only in case resolves to the stored spelling, and a name with no match
    // gives an empty path.
    EXPECT_EQ(ResolvePathIgnoringCase(dir / "Data/Tile/s1.Dat"), dir / "DATA/TILE/S1.DAT");
    EXPECT_EQ(ResolvePathIgnoringCase(dir / "DATA/TILE/S2.DAT"), "");

    EXPECT_FALSE(LoadBmp(dir / "DATA/TILE/S2.DAT", s, &error));
    EXPECT_NE(error.find("S2.DAT"), std::string::npos) << error;
    // The failed load leaves the 3 x 2 picture loaded earlier.
    EXPECT_EQ(s.width(), 3);  // unchanged
}

TEST(LoadBmpTest, ExactNameWinsOverOtherCases) {
    ScratchDir dir;
    WriteBytes(dir / "a.bmp", MakeBmp(1, 1, 24, {0xFF0000}));
    WriteBytes(dir / "A.BMP", MakeBmp(1, 1, 24, {0x0000FF}));
    EXPECT_EQ(ResolvePathIgnoringCase(dir / "A.BMP"), dir / "A.BMP");
    // With two candidates, an exact spelling wins; otherwise the first in byte order is used, and
    // "A.BMP" sorts before "a.bmp" because capital letters have lower codes.
    EXPECT_EQ(ResolvePathIgnoringCase(dir / "a.Bmp"), dir / "A.BMP");  // first in name order
}

TEST(SavePngTest, WritesPixelsThatReadBack) {
    ScratchDir dir;
    Surface s(3, 2);
    for (int i = 0; i < 6; ++i) s.SetPixel(i % 3, i / 3, kExpected565[static_cast<std::size_t>(i)]);
    std::string error;
    ASSERT_TRUE(SavePng(s, dir / "frame.png", &error)) << error;

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, (dir / "frame.png").c_str()));
    // PNG_FORMAT_RGB gives 3 bytes per pixel with packed rows (stride 0 below), so index 4 is
    // pixel 1's green, 9 and 10 belong to the first pixel of row 2, and 12 is the red byte of
    // pixel 4.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    ASSERT_EQ(image.width, 3u);
    ASSERT_EQ(image.height, 2u);
    EXPECT_EQ(rgb[0], 255);  // red
    EXPECT_EQ(rgb[1], 0);
    EXPECT_EQ(rgb[4], 255);  // green
    EXPECT_EQ(rgb[9], 255);  // white
    EXPECT_EQ(rgb[10], 255);
    EXPECT_EQ(rgb[12], 0);  // black

    // Saving fails both for a path in folders that do not exist and for a surface with no pixels.
    EXPECT_FALSE(SavePng(s, dir / "no/such/folder/x.png", &error));
    EXPECT_FALSE(SavePng(Surface(), dir / "empty.png", &error));
}

}  // namespace
}  // namespace k3::platform
