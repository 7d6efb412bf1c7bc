/*
 * Builds the progress page at fixed positions in a 349 by 142 page and turns exchange steps into
 * status texts and bar resets. The window connects the controller's stepStarted and
 * progressChanged signals to showStep and showProgress. It calls showBeginning before the page
 * appears and showEnd when the report arrives.
 */
#include "launcher/exchange_progress_page.h"

#include "launcher/frame_labels.h"
#include "launcher/launcher_fonts.h"
#include "launcher/page_parts.h"
#include "launcher/picture_button.h"

namespace k3::launcher {

namespace {
constexpr QSize kProgressPageSize(349, 142);
}  // namespace

ExchangeProgressPage::ExchangeProgressPage(const LauncherPictures& pictures,
                                           const ToolTextTable& texts, QWidget* parent)
    : QWidget(parent), texts_(texts) {
    SetUpPage(this, "progressPage", kProgressPageSize);
    barFrame_ = new QLabel(this);
    barFrame_->setObjectName(QStringLiteral("barFrame"));
    barFrame_->setGeometry(25, 28, 300, 30);
    barFrame_->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetTextColour(barFrame_, kCreamColour);

    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("bar"));
    // The bar sits inside the box label (x 25 to 325, y 28 to 58), from x 30 to 319 and y 36 to
    // 51, so moving one means moving the other.
    bar_->setGeometry(30, 36, 289, 15);
    // The range 0..100 matches the percent that progressChanged carries, so showProgress can pass
    // the value straight on.
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(true);
    bar_->setAlignment(Qt::AlignCenter);
    bar_->setFont(TahomaFont(10, /*bold=*/true));
    // The style sheet replaces the platform look, so background, chunk and text colours are the
    // same on every style.
    bar_->setStyleSheet(
        QStringLiteral("QProgressBar { background: rgb(255,255,203); border: none; color: black; }"
                       "QProgressBar::chunk { background: rgb(88,130,173); }"));

    statusLine_ = MakeLabel(this, "statusLine", QRect(28, 65, 294, 30), Qt::white, Qt::AlignCenter);

    cancelButton_ = MakeButton(pictures, this, "cancelButton", QRect(117, 101, 114, 25));
    cancelButton_->setText(texts.text(1002));
}

// Status texts pass through ToolTextForDisplay before a label shows them; the cancel button above
// receives the table text unchanged.
QString ExchangeProgressPage::text(int id) const {
    return ToolTextForDisplay(texts_.text(id));
}

void ExchangeProgressPage::showStep(exchange::ExchangeStep step) {
    using exchange::ExchangeStep;
    // Steps not listed here leave the status line and the bar as they are; only the news and
    // upload steps set the bar back to zero, because each begins a new transfer counted from zero.
    switch (step) {
        case ExchangeStep::ListReceived:
            statusLine_->setText(text(1329));
            break;
        case ExchangeStep::NewsReceived:
            bar_->setValue(0);
            statusLine_->setText(text(1810) + " " + text(1333));
            break;
        case ExchangeStep::Uploaded:
            bar_->setValue(0);
            statusLine_->setText(text(1330));
            break;
        case ExchangeStep::Finishing:
            statusLine_->setText(text(1335));
            break;
        default:
            break;
    }
}

void ExchangeProgressPage::showEnd() {
    statusLine_->setText(text(1001));
}

}  // namespace k3::launcher
