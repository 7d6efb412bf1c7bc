#include "game/screens/save_lists/save_list_screen.h"

#include "game/screens/framed_background.h"
#include "shared/layout/buttons.h"
#include "shared/layout/menu_sheet.h"

namespace k3::screens {
namespace {

namespace menu = layout::menu;
using shell::PanelId;

}  // namespace

void SaveListScreen::Enter() {
    c_.Panels.Open(PanelId::SaveList, true);
}

void SaveListScreen::SetUpButtons() {
    c_.Buttons.SetUp(layout::buttons::SaveList, c_.Surfaces.menuSheet);
    c_.Rows.SelectedSlot = 0;
    c_.Rows.ListMode = true;
    FocusRow(0);
}

void SaveListScreen::FocusRow(int row) {
    keyRow_ = row;
    if (row < 0) {
        c_.Buttons.FocusAction(SaveListAction::Close);
    } else {
        c_.Buttons.FocusNone();
    }
}

bool SaveListScreen::FocusKey(platform::Key key, bool back) {
    using platform::Key;
    if (!c_.Rows.ListMode) return false;  // a box's buttons have the focus
    // Places 0..9 are the rows, place kListRows the close button.
    const int place = keyRow_ < 0 ? shell::kListRows : keyRow_;
    const auto toPlace = [this](int p) { FocusRow(p >= shell::kListRows ? -1 : p); };
    switch (key) {
        case Key::kUp:
            toPlace(place > 0 ? place - 1 : 0);
            return true;
        case Key::kDown:
            toPlace(place < shell::kListRows ? place + 1 : place);
            return true;
        case Key::kTab:
            toPlace((place + (back ? shell::kListRows : 1)) % (shell::kListRows + 1));
            return true;
        case Key::kLeft:
        case Key::kRight:
            toPlace(keyRow_ < 0 ? c_.Rows.SelectedSlot : shell::kListRows);
            return true;
        default:
            if (keyRow_ < 0) return false;  // the close button is pressed
            RowChosen();
            return true;
    }
}

bool SaveListScreen::SpaceSwitchesView() const {
    return c_.Navigation.State() == ScreenId::LoadList;
}

void SaveListScreen::WriteRows(bool presentLast) {
    for (int row = 0; row < shell::kListRows; ++row) {
        const bool present = presentLast && row == shell::kListRows - 1;
        c_.Rows.DrawSlotRow(row, c_.SavedGames.Slots[static_cast<size_t>(row)], c_.Locale,
                                     present);
    }
}

void SaveListScreen::BuildBackground(PanelId) {
    // The list opens in the category-and-date view with all ten rows written into its
    // picture before its first step is drawn.
    c_.Rows.SlotDetails = 0;
    c_.Rows.ListMode = false;
    WriteRows(false);
    DrawFramedBackground(c_.Surfaces, menu::BottomBar);
}

void SaveListScreen::PanelArrived(PanelId) {
    c_.Navigation.SetUpButtons();
}

void SaveListScreen::PanelLeft(PanelId) {
    if (c_.Navigation.State() == ScreenId::Play) {
        // A game was loaded: it starts where it was saved.
        c_.Surfaces.ClearScene();
        c_.Program.DrawPointerAndPresent();
        c_.Sounds.StartGameMusic();
        c_.Session.GameInProgress = false;
        c_.Requests.ResumeGame();
        return;
    }
    c_.Navigation.Show(c_.Session.GameInProgress ? ScreenId::PauseMenu : ScreenId::MainMenu);
}

void SaveListScreen::Tick() {
    shell::TSaveListRows& list = c_.Rows;
    if (!c_.Buttons.Active() || !list.ListMode) return;
    if (c_.Buttons.FocusShown()) {
        // The keyboard's row is marked; none while the close button has the focus.
        list.MarkRow(list.SelectedSlot, false);
        if (keyRow_ < 0) return;
        list.SelectedSlot = keyRow_;
        list.MarkRow(keyRow_, true);
        return;
    }
    const int row = shell::ListRowAt(c_.Pointer.X(), c_.Pointer.Y());
    list.MarkRow(list.SelectedSlot, false);
    if (row < 0) return;
    list.SelectedSlot = row;
    list.MarkRow(row, true);
    if (c_.Pointer.Held()) RowChosen();
}

void SaveListScreen::RowChosen() {
    const int slot = c_.Rows.SelectedSlot;
    if (c_.Navigation.State() == ScreenId::LoadList) {
        // A slot without a game that can be loaded leaves the list as it is.
        if (!c_.Game.HoldsGame(c_.SavedGames.Slots[static_cast<size_t>(slot)])) return;
        c_.Rows.ListMode = false;
        c_.Questions.Ask(shell::NoticeKind::GameLoaded, c_.Locale.Words->GameLoaded);
        return;
    }
    // Saving asks before any slot is written, also for an empty one.
    c_.Rows.ListMode = false;
    c_.Questions.Ask(shell::NoticeKind::SaveQuestion, c_.Locale.Words->OverwriteQuestion);
}

void SaveListScreen::NoticeClosed(shell::NoticeKind kind, bool yes) {
    switch (kind) {
        case shell::NoticeKind::GameLoaded:
            SlotLoaded();
            break;
        case shell::NoticeKind::SaveQuestion:
            SaveQuestionAnswered(yes);
            break;
        case shell::NoticeKind::Saving:
            Saved();
            break;
        default:  // the LIMIT refusal: back to the pause menu's buttons
            c_.Navigation.Aim(ScreenId::PauseMenu);
            c_.Navigation.SetUpButtons();
            break;
    }
}

void SaveListScreen::SlotLoaded() {
    const int slot = c_.Rows.SelectedSlot;
    if (!c_.Game.Load(slot, c_.SavedGames.Slots[static_cast<size_t>(slot)],
                      c_.Session.MenuSelection)) {
        c_.Navigation.SetUpButtons();  // nothing was loaded: the list stays
        return;
    }
    c_.Navigation.Aim(ScreenId::Play);
    c_.Panels.Open(PanelId::SaveList, false);
}

void SaveListScreen::SaveQuestionAnswered(bool yes) {
    const int slot = c_.Rows.SelectedSlot;
    const bool tied = c_.Game.TiedSlot() >= 0;
    if (yes) {
        if (!tied) {
            // The chosen row shows the game that is being saved. The slot itself is written
            // only when the game is stored, so a program ended meanwhile leaves it intact.
            c_.Rows.DrawRowTexts(slot,
                                 shell::CategoryRowTexts(slot, c_.Game.Variant(),
                                                         c_.Game.Difficulty(), c_.Today(),
                                                         c_.Locale),
                                 true);
        }
        c_.Questions.Ask(shell::NoticeKind::Saving, c_.Locale.Words->Saving);
        if (!c_.Settings.SlidePanels) c_.Questions.PlaceAt(180);
        return;
    }
    if (tied) {
        c_.Navigation.Aim(ScreenId::PauseMenu);
    } else {
        c_.Rows.MarkRow(slot, false);
    }
    c_.Navigation.SetUpButtons();
}

void SaveListScreen::Saved() {
    const bool fromList = c_.Game.TiedSlot() < 0;
    const int slot = c_.Rows.SelectedSlot;
    c_.Game.Store(slot, c_.SavedGames.Slots[static_cast<size_t>(slot)], c_.Today(),
                  c_.Session.MenuSelection);
    c_.Navigation.Aim(ScreenId::PauseMenu);
    if (fromList) {
        c_.Panels.Open(PanelId::SaveList, false);
    } else {
        c_.Navigation.SetUpButtons();
    }
}

void SaveListScreen::SwitchDetails() {
    c_.Sounds.PlayCue(sound::Cue::Click);
    c_.Rows.SlotDetails = 1 - c_.Rows.SlotDetails;
    WriteRows(true);
}

void SaveListScreen::Close() {
    c_.Navigation.Aim(c_.Session.GameInProgress ? ScreenId::PauseMenu : ScreenId::MainMenu);
    c_.Panels.Open(PanelId::SaveList, false);
}

void SaveListScreen::Input(const ScreenEvent& event) {
    switch (event.Kind) {
        case ScreenEventKind::Escape: {
            // Not while the save question or the LIMIT refusal waits for its answer.
            const shell::NoticeKind kind = c_.Questions.LastKind();
            if ((kind == shell::NoticeKind::SaveQuestion || kind == shell::NoticeKind::LimitRefusal) &&
                c_.Questions.ButtonsServed()) {
                return;
            }
            Close();
            break;
        }
        case ScreenEventKind::DetailView:
            if (c_.Navigation.State() == ScreenId::LoadList) SwitchDetails();
            break;
        case ScreenEventKind::Button:
            if (!event.Zone && event.Action.Is(SaveListAction::Close)) Close();
            break;
        default:
            break;
    }
}

std::uint64_t SaveListScreen::StillTicks() const {
    const bool choosing = c_.Buttons.Active() && c_.Rows.ListMode &&
                          !c_.Buttons.FocusShown() && c_.Pointer.Held();
    return choosing ? 0 : kStillUntilWoken;
}

}  // namespace k3::screens
