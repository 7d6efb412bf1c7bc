// The sliding message box over the board or a menu, and what follows its closing.
#include "game/layout/buttons.h"
#include "game/layout/menu_sheet.h"
#include "game/main/haupt.h"

namespace k3::shell {
namespace {

namespace menu = layout::menu;

}  // namespace

// Prepares the box picture inside the menu sheet, then starts the box through StartNoticeBox. A
// buttons value of 1 stamps OK and 2 stamps yes and no; any other value stamps none. The kind
// decides what NoticeClosed does afterwards.
void THaupt::ShowNotice(int buttons, int wait, int kind, const rules::BoxLines& lines) {
    // Over a menu the whole current screen becomes the background the box is moved over;
    // over the game screen boardLayer already holds the board without moving pictures.
    if (screenState_ != GAME)
        surfaces_.boardLayer.Copy(surfaces_.sceneLayer, surfaces_.sceneLayer.bounds(), 0, 0);
    // The screen buttons stay off until ServeNoticeBox reaches ShowButtons and sets up the box's
    // own buttons.
    buttons_.SetActive(false);
    // OpenNoticeBox: blank the box picture, stamp its buttons, then write the lines.
    Surface& m = surfaces_.menuSheet;
    // Copies a clean box interior over the box area of the same sheet. This erases the previous
    // notice's text and buttons before the new ones are stamped.
    m.Copy(m, ToRect(menu::MessageBoxClean), menu::MessageBoxInterior.x,
           menu::MessageBoxInterior.y);
    if (buttons == 1) {
        m.Copy(m, ToRect(menu::OkNormal), menu::OkPlace.x, menu::OkPlace.y);
    } else if (buttons == 2) {
        m.Copy(m, ToRect(menu::YesNormal), menu::YesPlace.x, menu::YesPlace.y);
        m.Copy(m, ToRect(menu::NoNormal), menu::NoPlace.x, menu::NoPlace.y);
    }
    for (const rules::BoxLine& line : lines) {
        text_.DrawLargeText(line.Text, 0, menu::MessageBox.y + line.Offset, 1, 0, true);
    }
    StartNoticeBox(notice_, buttons, wait, kind, settings_.SlidePanels != 0);
    // EscapeAction reads this to recognise the save question and the LIMIT refusal.
    lastNoticeKind_ = kind;
    if (noticeObserver_) noticeObserver_(kind, lines);
}

void THaupt::DrawNoticeBox() {
    surfaces_.ToScreenKeyed(surfaces_.menuSheet, ToRect(menu::MessageBox), notice_.X, notice_.Y);
}

void THaupt::ServeNoticeBox() {
    // The box waits while a play animation is busy or a points label shows.
    if (screenState_ == GAME && !rules_.AnimationsIdle()) return;
    int oldX = notice_.X;
    // StepNoticeBox reports the box's previous X through oldX, so the area it left can be
    // restored.
    const NoticeStep step = StepNoticeBox(notice_, mouseHeld_, &oldX);
    const platform::Rect oldArea{oldX, notice_.Y, kNoticeWidth, kNoticeHeight};
    switch (step) {
        case NoticeStep::Idle:
        case NoticeStep::Waiting:
            break;
        case NoticeStep::Moved:
            // Restores the old area from boardLayer, which ShowNotice prepared. When closing
            // without sliding panels the box is not redrawn, so it simply disappears.
            surfaces_.RestoreFromBoardLayer(oldArea);
            if (!notice_.Closing || settings_.SlidePanels) DrawNoticeBox();
            break;
        case NoticeStep::ShowButtons: {
            // The buttons are shifted by the box's distance from its layout position, so they land
            // on the box wherever it stopped.
            const int dx = notice_.X - menu::MessageBox.x;
            const int dy = notice_.Y - menu::MessageBox.y;
            if (notice_.Buttons >= 2) {
                buttons_.SetUp(layout::buttons::MessageBoxTwo, surfaces_.menuSheet, dx, dy);
            } else {
                buttons_.SetUp(layout::buttons::MessageBoxOne, surfaces_.menuSheet, dx, dy);
            }
            break;
        }
        case NoticeStep::StartClosing:
            // Closing on its own answers 1, the same as buttons 27 and 29.
            CloseNoticeBox(notice_, 1, settings_.SlidePanels != 0);
            break;
        case NoticeStep::Closed:
            surfaces_.RestoreFromBoardLayer(oldArea);
            NoticeClosed();
            break;
    }
}

// Runs the follow-up for the closed box's kind, where Answer 1 means yes. Most branches end in
// SetUpButtons to restore the screen buttons that ShowNotice switched off.
void THaupt::NoticeClosed() {
    const bool yes = notice_.Answer == 1;
    switch (notice_.Kind) {
        case kNoticeLevelEnd:
            sound_->StopMenuLoop();
            sound_->ApplyMusicVolume();
            rules_.AdvanceToNextLevel();
            SetUpButtons();
            break;
        case kNoticeGameOver:
            rules_.GameOverBoxClosed();
            break;
        case kNoticeGameLoaded:
            SlotLoadedNoticeClosed();
            break;
        case kNoticeSaveQuestion:
            SaveQuestionAnswered(yes);
            break;
        case kNoticeSaving: {
            // The slot is written only now, when the saving notice closes. Without a tied slot the
            // save came from the list, so the list panel is called. With one, only the buttons are
            // restored.
            const bool fromList = rules_.TiedSlot() == rules::kNoTiedSlot;
            const int slot = saveList_.SelectedSlot;
            rules_.StoreIntoSlot(slot, savedGames_.Slots[static_cast<size_t>(slot)],
                                 platform_.NowDayCount(), menuSelection_);
            screenState_ = PAUSE_MENU;
            if (fromList) {
                OpenPanel(PanelId::SaveList, false);
            } else {
                SetUpButtons();
            }
            break;
        }
        case kNoticeLeaveQuestion:
            if (yes) {
                screenState_ = LOAD_LIST;
                OpenPanel(PanelId::MainMenu, false);
            } else {
                SetUpButtons();
            }
            break;
        case kNoticeLimitRefusal:
            screenState_ = PAUSE_MENU;
            SetUpButtons();
            break;
        case kNoticeDesignMissing:
            screenState_ = OPTIONS;
            SetUpButtons();
            break;
        default:
            SetUpButtons();
            break;
    }
}

void THaupt::OpenLevelEndBox(const rules::BoxLines& lines) {
    ShowNotice(1, 1, kNoticeLevelEnd, lines);
}

void THaupt::OpenGameOverBox(const rules::BoxLines& lines) {
    // The game-over box has no buttons and a wait of 200. Its closing is handed to
    // GameOverBoxClosed.
    ShowNotice(0, 200, kNoticeGameOver, lines);
}

void THaupt::PlaySoundCue(int cue) {
    if (sound_) sound_->PlaySoundCue(cue);
}

}  // namespace k3::shell
