/*
 * Checks ReadRegularFile, ReadWholeRegularFile and AppendToRegularFile on real files in a
 * TempFolder. The readers are held to their byte cap, empty and missing files are reported apart,
 * and every kind of odd file from odd_files.h (FIFO, device and the like) is refused before any
 * byte moves. The appender makes files with mode 0600, appends by default and truncates on
 * request.
 */
#include "shared/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "shared/testing/odd_files.h"
#include "shared/testing/temp_folder.h"

namespace k3::shared {
namespace {

using test_support::OddFile;
using test_support::TempFolder;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

TEST(ReadRegularFile, ReadsAtMostTheCap) {
    TempFolder folder;
    folder.Write("data", Bytes("0123456789"));
    struct Case {
        std::size_t cap;
        std::string first;
        bool wholeFits;
    };
    // With a 10-byte file, the capped read returns the first min(cap, 10) bytes, while the whole
    // read succeeds only when cap >= 10: cap 0 and 4 give TooLarge, cap 10 fits exactly.
    for (const Case& c : {Case{0, "", false}, Case{4, "0123", false}, Case{10, "0123456789", true},
                          Case{64, "0123456789", true}}) {
        SCOPED_TRACE(c.cap);
        const TFileBytes first = ReadRegularFile(folder.path() / "data", c.cap);
        ASSERT_TRUE(first);
        EXPECT_EQ(first.Bytes, Bytes(c.first));
        const TFileBytes whole = ReadWholeRegularFile(folder.path() / "data", c.cap);
        EXPECT_EQ(whole.Problem, c.wholeFits ? FileProblem::None : FileProblem::TooLarge);
        if (c.wholeFits) {
            EXPECT_EQ(whole.Bytes, Bytes("0123456789"));
        }
    }
}

TEST(ReadRegularFile, AnEmptyFileIsReadAsEmpty) {
    TempFolder folder;
    folder.Write("empty", {});
    const TFileBytes read = ReadRegularFile(folder.path() / "empty", 100);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read.Bytes.empty());
}

TEST(ReadRegularFile, AMissingFileSaysSo) {
    TempFolder folder;
    EXPECT_EQ(ReadRegularFile(folder.path() / "none", 10).Problem, FileProblem::Missing);
    // A path below a missing folder also counts as Missing, not as some other failure.
    EXPECT_EQ(ReadRegularFile(folder.path() / "none" / "below", 10).Problem, FileProblem::Missing);
}

// A FIFO would block in open() for ever, /dev/zero would fill the memory up to the cap
// (or for ever without one): each is refused at once, whatever the cap.
TEST(ReadRegularFile, RefusesEverythingButARegularFile) {
    TempFolder folder;
    for (OddFile kind : test_support::AllOddFiles()) {
        SCOPED_TRACE(test_support::OddFileName(kind));
        const auto path = folder.path() / "odd";
        test_support::PlaceOddFile(path, kind);
        // SIZE_MAX rules out the cap as the reason for the refusal.
        const TFileBytes read = ReadWholeRegularFile(path, SIZE_MAX);
        EXPECT_EQ(read.Problem, FileProblem::NotRegularFile);
        EXPECT_TRUE(read.Bytes.empty());
        const std::string reason = DescribeFileProblem(read.Problem);
        // "irect" matches "Directory" and "directory" alike, so the description given for these
        // files mentions neither.
        EXPECT_EQ(reason.find("irect"), std::string::npos) << reason;
    }
}

TEST(AppendToRegularFile, CreatesPrivateFilesAndAppendsOrTruncates) {
    TempFolder folder;
    const auto path = folder.path() / "log.txt";
    ASSERT_EQ(AppendToRegularFile(path, "ab", 2), FileProblem::None);
    ASSERT_EQ(AppendToRegularFile(path, "cd", 2), FileProblem::None);
    EXPECT_EQ(folder.ReadText("log.txt"), "abcd");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Passing true as the fourth argument truncates before writing; the earlier calls, without it,
    // append.
    ASSERT_EQ(AppendToRegularFile(path, "e", 1, true), FileProblem::None);
    EXPECT_EQ(folder.ReadText("log.txt"), "e");
}

TEST(AppendToRegularFile, WritesNothingIntoAnythingElse) {
    TempFolder folder;
    for (OddFile kind : test_support::AllOddFiles()) {
        SCOPED_TRACE(test_support::OddFileName(kind));
        const auto path = folder.path() / "odd";
        test_support::PlaceOddFile(path, kind);
        // Even the truncating form must leave an odd file alone and report NotRegularFile.
        EXPECT_EQ(AppendToRegularFile(path, "x", 1, true), FileProblem::NotRegularFile);
    }
}

}  // namespace
}  // namespace k3::shared
