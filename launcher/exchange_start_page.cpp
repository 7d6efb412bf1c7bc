/*
 * Builds the start page at fixed positions in a 349 by 334 page and keeps the name field in the
 * form the exchange accepts. Each change to the name field runs nameFieldChanged. It upper-cases
 * the text, chops characters from the end until NameWidth is at most kMaxNameWidth, writes the
 * result back and emits nameEdited, which the window forwards to the controller's setPlayerName.
 * The window's start handler drives the error line through showError and clearError, and a
 * half-second timer toggles the line's visibility while an error is shown.
 */
#include "launcher/exchange_start_page.h"

#include "launcher/exchange_name.h"
#include "launcher/frame_labels.h"
#include "launcher/launcher_fonts.h"
#include "launcher/launcher_main_window.h"
#include "launcher/page_parts.h"
#include "launcher/picture_button.h"
#include "records/bytes.h"

#include <QFocusEvent>

namespace k3::launcher {

namespace {

constexpr QSize kStartPageSize(349, 334);
constexpr int kBlinkIntervalMs = 500;
const QColor kErrorRed(255, 0, 0);

}  // namespace

void NameLineEdit::focusInEvent(QFocusEvent* event) {
    // The base handler runs first because QLineEdit selects all text when focus arrives by Tab;
    // the deselect that follows undoes that.
    QLineEdit::focusInEvent(event);
    // Entering the field keeps what was typed unselected, the caret at its end.
    deselect();
    end(false);
}

ExchangeStartPage::ExchangeStartPage(const LauncherPictures& pictures, const ToolTextTable& texts,
                                     QWidget* parent)
    : QWidget(parent) {
    SetUpPage(this, "startPage", kStartPageSize);
    const auto text = [&texts](int id) { return ToolTextForDisplay(texts.text(id)); };

    webSiteLink_ = new LinkArea(this);
    webSiteLink_->setObjectName(QStringLiteral("webSiteLink"));
    webSiteLink_->setGeometry(35, 9, 279, 18);
    webSiteLink_->setAlignment(Qt::AlignCenter);
    webSiteLink_->setTextFormat(Qt::PlainText);
    QFont linkFont = TahomaFont(11);
    linkFont.setUnderline(true);
    webSiteLink_->setFont(linkFont);
    SetTextColour(webSiteLink_, Qt::white);
    webSiteLink_->setText(text(1338));

    infoLine_ =
        MakeLabel(this, "infoLine", QRect(26, 42, 299, 52), Qt::white, Qt::AlignLeft | Qt::AlignTop);
    infoLine_->setText(text(1339));

    nameField_ = new NameLineEdit(this);
    nameField_->setObjectName(QStringLiteral("nameField"));
    nameField_->setGeometry(26, 118, 200, 21);
    // The limit is taken from the room of records::ShortString<25>, so the field can hold no more
    // than that string type.
    nameField_->setMaxLength(static_cast<int>(records::ShortString<25>::kRoom));
    nameField_->setFont(TahomaFont(12));
    // textChanged also fires on setText, so a stored name filled in by the window goes through the
    // same upper-casing and cutting.
    connect(nameField_, &QLineEdit::textChanged, this, &ExchangeStartPage::nameFieldChanged);

    nameLabel_ = MakeLabel(this, "nameLabel", QRect(26, 104, 200, 14), Qt::white);
    nameLabel_->setText(texts.text(1312));
    // The buddy lets the label's mnemonic move focus into the field.
    nameLabel_->setBuddy(nameField_);

    categoriesButton_ = MakeButton(pictures, this, "categoriesButton", QRect(232, 116, 93, 25));
    categoriesButton_->setText(texts.text(1542));

    eMailField_ = new QLineEdit(this);
    eMailField_->setObjectName(QStringLiteral("eMailField"));
    eMailField_->setGeometry(26, 158, 200, 21);
    eMailField_->setMaxLength(static_cast<int>(records::ShortString<100>::kRoom));
    eMailField_->setFont(TahomaFont(12));

    eMailLabel_ = MakeLabel(this, "eMailLabel", QRect(27, 143, 200, 15), Qt::white);
    eMailLabel_->setText(texts.text(1522));
    eMailLabel_->setBuddy(eMailField_);

    errorLine_ = MakeLabel(this, "errorLine", QRect(25, 182, 298, 30), kNavy, Qt::AlignCenter);
    errorLine_->setFont(TahomaFont(11, /*bold=*/true));

    AddFrameLabels(this, QRect(24, 224, 298, 57), QStringLiteral("connectionNoteFrame"));
    QLabel* connectionNote =
        MakeLabel(this, "connectionNote", QRect(30, 230, 286, 45), Qt::black, Qt::AlignCenter);
    connectionNote->setText(text(1315));

    startButton_ = MakeButton(pictures, this, "startButton", QRect(58, 297, 114, 25));
    startButton_->setText(texts.text(1009));
    cancelButton_ = MakeButton(pictures, this, "cancelButton", QRect(177, 297, 114, 25));
    cancelButton_->setText(texts.text(1002));

    blinkTimer_.setInterval(kBlinkIntervalMs);
    connect(&blinkTimer_, &QTimer::timeout, this,
            [this] { errorLine_->setVisible(!errorLine_->isVisible()); });
}

void ExchangeStartPage::nameFieldChanged() {
    // setText below emits textChanged again; this flag makes that nested call return at once, so
    // each edit emits nameEdited only once.
    if (nameChanging_) return;
    nameChanging_ = true;
    const QString typed = nameField_->text();
    QString name = NameFieldUpperCase(typed);
    const int cursor = nameField_->cursorPosition();
    bool cut = false;
    // Chops from the end. For example, at 260 pixels with a last glyph of 12 plus 2 spacing, one
    // chop leaves 246 and the loop stops; an empty name is 0 wide and ends the loop.
    while (NameWidth(name) > kMaxNameWidth) {
        name.chop(1);
        cut = true;
    }
    // Writes back only on a change, because setText also clears the field's undo history and moves
    // the cursor.
    if (name != typed) {
        nameField_->setText(name);
        // Upper case keeps the length, so the old cursor position is still valid; after a cut it
        // could lie past the end, so the cursor goes to the end.
        nameField_->setCursorPosition(cut ? static_cast<int>(name.size()) : cursor);
    }
    emit nameEdited(name);
    nameChanging_ = false;
}

void ExchangeStartPage::showError(const QString& message) {
    errorLine_->setText(message);
    errorLine_->show();
    SetTextColour(errorLine_, kErrorRed);
    // start() restarts the interval, so a repeated error begins a fresh blink cycle.
    blinkTimer_.start();
}

void ExchangeStartPage::clearError() {
    errorLine_->setText(QString());
    errorLine_->show();
    // Navy on an empty line; the next showError turns the text red again.
    SetTextColour(errorLine_, kNavy);
    blinkTimer_.stop();
}

}  // namespace k3::launcher
