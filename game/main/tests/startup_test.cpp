#include <gtest/gtest.h>

#include "game/main/tests/harness.h"

namespace k3::shell::testing {
namespace {

TEST(StartUp, MainMenuSlidesIn) {
    Harness h;
    ASSERT_TRUE(h.Start());
    EXPECT_EQ(h.haupt().ScreenState(), MAIN_MENU);
    h.Ticks(26);
    EXPECT_EQ(h.haupt().Panel(PanelId::MainMenu).Position, 0);
}

}  // namespace
}  // namespace k3::shell::testing
