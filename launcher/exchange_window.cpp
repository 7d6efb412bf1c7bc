// The exchange window: pages, name and e-mail entry, start, category dialog, close.
// The protocol is in exchange_window_protocol.cpp.
#include "launcher/exchange_window.h"

#include "launcher/message_dialog.h"
#include "launcher/category_dialog.h"
#include "launcher/launcher_main_window.h"
#include "launcher/exchange_name.h"
#include "launcher/frame_labels.h"
#include "launcher/launcher_fonts.h"
#include "launcher/news_dialog.h"
#include "launcher/picture_button.h"
#include "launcher/windows1252.h"
#include "records/atomic_file.h"
#include "records/saved_games.h"

#include <QDesktopServices>
#include <QFocusEvent>
#include <QUrl>

#include <chrono>

namespace k3::launcher {

namespace {

constexpr QSize kStartPageSize(349, 334);
constexpr QSize kProgressPageSize(349, 142);
constexpr QSize kResultPageSize(379, 222);
constexpr int kBlinkIntervalMs = 500;
const QColor kNavy(0, 0, 128);
const QColor kErrorRed(255, 0, 0);

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setFont(TahomaFont(11));
    SetTextColour(label, colour);
    return label;
}

PictureButton* MakeButton(const LauncherPictures& pictures, QWidget* parent, const char* name,
                          const QRect& geometry) {
    auto* button = new PictureButton(pictures, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFont(TahomaFont(11, /*bold=*/true));
    return button;
}

QWidget* MakePage(QWidget* parent, const char* name, QSize size) {
    auto* page = new QWidget(parent);
    page->setObjectName(QString::fromLatin1(name));
    page->setGeometry(QRect(QPoint(0, 0), size));
    FillBackground(page, kPanelColour);
    return page;
}

std::filesystem::path ToPath(const QString& folder) {
    const QByteArray utf8 = folder.toUtf8();
    return std::filesystem::path(std::string(utf8.constData(), static_cast<size_t>(utf8.size())));
}

}  // namespace

void NameLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Entering the field keeps what was typed unselected, the caret at its end.
    deselect();
    end(false);
}

ExchangeWindow::ExchangeWindow(LauncherMainWindow& owner, CategoryDialog& categories,
                                 const LauncherSettings& settings, ExchangeState& state,
                                 const records::DayClock& clock)
    : TOwnFenster(owner.pictures(), &owner),
      owner_(owner),
      categories_(categories),
      settings_(settings),
      state_(state),
      clock_(clock),
      Timer_(new QTimer(this)),
      blinkTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("KTInternetForm"));
    FillBackground(ppp(), kPanelColour);

    // 1., 2. The pages with their captions; the start page shows.
    buildStartPage();
    buildProgressPage();
    buildResultPage();
    panel2_->hide();
    panel3_->hide();
    Ende1_->show();

    Timer_->setInterval(1000);
    connect(Timer_, &QTimer::timeout, this, &ExchangeWindow::TimerTimer);
    blinkTimer_->setInterval(kBlinkIntervalMs);
    connect(blinkTimer_, &QTimer::timeout, this,
            [this] { Fehler_->setVisible(!Fehler_->isVisible()); });

    // 3. The FTP client and its notifications; the random numbers of the upload names.
    transport_ = std::make_unique<exchange::CurlFtpTransport>();
    state_.FtpReady = transport_->ready();
    if (!state_.FtpReady) hl9_->setText(text(1308));
    state_.ServerRelease = 0;
    random_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));

    // 4. ppp with the start page's size, the window around it, centred.
    showPage(Panel1_);
}

ExchangeWindow::~ExchangeWindow() {
    // Closing the window any other way than through done() still ends the connection.
    stopExchange();
    state_.FtpReady = false;
}

QString ExchangeWindow::text(int id) const {
    return ToolTextForDisplay(owner_.texts().ToolText(id));
}

QString ExchangeWindow::savePath(const char* name) const {
    return owner_.SaveDir() + QString::fromLatin1(name);
}

void ExchangeWindow::buildStartPage() {
    const LauncherPictures& pictures = owner_.pictures();
    Panel1_ = MakePage(ppp(), "Panel1", kStartPageSize);

    LMDSimpleLabel6_ = new LinkArea(Panel1_);
    LMDSimpleLabel6_->setObjectName(QStringLiteral("LMDSimpleLabel6"));
    LMDSimpleLabel6_->setGeometry(35, 9, 279, 18);
    LMDSimpleLabel6_->setAlignment(Qt::AlignCenter);
    LMDSimpleLabel6_->setTextFormat(Qt::PlainText);
    QFont linkFont = TahomaFont(11);
    linkFont.setUnderline(true);
    LMDSimpleLabel6_->setFont(linkFont);
    SetTextColour(LMDSimpleLabel6_, Qt::white);
    LMDSimpleLabel6_->setText(text(1338));
    connect(LMDSimpleLabel6_, &LinkArea::clicked, this, &ExchangeWindow::LinkLabelClick);

    hl9_ =
        MakeLabel(Panel1_, "hl9", QRect(26, 42, 299, 52), Qt::white, Qt::AlignLeft | Qt::AlignTop);
    hl9_->setText(text(1339));

    NameEdit_ = new NameLineEdit(Panel1_);
    NameEdit_->setObjectName(QStringLiteral("NameEdit"));
    NameEdit_->setGeometry(26, 118, 200, 21);
    NameEdit_->setMaxLength(static_cast<int>(records::ShortString<25>::kRoom));
    NameEdit_->setFont(TahomaFont(12));
    connect(NameEdit_, &QLineEdit::textChanged, this, &ExchangeWindow::NameEditChange);

    Label3_ = MakeLabel(Panel1_, "Label3", QRect(26, 104, 200, 14), Qt::white);
    Label3_->setText(owner_.texts().ToolText(1312));
    Label3_->setBuddy(NameEdit_);

    Erweitertbutton_ = MakeButton(pictures, Panel1_, "Erweitertbutton", QRect(232, 116, 93, 25));
    Erweitertbutton_->setText(owner_.texts().ToolText(1542));
    connect(Erweitertbutton_, &QAbstractButton::clicked, this,
            &ExchangeWindow::ErweitertButtonClick);

    EMailEdit_ = new QLineEdit(Panel1_);
    EMailEdit_->setObjectName(QStringLiteral("EMailEdit"));
    EMailEdit_->setGeometry(26, 158, 200, 21);
    EMailEdit_->setMaxLength(static_cast<int>(records::ShortString<100>::kRoom));
    EMailEdit_->setFont(TahomaFont(12));
    connect(EMailEdit_, &QLineEdit::textChanged, this, &ExchangeWindow::EMailEditChange);

    Label4_ = MakeLabel(Panel1_, "Label4", QRect(27, 143, 200, 15), Qt::white);
    Label4_->setText(owner_.texts().ToolText(1522));
    Label4_->setBuddy(EMailEdit_);

    Fehler_ = MakeLabel(Panel1_, "Fehler", QRect(25, 182, 298, 30), kNavy, Qt::AlignCenter);
    Fehler_->setFont(TahomaFont(11, /*bold=*/true));

    AddFrameLabels(Panel1_, QRect(24, 224, 298, 57), QStringLiteral("HinweisFrame"));
    InternetHinweis_ =
        MakeLabel(Panel1_, "InternetHinweis", QRect(30, 230, 286, 45), Qt::black, Qt::AlignCenter);
    InternetHinweis_->setText(text(1315));

    startbutton_ = MakeButton(pictures, Panel1_, "startbutton", QRect(58, 297, 114, 25));
    startbutton_->setText(owner_.texts().ToolText(1009));
    connect(startbutton_, &QAbstractButton::clicked, this, &ExchangeWindow::startbuttonClick);
    cancelButton_ = MakeButton(pictures, Panel1_, "cancelButton", QRect(177, 297, 114, 25));
    cancelButton_->setText(owner_.texts().ToolText(1002));
    connect(cancelButton_, &QAbstractButton::clicked, this, &QDialog::reject);
}

void ExchangeWindow::buildProgressPage() {
    panel2_ = MakePage(ppp(), "panel2", kProgressPageSize);
    HL8_ = new QLabel(panel2_);
    HL8_->setObjectName(QStringLiteral("HL8"));
    HL8_->setGeometry(25, 28, 300, 30);
    HL8_->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetTextColour(HL8_, kCreamColour);

    Balken_ = new QProgressBar(panel2_);
    Balken_->setObjectName(QStringLiteral("Balken"));
    Balken_->setGeometry(30, 36, 289, 15);
    Balken_->setRange(0, 100);
    Balken_->setValue(0);
    Balken_->setTextVisible(true);
    Balken_->setAlignment(Qt::AlignCenter);
    Balken_->setFont(TahomaFont(10, /*bold=*/true));
    Balken_->setStyleSheet(
        QStringLiteral("QProgressBar { background: rgb(255,255,203); border: none; color: black; }"
                       "QProgressBar::chunk { background: rgb(88,130,173); }"));

    wl_ = MakeLabel(panel2_, "wl", QRect(28, 65, 294, 30), Qt::white, Qt::AlignCenter);

    closebutton2_ =
        MakeButton(owner_.pictures(), panel2_, "closebutton2", QRect(117, 101, 114, 25));
    closebutton2_->setText(owner_.texts().ToolText(1002));
    connect(closebutton2_, &QAbstractButton::clicked, this, &QDialog::reject);
}

void ExchangeWindow::buildResultPage() {
    panel3_ = MakePage(ppp(), "panel3", kResultPageSize);
    AddFrameLabels(panel3_, QRect(25, 18, 329, 153), QStringLiteral("EndeFrame"));
    Ende1_ = MakeLabel(panel3_, "Ende1", QRect(36, 29, 307, 22), Qt::black, Qt::AlignCenter);
    Ende1_->setFont(TahomaFont(13, /*bold=*/true));
    Ende2_ = MakeLabel(panel3_, "Ende2", QRect(36, 58, 307, 104), Qt::black,
                       Qt::AlignHCenter | Qt::AlignTop);
    ende3_ = MakeLabel(panel3_, "ende3", QRect(35, 118, 307, 45), Qt::black, Qt::AlignCenter);
    ende3_->setFont(TahomaFont(11, /*bold=*/true));
    closebutton3_ =
        MakeButton(owner_.pictures(), panel3_, "closebutton3", QRect(133, 183, 114, 25));
    closebutton3_->setText(owner_.texts().ToolText(1012));
    connect(closebutton3_, &QAbstractButton::clicked, this, &QDialog::reject);
}

void ExchangeWindow::showPage(QWidget* page) {
    for (QWidget* each : {Panel1_, panel2_, panel3_}) each->setVisible(each == page);
    setContentSize(page->size());
    centreOnScreen();
}

void ExchangeWindow::showEvent(QShowEvent* event) {
    if (!shownOnce_) {
        shownOnce_ = true;
        FormShow();
        // Activation follows once the window is up, so a message can open over it.
        QTimer::singleShot(0, this, [this] {
            if (!closed_) FormActivate();
        });
    }
    TOwnFenster::showEvent(event);
}

void ExchangeWindow::FormShow() {
    // 1. The pages at 0,0 and the result texts.
    for (QWidget* page : {Panel1_, panel2_, panel3_}) page->move(0, 0);
    Ende1_->setText(text(1320));
    Ende2_->setText(text(1321));
    ende3_->clear();

    // 2. The release number and the program runs of the saved-game file.
    owner_.ReadReleaseNumber();
    programRuns_ = records::ReadProgramRuns(ToPath(owner_.SaveDir()));

    // 3., 4. The stored name (when it fits the highscore font) and e-mail address.
    records::TToolConfig& config = owner_.ToolConfig();
    if (NameWidth(FromWindows1252(config.PlayerName.Text())) > kMaxNameWidth) {
        config.PlayerName.Assign("");
    }
    NameEdit_->setText(FromWindows1252(config.PlayerName.Text()));
    EMailEdit_->setText(FromWindows1252(config.PlayerEMail.Text()));
}

void ExchangeWindow::FormActivate() {
    ++activations_;
    // 1. The local highscores; an unreadable file allows no exchange.
    const std::filesystem::path saveDir = ToPath(owner_.SaveDir());
    localFileAtLoad_ = records::ReadFileBytes(records::RecordFilePath(saveDir, records::kHighscoreFileName),
                                              records::kHighscoreFileSize + 1);
    records::LoadHighscores(saveDir, local_, localStatus_, clock_);
    if (localStatus_ == records::RecordStatus::ReadFailed) {
        startbutton_->hide();
        if (!activationMessageShown_ && owner_.messageDialog() != nullptr) {
            activationMessageShown_ = true;
            owner_.messageDialog()->Meldungsfenster(owner_.texts().ToolText(1309),
                                                    owner_.texts().ToolText(1010), false, false, 3);
        }
    }

    // 2. Only "CLEAR MIDDEL LIMIT" (or nothing) has a score: no category choice.
    constexpr int kClearMiddelLimit = records::CategoryIndex(1, 2, 1);
    int64_t sum = 0;
    for (int c = 0; c < records::kCategories; ++c) {
        sum += local_.Table(records::kLocalBlock, c)[0].Score;
    }
    if (sum - local_.Table(records::kLocalBlock, kClearMiddelLimit)[0].Score == 0) {
        Erweitertbutton_->hide();
    }

    // 3. The check boxes: category, best score and name.
    for (int c = 0; c < records::kCategories; ++c) {
        const records::THighscoreEntry& best = local_.Table(records::kLocalBlock, c)[0];
        QString caption = QString::fromStdString(records::CategoryName(c, owner_.shownLanguage())) + " - ";
        if (best.Score >= 1) {
            caption += QString::number(best.Score) + " - " + FromWindows1252(best.Name.Text());
        } else {
            caption += QStringLiteral("no score");
        }
        categories_.categoryBox(c)->setText(caption);
    }
}

void ExchangeWindow::NameEditChange() {
    if (nameChanging_) return;
    nameChanging_ = true;
    const QString typed = NameEdit_->text();
    QString name = NameFieldUpperCase(typed);
    int cursor = NameEdit_->cursorPosition();
    bool cut = false;
    while (NameWidth(name) > kMaxNameWidth) {
        name.chop(1);
        cut = true;
    }
    if (name != typed) {
        NameEdit_->setText(name);
        NameEdit_->setCursorPosition(cut ? static_cast<int>(name.size()) : cursor);
    }
    owner_.ToolConfig().PlayerName.Assign(ToWindows1252(name));
    nameChanging_ = false;
}

void ExchangeWindow::EMailEditChange() {
    owner_.ToolConfig().PlayerEMail.Assign(ToWindows1252(EMailEdit_->text()));
}

void ExchangeWindow::setFehler(const QString& message, bool blink) {
    Fehler_->setText(message);
    Fehler_->show();
    SetTextColour(Fehler_, blink ? kErrorRed : kNavy);
    if (blink) {
        blinkTimer_->start();
    } else {
        blinkTimer_->stop();
    }
}

void ExchangeWindow::startbuttonClick() {
    // 1. Nothing without readable local highscores.
    if (localStatus_ == records::RecordStatus::ReadFailed) return;
    // 2.
    state_.Step = ExchangeStep::Idle;
    // 3. No name: nothing happens.
    if (NameEdit_->text().trimmed().isEmpty()) {
        setFehler(QString(), false);
        return;
    }
    // 4. A character that may not be in a name.
    const QString name = NameFieldUpperCase(NameEdit_->text());
    const int bad = FirstDisallowedCharacter(name);
    if (bad >= 0) {
        // The label shows its text as it is, so "&" needs no doubling here.
        setFehler(FillPlaceholder(text(1305), QString(name[bad])), true);
        return;
    }
    // 5. The progress page; the connection follows a second later.
    setFehler(QString(), false);
    wl_->clear();
    showPage(panel2_);
    repaint();
    Timer_->start();
}

void ExchangeWindow::TimerTimer() {
    Timer_->stop();
    if (state_.FtpReady) {
        BeginExchange();
    } else {
        hl9_->setText(text(1308));
    }
}

void ExchangeWindow::ErweitertButtonClick() {
    categories_.setWindowTitle(owner_.texts().ToolText(1542));
    categories_.InternetHinweis()->setText(text(1342));
    categories_.Normalbutton()->setText(owner_.texts().ToolText(1343));
    categories_.LimitButton()->setText(owner_.texts().ToolText(1344));
    categories_.AllesButton()->setText(owner_.texts().ToolText(1345));
    categories_.NichtsButton()->setText(owner_.texts().ToolText(1346));
    categories_.okbutton()->setText(owner_.texts().ToolText(1001));
    if (!NameEdit_->text().trimmed().isEmpty()) {
        categories_.extralabel2()->setText(FillPlaceholder(text(1341), NameEdit_->text()));
    } else {
        categories_.extralabel2()->setText(text(1340));
    }
    categories_.exec();
    FormActivate();
}

void ExchangeWindow::LinkLabelClick() {
    // Only web addresses are handed to the browser.
    const QUrl address(owner_.texts().ToolText(1020).trimmed());
    if (address.isValid() &&
        (address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https"))) {
        QDesktopServices::openUrl(address);
    }
}

void ExchangeWindow::done(int result) {
    FormClose();
    TOwnFenster::done(result);
}

void ExchangeWindow::FormClose() {
    if (closed_) return;
    closed_ = true;
    // 1. Stop; ending the client ends any connection.
    Timer_->stop();
    blinkTimer_->stop();
    stopExchange();
    state_.FtpReady = false;
    // 2. A newer release announced by a successful exchange: the news.
    if (!state_.ExchangeFailed && owner_.ReleaseNumber() < state_.ServerRelease &&
        !Erweitertbutton_->isHidden()) {
        NewsDialog news(owner_.pictures(), owner_.texts(), owner_.SaveDir(), this);
        news.exec();
    }
}

}  // namespace k3::launcher
