/*
 * Tests the 212-byte K3Tool.cfg record through LoadToolConfig, EncodeToolConfig and SaveToolConfig
 * against bytes placed by hand at the field offsets. Incomplete or missing files must fail and
 * reset the config to its defaults. Saving after such a failure must still write a whole record.
 */
#include "records/tool_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shared/testing/temp_folder.h"

namespace k3::records {

using k3::test_support::TempFolder;
namespace {

// The stamp goes at 0, name length byte 4 at 8 with its text from 9, and e-mail length byte 7 at
// 109 with its text from 110. Every other byte stays zero, the two unused ones at 210 included.
std::vector<uint8_t> ToolConfigFixture() {
    // Built from the field offsets, not by the writer under test.
    std::vector<uint8_t> bytes(212, 0);
    const uint8_t stamp[8] = {0x00, 0x00, 0x00, 0x00, 0x40, 0x5A, 0xE6, 0x40};  // 45778.0
    std::copy(std::begin(stamp), std::end(stamp), bytes.begin());
    bytes[8] = 4;
    std::copy_n("Anna", 4, bytes.begin() + 9);
    bytes[109] = 7;
    std::copy_n("a@b.org", 7, bytes.begin() + 110);
    return bytes;
}

TEST(ToolConfig, ReadsTheFieldsAtTheirOffsets) {
    TempFolder dir;
    dir.Write("K3Tool.cfg", ToolConfigFixture());
    TToolConfig config;
    EXPECT_TRUE(LoadToolConfig(dir.path(), config));
    EXPECT_EQ(config.CentralListStamp, 45778.0);
    EXPECT_EQ(config.PlayerName.Text(), "Anna");
    EXPECT_EQ(config.PlayerEMail.Text(), "a@b.org");
    // The encoder must reproduce these bytes exactly, so the bytes past each string's length must
    // come out zero.
    EXPECT_EQ(EncodeToolConfig(config), ToolConfigFixture());
}

TEST(ToolConfig, DefaultsWhenTheFileCannotBeReadWhole) {
    TempFolder dir;
    struct Case {
        const char* what;
        std::vector<uint8_t> content;
    };
    std::vector<uint8_t> shortFile = ToolConfigFixture();
    shortFile.resize(100);
    const Case cases[] = {{"100 bytes", shortFile}, {"empty", {}}};
    for (const Case& c : cases) {
        dir.Write("K3Tool.cfg", c.content);
        TToolConfig config;
        // A stale name shows that the failed load clears it rather than keeping the caller's
        // value.
        config.PlayerName.Assign("stale");
        EXPECT_FALSE(LoadToolConfig(dir.path(), config)) << c.what;
        EXPECT_EQ(config.CentralListStamp, 84.0) << c.what;
        EXPECT_EQ(config.PlayerName.Text(), "") << c.what;
        EXPECT_EQ(config.PlayerEMail.Text(), "") << c.what;
    }
    // With the file gone, the load fails again and the stamp takes its default 84.0.
    std::filesystem::remove(dir.path() / "K3Tool.cfg");
    TToolConfig missing;
    EXPECT_FALSE(LoadToolConfig(dir.path(), missing));
    EXPECT_EQ(missing.CentralListStamp, 84.0);
}

TEST(ToolConfig, SaveReplacesAShortFileWithAWholeRecord) {
    TempFolder dir;
    dir.Write("K3Tool.cfg", std::vector<uint8_t>(100, 0xAB));
    TToolConfig config;
    // The return value is ignored: the 100-byte file fails to load, which leaves the defaults in
    // config.
    LoadToolConfig(dir.path(), config);
    config.PlayerName.Assign(std::string(150, 'x'));  // cut to the room of 100
    ASSERT_TRUE(SaveToolConfig(dir.path(), config));
    std::vector<uint8_t> written = dir.Read("K3Tool.cfg");
    ASSERT_EQ(written.size(), 212u);
    // The length byte at 8 reads 100 because the 150 characters were cut to the 100 the field
    // holds.
    EXPECT_EQ(written[8], 100);
    TToolConfig again;
    ASSERT_TRUE(LoadToolConfig(dir.path(), again));
    EXPECT_EQ(again.PlayerName.Text(), std::string(100, 'x'));
    // The stamp 84.0 is the default put in place by the failed load and carried through the save.
    EXPECT_EQ(again.CentralListStamp, 84.0);
}

}  // namespace
}  // namespace k3::records
