/*
 * Checks CreatePrivateFolders on paths below a fresh TempFolder: every missing folder on the way
 * is made for its owner only, an existing folder keeps its mode, and a path at or below a plain
 * file fails.
 */
#include "shared/private_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "shared/testing/temp_folder.h"

namespace k3::shared {
namespace {

// Keeps the permission, setuid, setgid and sticky bits and drops the file-type bits; EXPECT rather
// than ASSERT, since ASSERT cannot be used in a function that returns a value, and a failed stat
// yields 0.
unsigned ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST(CreatePrivateFolders, CreatesEveryMissingFolderForItsOwnerOnly) {
    test_support::TempFolder temp;
    const auto folder = temp.path() / "home" / ".local" / "share" / "k3";
    ASSERT_TRUE(CreatePrivateFolders(folder));
    // Every intermediate folder is checked, not just the last, because each one was missing before
    // the call.
    for (const auto& created : {temp.path() / "home", temp.path() / "home" / ".local",
                                temp.path() / "home" / ".local" / "share", folder}) {
        EXPECT_EQ(ModeOf(created), 0700u) << created;
    }
}

TEST(CreatePrivateFolders, LeavesAnExistingFolderAsItIs) {
    test_support::TempFolder temp;
    const auto folder = temp.path() / "SAVE";
    std::filesystem::create_directory(folder);
    ::chmod(folder.c_str(), 0755);
    ASSERT_TRUE(CreatePrivateFolders(folder));
    EXPECT_EQ(ModeOf(folder), 0755u);
}

TEST(CreatePrivateFolders, FailsWhereAFileStands) {
    test_support::TempFolder temp;
    temp.Write("file", {1});
    EXPECT_FALSE(CreatePrivateFolders(temp.path() / "file"));
    // Both the file itself and a path below it must fail.
    EXPECT_FALSE(CreatePrivateFolders(temp.path() / "file" / "below"));
}

}  // namespace
}  // namespace k3::shared
