// The options screen: check boxes, the design choice, and leaving it with the changed
// settings applied.
#include "game/layout/option_sheet.h"
#include "game/main/haupt.h"
#include "game/shell/design_choice.h"

namespace k3::shell {
namespace {

namespace option = layout::option;

}  // namespace

// Maps check box indices 0 to 7 to their flag bytes. Indices 6 and 7 are working copies that only
// LeaveOptionsScreen commits. Any other index returns the MIDI working copy.
uint8_t* THaupt::OptionFlag(int index) {
    switch (index) {
        case 0:
            return &settings_.SlidePanels;
        case 1:
            return &settings_.StoneAnimation;
        case 2:
            return &settings_.MusicOn;
        case 3:
            return &settings_.SoundOn;
        case 4:
            return &settings_.VoiceOn;
        case 5:
            return &settings_.FieldPicture;
        case 6:
            return &workingOwnPointer_;
        default:
            return &workingMidiThroughMixer_;
    }
}

// Each box is stamped ticked or unticked into its place in the option sheet and then copied to the
// screen.
void THaupt::DrawCheckBoxes() {
    for (int i = 0; i < 8; ++i) {
        const platform::Rect box =
            ToRect(*OptionFlag(i) ? option::CheckBoxTicked : option::CheckBoxUnticked);
        const layout::Point inSheet = option::CheckBoxInSheet(i);
        surfaces_.optionSheet.Copy(surfaces_.optionSheet, box, inSheet.x, inSheet.y);
        const layout::Point onScreen = option::CheckBoxesOnScreen[static_cast<size_t>(i)];
        surfaces_.ToScreen(surfaces_.optionSheet, box, onScreen.x, onScreen.y);
    }
}

void THaupt::ShowDesigns(int which, bool panelOnly) {
    TDesignChoiceInput input{settings_.BoardDesign, settings_.TileSetNo, &presence_, programDir_};
    ShowDesignChoice(surfaces_, text_, input, which, panelOnly);
}

// The snapshot in settingsAtOptions_ is what OptionsLeft compares against to decide what to
// reload.
void THaupt::OpenOptionsScreen() {
    settingsAtOptions_ = settings_;
    workingOwnPointer_ = settings_.OwnPointer;
    workingMidiThroughMixer_ = settings_.MidiThroughMixer;
    rules_.State().PlayHalted = 1;
    buttons_.SetActive(false);
    DrawCheckBoxes();
    ShowDesigns(kDesignBoth, true);
    OpenPanel(PanelId::Options, true);
}

void THaupt::LeaveOptionsScreen() {
    // The system pointer is shown only while the own pointer is off.
    settings_.OwnPointer = workingOwnPointer_;
    platform_.display().ShowSystemPointer(settings_.OwnPointer == 0);
    if (!settings_.OwnPointer) pointer_.Hide(surfaces_);
    // A changed MIDI option moves the music to the other path (and stores the value).
    if (workingMidiThroughMixer_ != settings_.MidiThroughMixer) {
        sound_->ApplyMusicDeviceChange(workingMidiThroughMixer_ != 0);
    }
    rules_.State().PlayHalted = 1;
    buttons_.SetActive(false);
    DrawCheckBoxes();
    ShowDesigns(kDesignBoth, true);
    OpenPanel(PanelId::Options, false);
}

// Reloads only what changed, as a bit mask. A change of board design or field picture sets
// kDesignBoard, and a change of tile set sets kDesignTiles. Changing only the tiles reloads just
// the tiles; no change skips LoadDesign.
void THaupt::OptionsLeft() {
    sound_->LeaveOptions();
    int reload = 0;
    if (settings_.BoardDesign != settingsAtOptions_.BoardDesign ||
        settings_.FieldPicture != settingsAtOptions_.FieldPicture) {
        reload |= kDesignBoard;
    }
    if (settings_.TileSetNo != settingsAtOptions_.TileSetNo) reload |= kDesignTiles;
    if (reload) {
        logoAt_ = LoadDesign(
            surfaces_, programDir_, reload,
            TDesignChoice{settings_.BoardDesign, settings_.TileSetNo, settings_.FieldPicture != 0});
    }
    screenState_ = gameInProgress_ ? PAUSE_MENU : MAIN_MENU;
    OpenPanel(PanelId::MainMenu, true);
}

void THaupt::RunOptionAction(int action) {
    // Button order differs from OptionFlag order, hence the table. For example, 502 gives
    // kFlagOfAction[2] = 5, which is FieldPicture.
    if (action >= 500 && action <= 507) {
        // Press actions: 500 slide, 501 stone animation, 502 field picture, 503 own
        // pointer, 504 music, 505 sound, 506 voice, 507 MIDI through the mixer.
        static constexpr int kFlagOfAction[] = {0, 1, 5, 6, 2, 3, 4, 7};
        uint8_t* flag = OptionFlag(kFlagOfAction[action - 500]);
        *flag = *flag ? 0 : 1;
        DrawCheckBoxes();
        return;
    }
    const int lastBoard = presence_.LastBoard();
    const int lastTiles = presence_.LastTiles();
    switch (action) {
        case 38:
        case 39: {
            // The board is clamped to 1 through lastBoard, and the tile set follows it. Boards 1
            // to 8 take the same number, board 9 takes 14 and any higher board takes 15.
            const int board = settings_.BoardDesign + (action == 38 ? -1 : 1);
            settings_.BoardDesign = board < 1 ? 1 : (board > lastBoard ? lastBoard : board);
            settings_.TileSetNo = settings_.BoardDesign <= 8
                                      ? settings_.BoardDesign
                                      : (settings_.BoardDesign == 9 ? 14 : 15);
            ShowDesigns(kDesignBoard, false);
            ShowDesigns(kDesignTiles, false);
            break;
        }
        case 40:
        case 41: {
            // The tile set steps on its own and is clamped to 1 through lastTiles.
            const int tiles = settings_.TileSetNo + (action == 40 ? -1 : 1);
            settings_.TileSetNo = tiles < 1 ? 1 : (tiles > lastTiles ? lastTiles : tiles);
            ShowDesigns(kDesignTiles, false);
            break;
        }
        default:
            break;
    }
}

}  // namespace k3::shell
