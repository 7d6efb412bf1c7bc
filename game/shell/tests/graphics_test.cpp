#include "game/shell/graphics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace k3::shell {
namespace {

namespace fs = std::filesystem;

struct CellCase {
    int stone;
    bool special;
    int column;
    int row;
};

TEST(StonePicture, CellsOfTheTileAndSpecialSheets) {
    const CellCase cases[] = {
        {0, false, 0, 0}, {11, false, 11, 0}, {12, false, 0, 1}, {71, false, 11, 5},
        {72, true, 0, 0}, {73, true, 1, 0},   {75, true, 3, 0},  {143, true, 11, 5},
    };
    for (const CellCase& c : cases) {
        const TStonePicture picture = StonePicture(c.stone);
        EXPECT_EQ(picture.Special, c.special) << c.stone;
        EXPECT_EQ(picture.Cell.x, 52 * c.column) << c.stone;
        EXPECT_EQ(picture.Cell.y, 52 * c.row) << c.stone;
        EXPECT_EQ(picture.Cell.w, 52);
        EXPECT_EQ(picture.Cell.h, 52);
    }
    // Numbers outside the table never point outside a sheet.
    EXPECT_EQ(StonePicture(-3).Cell.x, 0);
    EXPECT_EQ(StonePicture(500).Cell.y, 0);
}

TEST(DesignFiles, LogoAndNames) {
    EXPECT_EQ(LogoOfDesign(10), 8);
    EXPECT_EQ(LogoOfDesign(9), 9);
    EXPECT_STREQ(BoardDesignName(10), "GOLD");
    EXPECT_STREQ(TileSetName(9), "SYMBOL");
    EXPECT_STREQ(TileSetName(16), "");
}

class Presence : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = (fs::temp_directory_path() /
               ("k3shell-presence-" + std::to_string(std::random_device{}())))
                  .string();
        fs::create_directories(dir + "/DATA/BOARD");
        fs::create_directories(dir + "/DATA/TILE");
    }
    void TearDown() override { fs::remove_all(dir); }
    void Touch(const std::string& name) { std::ofstream(dir + "/DATA/" + name) << "x"; }
    std::string dir;
};

TEST_F(Presence, OnlyExistenceCountsAndTheExtensionNeedsBothFiles) {
    Touch("BOARD/B3.DAT");
    Touch("TILE/s5.dat");  // found ignoring case
    Touch("TILE/S15.DAT");
    TDesignPresence p = CheckDesignPresence(dir);
    EXPECT_FALSE(p.GoldInstalled);
    EXPECT_EQ(p.FirstBoard, 3);
    EXPECT_EQ(p.FirstTiles, 5);
    EXPECT_FALSE(p.TilesPresent(15)) << "no gold without B10";
    EXPECT_EQ(p.LastTiles(), 14);
    Touch("BOARD/B10.DAT");
    p = CheckDesignPresence(dir);
    EXPECT_TRUE(p.GoldInstalled);
    EXPECT_TRUE(p.BoardPresent(10));
    EXPECT_TRUE(p.TilesPresent(15));
    EXPECT_EQ(p.LastBoard(), 10);
}

TEST_F(Presence, NothingInstalledIsReported) {
    Touch("BOARD/B1.DAT");
    EXPECT_TRUE(CheckDesignPresence(dir).AnythingMissing());
}

TEST_F(Presence, AMissingDesignFileIsAnErrorNamingTheFile) {
    Touch("BOARD/B1.DAT");  // not a picture
    TSurfaces surfaces;
    try {
        LoadDesign(surfaces, dir, kDesignBoard, TDesignChoice{1, 1, true});
        FAIL() << "no error";
    } catch (const PictureLoadError& error) {
        EXPECT_NE(std::string(error.what()).find("B1.DAT"), std::string::npos);
    }
}

}  // namespace
}  // namespace k3::shell
