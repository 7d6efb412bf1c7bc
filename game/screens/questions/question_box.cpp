/*
 * Shows, moves and closes the message box and hands its answer to the screen that owns the box's
 * kind. Ask looks up the kind's shape, prepares the box picture on menuSheet and starts the box.
 * Tick then steps it each frame, restores the area it left from boardLayer and sets up its buttons
 * when their wait ends. Once the box has closed, Tick calls the owner's NoticeClosed. A button, or
 * J/Y/N, Enter or the space bar, starts the closing with the answer.
 */
#include "game/screens/questions/question_box.h"

#include <array>

#include "shared/layout/buttons.h"
#include "shared/layout/menu_sheet.h"
#include "game/screens/router.h"

namespace k3::screens {
namespace {

namespace menu = layout::menu;
using shell::NoticeStep;

using shell::NoticeKind;
using layout::buttons::ButtonAction;

// Each kind of box: its buttons (0 none, 1 OK, 2 yes and no), the ticks it waits before
// its buttons show or it closes by itself, and the screen that runs its follow-up.
struct NoticeShape {
    NoticeKind kind;
    int buttons;
    int waitTicks;
    ScreenId followUp;
};
// For example, GameOver has no buttons, closes by itself after 200 ticks, and sends its answer to
// the game screen.
constexpr std::array<NoticeShape, 8> kNoticeShapes{{
    {NoticeKind::LevelEnd, 1, 1, ScreenId::Play},
    {NoticeKind::GameOver, 0, 200, ScreenId::Play},
    {NoticeKind::GameLoaded, 0, 80, ScreenId::SaveList},
    {NoticeKind::SaveQuestion, 2, 1, ScreenId::SaveList},
    {NoticeKind::Saving, 0, 80, ScreenId::SaveList},
    {NoticeKind::LimitRefusal, 1, 1, ScreenId::SaveList},
    {NoticeKind::LeaveQuestion, 2, 1, ScreenId::PauseMenu},
    {NoticeKind::DesignMissing, 0, 220, ScreenId::Options},
}};

const NoticeShape& ShapeOf(NoticeKind kind) {
    for (const NoticeShape& shape : kNoticeShapes)
        if (shape.kind == kind) return shape;
    // A kind not in the table falls back to the first entry, the LevelEnd shape.
    return kNoticeShapes[0];
}

}  // namespace

void QuestionBox::Ask(NoticeKind kind, const shell::BoxLines& lines) {
    const NoticeShape& shape = ShapeOf(kind);
    const int buttons = shape.buttons;
    shell::TSurfaces& s = c_.Surfaces;
    // Over a menu the whole current screen becomes the background the box is moved over;
    // over the game screen boardLayer already holds the board without moving pictures.
    if (c_.Router.State() != ScreenId::Play)
        s.boardLayer.Copy(s.sceneLayer, s.sceneLayer.bounds(), 0, 0);
    c_.Buttons.SetActive(false);
    // Blank the box picture, stamp its buttons, then write the lines.
    shell::Surface& m = s.menuSheet;
    // The sheet copies onto itself: the clean interior and the normal button pictures are taken
    // from other places on menuSheet, which wipes the previous box's text.
    m.Copy(m, menu::MessageBoxClean, menu::MessageBoxInterior.x, menu::MessageBoxInterior.y);
    if (buttons == 1) {
        m.Copy(m, menu::OkNormal, menu::OkPlace.x, menu::OkPlace.y);
    } else if (buttons == 2) {
        m.Copy(m, menu::YesNormal, menu::YesPlace.x, menu::YesPlace.y);
        m.Copy(m, menu::NoNormal, menu::NoPlace.x, menu::NoPlace.y);
    }
    for (const shell::BoxLine& line : lines) {
        c_.Text.DrawLargeText(line.Text, 0, menu::MessageBox.y + line.Offset, 1, 0, true);
    }
    shell::StartNoticeBox(box_, buttons, shape.waitTicks, kind, c_.Settings.SlidePanels != 0);
    // lastKind_ outlives the box, so LastKind still answers after it closes; the observer, if set,
    // sees every box that is asked.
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
            // While closing without sliding panels the box is not redrawn, so restoring the old
            // area makes it vanish at once.
            if (!box_.Closing || c_.Settings.SlidePanels) Draw();
            break;
        case NoticeStep::ShowButtons: {
            // The button layouts are given for the box's home place; dx and dy shift them to where
            // the box stopped.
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
            // A box that closes by itself closes with answer 1, the same answer as OK or yes.
            shell::CloseNoticeBox(box_, 1, c_.Settings.SlidePanels != 0);
            break;
        case NoticeStep::Closed:
            c_.Surfaces.RestoreFromBoardLayer(oldArea);
            Closed();
            break;
    }
}

void QuestionBox::Closed() {
    // The answer counts as yes only when it is 1, so No (0) gives false.
    c_.Router.Of(ShapeOf(box_.Kind).followUp).NoticeClosed(box_.Kind, box_.Answer == 1);
}

bool QuestionBox::ButtonsServed() const {
    // Box buttons are recognised by the first served button being Yes or OK; with no active
    // buttons there is nothing to check.
    if (!c_.Buttons.Active() || c_.Buttons.Count() == 0) return false;
    const ButtonAction first = c_.Buttons.Button(0).Action;
    return first.Is(QuestionAction::Yes) || first.Is(QuestionAction::Ok);
}

bool QuestionBox::OwnsAction(ButtonAction action) const {
    return action.Is(QuestionAction::Yes) || action.Is(QuestionAction::No) ||
           action.Is(QuestionAction::Ok);
}

void QuestionBox::ButtonFired(ButtonAction action) {
    c_.Buttons.SetActive(false);
    // Any action other than No answers 1.
    shell::CloseNoticeBox(box_, action.Is(QuestionAction::No) ? 0 : 1,
                          c_.Settings.SlidePanels != 0);
}

void QuestionBox::KeyPressed() {
    if (box_.Active) shell::CutNoticeWaitByKey(box_);
}

void QuestionBox::CharacterTyped(uint8_t character) {
    // Keyboard answers of a box whose buttons are served.
    if (box_.Active || !ButtonsServed()) return;
    const ButtonAction first = c_.Buttons.Button(0).Action;
    if (first.Is(QuestionAction::Yes)) {
        // J and Y both mean yes, upper or lower case; any other character is ignored.
        if (character == 'J' || character == 'j' || character == 'Y' || character == 'y') {
            ButtonFired(QuestionAction::Yes);
        } else if (character == 'N' || character == 'n') {
            ButtonFired(QuestionAction::No);
        }
    } else if (first.Is(QuestionAction::Ok) && (character == '\r' || character == ' ')) {
        ButtonFired(QuestionAction::Ok);
    }
}

}  // namespace k3::screens
