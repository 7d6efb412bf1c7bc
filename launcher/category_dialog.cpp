#include "launcher/category_dialog.h"

#include "launcher/frame_labels.h"
#include "launcher/launcher_fonts.h"
#include "launcher/picture_button.h"

namespace k3::launcher {

namespace {

constexpr int kBoxesPerPanel = 12;
// Box names in category order (variant, then difficulty).
constexpr const char* kNormalBoxNames[kBoxesPerPanel] = {
    "col", "comm", "cos", "conl", "conm", "cons", "cll", "clm", "cls", "clal", "clam", "clas"};
constexpr const char* kLimitBoxNames[kBoxesPerPanel] = {"lcol",  "lcom",  "lcos",  "lconl",
                                                        "lconm", "lcons", "lcll",  "lclm",
                                                        "lcls",  "lclal", "lclam", "lclas"};
constexpr int kBoxTops[kBoxesPerPanel] = {0, 17, 34, 51, 68, 85, 103, 120, 137, 154, 171, 188};
// The captions' type size, and the smallest it shrinks to for a caption that does not
// fit (a long category name with a high score and a long player name).
constexpr int kBoxFontSize = 11;
constexpr int kSmallestBoxFontSize = 8;

// Sets the box's type size so its whole caption fits its width, smaller only where
// needed, so no caption is cut at the dialog's edge.
void FitCaption(QCheckBox* box) {
    for (int size = kBoxFontSize; size >= kSmallestBoxFontSize; --size) {
        box->setFont(TahomaFont(size));
        if (box->sizeHint().width() <= box->width()) return;
    }
}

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
    : TOwnFenster(pictures, parent) {
    setObjectName(QStringLiteral("KTErweitertDialog"));
    FillBackground(ppp(), kPanelColour);

    AddFrameLabels(ppp(), QRect(20, 11, 342, 70), QStringLiteral("HinweisFrame"));
    InternetHinweis_ = new QLabel(ppp());
    InternetHinweis_->setObjectName(QStringLiteral("InternetHinweis"));
    InternetHinweis_->setGeometry(26, 13, 330, 66);
    InternetHinweis_->setAlignment(Qt::AlignCenter);
    InternetHinweis_->setWordWrap(true);
    InternetHinweis_->setTextFormat(Qt::PlainText);
    InternetHinweis_->setFont(TahomaFont(11));
    SetTextColour(InternetHinweis_, Qt::black);

    extralabel2_ = new QLabel(ppp());
    extralabel2_->setObjectName(QStringLiteral("extralabel2"));
    extralabel2_->setGeometry(23, 75, 342, 52);
    extralabel2_->setAlignment(Qt::AlignCenter);
    extralabel2_->setWordWrap(true);
    extralabel2_->setTextFormat(Qt::PlainText);
    extralabel2_->setFont(TahomaFont(12, /*bold=*/true));
    SetTextColour(extralabel2_, Qt::white);

    Normalbutton_ = MakeButton(pictures, ppp(), "Normalbutton", QRect(92, 147, 93, 25));
    LimitButton_ = MakeButton(pictures, ppp(), "LimitButton", QRect(202, 147, 93, 25));

    Panel1_ = new QWidget(ppp());
    Panel1_->setObjectName(QStringLiteral("Panel1"));
    Panel2_ = new QWidget(ppp());
    Panel2_->setObjectName(QStringLiteral("Panel2"));
    for (int panel = 0; panel < 2; ++panel) {
        QWidget* host = panel == 0 ? Panel1_ : Panel2_;
        host->setGeometry(11, 177, 356, 212);
        FillBackground(host, kPanelColour);
        for (int i = 0; i < kBoxesPerPanel; ++i) {
            auto* box = new QCheckBox(host);
            box->setObjectName(
                QString::fromLatin1(panel == 0 ? kNormalBoxNames[i] : kLimitBoxNames[i]));
            box->setGeometry(7, kBoxTops[i], 340, 17);
            box->setFont(TahomaFont(kBoxFontSize));
            box->setFocusPolicy(Qt::NoFocus);
            SetTextColour(box, Qt::white);
            box->setChecked(true);
            boxes_[static_cast<size_t>(panel * kBoxesPerPanel + i)] = box;
        }
    }

    AllesButton_ = MakeButton(pictures, ppp(), "AllesButton", QRect(92, 389, 93, 25));
    NichtsButton_ = MakeButton(pictures, ppp(), "NichtsButton", QRect(202, 388, 93, 25));
    okbutton_ = MakeButton(pictures, ppp(), "okbutton", QRect(137, 428, 114, 25));

    connect(Normalbutton_, &QAbstractButton::clicked, this, &CategoryDialog::NormalbuttonClick);
    connect(LimitButton_, &QAbstractButton::clicked, this, &CategoryDialog::LimitButtonClick);
    connect(AllesButton_, &QAbstractButton::clicked, this, &CategoryDialog::allbuttonClick);
    connect(NichtsButton_, &QAbstractButton::clicked, this, &CategoryDialog::nichbuttonClick);
    connect(okbutton_, &QAbstractButton::clicked, this, &CategoryDialog::okbuttonClick);

    setContentSize(QSize(388, 461));
    centreOnScreen();
}

std::array<bool, records::kCategories> CategoryDialog::checkedCategories() const {
    std::array<bool, records::kCategories> checked{};
    for (size_t c = 0; c < checked.size(); ++c) checked[c] = boxes_[c]->isChecked();
    return checked;
}

void CategoryDialog::showEvent(QShowEvent* event) {
    // The captions are set by the exchange window before it opens the dialog.
    for (QCheckBox* box : boxes_) FitCaption(box);
    NormalbuttonClick();
    TOwnFenster::showEvent(event);
}

void CategoryDialog::NormalbuttonClick() {
    Panel1_->show();
    Panel2_->hide();
}

void CategoryDialog::LimitButtonClick() {
    Panel2_->show();
    Panel1_->hide();
}

void CategoryDialog::setAllBoxes(bool checked) {
    for (QCheckBox* box : boxes_) box->setChecked(checked);
}

void CategoryDialog::allbuttonClick() {
    setAllBoxes(true);
}

void CategoryDialog::nichbuttonClick() {
    setAllBoxes(false);
}

void CategoryDialog::okbuttonClick() {
    done(QDialog::Accepted);
}

}  // namespace k3::launcher
