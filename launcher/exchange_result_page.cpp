/*
 * Lays out the result page in a 379 by 222 page and fills it for either a completed or a failed
 * exchange. showCompletion runs when the window first shows, so the completion texts are already
 * there. showFailure later rearranges the same labels: it hides the heading, moves the failure
 * line to the heading's place and moves the explanation below it. showCompletion neither shows the
 * heading again nor moves the labels back.
 */
#include "launcher/exchange_result_page.h"

#include "launcher/frame_labels.h"
#include "launcher/launcher_fonts.h"
#include "launcher/page_parts.h"
#include "launcher/picture_button.h"
#include "launcher/tool_text.h"

#include <QDir>

namespace k3::launcher {

namespace {
constexpr QSize kResultPageSize(379, 222);
// Between what failed and what it means.
constexpr int kFailureGap = 6;
constexpr int kConsequenceHeight = 80;
}  // namespace

ExchangeResultPage::ExchangeResultPage(const LauncherPictures& pictures,
                                       const ToolTextTable& texts, QWidget* parent)
    : QWidget(parent), texts_(texts) {
    SetUpPage(this, "resultPage", kResultPageSize);
    AddFrameLabels(this, QRect(25, 18, 329, 153), QStringLiteral("resultFrame"));
    heading_ = MakeLabel(this, "heading", QRect(36, 29, 307, 22), Qt::black, Qt::AlignCenter);
    heading_->setFont(TahomaFont(13, /*bold=*/true));
    explanation_ = MakeLabel(this, "explanation", QRect(36, 58, 307, 104), Qt::black,
                             Qt::AlignHCenter | Qt::AlignTop);
    // In the completion layout this line (y 118 to 163) overlaps the lower part of the explanation
    // (y 58 to 162), which is why showCompletion clears it.
    failureLine_ =
        MakeLabel(this, "failureLine", QRect(35, 118, 307, 45), Qt::black, Qt::AlignCenter);
    failureLine_->setFont(TahomaFont(11, /*bold=*/true));
    closeButton_ = MakeButton(pictures, this, "closeButton", QRect(133, 183, 114, 25));
    closeButton_->setText(texts.text(1012));
}

QString ExchangeResultPage::text(int id) const {
    return ToolTextForDisplay(texts_.text(id));
}

void ExchangeResultPage::showCompletion() {
    heading_->setText(text(1320));
    explanation_->setText(text(1321));
    failureLine_->clear();
}

void ExchangeResultPage::showFailure(exchange::ExchangeFailure failure,
                                     exchange::LocalHighscores highscores,
                                     const QString& recordFolder) {
    // The completion texts do not go with a failure.
    heading_->hide();
    // Worked through with the constructor's geometry: the failure line moves to y 29, and the
    // explanation moves to 29 + 45 + 6 = 80 with height 80, ending at 160, inside the frame (y 18
    // to 171).
    failureLine_->move(failureLine_->x(), heading_->y());
    // The record folder goes in with native separators, for example backslashes on Windows.
    failureLine_->setText(FillPlaceholder(text(exchange::FailureTextId(failure)),
                                          QDir::toNativeSeparators(recordFolder)));
    explanation_->move(explanation_->x(),
                       failureLine_->y() + failureLine_->height() + kFailureGap);
    explanation_->resize(explanation_->width(), kConsequenceHeight);
    // The consequence text depends only on the state of the local highscores, not on which failure
    // happened.
    explanation_->setText(text(exchange::ConsequenceTextId(highscores)));
}

}  // namespace k3::launcher
