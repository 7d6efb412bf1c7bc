/*
 * Checks the publishing helpers on a temporary root. PublishFile must put the whole new file in
 * place with mode 0644 whatever the umask, and must leave no temporary file behind, even when it
 * fails. RemoveStaleTemporaries must delete only the leftover temporaries named after published
 * files.
 */
#include "central/publish.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "central/tests/central_fixture.h"

namespace k3::central {
namespace {

namespace fs = std::filesystem;
using testing::TempRoot;

TEST(PublishFile, ReplacesTheFileWholeReadableForEveryoneWhateverTheUmask) {
    TempRoot root;
    const fs::path list = root / "pub/master2.k3h";
    TempRoot::WriteBytes(list, {1, 2, 3});
    // Umask 077 would make a fresh file 0600, so the 0644 expected below has to be set by
    // PublishFile itself. The old umask is restored before any assertion runs.
    const mode_t previous = ::umask(077);
    const std::string error = PublishFile(list, std::vector<uint8_t>(14'424, 7));
    ::umask(previous);
    EXPECT_EQ(error, "");
    EXPECT_EQ(TempRoot::ReadBytes(list), std::vector<uint8_t>(14'424, 7));
    EXPECT_EQ(fs::status(list).permissions(), fs::perms(0644));
    // No temporary file remains beside the target.
    EXPECT_EQ(root.FilesBelow("pub"), (std::vector<std::string>{"master2.k3h"}));
}

TEST(PublishFile, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    TempRoot root;
    const fs::path target = root / "pub/master2.k3h";
    // A non-empty folder at the target path makes the replacement fail.
    fs::create_directories(target / "in-the-way");  // a folder cannot be replaced by a file
    EXPECT_NE(PublishFile(target, {1}), "");
    EXPECT_TRUE(fs::is_directory(target / "in-the-way"));
    // The only entry left is that folder, still under the target name, so no temporary was left
    // behind.
    for (const auto& e : fs::directory_iterator(root / "pub"))
        EXPECT_EQ(e.path().filename(), "master2.k3h");
}

TEST(RemoveStaleTemporaries, OnlyTheTemporariesOfPublishedNamesGo) {
    TempRoot root;
    const fs::path pub = root / "pub";
    // Each name is a dot, a published name, ".tmp-" and two numbers, and the first number may be
    // negative.
    const std::vector<std::string> stale = {
        ".master2.k3h.tmp--8857823211-0",        // an earlier run, clock count below zero
        ".master2.k3h.tmp-4242-3",               // a killed run
        ".index.html.tmp-17-0", ".list.json.tmp-17-1", ".k3mn.rtf.tmp-99-0"};
    const std::vector<std::string> kept = {".hidden-by-the-operator", ".master2.k3h", "master2.k3h",
                                           "readme.tmp-1-1"};
    for (const auto& name : stale) TempRoot::WriteBytes(pub / name, {1});
    for (const auto& name : kept) TempRoot::WriteBytes(pub / name, {1});
    // This matches the pattern but is a folder, so it stays and is not counted.
    fs::create_directories(pub / ".index.html.tmp-5-5");  // not a file: left alone
    EXPECT_EQ(RemoveStaleTemporaries(pub), stale.size());
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(pub / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(pub / name)) << name;
    EXPECT_TRUE(fs::exists(pub / ".index.html.tmp-5-5"));
}

}  // namespace
}  // namespace k3::central
