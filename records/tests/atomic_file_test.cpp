/*
 * Tests the record file helpers on a real temporary folder. It covers replacing a file whole,
 * removing temporary files left by ended writes, failing where the target cannot be created,
 * bounded reads of regular files only, and keeping the old file when a write fails part way. The
 * cleanup test needs one process ID known to have ended and one known to be alive. It forks a
 * child that exits at once for the first and uses the test's parent process for the second.
 */
#include "records/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>

#include "records/highscores.h"
#include "shared/testing/process_limits.h"
#include "shared/testing/temp_folder.h"

namespace k3::records {

using k3::test_support::TempFolder;
namespace {

TEST(AtomicFile, ReplacesAFileWholeAndLeavesNoTemporaryFile) {
    TempFolder dir;
    const auto path = dir.path() / "K3.cfg";
    // The second, shorter write must leave exactly 92 bytes, so a replacement never keeps a tail
    // of the older 500-byte content.
    ASSERT_TRUE(WriteFileAtomically(path, std::vector<uint8_t>(500, 1)));
    ASSERT_TRUE(WriteFileAtomically(path, std::vector<uint8_t>(92, 2)));
    EXPECT_EQ(dir.Read("K3.cfg"), std::vector<uint8_t>(92, 2));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"K3.cfg"});
}

// A write killed between creating its temporary file and the rename leaves that file;
// the next write of the same record removes it once its process has ended, and leaves
// everything else alone: a write still running elsewhere, other records' files, names
// that only look alike.
TEST(AtomicFile, NextWriteRemovesTemporaryFilesOfEndedWrites) {
    TempFolder dir;
    const pid_t child = fork();
    // The child exits at once; once waitpid has reaped it, its ID names a process that has ended.
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const std::string ended = std::to_string(child);
    // The test process's parent is alive while the test runs, so it stands for a writer still busy
    // elsewhere.
    const std::string running = std::to_string(getppid());
    // Both names follow the pattern of a leading dot, the record's file name, .tmp-, the ended
    // process's ID, a dash and twelve hex digits.
    const std::vector<std::string> stale = {
        ".K3.sav.tmp-" + ended + "-0123456789ab",
        ".K3.sav.tmp-" + ended + "-ffffffffffff",
    };
    const std::vector<std::string> kept = {
        ".K3.sav.tmp-" + running + "-0123456789ab",  // its writer is alive
        ".K3.hsc.tmp-" + ended + "-0123456789ab",    // another record's
        ".K3.sav.tmp-" + ended + "-notours",
        "K3.sav.tmp-" + ended + "-0123456789ab",
        ".K3.sav.tmp-0123456789ab",  // an owner-less one, but fresh
    };
    for (const auto& name : stale) dir.Write(name, {1});
    for (const auto& name : kept) dir.Write(name, {1});
    ASSERT_TRUE(WriteFileAtomically(dir.path() / "K3.sav", std::vector<uint8_t>(10, 3)));
    std::vector<std::string> expected = kept;
    expected.push_back("K3.sav");
    std::vector<std::string> entries = dir.Entries();
    std::sort(entries.begin(), entries.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries, expected);

    // An owner-less temporary file of an earlier version goes once it is old.
    const auto old = dir.path() / ".K3.sav.tmp-0123456789ab";
    // Backdating the file by an hour makes the owner-less temporary file old enough for the next
    // write to remove it, while the first write above left it because it was fresh.
    std::filesystem::last_write_time(old, std::filesystem::file_time_type::clock::now() -
                                              std::chrono::hours(1));
    ASSERT_TRUE(WriteFileAtomically(dir.path() / "K3.sav", std::vector<uint8_t>(10, 4)));
    EXPECT_FALSE(std::filesystem::exists(old));
}

TEST(AtomicFile, FailsWhereTheFileCannotBeCreated) {
    TempFolder dir;
    dir.Write("plain", {1});
    std::filesystem::create_directory(dir.path() / "adir");
    // There are three failures: a missing parent folder, a parent that is a plain file, and a
    // target that is itself a directory, which must survive the attempt.
    EXPECT_FALSE(WriteFileAtomically(dir.path() / "missing" / "K3.hsc", {1, 2}));
    EXPECT_FALSE(WriteFileAtomically(dir.path() / "plain" / "K3.hsc", {1, 2}));
    EXPECT_FALSE(WriteFileAtomically(dir.path() / "adir", {1, 2}));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "adir"));
}

TEST(AtomicFile, ReadsAPrefixAndRefusesWhatIsNotAFile) {
    TempFolder dir;
    dir.Write("data", {1, 2, 3, 4, 5});
    EXPECT_EQ(*ReadFileBytes(dir.path() / "data", 3), (std::vector<uint8_t>{1, 2, 3}));
    // The size is a maximum: a file shorter than it comes back whole.
    EXPECT_EQ(*ReadFileBytes(dir.path() / "data", 100), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(ReadFileBytes(dir.path() / "none", 10));
    EXPECT_FALSE(ReadFileBytes(dir.path(), 10));
    // /dev/zero is not a regular file, so it is refused, although reading it would never end.
    EXPECT_FALSE(ReadFileBytes("/dev/zero", 10));
    EXPECT_EQ(*RegularFileSize(dir.path() / "data"), 5u);
    EXPECT_FALSE(RegularFileSize(dir.path()));
}

using test_support::FileSizeLimit;

TEST(AtomicFile, AFailedWriteKeepsTheOldFile) {
    TempFolder dir;
    THighscores scores;
    EmptyAllHighscores(scores, 45000.0);
    scores.Table(0, 0)[0].Score = 4711;
    RecordStatus status = RecordStatus::ReadFailed;
    SaveHighscores(dir.path(), scores, status);
    ASSERT_EQ(status, RecordStatus::Ok);
    const std::vector<uint8_t> before = dir.Read("K3.hsc");

    scores.Table(0, 0)[0].Score = 1;
    {
        // The limit is far below the record's size, so this save cannot complete; the braces end
        // the limit before the file is read back.
        FileSizeLimit limit(4096);  // the record is 24,972 bytes
        SaveHighscores(dir.path(), scores, status);
    }
    EXPECT_EQ(status, RecordStatus::WriteFailed);
    EXPECT_EQ(dir.Read("K3.hsc"), before);
    // Only the record remains, so the failed write also left no temporary file behind.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"K3.hsc"});
}

}  // namespace
}  // namespace k3::records
