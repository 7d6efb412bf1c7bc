/*
 * Tests ParseLaunchWords. A launch is accepted only when the first word is exactly the marker, and
 * the second word gives the launcher's folder, with '|' turned back into blanks and a final slash
 * added. The window and quit words count only in lower case and only in their own places.
 */
#include "game/shell/command_line.h"

#include <gtest/gtest.h>

namespace k3::shell {
namespace {

TEST(LaunchWords, RefusesWithoutTheExactMarker) {
    EXPECT_FALSE(ParseLaunchWords({}).Accepted);
    // The marker comparison is exact: lower case or a longer word is refused.
    EXPECT_FALSE(ParseLaunchWords({"davlo", "/opt/k3"}).Accepted);
    EXPECT_FALSE(ParseLaunchWords({"DAVLO2"}).Accepted);
    EXPECT_TRUE(ParseLaunchWords({"DAVLO"}).Accepted);
    // The refusal names the launcher by the name of its file.
    EXPECT_STREQ(kLaunchRefusalText, "Use 'k3' to start the game.");
}

TEST(LaunchWords, LauncherFolderGetsItsBlanksBackAndAFinalSlash) {
    EXPECT_EQ(ParseLaunchWords({"DAVLO", "/home/a|b/Game|Dir/"}).LauncherDir,
              "/home/a b/Game Dir/");
    EXPECT_EQ(ParseLaunchWords({"DAVLO", "/opt/k3"}).LauncherDir, "/opt/k3/");
    // The program path is the folder followed by the launcher's file name.
    EXPECT_EQ(LauncherProgramPath(ParseLaunchWords({"DAVLO", "/opt/k3"})), "/opt/k3/k3");
    // Without a folder there is no launcher to start.
    EXPECT_EQ(LauncherProgramPath(ParseLaunchWords({"DAVLO"})), "");
}

TEST(LaunchWords, WindowAndQuitWordsAreExactAndPositional) {
    const TLaunchWords plain = ParseLaunchWords({"DAVLO", "/opt/k3"});
    EXPECT_FALSE(plain.WindowRequested);
    EXPECT_TRUE(plain.RestartLauncher);

    const TLaunchWords both = ParseLaunchWords({"DAVLO", "/opt/k3", "window", "quit"});
    EXPECT_TRUE(both.WindowRequested);
    EXPECT_FALSE(both.RestartLauncher);

    EXPECT_TRUE(ParseLaunchWords({"DAVLO", "/opt/k3", "x", "QUIT"}).RestartLauncher);
    EXPECT_FALSE(ParseLaunchWords({"DAVLO", "/opt/k3", "WINDOW"}).WindowRequested);
    // "quit" counts only as the fourth word; in third place the launcher is still restarted.
    EXPECT_TRUE(ParseLaunchWords({"DAVLO", "/opt/k3", "quit"}).RestartLauncher);
}

}  // namespace
}  // namespace k3::shell
