/*
 * Builds the launcher's frameless main window: a fixed navy client area with a background picture,
 * three picture buttons, the window-mode box, the language choice and a clickable web-site area.
 * All data comes from a LauncherController created in the constructor. showLauncher claims the
 * single instance, loads the records and centres the window. closeEvent saves once and signals
 * launcherFinished. Starting the game hides the window, shows a wait dialog and then closes, so
 * the save in closeEvent runs on that path too.
 */
#include "launcher/launcher_main_window.h"

#include "launcher/launcher_folders.h"
#include "launcher/launcher_fonts.h"
#include "launcher/launcher_language.h"
#include "launcher/picture_button.h"
#include "launcher/single_instance.h"
#include "launcher/wait_dialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QSignalBlocker>

namespace k3::launcher {

namespace {

constexpr int kClientWidth = 516;
constexpr int kClientHeight = 409;
const QColor kNavy(0, 0, 128);
// Left of the window-mode box (207,374), on its line.
const QRect kLanguageChoiceRect(84, 372, 110, 22);

}  // namespace

// A plain-text label with a pointing-hand cursor that acts as a click target.
LinkArea::LinkArea(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
}

// Every release delivered to the label counts as a click, whatever the mouse button.
void LinkArea::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    emit clicked();
}

LauncherMainWindow::LauncherMainWindow(const QString& launcherDir, ToolTextTable& texts,
                                       const LauncherPictures& pictures,
                                       const LauncherSettings& settings, BoxReporter& boxes,
                                       const records::Registry& registry, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("launcherMainWindow"));
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    QPalette backgroundPalette = palette();
    backgroundPalette.setColor(QPalette::Window, kNavy);
    setPalette(backgroundPalette);
    setAutoFillBackground(true);
    // The window itself takes the keys (Escape), not its controls.
    setFocusPolicy(Qt::StrongFocus);

    // The picture at 0,0; the client area as large as it.
    background_ = new QLabel(this);
    background_->setObjectName(QStringLiteral("background"));
    // The label has the fixed client size, so the picture is shown within 516x409 whatever its own
    // size.
    background_->setGeometry(0, 0, kClientWidth, kClientHeight);
    setFixedSize(kClientWidth, kClientHeight);

    startButton_ = new PictureButton(pictures, this);
    startButton_->setObjectName(QStringLiteral("startButton"));
    // The buttons stand 48 px apart but are 49 px high (189, 237, 285), so each overlaps the next
    // by one pixel.
    startButton_->setGeometry(166, 189, 185, 49);
    highscoresButton_ = new PictureButton(pictures, this);
    highscoresButton_->setObjectName(QStringLiteral("highscoresButton"));
    highscoresButton_->setGeometry(166, 237, 185, 49);
    quitButton_ = new PictureButton(pictures, this);
    quitButton_->setObjectName(QStringLiteral("quitButton"));
    quitButton_->setGeometry(166, 285, 185, 49);
    for (PictureButton* button : {startButton_, highscoresButton_, quitButton_}) {
        button->setFont(TahomaFont(11, /*bold=*/true));
    }

    windowModeBox_ = new QCheckBox(this);
    windowModeBox_->setObjectName(QStringLiteral("windowModeBox"));
    windowModeBox_->setGeometry(207, 374, 125, 18);
    windowModeBox_->setFont(TahomaFont(11));
    windowModeBox_->setFocusPolicy(Qt::NoFocus);
    // The translucent background and white text let the box sit directly on the navy picture.
    windowModeBox_->setAttribute(Qt::WA_TranslucentBackground);
    QPalette checkPalette = windowModeBox_->palette();
    checkPalette.setColor(QPalette::WindowText, Qt::white);
    windowModeBox_->setPalette(checkPalette);

    // The language choice, left of the window-mode box on the same line. Its items name
    // each language in that language, so a player finds theirs whatever is shown.
    languageChoice_ = new QComboBox(this);
    languageChoice_->setObjectName(QStringLiteral("languageChoice"));
    // kLanguageChoiceRect ends at x 194 (84 + 110), 13 px left of the window-mode box at 207.
    languageChoice_->setGeometry(kLanguageChoiceRect);
    languageChoice_->setFont(TahomaFont(11));
    languageChoice_->setFocusPolicy(Qt::NoFocus);
    // The item order fixes the index mapping used in languageChosen and below: 0 is Dutch, 1 is
    // English.
    languageChoice_->addItem(LanguageDisplayName(records::Language::Dutch));
    languageChoice_->addItem(LanguageDisplayName(records::Language::English));

    webSiteArea_ = new LinkArea(this);
    webSiteArea_->setObjectName(QStringLiteral("webSiteArea"));
    webSiteArea_->setGeometry(384, 351, 127, 53);

    // The screen size, used to centre the window.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Without a primary screen, screenSize_ keeps its initial value, and showLauncher centres
        // from that.
        screenSize_ = screen->geometry().size();
    }

    // The texts of the chosen language and the stored window mode.
    controller_ = new LauncherController(launcherDir, texts, pictures, settings, boxes, registry, this);

    connect(startButton_, &QAbstractButton::clicked, this, &LauncherMainWindow::startGame);
    connect(highscoresButton_, &QAbstractButton::clicked, this, &LauncherMainWindow::openExchange);
    connect(quitButton_, &QAbstractButton::clicked, this, &QWidget::close);
    // The click goes straight to the controller, which opens only http or https addresses.
    connect(webSiteArea_, &LinkArea::clicked, controller_, &LauncherController::openWebSite);
    // activated fires on the player's choice only, not on setCurrentIndex.
    connect(languageChoice_, &QComboBox::activated, this, &LauncherMainWindow::languageChosen);

    showTexts();
    {
        // Selects chosenLanguage, not shownLanguage: after an English fallback the choice still
        // reads English while Dutch texts show. The blocker keeps this from storing the language
        // again.
        const QSignalBlocker quiet(languageChoice_);
        languageChoice_->setCurrentIndex(
            controller_->chosenLanguage() == records::Language::English ? 1 : 0);
    }
    windowModeBox_->setChecked(controller_->windowMode());
}

LauncherMainWindow::~LauncherMainWindow() = default;

void LauncherMainWindow::showTexts() {
    // The background's subtitle speaks the language of the captions on it.
    const QImage& picture = controller_->pictures().background(controller_->shownLanguage());
    if (picture.isNull()) {
        // A missing picture leaves only the navy palette colour.
        background_->clear();
    } else {
        background_->setPixmap(QPixmap::fromImage(picture));
    }
    const ToolTextTable& texts = controller_->texts();
    // Captions are taken by number from the current table; showTexts runs again after every
    // language change.
    startButton_->setText(texts.text(1201));
    highscoresButton_->setText(texts.text(1212));
    quitButton_->setText(texts.text(1202));
    windowModeBox_->setText(texts.text(1215));
}

void LauncherMainWindow::languageChosen(int index) {
    // Any index other than 1 counts as Dutch.
    controller_->chooseLanguage(index == 1 ? records::Language::English
                                           : records::Language::Dutch);
    showTexts();
}

bool LauncherMainWindow::showLauncher() {
    // The area is emptied each time the launcher shows; it still takes clicks without text.
    webSiteArea_->setText(QString());
    if (singleInstance_ != nullptr) {
        // When the claim fails, no records are loaded, the window stays hidden and the caller gets
        // false.
        if (!singleInstance_->claim()) return false;
        // UniqueConnection keeps a repeated showLauncher from connecting bringToFront twice.
        connect(singleInstance_, &SingleInstance::activationRequested, this,
                &LauncherMainWindow::bringToFront, Qt::UniqueConnection);
    }
    controller_->loadRecords();
    // Centred from the screen size; for example, 1920x1080 gives (702, 335), with integer division
    // dropping the half pixel.
    move((screenSize_.width() - width()) / 2, (screenSize_.height() - height()) / 2);
    show();
    activateWindow();
    setFocus();
    return true;
}

void LauncherMainWindow::bringToFront() {
    // After close, an activation request must not bring the window back.
    if (closed_) return;
    showNormal();
    raise();
    activateWindow();
}

void LauncherMainWindow::startGame() {
    // Away with the main window, and let what is behind it repaint at once.
    hide();
    // Handles pending events so the hidden window's area repaints before the wait dialog appears
    // and the game starts.
    QCoreApplication::processEvents();

    // The wait window; it stays up until the launcher ends.
    BoxReporter& boxes = controller_->boxes();
    // The lambda captures the reporter by reference, so the reporter must outlive the dialog.
    waitWindow_ = std::make_unique<WaitDialog>(
        ReadOnlyDataDir(controller_->launcherDir()), controller_->shownLanguage(),
        [&boxes](const QString& message) { boxes.errorBox(message); });
    waitWindow_->show();
    QCoreApplication::processEvents();

    // The box is read here, and the close that follows saves the same state in closeEvent.
    controller_->startGame(windowModeBox_->isChecked());

    // Closing the main window ends the launcher.
    close();
}

void LauncherMainWindow::openExchange() {
    // Without a hook, the highscores button does nothing.
    if (exchangeHook_) exchangeHook_(*this);
}

void LauncherMainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape ends the launcher like the quit button, through the same closeEvent save.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LauncherMainWindow::closeEvent(QCloseEvent* event) {
    // closed_ limits saving to the first close event, and it also stops bringToFront afterwards.
    if (!closed_) {
        closed_ = true;
        controller_->saveRecords(windowModeBox_->isChecked());
    }
    event->accept();
    // launcherFinished is emitted on every close event, not only on the first.
    emit launcherFinished();
}

}  // namespace k3::launcher
