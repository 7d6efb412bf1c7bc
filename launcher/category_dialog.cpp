/*
 * Builds the highscore exchange's category dialog: a hint label, a player line, two buttons that
 * switch between two overlapping panels of 12 check boxes each, All and None buttons, and an OK
 * button. The boxes are kept in boxes_ in category order, normal panel first and LIMIT panel
 * second, and checkedCategories reads them back in that order. Each time the dialog is shown,
 * every caption is refitted to its box and the normal panel is the one shown. OK closes the dialog
 * as accepted, and the boxes keep their state for the next opening.
 */
#include "launcher/category_dialog.h"

#include "launcher/frame_labels.h"
#include "launcher/launcher_fonts.h"
#include "launcher/picture_button.h"

namespace k3::launcher {

namespace {

// The constructor fills boxes_ at index panel * 12 + i, so the normal boxes take 0 to 11 and the
// LIMIT boxes 12 to 23.
constexpr int kBoxesPerPanel = 12;
// Box names in category order (variant, then difficulty).
constexpr const char* kNormalBoxNames[kBoxesPerPanel] = {
    "col", "comm", "cos", "conl", "conm", "cons", "cll", "clm", "cls", "clal", "clam", "clas"};
// Same order as kNormalBoxNames, so box i of either panel has the same variant and difficulty.
constexpr const char* kLimitBoxNames[kBoxesPerPanel] = {"lcol",  "lcom",  "lcos",  "lconl",
                                                        "lconm", "lcons", "lcll",  "lclm",
                                                        "lcls",  "lclal", "lclam", "lclas"};
// Tops in pixels inside a panel; each box is 17 high, so they stack without overlap, and the last
// one ends at 205, inside the panel's height of 212.
constexpr int kBoxTops[kBoxesPerPanel] = {0, 17, 34, 51, 68, 85, 103, 120, 137, 154, 171, 188};
// The captions' type size, and the smallest it shrinks to for a caption that does not
// fit (a long category name with a high score and a long player name).
constexpr int kBoxFontSize = 11;
constexpr int kSmallestBoxFontSize = 8;

// Sets the box's type size so its whole caption fits its width, smaller only where
// needed, so no caption is cut at the dialog's edge.
void FitCaption(QCheckBox* box) {
    // Tries 11, 10, 9 and 8 in turn and keeps the first size whose caption fits; if even 8 is too
    // wide, the box stays at 8 and its caption is cut.
    for (int size = kBoxFontSize; size >= kSmallestBoxFontSize; --size) {
        box->setFont(TahomaFont(size));
        // The hint width includes the check mark, and it is compared with the box's fixed width of
        // 340.
        if (box->sizeHint().width() <= box->width()) return;
    }
}

// Every picture button of the dialog gets bold 11-pixel Tahoma; the parent widget owns the button.
PictureButton* MakeButton(const LauncherPictures& pictures, QWidget* parent, const char* name,
                          const QRect& geometry) {
    auto* button = new PictureButton(pictures, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFont(TahomaFont(11, /*bold=*/true));
    return button;
}

}  // namespace

CategoryDialog::CategoryDialog(const LauncherPictures& pictures, QWidget* parent)
    : FrameWindow(pictures, parent) {
    setObjectName(QStringLiteral("KTErweitertDialog"));
    FillBackground(content(), kPanelColour);

    // The frame drawn around the hint area; the hint label sits just inside it.
    AddFrameLabels(content(), QRect(20, 11, 342, 70), QStringLiteral("HinweisFrame"));
    hint_ = new QLabel(content());
    hint_->setObjectName(QStringLiteral("InternetHinweis"));
    hint_->setGeometry(26, 13, 330, 66);
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setWordWrap(true);
    // Plain text, so a name or tool text is never read as rich text.
    hint_->setTextFormat(Qt::PlainText);
    hint_->setFont(TahomaFont(11));
    SetTextColour(hint_, Qt::black);

    playerLine_ = new QLabel(content());
    playerLine_->setObjectName(QStringLiteral("extralabel2"));
    playerLine_->setGeometry(23, 75, 342, 52);
    playerLine_->setAlignment(Qt::AlignCenter);
    playerLine_->setWordWrap(true);
    playerLine_->setTextFormat(Qt::PlainText);
    playerLine_->setFont(TahomaFont(12, /*bold=*/true));
    SetTextColour(playerLine_, Qt::white);

    normalButton_ = MakeButton(pictures, content(), "Normalbutton", QRect(92, 147, 93, 25));
    limitButton_ = MakeButton(pictures, content(), "LimitButton", QRect(202, 147, 93, 25));

    normalPanel_ = new QWidget(content());
    normalPanel_->setObjectName(QStringLiteral("Panel1"));
    limitPanel_ = new QWidget(content());
    limitPanel_->setObjectName(QStringLiteral("Panel2"));
    // Both panels get the same geometry and lie on top of each other; showNormalPanel and
    // showLimitPanel keep exactly one of them visible.
    for (int panel = 0; panel < 2; ++panel) {
        QWidget* host = panel == 0 ? normalPanel_ : limitPanel_;
        host->setGeometry(11, 177, 356, 212);
        FillBackground(host, kPanelColour);
        for (int i = 0; i < kBoxesPerPanel; ++i) {
            auto* box = new QCheckBox(host);
            box->setObjectName(
                QString::fromLatin1(panel == 0 ? kNormalBoxNames[i] : kLimitBoxNames[i]));
            box->setGeometry(7, kBoxTops[i], 340, 17);
            box->setFont(TahomaFont(kBoxFontSize));
            // The boxes are toggled with the mouse only and never take keyboard focus.
            box->setFocusPolicy(Qt::NoFocus);
            SetTextColour(box, Qt::white);
            // Only this line and the All and None buttons set the boxes; nothing here restores a
            // stored choice.
            box->setChecked(true);
            boxes_[static_cast<size_t>(panel * kBoxesPerPanel + i)] = box;
        }
    }

    allButton_ = MakeButton(pictures, content(), "AllesButton", QRect(92, 389, 93, 25));
    noneButton_ = MakeButton(pictures, content(), "NichtsButton", QRect(202, 388, 93, 25));
    okButton_ = MakeButton(pictures, content(), "okbutton", QRect(137, 428, 114, 25));

    connect(normalButton_, &QAbstractButton::clicked, this, &CategoryDialog::showNormalPanel);
    connect(limitButton_, &QAbstractButton::clicked, this, &CategoryDialog::showLimitPanel);
    connect(allButton_, &QAbstractButton::clicked, this, &CategoryDialog::checkAll);
    connect(noneButton_, &QAbstractButton::clicked, this, &CategoryDialog::checkNone);
    connect(okButton_, &QAbstractButton::clicked, this, &CategoryDialog::confirm);

    setContentSize(QSize(388, 461));
    centreOnScreen();
}

std::array<bool, records::kCategories> CategoryDialog::checkedCategories() const {
    std::array<bool, records::kCategories> checked{};
    for (size_t c = 0; c < checked.size(); ++c) checked[c] = boxes_[c]->isChecked();
    return checked;
}

// Captions can change between openings, so they are refitted on every show and not once in the
// constructor.
void CategoryDialog::showEvent(QShowEvent* event) {
    // The captions are set by the exchange window before it opens the dialog.
    for (QCheckBox* box : boxes_) FitCaption(box);
    showNormalPanel();
    FrameWindow::showEvent(event);
}

void CategoryDialog::showNormalPanel() {
    normalPanel_->show();
    limitPanel_->hide();
}

void CategoryDialog::showLimitPanel() {
    limitPanel_->show();
    normalPanel_->hide();
}

void CategoryDialog::setAllBoxes(bool checked) {
    for (QCheckBox* box : boxes_) box->setChecked(checked);
}

void CategoryDialog::checkAll() {
    setAllBoxes(true);
}

void CategoryDialog::checkNone() {
    setAllBoxes(false);
}

// The only way this dialog reports Accepted.
void CategoryDialog::confirm() {
    done(QDialog::Accepted);
}

}  // namespace k3::launcher
