/*
 * Runs one exchange window. Three pages share the content area and showPage switches between them,
 * while an ExchangeController made here carries out the exchange and reports back through signals.
 * The first show fills the fields and queues activation, which loads the local highscores, hides
 * buttons that cannot be used and labels the category boxes. start moves to the progress page when
 * the controller accepts, and the finished signal moves to the result page. Both closing paths,
 * done and the destructor, stop the controller, which cancels and waits for the worker.
 */
#include "launcher/exchange_window.h"

#include "launcher/category_dialog.h"
#include "launcher/exchange_progress_page.h"
#include "launcher/exchange_result_page.h"
#include "launcher/exchange_start_page.h"
#include "launcher/frame_labels.h"
#include "launcher/launcher_controller.h"
#include "launcher/launcher_main_window.h"
#include "launcher/message_dialog.h"
#include "launcher/news_dialog.h"
#include "launcher/picture_button.h"
#include "launcher/windows1252.h"

#include <QTimer>

namespace k3::launcher {

ExchangeWindow::ExchangeWindow(LauncherMainWindow& owner, CategoryDialog& categories,
                               const LauncherSettings& settings, ExchangeState& state,
                               const records::DayClock& clock,
                               std::unique_ptr<exchange::FtpTransport> transport)
    : FrameWindow(owner.controller().pictures(), &owner),
      owner_(owner),
      launcher_(owner.controller()),
      categories_(categories) {
    setObjectName(QStringLiteral("exchangeWindow"));
    FillBackground(content(), kPanelColour);

    const LauncherPictures& pictures = launcher_.pictures();
    const ToolTextTable& texts = launcher_.texts();
    startPage_ = new ExchangeStartPage(pictures, texts, content());
    progressPage_ = new ExchangeProgressPage(pictures, texts, content());
    resultPage_ = new ExchangeResultPage(pictures, texts, content());
    progressPage_->hide();
    resultPage_->hide();

    // The controller has no Qt parent; the unique_ptr owns it, and it takes ownership of the
    // transport.
    controller_ = std::make_unique<ExchangeController>(launcher_, settings, state,
                                                       std::move(transport), clock);
    // Covers a missing transport at construction; the noTransport connection below covers a
    // connection attempt that finds none.
    if (!controller_->hasTransport()) startPage_->infoLine()->setText(text(1308));

    connect(startPage_->webSiteLink(), &LinkArea::clicked, this, &ExchangeWindow::openWebSite);
    connect(startPage_, &ExchangeStartPage::nameEdited, controller_.get(),
            &ExchangeController::setPlayerName);
    connect(startPage_->eMailField(), &QLineEdit::textChanged, controller_.get(),
            &ExchangeController::setPlayerEMail);
    connect(startPage_->categoriesButton(), &QAbstractButton::clicked, this,
            &ExchangeWindow::chooseCategories);
    connect(startPage_->startButton(), &QAbstractButton::clicked, this, &ExchangeWindow::start);
    // All three buttons reject, which goes through done() and so through closeWindow.
    for (PictureButton* close : {startPage_->cancelButton(), progressPage_->cancelButton(),
                                 resultPage_->closeButton()}) {
        connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    }

    connect(controller_.get(), &ExchangeController::noTransport, this,
            [this] { startPage_->infoLine()->setText(text(1308)); });
    connect(controller_.get(), &ExchangeController::proxyUsed, this, [this](const QString& host) {
        // Appends to the current title, so each emission adds another proxy suffix.
        setWindowTitle(windowTitle() + " Proxy: " + host);
    });
    connect(controller_.get(), &ExchangeController::stepStarted, progressPage_,
            &ExchangeProgressPage::showStep);
    connect(controller_.get(), &ExchangeController::progressChanged, progressPage_,
            &ExchangeProgressPage::showProgress);
    // The controller emits finished neither on cancel nor on stop, so the result page appears only
    // after an exchange that ran to its end.
    connect(controller_.get(), &ExchangeController::finished, this, &ExchangeWindow::showResult);

    // The content with the start page's size, the window around it, centred.
    showPage(startPage_);
}

ExchangeWindow::~ExchangeWindow() {
    // Closing the window any other way than through done() still ends the connection.
    controller_->stop();
}

QString ExchangeWindow::text(int id) const {
    return ToolTextForDisplay(launcher_.texts().text(id));
}

void ExchangeWindow::showPage(QWidget* page) {
    for (QWidget* each : {static_cast<QWidget*>(startPage_), static_cast<QWidget*>(progressPage_),
                          static_cast<QWidget*>(resultPage_)}) {
        each->setVisible(each == page);
    }
    // The pages differ in size (349×334, 349×142, 379×222), so each switch resizes the window and
    // centres it again.
    setContentSize(page->size());
    centreOnScreen();
}

void ExchangeWindow::showEvent(QShowEvent* event) {
    // showEvent fires on every show, for example after a restore, so the flag fills the fields
    // only once and never overwrites what the player typed.
    if (!shownOnce_) {
        shownOnce_ = true;
        fillFields();
        // Activation follows once the window is up, so a message can open over it.
        QTimer::singleShot(0, this, [this] {
            if (!closed_) activate();
        });
    }
    FrameWindow::showEvent(event);
}

void ExchangeWindow::fillFields() {
    // The completion texts are set in advance; showResult replaces them only on failure.
    resultPage_->showCompletion();
    const PlayerEntry player = controller_->readStoredPlayer();
    // Each setText emits textChanged, which reaches setPlayerName and setPlayerEMail, so the
    // controller holds the same player as the fields.
    startPage_->nameField()->setText(player.name);
    startPage_->eMailField()->setText(player.eMail);
}

void ExchangeWindow::activate() {
    controller_->loadLocalHighscores();
    if (controller_->localHighscoresUnreadable()) {
        startPage_->startButton()->hide();
        // activate runs again after each category dialog; the flag keeps the message to one per
        // window, and it appears only when the owner has a message dialog.
        if (!activationMessageShown_ && owner_.messageDialog() != nullptr) {
            activationMessageShown_ = true;
            owner_.messageDialog()->showMessage(launcher_.texts().text(1309),
                                                    launcher_.texts().text(1010), false, false,
                                                    3);
        }
    }
    // Whether this button is hidden later decides, in closeWindow, whether the news dialog opens.
    if (!controller_->hasCategoriesToChoose()) startPage_->categoriesButton()->hide();

    // The check boxes: category, best score and name.
    const records::THighscores& local = controller_->localHighscores();
    for (int c = 0; c < records::kCategories; ++c) {
        // Entry 0 of each local table is taken as the best score.
        const records::THighscoreEntry& best = local.Table(records::kLocalBlock, c)[0];
        QString caption =
            QString::fromStdString(records::CategoryName(c, launcher_.shownLanguage())) + " - ";
        // A score of zero or less shows "no score"; for example, a best of 1200 by ANNA gives
        // "<category> - 1200 - ANNA".
        if (best.Score >= 1) {
            caption += QString::number(best.Score) + " - " + FromWindows1252(best.Name.Text());
        } else {
            caption += QStringLiteral("no score");
        }
        categories_.categoryBox(c)->setText(caption);
    }
}

void ExchangeWindow::start() {
    const PlayerEntry player{startPage_->nameField()->text(), startPage_->eMailField()->text()};
    const StartCheck check = controller_->startExchange(player, categories_.checkedCategories());
    switch (check.refusal) {
        case StartRefusal::HighscoresUnreadable:
            // The start button is already hidden by activate, so there is nothing to show.
            return;
        case StartRefusal::NoName:
            startPage_->clearError();
            return;
        case StartRefusal::DisallowedCharacter:
            // The label shows its text as it is, so "&" needs no doubling here.
            startPage_->showError(FillPlaceholder(text(1305), QString(check.disallowed)));
            return;
        case StartRefusal::None:
            // The progress page; the connection follows after the connect delay.
            startPage_->clearError();
            progressPage_->showBeginning();
            showPage(progressPage_);
            // repaint() paints at once, so the progress page is on screen before the connect delay
            // ends.
            repaint();
            return;
    }
}

void ExchangeWindow::chooseCategories() {
    const ToolTextTable& texts = launcher_.texts();
    categories_.setWindowTitle(texts.text(1542));
    categories_.hint()->setText(text(1342));
    categories_.normalButton()->setText(texts.text(1343));
    categories_.limitButton()->setText(texts.text(1344));
    categories_.allButton()->setText(texts.text(1345));
    categories_.noneButton()->setText(texts.text(1346));
    categories_.okButton()->setText(texts.text(1001));
    const QString name = startPage_->nameField()->text();
    // A name of only whitespace counts as no name, as the start check's NoName refusal does.
    if (!name.trimmed().isEmpty()) {
        categories_.playerLine()->setText(FillPlaceholder(text(1341), name));
    } else {
        categories_.playerLine()->setText(text(1340));
    }
    categories_.exec();
    // Runs activation again: the highscores are reloaded, the buttons checked again and the boxes
    // relabelled.
    activate();
}

void ExchangeWindow::openWebSite() {
    OpenWebAddress(launcher_.texts().text(1020).trimmed());
}

void ExchangeWindow::showResult(const exchange::ExchangeReport& report) {
    if (!report.succeeded())
        resultPage_->showFailure(report.failure, report.highscores, launcher_.saveDir());
    progressPage_->showEnd();
    showPage(resultPage_);
    repaint();
}

void ExchangeWindow::done(int result) {
    // The controller stops before the dialog's done returns.
    closeWindow();
    FrameWindow::done(result);
}

void ExchangeWindow::closeWindow() {
    // The flag makes closeWindow run at most once, and it also tells a still-queued activation not
    // to run.
    if (closed_) return;
    closed_ = true;
    // Ending the client ends any connection.
    startPage_->stopBlinking();
    controller_->stop();
    // A newer release announced by a successful exchange: the news, for a player
    // with scores to show.
    if (controller_->newerReleaseAnnounced() && !startPage_->categoriesButton()->isHidden()) {
        // The news dialog is modal, parented to this window, and opens before the window closes.
        NewsDialog news(launcher_.pictures(), launcher_.texts(), launcher_.saveDir(), this);
        news.exec();
    }
}

}  // namespace k3::launcher
