// The BMP writer's bytes, checked against the documented header offsets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "assets/common/bmp_writer.h"

namespace k3::assets {
namespace {

std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}
std::uint16_t Read16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

TEST(BmpWriter, HeaderFieldsAndBottomUpPaddedRows) {
    Image image(3, 2);
    image.Set(0, 0, Colour{10, 20, 30});    // top-left
    image.Set(2, 1, Colour{200, 100, 50});  // bottom-right
    const auto b = EncodeBmp24(image);
    const std::size_t rowBytes = 12;  // 9 bytes padded to 12
    ASSERT_EQ(b.size(), 54 + 2 * rowBytes);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(Read32(b, 2), b.size());
    EXPECT_EQ(Read32(b, 10), 54u);  // pixel data offset
    EXPECT_EQ(Read32(b, 14), 40u);  // info header size
    EXPECT_EQ(Read32(b, 18), 3u);   // width
    EXPECT_EQ(Read32(b, 22), 2u);   // positive height: bottom-up
    EXPECT_EQ(Read16(b, 26), 1);    // planes
    EXPECT_EQ(Read16(b, 28), 24);   // bits per pixel
    EXPECT_EQ(Read32(b, 30), 0u);   // BI_RGB
    EXPECT_EQ(Read32(b, 34), 2 * rowBytes);
    // The first stored row is the bottom row; pixels are blue, green, red.
    EXPECT_EQ(b[54 + 6], 50);
    EXPECT_EQ(b[54 + 7], 100);
    EXPECT_EQ(b[54 + 8], 200);
    EXPECT_EQ(b[54 + 9], 0);  // padding
    EXPECT_EQ(b[54 + rowBytes + 0], 30);
    EXPECT_EQ(b[54 + rowBytes + 1], 20);
    EXPECT_EQ(b[54 + rowBytes + 2], 10);
}

TEST(BmpWriter, WritesThroughMissingFoldersAndReportsFailure) {
    // Private to this process: test programs of several build folders may run at once.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("k3_bmp_writer_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string path = (dir / "A" / "b.dat").string();
    std::string error;
    ASSERT_TRUE(WriteBmp24(path, Image(4, 4, kWhite), &error)) << error;
    EXPECT_EQ(std::filesystem::file_size(path), 54u + 4 * 12);
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    // A path below a plain file cannot be written.
    error.clear();
    EXPECT_FALSE(WriteBmp24(path + "/c.dat", Image(1, 1), &error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace k3::assets
