/*
 * Tests the shell's picture loading against temporary data folders built on disk. Pure mappings,
 * such as stone number to sheet cell and design number to logo and name, are checked directly. The
 * Presence fixture makes a fresh folder with DATA/BOARD and DATA/TILE for each test, writes
 * placeholder files or small valid 24-bit bitmaps into it, and removes it afterwards. Each bitmap
 * gets its own width, so the width of a loaded surface shows which file was read. The Sheets
 * fixture writes a full set of sheets: it checks that loading in two steps (first screen, then the
 * rest) matches loading everything at once, and which step reports each missing file.
 */
#include "game/shell/graphics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace k3::shell {
namespace {

namespace fs = std::filesystem;

// One expected mapping: the stone number, whether it lands on the special sheet, and the column
// and row of its cell.
struct CellCase {
    int stone;
    bool special;
    int column;
    int row;
};

TEST(StonePicture, CellsOfTheTileAndSpecialSheets) {
    // Stones 0 to 71 fill the tile sheet twelve to a row, and 72 starts again at cell 0,0 of the
    // special sheet. For 143: 143 − 72 = 71, column 71 % 12 = 11, row 71 / 12 = 5, so the cell is
    // at x 52 × 11 = 572, y 52 × 5 = 260.
    const CellCase cases[] = {
        {0, false, 0, 0}, {11, false, 11, 0}, {12, false, 0, 1}, {71, false, 11, 5},
        {72, true, 0, 0}, {73, true, 1, 0},   {75, true, 3, 0},  {143, true, 11, 5},
    };
    for (const CellCase& c : cases) {
        const TStonePicture picture = StonePicture(c.stone);
        EXPECT_EQ(picture.Special, c.special) << c.stone;
        EXPECT_EQ(picture.Cell.x, 52 * c.column) << c.stone;
        EXPECT_EQ(picture.Cell.y, 52 * c.row) << c.stone;
        // Every cell is a 52 by 52 square, whatever the stone.
        EXPECT_EQ(picture.Cell.w, 52);
        EXPECT_EQ(picture.Cell.h, 52);
    }
    // Numbers outside the table never point outside a sheet.
    EXPECT_EQ(StonePicture(-3).Cell.x, 0);
    EXPECT_EQ(StonePicture(500).Cell.y, 0);
}

TEST(DesignFiles, LogoAndNames) {
    // Designs 10 and 9 each show the logo of their own number.
    EXPECT_EQ(LogoOfDesign(10), 10);
    EXPECT_EQ(LogoOfDesign(9), 9);
    EXPECT_STREQ(BoardDesignName(10), "GOLD");
    EXPECT_STREQ(TileSetName(9), "SYMBOL");
    EXPECT_STREQ(TileSetName(16), "");
    // The same design number gives a different name in each language.
    EXPECT_STREQ(BoardDesignName(1, records::Language::English), "ANIMALS");
    EXPECT_STREQ(BoardDesignName(1, records::Language::Dutch), "DIEREN");
    EXPECT_STREQ(TileSetName(11, records::Language::English), "BUILDINGS 2");
    EXPECT_STREQ(TileSetName(0, records::Language::English), "");
}

// Gives each test its own data folder under the system temp directory, so tests never see one
// another's files.
class Presence : public ::testing::Test {
  protected:
    void SetUp() override {
        // A random number in the folder name keeps repeated or parallel runs from sharing a
        // folder.
        dir = (fs::temp_directory_path() /
               ("k3shell-presence-" + std::to_string(std::random_device{}())))
                  .string();
        fs::create_directories(dir + "/DATA/BOARD");
        fs::create_directories(dir + "/DATA/TILE");
    }
    // Removes the whole folder, including the DATA/en and DATA/LOGO subfolders that some tests
    // create.
    void TearDown() override { fs::remove_all(dir); }
    // Writes a one-byte file. That is enough for the presence check, which only looks for the
    // file, but it is not a readable picture.
    void Touch(const std::string& name) { std::ofstream(dir + "/DATA/" + name) << "x"; }
    // A plain 24-bit bitmap of the given size (grey pixels).
    void WriteBmp(const std::string& name, int w, int h) {
        // Bitmap rows are padded to a multiple of 4 bytes. For w = 5, 15 bytes round up to (15 +
        // 3) / 4 * 4 = 16, so a 5×3 picture takes 54 + 16 × 3 = 102 bytes.
        const int row = (w * 3 + 3) / 4 * 4;
        const std::uint32_t size = 54 + static_cast<std::uint32_t>(row * h);
        // Every byte starts as 0x80, so the pixel data is grey; the header bytes are overwritten
        // below.
        std::vector<std::uint8_t> b(size, 0x80);
        // Stores v little-endian in `bytes` bytes from offset `at`, the byte order the bitmap
        // header fields use.
        auto put = [&](std::size_t at, std::uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
        };
        b[0] = 'B', b[1] = 'M';
        // File size, reserved field, pixel data offset 54 (a 14-byte file header plus a 40-byte
        // info header), and the info header size 40.
        put(2, size, 4), put(6, 0, 4), put(10, 54, 4), put(14, 40, 4);
        // A positive height makes the rows bottom-up.
        put(18, static_cast<std::uint32_t>(w), 4), put(22, static_cast<std::uint32_t>(h), 4);
        // One plane, 24 bits per pixel, no compression, and an image size of 0, which uncompressed
        // bitmaps allow.
        put(26, 1, 2), put(28, 24, 2), put(30, 0, 4), put(34, 0, 4);
        // Horizontal and vertical resolution, then zero palette counts, since a 24-bit bitmap has
        // no palette.
        put(38, 2835, 4), put(42, 2835, 4), put(46, 0, 4), put(50, 0, 4);
        // Creates subfolders such as DATA/LOGO or DATA/en/BOARD, which SetUp does not make.
        fs::create_directories(fs::path(dir + "/DATA/" + name).parent_path());
        std::ofstream(dir + "/DATA/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(size));
    }
    std::string dir;
};

// The touched files are not pictures, so presence is decided by the files existing alone.
TEST_F(Presence, OnlyExistenceCountsAndTheExtensionNeedsBothFiles) {
    Touch("BOARD/B3.DAT");
    Touch("TILE/s5.dat");  // found ignoring case
    Touch("TILE/S15.DAT");
    // B3 is the lowest board and S5 the lowest tile set, so FirstBoard and FirstTiles report 3 and
    // 5.
    TDesignPresence p = CheckDesignPresence(dir);
    EXPECT_FALSE(p.GoldInstalled);
    EXPECT_EQ(p.FirstBoard, 3);
    EXPECT_EQ(p.FirstTiles, 5);
    // Tile set 15 counts only once B10 exists, so until then LastTiles stops at 14.
    EXPECT_FALSE(p.TilesPresent(15)) << "no gold without B10";
    EXPECT_EQ(p.LastTiles(), 14);
    Touch("BOARD/B10.DAT");
    // The result is a snapshot and has to be checked again after the folder changes.
    p = CheckDesignPresence(dir);
    EXPECT_TRUE(p.GoldInstalled);
    EXPECT_TRUE(p.BoardPresent(10));
    EXPECT_TRUE(p.TilesPresent(15));
    EXPECT_EQ(p.LastBoard(), 10);
}

TEST_F(Presence, DesignTenShowsItsOwnLogoAndLogoEightWhenItsOwnIsMissing) {
    // At first only L8 exists, so design 10 gets the 5-wide logo of design 8. Once the 7-wide L10
    // is written, the same call picks it.
    WriteBmp("BOARD/B10.DAT", 8, 6);
    WriteBmp("LOGO/L8.DAT", 5, 3);
    TSurfaces surfaces;
    LoadDesign(surfaces, dir, kDesignBoard, TDesignChoice{10, 15, true});
    EXPECT_EQ(surfaces.logoPicture.width(), 5);
    WriteBmp("LOGO/L10.DAT", 7, 4);
    // A second load into the same TSurfaces replaces the logo instead of keeping the first one.
    LoadDesign(surfaces, dir, kDesignBoard, TDesignChoice{10, 15, true});
    EXPECT_EQ(surfaces.logoPicture.width(), 7);
}

// Pictures with words: Menu.dat is 4 wide in Dutch, 9 wide in English (when there).
struct WordedCase {
    const char* name;
    records::Language language;
    const char* englishForm;  // "picture", "damaged" or "missing"
    // Width of the loaded sheet: 4 means the Dutch Menu.dat was used, 9 means the English one.
    int expectedWidth;
};

TEST_F(Presence, WordedPicturesComeInTheLanguageWhereTheirEnglishFormCanBeRead) {
    using records::Language;
    const WordedCase cases[] = {
        {"Dutch", Language::Dutch, "picture", 4},
        {"English", Language::English, "picture", 9},
        {"English without DATA/en", Language::English, "missing", 4},
        {"English with a damaged form", Language::English, "damaged", 4},
    };
    for (const WordedCase& c : cases) {
        // Clears the previous case's English form, so each case starts with only what it writes.
        fs::remove_all(dir + "/DATA/en");
        WriteBmp("Menu.dat", 4, 3);
        if (std::string(c.englishForm) == "picture") WriteBmp("en/Menu.dat", 9, 3);
        // The damaged form exists in DATA/en but holds one byte, not a bitmap, so English falls
        // back to the 4-wide Dutch sheet.
        if (std::string(c.englishForm) == "damaged") {
            fs::create_directories(dir + "/DATA/en");
            Touch("en/Menu.dat");
        }
        Surface sheet;
        // The path is given with its DATA/ prefix; the English form is looked for under DATA/en.
        LoadWordedPicture(sheet, dir, "DATA/Menu.dat", c.language);
        EXPECT_EQ(sheet.width(), c.expectedWidth) << c.name;
    }
    // Without the Dutch file the English form does not hide the damage of the data folder
    // in Dutch, and is still used in English.
    fs::remove(dir + "/DATA/Menu.dat");
    Surface sheet;
    // DATA/en/Menu.dat is still the one-byte file from the last case here; the readable English
    // form is written only afterwards.
    EXPECT_THROW(LoadWordedPicture(sheet, dir, "DATA/Menu.dat", Language::Dutch), PictureLoadError);
    WriteBmp("en/Menu.dat", 9, 3);
    // English uses its readable form even though the Dutch file is gone.
    LoadWordedPicture(sheet, dir, "DATA/Menu.dat", Language::English);
    EXPECT_EQ(sheet.width(), 9);
}

TEST_F(Presence, TheBoardDesignAndItsLogoComeInTheChosenLanguage) {
    // The English forms (10 and 6 wide) are wider than the Dutch ones (8 and 5), so the widths
    // show which language each picture came from.
    WriteBmp("BOARD/B2.DAT", 8, 6);
    WriteBmp("en/BOARD/B2.DAT", 10, 6);
    WriteBmp("LOGO/L2.DAT", 5, 3);
    WriteBmp("en/LOGO/L2.DAT", 6, 3);
    TSurfaces surfaces;
    LoadDesign(surfaces, dir, kDesignBoard, TDesignChoice{2, 1, true, records::Language::English});
    EXPECT_EQ(surfaces.boardPicture.width(), 10);
    EXPECT_EQ(surfaces.logoPicture.width(), 6);
    // Loading again in Dutch into the same surfaces replaces both pictures.
    LoadDesign(surfaces, dir, kDesignBoard, TDesignChoice{2, 1, true, records::Language::Dutch});
    EXPECT_EQ(surfaces.boardPicture.width(), 8);
    EXPECT_EQ(surfaces.logoPicture.width(), 5);
}

// The sheets of a whole data folder: Menu.dat, Option.dat, both special-stone sheets,
// tile sets 1 and 12, boards and logos 1 and 2, each of its own size.
class Sheets : public Presence {
  protected:
    // Each file has its own size, so a surface built from the wrong file cannot compare equal.
    void WriteSheets() {
        WriteBmp("Menu.dat", 40, 30);
        WriteBmp("Option.dat", 41, 30);
        WriteBmp("SPECIAL.DAT", 42, 30);
        WriteBmp("SPECIAL2.DAT", 43, 30);
        WriteBmp("TILE/S1.DAT", 44, 30);
        WriteBmp("TILE/S12.DAT", 45, 30);
        // The boards are 800×600 and 800×601; the one-pixel difference in height tells B2 from B1.
        WriteBmp("BOARD/B1.DAT", 800, 600);
        WriteBmp("BOARD/B2.DAT", 800, 601);
        WriteBmp("LOGO/L1.DAT", 46, 30);
        WriteBmp("LOGO/L2.DAT", 47, 30);
        WriteBmp("en/Menu.dat", 48, 30);
    }
};

// The first screen shows only Menu.dat and the logo; the rest, loaded after it, makes
// the same surfaces as loading everything at once, for every choice of design.
TEST_F(Sheets, TheFirstScreenSheetsAndTheRestMakeWhatLoadingAllAtOnceMakes) {
    WriteSheets();
    // Covers Dutch and English, both field picture settings, and a design number out of range.
    const TDesignChoice choices[] = {
        {1, 1, true, records::Language::Dutch},
        {2, 12, false, records::Language::Dutch},  // the fields painted black
        {2, 1, true, records::Language::English},
        {0, 1, true, records::Language::Dutch},  // out of range: design 1
    };
    for (const TDesignChoice& choice : choices) {
        SCOPED_TRACE(testing::Message() << "design " << choice.BoardDesign << " tiles "
                                        << choice.TileSetNo << " fields " << choice.FieldPicture);
        TSurfaces whole;
        // LoadSheets returns where the logo goes, and the two-step loader has to return the same
        // point.
        const geometry::Point wholeLogoAt = LoadSheets(whole, dir, choice);

        TSurfaces steps;
        const geometry::Point logoAt = LoadFirstScreenSheets(steps, dir, choice);
        EXPECT_EQ(logoAt.x, wholeLogoAt.x);
        EXPECT_EQ(logoAt.y, wholeLogoAt.y);
        EXPECT_TRUE(steps.menuSheet == whole.menuSheet);
        EXPECT_TRUE(steps.logoPicture == whole.logoPicture);
        EXPECT_TRUE(steps.screen == whole.screen);
        // The layers get their full size in the first step, although the board picture is decoded
        // later.
        EXPECT_EQ(steps.sceneLayer.width(), 800);
        EXPECT_EQ(steps.boardLayer.height(), 600);
        // These keep width 0 until LoadSheetsAfterFirstScreen, so only the menu sheet and logo are
        // decoded in the first step.
        for (const Surface* later :
             {&steps.optionSheet, &steps.tileSheet, &steps.specialSheet, &steps.boardPicture}) {
            EXPECT_EQ(later->width(), 0) << "decoded before the first picture";
        }

        // Runs on the same surfaces that LoadFirstScreenSheets filled.
        LoadSheetsAfterFirstScreen(steps, dir, choice);
        EXPECT_TRUE(steps.optionSheet == whole.optionSheet);
        EXPECT_TRUE(steps.tileSheet == whole.tileSheet);
        EXPECT_TRUE(steps.specialSheet == whole.specialSheet);
        EXPECT_TRUE(steps.boardPicture == whole.boardPicture);
        // The logo is checked again, since the second step has to leave it as the first step made
        // it.
        EXPECT_TRUE(steps.logoPicture == whole.logoPicture);
    }
}

// A sheet that cannot be read ends the program as a missing sheet in either step; a
// missing design file is a picture error naming it.
struct MissingSheetCase {
    const char* file;
    // True when LoadFirstScreenSheets itself should already fail.
    bool inFirstStep;
    bool sheet;  // SheetMissingError, else PictureLoadError
};

TEST_F(Sheets, AMissingFileIsReportedByTheStepThatNeedsIt) {
    const MissingSheetCase cases[] = {
        {"Menu.dat", true, true},        {"LOGO/L1.DAT", true, false},
        {"Option.dat", false, true},     {"SPECIAL.DAT", false, false},
        {"TILE/S1.DAT", false, false},   {"BOARD/B1.DAT", false, false},
    };
    // This choice needs B1, L1 and S1 besides the shared sheets.
    const TDesignChoice choice{1, 1, true, records::Language::Dutch};
    for (const MissingSheetCase& c : cases) {
        SCOPED_TRACE(c.file);
        // Rewrites the full folder each round, which restores the file removed in the previous
        // case.
        WriteSheets();
        fs::remove(dir + "/DATA/" + std::string(c.file));
        // Logo 1 missing falls back to logo 8, which this folder does not have either.
        TSurfaces surfaces;
        std::string message;
        bool sheetError = false;
        // Stays true only if LoadFirstScreenSheets throws, because it is set to false right after
        // that call returns.
        bool failedFirst = true;
        try {
            LoadFirstScreenSheets(surfaces, dir, choice);
            failedFirst = false;
            LoadSheetsAfterFirstScreen(surfaces, dir, choice);
            ADD_FAILURE() << "no error";
            // Skips the checks below, which only apply once an error was caught.
            continue;
        } catch (const SheetMissingError& error) {
            sheetError = true;
            message = error.what();
        } catch (const PictureLoadError& error) {
            message = error.what();
        }
        EXPECT_EQ(failedFirst, c.inFirstStep);
        EXPECT_EQ(sheetError, c.sheet);
        // The logo case is exempt: loading goes on to the fallback logo, so its message need not
        // name L1.DAT.
        if (std::string(c.file) != "LOGO/L1.DAT") {
            // Only the file name is searched for, so the message may carry any folder prefix.
            EXPECT_NE(message.find(fs::path(c.file).filename().string()), std::string::npos)
                << message;
        }
    }
}

// A folder with a single board file and no tile set is reported as missing something.
TEST_F(Presence, NothingInstalledIsReported) {
    Touch("BOARD/B1.DAT");
    EXPECT_TRUE(CheckDesignPresence(dir).AnythingMissing());
}

TEST_F(Presence, AMissingDesignFileIsAnErrorNamingTheFile) {
    Touch("BOARD/B1.DAT");  // not a picture
    TSurfaces surfaces;
    try {
        // The one-byte B1.DAT is found but cannot be decoded, and the error carries its name.
        LoadDesign(surfaces, dir, kDesignBoard, TDesignChoice{1, 1, true});
        FAIL() << "no error";
    } catch (const PictureLoadError& error) {
        EXPECT_NE(std::string(error.what()).find("B1.DAT"), std::string::npos);
    }
}

}  // namespace
}  // namespace k3::shell
