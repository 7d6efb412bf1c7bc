#include "game/screens/options/options_screen.h"

#include <array>

#include "game/screens/framed_background.h"
#include "game/screens/panel_stage.h"
#include "game/screens/questions/question_box.h"
#include "game/screens/router.h"
#include "game/screens/wait_sign.h"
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
    const records::TSettings& s = c_.Settings;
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
        default:
            return c_.Program.CurrentLanguage() == records::Language::English;
    }
}

void OptionsScreen::ToggleFlag(int index) {
    shell::GameSettings& owner = c_.SettingsOwner;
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
    shell::TSurfaces& s = c_.Surfaces;
    for (int i = 0; i < static_cast<int>(option::CheckBoxesOnScreen.size()); ++i) {
        const platform::Rect box = FlagOn(i) ? option::CheckBoxTicked : option::CheckBoxUnticked;
        const geometry::Point inSheet = option::CheckBoxInSheet(i);
        s.optionSheet.Copy(s.optionSheet, box, inSheet.x, inSheet.y);
        const geometry::Point onScreen = option::CheckBoxesOnScreen[static_cast<size_t>(i)];
        s.ToScreen(s.optionSheet, box, onScreen.x, onScreen.y);
    }
}

void OptionsScreen::SwitchLanguage() {
    const bool english = c_.Program.CurrentLanguage() == records::Language::English;
    c_.Program.SwitchLanguage(english ? records::Language::Dutch : records::Language::English);
    // The sheets were read anew: the frames and the resting panel are drawn again from
    // them, with the boxes and design lists as they stand. The buttons take their
    // pictures from the new sheet; the focus stays on the language box (shown only if
    // the keys were in use).
    DrawFramedBackground(c_.Surfaces, menu::OptionsBottomFrame);
    DrawCheckBoxes();
    ShowDesigns(shell::kDesignBoth, true);
    c_.Surfaces.ToScreen(c_.Surfaces.optionSheet, option::Panel, option::SheetToScreen.x,
                         option::SheetToScreen.y);
    c_.Surfaces.ToScreenKeyed(c_.Surfaces.menuSheet, menu::OptionsTopFrame, 0, 0);
    SetUpButtons();
    c_.Buttons.FocusAction(OptionsAction::English);
}

void OptionsScreen::ShowDesigns(int which, bool panelOnly) {
    shell::TDesignChoiceInput input{c_.Settings.BoardDesign, c_.Settings.TileSetNo, &c_.Presence,
                                    c_.ProgramDir, c_.Locale.Words};
    shell::ShowDesignChoice(c_.Surfaces, c_.Text, input, which, panelOnly);
}

void OptionsScreen::Enter() {
    atEntry_ = c_.Settings;
    workingOwnPointer_ = c_.Settings.OwnPointer;
    workingMidiThroughMixer_ = c_.Settings.MidiThroughMixer;
    c_.Rules.HaltPlay();
    c_.Buttons.SetActive(false);
    DrawCheckBoxes();
    ShowDesigns(shell::kDesignBoth, true);
    c_.Stage.Open(PanelId::Options, true);
}

void OptionsScreen::SetUpButtons() {
    c_.Buttons.SetUp(layout::buttons::Options, c_.Surfaces.optionSheet);
    c_.Buttons.FocusAction(OptionsAction::Ok);
}

void OptionsScreen::BuildBackground(PanelId) {
    DrawFramedBackground(c_.Surfaces, menu::OptionsBottomFrame);
}

void OptionsScreen::PanelArrived(PanelId) {
    c_.Router.SetUpButtons();
}

void OptionsScreen::LeaveScreen(bool fixMissingDesigns) {
    const records::TSettings& s = c_.Settings;
    shell::GameSettings& owner = c_.SettingsOwner;
    if (fixMissingDesigns) {
        if (!c_.Presence.BoardPresent(s.BoardDesign)) owner.SetBoardDesign(c_.Presence.FirstBoard);
        if (!c_.Presence.TilesPresent(s.TileSetNo)) owner.SetTileSet(c_.Presence.FirstTiles);
    }
    c_.Router.Aim(ScreenId::MainMenu);
    owner.SetOwnPointer(workingOwnPointer_ != 0);
    c_.Platform.display().ShowSystemPointer(s.OwnPointer == 0);
    if (!s.OwnPointer) c_.PointerSprite.Hide(c_.Surfaces);
    // A changed MIDI option is stored and moves the music to the other path; loading
    // there takes a moment, behind the wait sign.
    if ((workingMidiThroughMixer_ != 0) != (s.MidiThroughMixer != 0)) {
        owner.SetMidiThroughMixer(workingMidiThroughMixer_ != 0);
        ShowWaitSign(c_);
        c_.Sounds.Sound().MoveMusicToChosenPath(c_.Session.GameInProgress);
        HideWaitSign(c_, false);
    }
    c_.Rules.HaltPlay();
    c_.Buttons.SetActive(false);
    DrawCheckBoxes();
    ShowDesigns(shell::kDesignBoth, true);
    c_.Stage.Open(PanelId::Options, false);
}

void OptionsScreen::PanelLeft(PanelId) {
    c_.Sounds.Sound().LeaveOptions(c_.Session.GameInProgress);
    const records::TSettings& s = c_.Settings;
    int reload = 0;
    if (s.BoardDesign != atEntry_.BoardDesign || s.FieldPicture != atEntry_.FieldPicture) {
        reload |= shell::kDesignBoard;
    }
    if (s.TileSetNo != atEntry_.TileSetNo) reload |= shell::kDesignTiles;
    if (reload) {
        c_.LogoAt =
            shell::LoadDesign(c_.Surfaces, c_.ProgramDir, reload,
                              shell::TDesignChoice{s.BoardDesign, s.TileSetNo, s.FieldPicture != 0,
                                                   c_.Program.CurrentLanguage()});
    }
    c_.Router.Show(c_.Session.GameInProgress ? ScreenId::PauseMenu : ScreenId::MainMenu);
}

void OptionsScreen::Ok() {
    if (c_.Presence.BoardPresent(c_.Settings.BoardDesign) &&
        c_.Presence.TilesPresent(c_.Settings.TileSetNo)) {
        LeaveScreen(false);
        return;
    }
    c_.Questions.Ask(shell::NoticeKind::DesignMissing, c_.Locale.Words->DesignMissing);
}

void OptionsScreen::NoticeClosed(shell::NoticeKind, bool) {
    c_.Router.Aim(ScreenId::Options);
    c_.Router.SetUpButtons();
}

void OptionsScreen::StepBoard(int step) {
    const records::TSettings& s = c_.Settings;
    shell::GameSettings& owner = c_.SettingsOwner;
    const int last = c_.Presence.LastBoard();
    const int board = s.BoardDesign + step;
    owner.SetBoardDesign(board < 1 ? 1 : (board > last ? last : board));
    // Each board design comes with its own tile set.
    owner.SetTileSet(s.BoardDesign <= 8 ? s.BoardDesign : (s.BoardDesign == 9 ? 14 : 15));
    ShowDesigns(shell::kDesignBoard, false);
    ShowDesigns(shell::kDesignTiles, false);
}

void OptionsScreen::StepTiles(int step) {
    const int last = c_.Presence.LastTiles();
    const int tiles = c_.Settings.TileSetNo + step;
    c_.SettingsOwner.SetTileSet(tiles < 1 ? 1 : (tiles > last ? last : tiles));
    ShowDesigns(shell::kDesignTiles, false);
}

void OptionsScreen::Input(const ScreenEvent& event) {
    if (event.Kind == ScreenEventKind::Escape) {
        LeaveScreen(true);
        return;
    }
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
    for (const CheckBoxButton& b : kCheckBoxButtons) {
        if (b.action != action) continue;
        ToggleFlag(b.box);
        DrawCheckBoxes();
        return;
    }
}

}  // namespace k3::screens
