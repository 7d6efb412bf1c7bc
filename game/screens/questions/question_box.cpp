#include "game/screens/questions/question_box.h"

#include "shared/layout/buttons.h"
#include "shared/layout/menu_sheet.h"
#include "game/screens/router.h"

namespace k3::screens {
namespace {

namespace menu = layout::menu;
using shell::NoticeStep;

// The screen that runs the follow-up of each kind of box.
ScreenId FollowUpOwner(int kind) {
    switch (kind) {
        case shell::kNoticeLevelEnd:
        case shell::kNoticeGameOver:
            return ScreenId::Play;
        case shell::kNoticeGameLoaded:
        case shell::kNoticeSaveQuestion:
        case shell::kNoticeSaving:
        case shell::kNoticeLimitRefusal:
            return ScreenId::SaveList;
        case shell::kNoticeLeaveQuestion:
            return ScreenId::PauseMenu;
        case shell::kNoticeDesignMissing:
            return ScreenId::Options;
        default:
            return ScreenId::Starting;
    }
}

}  // namespace

void QuestionBox::Ask(int buttons, int wait, int kind, const rules::BoxLines& lines) {
    shell::TSurfaces& s = c_.Surfaces;
    // Over a menu the whole current screen becomes the background the box is moved over;
    // over the game screen boardLayer already holds the board without moving pictures.
    if (c_.Router.State() != ScreenId::Play)
        s.boardLayer.Copy(s.sceneLayer, s.sceneLayer.bounds(), 0, 0);
    c_.Buttons.SetActive(false);
    // Blank the box picture, stamp its buttons, then write the lines.
    shell::Surface& m = s.menuSheet;
    m.Copy(m, menu::MessageBoxClean, menu::MessageBoxInterior.x, menu::MessageBoxInterior.y);
    if (buttons == 1) {
        m.Copy(m, menu::OkNormal, menu::OkPlace.x, menu::OkPlace.y);
    } else if (buttons == 2) {
        m.Copy(m, menu::YesNormal, menu::YesPlace.x, menu::YesPlace.y);
        m.Copy(m, menu::NoNormal, menu::NoPlace.x, menu::NoPlace.y);
    }
    for (const rules::BoxLine& line : lines) {
        c_.Text.DrawLargeText(line.Text, 0, menu::MessageBox.y + line.Offset, 1, 0, true);
    }
    shell::StartNoticeBox(box_, buttons, wait, kind, c_.Settings.SlidePanels != 0);
    lastKind_ = kind;
    if (observer_) observer_(kind, lines);
}

void QuestionBox::Draw() {
    c_.Surfaces.ToScreenKeyed(c_.Surfaces.menuSheet, menu::MessageBox, box_.X, box_.Y);
}

void QuestionBox::Tick() {
    // The box waits while a play animation is busy or a points label shows.
    if (c_.Router.State() == ScreenId::Play && !c_.Rules.AnimationsIdle()) return;
    int oldX = box_.X;
    const NoticeStep step = shell::StepNoticeBox(box_, c_.Pointer.Held(), &oldX);
    const platform::Rect oldArea{oldX, box_.Y, shell::kNoticeWidth, shell::kNoticeHeight};
    switch (step) {
        case NoticeStep::Idle:
        case NoticeStep::Waiting:
            break;
        case NoticeStep::Moved:
            c_.Surfaces.RestoreFromBoardLayer(oldArea);
            if (!box_.Closing || c_.Settings.SlidePanels) Draw();
            break;
        case NoticeStep::ShowButtons: {
            const int dx = box_.X - menu::MessageBox.x;
            const int dy = box_.Y - menu::MessageBox.y;
            if (box_.Buttons >= 2) {
                c_.Buttons.SetUp(layout::buttons::MessageBoxTwo, c_.Surfaces.menuSheet, dx, dy);
            } else {
                c_.Buttons.SetUp(layout::buttons::MessageBoxOne, c_.Surfaces.menuSheet, dx, dy);
            }
            break;
        }
        case NoticeStep::StartClosing:
            shell::CloseNoticeBox(box_, 1, c_.Settings.SlidePanels != 0);
            break;
        case NoticeStep::Closed:
            c_.Surfaces.RestoreFromBoardLayer(oldArea);
            Closed();
            break;
    }
}

void QuestionBox::Closed() {
    const ScreenId owner = FollowUpOwner(box_.Kind);
    if (owner == ScreenId::Starting) {
        c_.Router.SetUpButtons();
        return;
    }
    c_.Router.Of(owner).NoticeClosed(box_.Kind, box_.Answer == 1);
}

bool QuestionBox::ButtonsServed() const {
    if (!c_.Buttons.Active() || c_.Buttons.Count() == 0) return false;
    const int first = c_.Buttons.Button(0).Action;
    return first == static_cast<int>(QuestionAction::Yes) ||
           first == static_cast<int>(QuestionAction::Ok);
}

bool QuestionBox::OwnsAction(int action) const {
    return action == static_cast<int>(QuestionAction::Yes) ||
           action == static_cast<int>(QuestionAction::No) ||
           action == static_cast<int>(QuestionAction::Ok);
}

void QuestionBox::ButtonFired(int action) {
    c_.Buttons.SetActive(false);
    shell::CloseNoticeBox(box_, action == static_cast<int>(QuestionAction::No) ? 0 : 1,
                          c_.Settings.SlidePanels != 0);
}

void QuestionBox::KeyPressed() {
    if (box_.Active) shell::CutNoticeWaitByKey(box_);
}

void QuestionBox::CharacterTyped(uint8_t character) {
    // Keyboard answers of a box whose buttons are served.
    if (box_.Active || !ButtonsServed()) return;
    const int first = c_.Buttons.Button(0).Action;
    if (first == static_cast<int>(QuestionAction::Yes)) {
        if (character == 'J' || character == 'j' || character == 'Y' || character == 'y') {
            ButtonFired(static_cast<int>(QuestionAction::Yes));
        } else if (character == 'N' || character == 'n') {
            ButtonFired(static_cast<int>(QuestionAction::No));
        }
    } else if (first == static_cast<int>(QuestionAction::Ok) &&
               (character == 13 || character == ' ')) {
        ButtonFired(static_cast<int>(QuestionAction::Ok));
    }
}

}  // namespace k3::screens
