/*
 * Runs the options screen. Enter snapshots the settings and opens the panel, and button input then
 * steps the designs, toggles check boxes or leaves. LeaveScreen applies the working copies and
 * starts the panel out, and PanelLeft compares the settings with the snapshot to pick which
 * designs to reload before it shows the pause or main menu. Most boxes write the settings at once,
 * while the own-pointer and MIDI boxes change only their working copies until the screen is left.
 */
#include "game/screens/options/options_screen.h"

#include <array>

#include "game/screens/framed_background.h"
#include "game/shell/design_choice.h"
#include "shared/layout/buttons.h"
#include "shared/layout/menu_sheet.h"
#include "shared/layout/option_sheet.h"

namespace k3::screens {
namespace {

namespace menu = layout::menu;
namespace option = layout::option;
using shell::PanelId;

// The index of the language box among the check boxes (after the eight options).
constexpr int kEnglishBox = 8;

// The check boxes' buttons and the index of each among the boxes (FlagOn).
struct CheckBoxButton {
    OptionsAction action;
    int box;
};
// Input looks up the pressed action here to get the box index that FlagOn and ToggleFlag switch
// on; the language box comes last.
constexpr std::array<CheckBoxButton, 9> kCheckBoxButtons{{
    {OptionsAction::SlidePanels, 0},
    {OptionsAction::StoneAnimation, 1},
    {OptionsAction::Music, 2},
    {OptionsAction::Sound, 3},
    {OptionsAction::Voice, 4},
    {OptionsAction::FieldPicture, 5},
    {OptionsAction::OwnPointer, 6},
    {OptionsAction::MidiThroughMixer, 7},
    {OptionsAction::English, kEnglishBox},
}};

}  // namespace

bool OptionsScreen::FlagOn(int index) const {
    const records::TSettings& s = p_.Settings.Record();
    switch (index) {
        case 0:
            return s.SlidePanels != 0;
        case 1:
            return s.StoneAnimation != 0;
        case 2:
            return s.MusicOn != 0;
        case 3:
            return s.SoundOn != 0;
        case 4:
            return s.VoiceOn != 0;
        case 5:
            return s.FieldPicture != 0;
        case 6:
            return workingOwnPointer_ != 0;
        case 7:
            return workingMidiThroughMixer_ != 0;
        // Any index above 7 reads the language instead of a setting, so that box is ticked only
        // while English is in use.
        default:
            return p_.Program.CurrentLanguage() == records::Language::English;
    }
}

void OptionsScreen::ToggleFlag(int index) {
    shell::GameSettings& owner = p_.Settings;
    // The new state is the opposite of what the box shows now; the language box ignores it, since
    // SwitchLanguage picks the other language itself.
    const bool on = !FlagOn(index);
    switch (index) {
        case 0:
            owner.SetSlidePanels(on);
            return;
        case 1:
            owner.SetStoneAnimation(on);
            return;
        case 2:
            owner.SetMusicOn(on);
            return;
        case 3:
            owner.SetSoundOn(on);
            return;
        case 4:
            owner.SetVoiceOn(on);
            return;
        case 5:
            owner.SetFieldPicture(on);
            return;
        case 6:
            workingOwnPointer_ = on ? 1 : 0;
            return;
        case 7:
            workingMidiThroughMixer_ = on ? 1 : 0;
            return;
        default:
            SwitchLanguage();
            return;
    }
}

void OptionsScreen::DrawCheckBoxes() {
    shell::TSurfaces& s = p_.Surfaces;
    for (int i = 0; i < static_cast<int>(option::CheckBoxesOnScreen.size()); ++i) {
        const platform::Rect box = FlagOn(i) ? option::CheckBoxTicked : option::CheckBoxUnticked;
        const geometry::Point inSheet = option::CheckBoxInSheet(i);
        // The ticked or unticked picture is first copied into the panel picture in the option
        // sheet, so the sliding panel keeps it, and then it is put on the screen at the box's
        // place.
        s.optionSheet.Copy(s.optionSheet, box, inSheet.x, inSheet.y);
        const geometry::Point onScreen = option::CheckBoxesOnScreen[static_cast<size_t>(i)];
        s.ToScreen(s.optionSheet, box, onScreen.x, onScreen.y);
    }
}

void OptionsScreen::SwitchLanguage() {
    // Picks the other of the two languages: English switches to Dutch, and any other language
    // switches to English.
    const bool english = p_.Program.CurrentLanguage() == records::Language::English;
    p_.Program.SwitchLanguage(english ? records::Language::Dutch : records::Language::English);
    // The sheets were read anew: the frames and the resting panel are drawn again from
    // them, with the boxes and design lists as they stand. The buttons take their
    // pictures from the new sheet; the focus stays on the language box (shown only if
    // the keys were in use).
    DrawFramedBackground(p_.Surfaces, menu::OptionsBottomFrame);
    DrawCheckBoxes();
    p_.Effects.ShowDesigns(shell::kDesignBoth, true);
    p_.Surfaces.ToScreen(p_.Surfaces.optionSheet, option::Panel, option::SheetToScreen.x,
                         option::SheetToScreen.y);
    p_.Surfaces.ToScreenKeyed(p_.Surfaces.menuSheet, menu::OptionsTopFrame, 0, 0);
    SetUpButtons();
    p_.Buttons.FocusAction(OptionsAction::English);
}

void OptionsScreen::Enter() {
    // The snapshot lets PanelLeft tell which designs changed while the screen was up.
    atEntry_ = p_.Settings.Record();
    workingOwnPointer_ = p_.Settings.Record().OwnPointer;
    workingMidiThroughMixer_ = p_.Settings.Record().MidiThroughMixer;
    p_.Effects.HaltPlay();
    p_.Buttons.SetActive(false);
    DrawCheckBoxes();
    p_.Effects.ShowDesigns(shell::kDesignBoth, true);
    p_.Panels.Open(PanelId::Options, true);
}

void OptionsScreen::SetUpButtons() {
    p_.Buttons.SetUp(layout::buttons::Options, p_.Surfaces.optionSheet);
    p_.Buttons.FocusAction(OptionsAction::Ok);
}

void OptionsScreen::BuildBackground(PanelId) {
    DrawFramedBackground(p_.Surfaces, menu::OptionsBottomFrame);
}

void OptionsScreen::PanelArrived(PanelId) {
    p_.Navigation.SetUpButtons();
}

void OptionsScreen::LeaveScreen(bool fixMissingDesigns) {
    const records::TSettings& s = p_.Settings.Record();
    shell::GameSettings& owner = p_.Settings;
    if (fixMissingDesigns) {
        // Escape may leave with a design that is not present; it is replaced by the first present
        // one, so the settings keep only designs the presence list holds.
        if (!p_.Presence.BoardPresent(s.BoardDesign)) owner.SetBoardDesign(p_.Presence.FirstBoard);
        if (!p_.Presence.TilesPresent(s.TileSetNo)) owner.SetTileSet(p_.Presence.FirstTiles);
    }
    // Aiming marks only the target; PanelLeft later shows the pause menu instead when a game is in
    // progress.
    p_.Navigation.Aim(ScreenId::MainMenu);
    owner.SetOwnPointer(workingOwnPointer_ != 0);
    p_.Effects.ApplyPointerChoice();
    // A changed MIDI option is stored and moves the music to the other path.
    if ((workingMidiThroughMixer_ != 0) != (s.MidiThroughMixer != 0)) {
        owner.SetMidiThroughMixer(workingMidiThroughMixer_ != 0);
        p_.Effects.MoveMusicToChosenPath(p_.Session.GameInProgress);
    }
    // The boxes and designs are drawn into the panel picture once more, so the panel slides out
    // showing its final state.
    p_.Effects.HaltPlay();
    p_.Buttons.SetActive(false);
    DrawCheckBoxes();
    p_.Effects.ShowDesigns(shell::kDesignBoth, true);
    p_.Panels.Open(PanelId::Options, false);
}

void OptionsScreen::PanelLeft(PanelId) {
    p_.Effects.OptionsLeft(p_.Session.GameInProgress);
    const records::TSettings& s = p_.Settings.Record();
    int reload = 0;
    // The field picture belongs to the board's reload. For example, if only the tile set changed,
    // reload is kDesignTiles and the board is not loaded again.
    if (s.BoardDesign != atEntry_.BoardDesign || s.FieldPicture != atEntry_.FieldPicture) {
        reload |= shell::kDesignBoard;
    }
    if (s.TileSetNo != atEntry_.TileSetNo) reload |= shell::kDesignTiles;
    if (reload) p_.Effects.LoadDesigns(reload);
    p_.Navigation.Show(p_.Session.GameInProgress ? ScreenId::PauseMenu : ScreenId::MainMenu);
}

void OptionsScreen::Ok() {
    if (p_.Presence.BoardPresent(p_.Settings.Record().BoardDesign) &&
        p_.Presence.TilesPresent(p_.Settings.Record().TileSetNo)) {
        LeaveScreen(false);
        return;
    }
    // Nothing is changed here; NoticeClosed aims at the options again and restores their buttons,
    // so a present design can be chosen.
    p_.Questions.Ask(shell::NoticeKind::DesignMissing, p_.Locale.Words->DesignMissing);
}

void OptionsScreen::NoticeClosed(shell::NoticeKind, bool) {
    p_.Navigation.Aim(ScreenId::Options);
    p_.Navigation.SetUpButtons();
}

void OptionsScreen::StepBoard(int step) {
    const records::TSettings& s = p_.Settings.Record();
    shell::GameSettings& owner = p_.Settings;
    const int last = p_.Presence.LastBoard();
    const int board = s.BoardDesign + step;
    // Clamped to 1..last: with last 10, board 10 plus 1 stays 10, and board 1 minus 1 stays 1.
    owner.SetBoardDesign(board < 1 ? 1 : (board > last ? last : board));
    // Each board design comes with its own tile set.
    owner.SetTileSet(s.BoardDesign <= 8 ? s.BoardDesign : (s.BoardDesign == 9 ? 14 : 15));
    p_.Effects.ShowDesigns(shell::kDesignBoard, false);
    p_.Effects.ShowDesigns(shell::kDesignTiles, false);
}

void OptionsScreen::StepTiles(int step) {
    const int last = p_.Presence.LastTiles();
    const int tiles = p_.Settings.Record().TileSetNo + step;
    p_.Settings.SetTileSet(tiles < 1 ? 1 : (tiles > last ? last : tiles));
    p_.Effects.ShowDesigns(shell::kDesignTiles, false);
}

void OptionsScreen::Input(const ScreenEvent& event) {
    if (event.Kind == ScreenEventKind::Escape) {
        LeaveScreen(true);
        return;
    }
    // Mouse zone events and anything other than a button are ignored.
    if (event.Kind != ScreenEventKind::Button || event.Zone) return;
    const auto action = event.Action.As<OptionsAction>();
    switch (action) {
        case OptionsAction::PreviousBoard:
            StepBoard(-1);
            return;
        case OptionsAction::NextBoard:
            StepBoard(1);
            return;
        case OptionsAction::PreviousTiles:
            StepTiles(-1);
            return;
        case OptionsAction::NextTiles:
            StepTiles(1);
            return;
        case OptionsAction::Ok:
            Ok();
            return;
        default:
            break;
    }
    // Any other action is looked up as a check box, toggled, and then all boxes are redrawn. An
    // action that is not in the table does nothing.
    for (const CheckBoxButton& b : kCheckBoxButtons) {
        if (b.action != action) continue;
        ToggleFlag(b.box);
        DrawCheckBoxes();
        return;
    }
}

}  // namespace k3::screens
