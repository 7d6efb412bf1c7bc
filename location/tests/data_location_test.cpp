// The choice between the portable folder and the user's data folder, on real folder
// trees in a temporary directory.
#include "location/data_location.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace k3::location {
namespace {

namespace fs = std::filesystem;

// Each test works in its own folder under the system temporary directory, named by process id and
// test name so that parallel runs do not meet. XDG_DATA_HOME and HOME both point inside that
// folder, so no test touches the real user folders.
class DataLocationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("k3location-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left from a run of the same test that did not reach TearDown.
        fs::remove_all(root_);
        fs::create_directories(root_);
        // Resolved so that expected paths match the ones built from it when the temporary folder
        // is reached through a symbolic link.
        root_ = fs::canonical(root_);
        xdg_ = (root_ / "xdg").string();
    }
    void TearDown() override {
        std::error_code ec;
        // Restores owner permissions first, so that folders a test made read-only can be removed.
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root_, ec);
    }
    // Ends in one '/', the form that every TFolders member has.
    std::string Dir(const std::string& relative) const { return (root_ / relative).string() + "/"; }
    void Make(const std::string& relative) const { fs::create_directories(root_ / relative); }
    // An environment with the given writability answer and $XDG_DATA_HOME in the fixture.
    TEnvironment Env(bool writable) const {
        TEnvironment env;
        env.XdgDataHome = xdg_;
        env.Home = (root_ / "home").string();
        // The answer ignores the folder, so each test sets writability directly.
        env.CanWriteIn = [writable](const fs::path&) { return writable; };
        return env;
    }

    fs::path root_;
    std::string xdg_;
};

TEST_F(DataLocationTest, WritablePortableFolderKeepsEveryFileWhereItWas) {
    // With or without DATA/SAVE yet: a missing save folder is created by the first write.
    for (const bool saveExists : {true, false}) {
        SCOPED_TRACE(saveExists);
        // Each pass starts from a fresh program folder.
        fs::remove_all(root_ / "game");
        Make(saveExists ? "game/DATA/SAVE" : "game/DATA");
        fs::path probed;
        TEnvironment env = Env(true);
        env.CanWriteIn = [&probed](const fs::path& folder) {
            probed = folder;
            return true;
        };
        const TFolders f = LocateFolders((root_ / "game").string(), SuiteLayout(), env);
        EXPECT_EQ(f.Mode, RecordMode::Portable);
        EXPECT_EQ(f.ReadOnlyDir, Dir("game"));
        EXPECT_EQ(f.RecordDir, Dir("game/DATA/SAVE"));
        EXPECT_EQ(f.BesideProgramDir, Dir("game"));
        // When DATA/SAVE is missing, the probe goes to the nearest existing folder, DATA.
        EXPECT_EQ(probed, root_ / (saveExists ? "game/DATA/SAVE" : "game/DATA"));
        // Portable mode never creates the user folder.
        EXPECT_FALSE(fs::exists(xdg_));
    }
}

TEST_F(DataLocationTest, UnwritablePortableFolderReadsItsDataButKeepsRecordsInTheUserFolder) {
    Make("game/DATA/SAVE");
    // DATA exists but the probe says no, so records move to the newly created user folder while
    // data is still read from the program folder.
    const TFolders f = LocateFolders((root_ / "game").string(), SuiteLayout(), Env(false));
    EXPECT_EQ(f.Mode, RecordMode::User);
    EXPECT_EQ(f.ReadOnlyDir, Dir("game"));
    EXPECT_EQ(f.RecordDir, xdg_ + "/k3/");
    EXPECT_EQ(f.BesideProgramDir, xdg_ + "/k3/");
    EXPECT_TRUE(fs::is_directory(xdg_ + "/k3"));
}

TEST_F(DataLocationTest, InstalledProgramsReadTheShareFolderAndWriteOnlyTheUserFolder) {
    struct Case {
        const char* name;
        TProgramLayout layout;
        const char* dataFolder;
        const char* shareDir;
    };
    // The shooter's data folder sits one level deeper, below share/k3/bonusgame.
    const Case cases[] = {
        {"suite", SuiteLayout(), "usr/share/k3/DATA", "usr/share/k3"},
        {"shooter", ShooterLayout(), "usr/share/k3/bonusgame/data", "usr/share/k3/bonusgame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root_ / "usr");
        // Removing the user folder on each pass checks that it is created anew for every layout.
        fs::remove_all(xdg_);
        Make("usr/bin");
        Make(c.dataFolder);
        // Even a share folder that could be written (as root) is never used for records.
        const TFolders f = LocateFolders((root_ / "usr/bin").string(), c.layout, Env(true));
        EXPECT_EQ(f.Mode, RecordMode::User);
        EXPECT_EQ(f.ReadOnlyDir, Dir(c.shareDir));
        EXPECT_EQ(f.RecordDir, xdg_ + "/k3/");
        EXPECT_EQ(f.BesideProgramDir, xdg_ + "/k3/");
        EXPECT_TRUE(fs::is_directory(xdg_ + "/k3"));
        // The player's name and e-mail address live there: for the owner's eyes only.
        for (const std::string& folder : {xdg_, xdg_ + "/k3"}) {
            // Both the XDG folder and the k3 folder inside it must be owner-only (0700).
            EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
        }
    }
}

// Without a usable user folder an installed program keeps nothing, least of all beside
// itself: a record file there would make the next start take the program folder for a
// portable suite without data.
TEST_F(DataLocationTest, InstalledProgramsWithoutAUsableUserFolderStoreNothing) {
    // Both share layouts exist, so the program folder counts as installed for either layout.
    // plain-file is a regular file, so no folder below it can be created.
    Make("usr/bin");
    Make("usr/share/k3/DATA");
    Make("usr/share/k3/bonusgame/data");
    std::ofstream(root_ / "plain-file") << "x";
    struct Case {
        const char* name;
        std::string xdg;
        std::string home;
        bool reasonNamesFolder;
    };
    const Case cases[] = {
        {"both unset", "", "", false},
        {"relative HOME", "", "home", false},
        {"relative XDG_DATA_HOME and HOME", "xdg", "./home", false},
        {"a folder that cannot be created", "", (root_ / "plain-file").string(), true},
    };
    for (const TProgramLayout& layout : {SuiteLayout(), ShooterLayout()}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + layout.DataFolder);
            TEnvironment env = Env(true);
            env.XdgDataHome = c.xdg;
            env.Home = c.home;
            const TFolders f = LocateFolders((root_ / "usr/bin").string(), layout, env);
            EXPECT_EQ(f.Mode, RecordMode::NotStored);
            EXPECT_EQ(f.RecordDir, "");
            EXPECT_EQ(f.BesideProgramDir, "");
            EXPECT_NE(f.NotStoredReason, "");
            // Only the case with the folder that cannot be created names that folder in the
            // reason; the other cases give no absolute folder at all.
            EXPECT_EQ(f.NotStoredReason.find("plain-file") != std::string::npos,
                      c.reasonNamesFolder);
            // Read-only data still comes from the share folder in not-stored mode.
            EXPECT_EQ(f.ReadOnlyDir, Dir(layout.ShareFolder == "k3" ? "usr/share/k3"
                                                                   : "usr/share/k3/bonusgame"));
            // Nothing at all is written beside the program.
            EXPECT_TRUE(fs::is_empty(root_ / "usr/bin"));
        }
    }
}

// An earlier version started without a user folder left PREFIX/bin/DATA/SAVE/ behind;
// the program folder is still an installed one, not a portable suite without data.
TEST_F(DataLocationTest, ASaveFolderLeftBesideAnInstalledProgramIsNoPortableSuite) {
    Make("usr/bin/DATA/SAVE");
    Make("usr/share/k3/DATA");
    // K3.cfg sits inside SAVE, so DATA holds only the SAVE folder and the share folder is taken.
    std::ofstream(root_ / "usr/bin/DATA/SAVE/K3.cfg") << "x";
    const TFolders f = LocateFolders((root_ / "usr/bin").string(), SuiteLayout(), Env(true));
    EXPECT_EQ(f.Mode, RecordMode::User);
    EXPECT_EQ(f.ReadOnlyDir, Dir("usr/share/k3"));
    EXPECT_EQ(f.RecordDir, xdg_ + "/k3/");
    // A data folder with anything else in it stays portable.
    std::ofstream(root_ / "usr/bin/DATA/Menu.dat") << "x";
    // Any other entry in DATA makes it a real data folder, and with the writable probe the result
    // is Portable.
    EXPECT_EQ(LocateFolders((root_ / "usr/bin").string(), SuiteLayout(), Env(true)).Mode,
              RecordMode::Portable);
}

TEST_F(DataLocationTest, ShooterPortableFolderKeepsItsRecordsBesideTheProgram) {
    Make("bonusgame/data");
    // The trailing "//" collapses to one slash, and the empty save folder puts the records in the
    // program folder itself.
    const TFolders f =
        LocateFolders((root_ / "bonusgame").string() + "//", ShooterLayout(), Env(true));
    EXPECT_EQ(f.Mode, RecordMode::Portable);
    EXPECT_EQ(f.ReadOnlyDir, Dir("bonusgame"));
    EXPECT_EQ(f.RecordDir, Dir("bonusgame"));
    EXPECT_EQ(f.BesideProgramDir, Dir("bonusgame"));
}

TEST_F(DataLocationTest, FolderWithoutDataStaysPortableSoTheProgramReportsTheMissingData) {
    Make("empty");
    // Neither DATA nor a share folder exists, so even a failing probe leaves the program in
    // portable mode and no user folder is made.
    const TFolders f = LocateFolders((root_ / "empty").string(), SuiteLayout(), Env(false));
    EXPECT_EQ(f.Mode, RecordMode::Portable);
    EXPECT_EQ(f.ReadOnlyDir, Dir("empty"));
    EXPECT_EQ(f.RecordDir, Dir("empty/DATA/SAVE"));
    EXPECT_FALSE(fs::exists(xdg_));
}

TEST_F(DataLocationTest, WithoutAUsableUserFolderThePortableFoldersAreKept) {
    Make("game/DATA/SAVE");
    // The probe fails and neither variable is set, so there is no user folder to fall back to.
    TEnvironment env = Env(false);
    env.XdgDataHome.clear();
    env.Home.clear();
    const TFolders f = LocateFolders((root_ / "game").string(), SuiteLayout(), env);
    EXPECT_EQ(f.Mode, RecordMode::Portable);
    EXPECT_EQ(f.RecordDir, Dir("game/DATA/SAVE"));
}

TEST(UserRecordDirTest, XdgDataHomeWhenAbsoluteOtherwiseHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // Trailing slashes collapse, a relative XDG_DATA_HOME falls through to HOME, and with no
    // absolute variable the result is empty.
    const Case cases[] = {
        {"/data/me", "/home/me", "/data/me/k3/"},
        {"/data/me//", "/home/me", "/data/me/k3/"},
        {"relative/data", "/home/me", "/home/me/.local/share/k3/"},
        {"", "/home/me/", "/home/me/.local/share/k3/"},
        {"", "", ""},
        {"", "not/absolute", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdg) + " | " + c.home);
        TEnvironment env;
        env.XdgDataHome = c.xdg;
        env.Home = c.home;
        EXPECT_EQ(UserRecordDir(env), c.expected);
    }
}

TEST_F(DataLocationTest, WriteProbeAnswersForTheFolderAndLeavesNothingBehind) {
    Make("open");
    EXPECT_TRUE(CanCreateFileIn(root_ / "open"));
    EXPECT_TRUE(fs::is_empty(root_ / "open"));
    // A missing folder cannot take a file.
    EXPECT_FALSE(CanCreateFileIn(root_ / "missing"));
    // Skipped as root, because permission bits do not stop root from writing.
    if (::geteuid() == 0) GTEST_SKIP() << "root can write into a read-only folder";
    Make("closed");
    // Read and search rights only, so no new entry can be made in the folder.
    fs::permissions(root_ / "closed", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(CanCreateFileIn(root_ / "closed"));
}

TEST_F(DataLocationTest, ProcessEnvironmentDecidesByTheRealFolder) {
    // The real probe on a real tree: a portable folder here is writable.
    Make("game/DATA/SAVE");
    // Uses the real probe and the process HOME; XDG_DATA_HOME is moved into the fixture, and since
    // it is absolute it is the only variable used.
    TEnvironment env = TEnvironment::FromProcess();
    env.XdgDataHome = xdg_;
    const TFolders f = LocateFolders((root_ / "game").string(), SuiteLayout(), env);
    EXPECT_EQ(f.RecordDir, Dir("game/DATA/SAVE"));
    if (::geteuid() == 0) GTEST_SKIP() << "root can write into a read-only folder";
    // With the save folder read-only, the real probe fails and records go to the fixture's user
    // folder.
    fs::permissions(root_ / "game/DATA/SAVE", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(LocateFolders((root_ / "game").string(), SuiteLayout(), env).RecordDir,
              xdg_ + "/k3/");
}

}  // namespace
}  // namespace k3::location
