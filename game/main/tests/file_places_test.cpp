// The game and the file system around it: data files that are not regular files, a
// settings file that cannot be written, and an installed game without a folder for its
// records. (ctest runs these with a timeout: a reader that blocks fails the test.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "shared/testing/process_limits.h"
#include "game/main/tests/harness.h"
#include "shared/testing/odd_files.h"

namespace k3::program::testing {
namespace {

namespace fs = std::filesystem;
using k3::test_support::AllOddFiles;
using k3::test_support::OddFile;
using k3::test_support::OddFileName;

using k3::test_support::ScopedEnv;

void CloseFromTheMainMenu(Harness& h) {
    h.Ticks(26);
    h.KeyDown(platform::Key::kEscape);
    h.TicksUntil([&h] { return h.program().Ending() != EndReason::Running; }, 200);
}

// A FIFO would hold the start in open() for ever, /dev/zero would fill the memory; a
// folder used to read as an error "Is a directory", which the last-resort handler took
// for a display driver fault. Each is a damaged file with the general message.
TEST(OddDataFiles, EndTheStartAsADamagedFileWithTheGeneralMessage) {
    for (const char* file : {"DATA/Menu.dat", "DATA/SOUND/sound05.wav"}) {
        for (OddFile kind : AllOddFiles()) {
            SCOPED_TRACE(std::string(file) + " as a " + OddFileName(kind));
            HarnessOptions options;
            options.PrivateData = true;
            Harness h(options);
            test_support::PlaceOddFile(fs::path(h.ProgramDir()) / file, kind);
            EXPECT_FALSE(h.Start());
            const bool sheet = std::string(file) == "DATA/Menu.dat";
            EXPECT_EQ(h.program().Ending(),
                      sheet ? EndReason::SheetsMissing : EndReason::Exception);
            const std::vector<std::string> boxes = h.LogLines("box");
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_NE(boxes[0].find("An error occured."), std::string::npos) << boxes[0];
            EXPECT_EQ(boxes[0].find("DirectX"), std::string::npos) << boxes[0];
        }
    }
}

TEST(Close, ASettingsFileThatCannotBeWrittenIsTold) {
    Harness h;
    fs::create_directory(h.SaveDir() + "K3.cfg");
    ASSERT_TRUE(h.Start());
    CloseFromTheMainMenu(h);
    EXPECT_EQ(h.program().Ending(), EndReason::Closed);
    EXPECT_EQ(h.LogLines("box"),
              std::vector<std::string>{
                  "box ok \"KORVANE 3\" \"De instellingen van deze sessie konden niet worden "
                  "opgeslagen!\\nDe bestanden in de map " +
                  h.SaveDir() + " konden niet worden geschreven.\" -> ok"});
    EXPECT_TRUE(fs::exists(h.SaveDir() + "K3.hsc"));
}

// An installed game never writes beside itself: a DATA/ folder there would make every
// later start take the program folder for a portable suite without pictures.
TEST(InstalledGame, WithoutAUsableUserFolderItSaysSoAndStoresNothing) {
    struct Case {
        const char* name;
        const char* home;
        const char* xdg;
    };
    const Case cases[] = {
        {"HOME and XDG_DATA_HOME unset", nullptr, nullptr},
        {"relative HOME", "home", nullptr},
        {"relative HOME and XDG_DATA_HOME", ".", "data"},
    };
    for (const Case& c : cases) {
      for (const bool failing : {false, true}) {
        SCOPED_TRACE(std::string(c.name) + (failing ? ", an unexpected error" : ", a close"));
        HarnessOptions options;
        options.Installed = true;
        Harness h(options);
        const fs::path previous = fs::current_path();
        fs::create_directories(h.Root() + "/cwd");
        fs::current_path(h.Root() + "/cwd");
        ScopedEnv home("HOME", c.home);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ::testing::internal::CaptureStderr();
        const bool started = h.Start();
        const std::string said = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(started);
        EXPECT_NE(said.find("rozov: no folder for the record files"), std::string::npos) << said;
        if (failing) {
            h.program().HandleException("no k3.log is written beside the program either");
        } else {
            CloseFromTheMainMenu(h);
        }
        fs::current_path(previous);
        EXPECT_EQ(h.program().Ending(), failing ? EndReason::Exception : EndReason::Closed);
        EXPECT_TRUE(fs::is_empty(h.Root() + "/bin"));
        EXPECT_TRUE(fs::is_empty(h.Root() + "/cwd"));
        EXPECT_FALSE(fs::exists(h.Root() + "/share/k3/DATA/SAVE"));
        const std::vector<std::string> boxes = h.LogLines("box");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find(failing ? "An error occured." : "konden niet worden opgeslagen"),
                  std::string::npos)
            << boxes[0];
      }
    }
}

}  // namespace
}  // namespace k3::program::testing
