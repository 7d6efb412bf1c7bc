// The options screen: its eight check boxes kept in "K3.cfg", and leaving it with a design
// that is not installed.
#include <gtest/gtest.h>

#include "game/main/tests/menu_driver.h"
#include "records/settings.h"

namespace k3::program::testing {
namespace {

namespace b = layout::buttons;

bool OpenOptions(Harness& h) {
    if (!UntilButtons(h, ScreenId::MainMenu)) return false;
    ClickButton(h, b::MainMenu, layout::buttons::MainMenuAction::Options);
    return UntilButtons(h, ScreenId::Options);
}

// The eight options as the file stores them.
std::vector<uint8_t> Flags(const records::TSettings& s) {
    return {s.SlidePanels, s.StoneAnimation, s.MusicOn,    s.SoundOn,
            s.VoiceOn,     s.FieldPicture,   s.OwnPointer, s.MidiThroughMixer};
}

TEST(OptionsScreen, EveryCheckBoxFlipsAndIsKeptInTheSettingsFile) {
    Harness h;
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(OpenOptions(h));
    const std::vector<uint8_t> before = Flags(h.program().Settings());
    ASSERT_EQ(before, std::vector<uint8_t>(8, 1));
    // Each label is clicked once (its check box is part of the hot rectangle: click it).
    using b::OptionsAction;
    for (OptionsAction action :
         {OptionsAction::SlidePanels, OptionsAction::StoneAnimation, OptionsAction::FieldPicture,
          OptionsAction::OwnPointer, OptionsAction::Music, OptionsAction::Sound,
          OptionsAction::Voice, OptionsAction::MidiThroughMixer}) {
        const geometry::Point p = ButtonCentre(b::Options, action);
        const layout::buttons::ButtonLayout* button = nullptr;
        for (const auto& l : b::Options)
            if (l.action == action) button = &l;
        ClickAt(h, action == OptionsAction::OwnPointer ? button->rect.x - 8 : p.x, p.y);
    }
    // Own pointer and MIDI path change only as the screen is left.
    EXPECT_EQ(h.program().Settings().OwnPointer, 1);
    ClickButton(h, b::Options, layout::buttons::OptionsAction::Ok);
    ASSERT_TRUE(UntilButtons(h, ScreenId::MainMenu));
    EXPECT_EQ(Flags(h.program().Settings()), std::vector<uint8_t>(8, 0));
    // Not written yet; the close writes it.
    records::TSettings stored;
    EXPECT_FALSE(records::ReadSettings(h.SaveDir(), stored));
    ClickButton(h, b::MainMenu, layout::buttons::MainMenuAction::Quit);
    h.TicksUntil([&h] { return h.program().Ending() != EndReason::Running; });
    ASSERT_EQ(h.program().Ending(), EndReason::Closed);
    ASSERT_TRUE(records::ReadSettings(h.SaveDir(), stored));
    EXPECT_EQ(Flags(stored), std::vector<uint8_t>(8, 0));

    // The next start reads them back: no sliding, so the menu is there at once.
    Harness next;
    std::filesystem::copy(h.SaveDir(), next.SaveDir(),
                          std::filesystem::copy_options::overwrite_existing |
                              std::filesystem::copy_options::recursive);
    ASSERT_TRUE(next.Start());
    EXPECT_EQ(Flags(next.program().Settings()), std::vector<uint8_t>(8, 0));
    next.Ticks(1);
    EXPECT_TRUE(next.program().Parts().View.Buttons.Active());
}

TEST(OptionsScreen, ADesignThatIsNotInstalledCannotBeKeptWithOkButEscapeReplacesIt) {
    Harness h;  // only board design 1 and tile set 1 are installed
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(OpenOptions(h));
    for (int i = 0; i < 12; ++i) ClickButton(h, b::Options, layout::buttons::OptionsAction::NextBoard);
    EXPECT_EQ(h.program().Settings().BoardDesign, 9) << "the list ends at 9 without the extension";
    EXPECT_EQ(h.program().Settings().TileSetNo, 14);
    ClickButton(h, b::Options, layout::buttons::OptionsAction::PreviousTiles);
    EXPECT_EQ(h.program().Settings().TileSetNo, 13);

    ClickButton(h, b::Options, layout::buttons::OptionsAction::Ok);
    EXPECT_EQ(h.Notices(), std::vector<shell::NoticeKind>{shell::NoticeKind::DesignMissing});
    EXPECT_EQ(h.program().Parts().Screens.Questions.Box().Buttons, 0);
    const uint64_t shown = h.TicksUntil([&h] { return h.program().Parts().Screens.Questions.Box().Closing; }, 400);
    EXPECT_GE(shown, 220u);
    EXPECT_TRUE(UntilButtons(h, ScreenId::Options));
    EXPECT_EQ(h.program().Settings().BoardDesign, 9);

    Key(h, platform::Key::kEscape);
    ASSERT_TRUE(UntilButtons(h, ScreenId::MainMenu));
    EXPECT_EQ(h.program().Settings().BoardDesign, 1);
    EXPECT_EQ(h.program().Settings().TileSetNo, 1);
}

}  // namespace
}  // namespace k3::program::testing
