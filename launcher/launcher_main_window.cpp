#include "launcher/launcher_main_window.h"

#include "launcher/data_path.h"
#include "launcher/game_command.h"
#include "launcher/launcher_folders.h"
#include "launcher/launcher_fonts.h"
#include "launcher/launcher_language.h"
#include "launcher/picture_button.h"
#include "launcher/single_instance.h"
#include "launcher/wait_dialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QUrl>

#include <QSignalBlocker>

#include <filesystem>
#include <iostream>

namespace k3::launcher {

namespace {

constexpr int kClientWidth = 516;
constexpr int kClientHeight = 409;
const QColor kNavy(0, 0, 128);
// Left of the window-mode box (207,374), on its line.
const QRect kLanguageChoiceRect(84, 372, 110, 22);

std::filesystem::path ToPath(const QString& folder) {
    const QByteArray utf8 = folder.toUtf8();
    return std::filesystem::path(std::string(utf8.constData(), static_cast<size_t>(utf8.size())));
}

}  // namespace

LinkArea::LinkArea(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
}

void LinkArea::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    emit clicked();
}

LauncherMainWindow::LauncherMainWindow(const QString& launcherDir, ToolTextTable& texts,
                                       const LauncherPictures& pictures,
                                       const LauncherSettings& settings, BoxReporter& boxes,
                                       const records::Registry& registry, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      launcherDir_(WithTrailingSlash(launcherDir)),
      texts_(texts),
      pictures_(pictures),
      settings_(settings),
      boxes_(boxes),
      registry_(registry) {
    setObjectName(QStringLiteral("KTmain"));
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    QPalette background = palette();
    background.setColor(QPalette::Window, kNavy);
    setPalette(background);
    setAutoFillBackground(true);
    // The window itself takes the keys (Escape), not its controls.
    setFocusPolicy(Qt::StrongFocus);

    // 1. The picture panel at 0,0; the client area as large as it.
    image_ = new QLabel(this);
    image_->setObjectName(QStringLiteral("image"));
    image_->setGeometry(0, 0, kClientWidth, kClientHeight);
    setFixedSize(kClientWidth, kClientHeight);

    Startbutton_ = new PictureButton(pictures_, this);
    Startbutton_->setObjectName(QStringLiteral("Startbutton"));
    Startbutton_->setGeometry(166, 189, 185, 49);
    HighButton_ = new PictureButton(pictures_, this);
    HighButton_->setObjectName(QStringLiteral("HighButton"));
    HighButton_->setGeometry(166, 237, 185, 49);
    BeendenButton_ = new PictureButton(pictures_, this);
    BeendenButton_->setObjectName(QStringLiteral("BeendenButton"));
    BeendenButton_->setGeometry(166, 285, 185, 49);
    for (PictureButton* button : {Startbutton_, HighButton_, BeendenButton_}) {
        button->setFont(TahomaFont(11, /*bold=*/true));
    }

    Fenstercheck_ = new QCheckBox(this);
    Fenstercheck_->setObjectName(QStringLiteral("Fenstercheck"));
    Fenstercheck_->setGeometry(207, 374, 125, 18);
    Fenstercheck_->setFont(TahomaFont(11));
    Fenstercheck_->setFocusPolicy(Qt::NoFocus);
    Fenstercheck_->setAttribute(Qt::WA_TranslucentBackground);
    QPalette checkPalette = Fenstercheck_->palette();
    checkPalette.setColor(QPalette::WindowText, Qt::white);
    Fenstercheck_->setPalette(checkPalette);

    // The language choice, left of the window-mode box on the same line. Its items name
    // each language in that language, so a player finds theirs whatever is shown.
    languageChoice_ = new QComboBox(this);
    languageChoice_->setObjectName(QStringLiteral("languageChoice"));
    languageChoice_->setGeometry(kLanguageChoiceRect);
    languageChoice_->setFont(TahomaFont(11));
    languageChoice_->setFocusPolicy(Qt::NoFocus);
    languageChoice_->addItem(LanguageDisplayName(records::Language::Dutch));
    languageChoice_->addItem(LanguageDisplayName(records::Language::English));

    jumplabel_ = new LinkArea(this);
    jumplabel_->setObjectName(QStringLiteral("jumplabel"));
    jumplabel_->setGeometry(384, 351, 127, 53);

    connect(Startbutton_, &QAbstractButton::clicked, this, &LauncherMainWindow::StartbuttonClick);
    connect(HighButton_, &QAbstractButton::clicked, this, &LauncherMainWindow::HighButtonClick);
    connect(BeendenButton_, &QAbstractButton::clicked, this, &QWidget::close);
    connect(jumplabel_, &LinkArea::clicked, this, &LauncherMainWindow::jumplabelClick);
    connect(languageChoice_, &QComboBox::activated, this, &LauncherMainWindow::languageChosen);

    // 2. The screen size, used to centre the window.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        screenWidth_ = screen->geometry().width();
        screenHeight_ = screen->geometry().height();
    }

    // 3. The tool texts of the chosen language, 4. the captions.
    const records::Language chosen = records::ChosenLanguage(registry_);
    applyLanguage(chosen);
    {
        const QSignalBlocker quiet(languageChoice_);
        languageChoice_->setCurrentIndex(chosen == records::Language::English ? 1 : 0);
    }

    // 5. The window-mode box: checked exactly when the stored value is "1".
    WindowModeValue_ = QString::fromStdString(
        registry_.ReadString(records::RootKey::LocalMachine, records::kRegistryBasePath,
                             records::kRegistrySubKey, kWindowModeValueName, "0"));
    Fenstercheck_->setChecked(WindowModeValue_ == QLatin1String("1"));
}

LauncherMainWindow::~LauncherMainWindow() = default;

void LauncherMainWindow::applyLanguage(records::Language language) {
    shownLanguage_ =
        ReadToolTextsFor(FindDataFile(ReadOnlyDataDir(launcherDir_),
                                      QString::fromLatin1(data_names::kToolTextFolder)),
                         language, texts_, boxes_, std::cerr);
    // The background's subtitle speaks the language of the captions on it.
    const QImage& picture = pictures_.background(shownLanguage_);
    if (picture.isNull()) {
        image_->clear();
    } else {
        image_->setPixmap(QPixmap::fromImage(picture));
    }
    Startbutton_->setText(texts_.ToolText(1201));
    HighButton_->setText(texts_.ToolText(1212));
    BeendenButton_->setText(texts_.ToolText(1202));
    Fenstercheck_->setText(texts_.ToolText(1215));
}

void LauncherMainWindow::languageChosen(int index) {
    const records::Language language =
        index == 1 ? records::Language::English : records::Language::Dutch;
    // Stored for the launcher's next start and for the game; shown at once. The texts
    // of the dialogs come from the same table, so they follow as well.
    records::StoreLanguage(registry_, language);
    applyLanguage(language);
}

bool LauncherMainWindow::showLauncher() {
    jumplabel_->setText(QString());
    if (singleInstance_ != nullptr) {
        if (!singleInstance_->claim()) return false;
        connect(singleInstance_, &SingleInstance::activationRequested, this,
                &LauncherMainWindow::bringToFront, Qt::UniqueConnection);
    }
    FormShow();
    show();
    activateWindow();
    setFocus();
    return true;
}

void LauncherMainWindow::FormShow() {
    SaveDir_ = RecordDir(launcherDir_);
    records::LoadToolConfig(ToPath(SaveDir_), ToolConfig_);
    ReadReleaseNumber();
    move((screenWidth_ - width()) / 2, (screenHeight_ - height()) / 2);
}

void LauncherMainWindow::ReadReleaseNumber() {
    const std::string release =
        registry_.ReadString(records::RootKey::LocalMachine, records::kRegistryBasePath,
                             records::kRegistrySubKey, kReleaseValueName, "0");
    ReleaseNumber_ = records::TextToNumber(release);
}

void LauncherMainWindow::bringToFront() {
    if (closed_) return;
    showNormal();
    raise();
    activateWindow();
}

void LauncherMainWindow::StartbuttonClick() {
    // 1. Away with the main window, and let what is behind it repaint at once.
    hide();
    QCoreApplication::processEvents();

    // 2. The wait window; it stays up until the launcher ends.
    waitWindow_ =
        std::make_unique<WaitDialog>(ReadOnlyDataDir(launcherDir_), shownLanguage_,
                                     [this](const QString& message) { boxes_.errorBox(message); });
    waitWindow_->show();
    QCoreApplication::processEvents();

    // 3., 4. The game program; whether it started changes nothing here.
    StartGameProgram(BuildGameCommand(launcherDir_, Fenstercheck_->isChecked()));

    // 5. Close the main window, which ends the launcher.
    close();
}

void LauncherMainWindow::HighButtonClick() {
    if (exchangeHook_) exchangeHook_(*this);
}

void LauncherMainWindow::jumplabelClick() {
    // Only web addresses are handed to the browser.
    const QUrl address(settings_.makerWebAddress);
    if (address.isValid() &&
        (address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https"))) {
        QDesktopServices::openUrl(address);
    }
}

void LauncherMainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LauncherMainWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
    emit launcherFinished();
}

void LauncherMainWindow::FormClose() {
    if (closed_) return;
    closed_ = true;
    // 1. The configuration, whole; a write error is ignored.
    if (!SaveDir_.isEmpty()) records::SaveToolConfig(ToPath(SaveDir_), ToolConfig_);

    // 2. The window mode, only when the box changed it.
    const QString wanted = Fenstercheck_->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (WindowModeValue_ != wanted) {
        WindowModeValue_ = wanted;
        registry_.WriteString(records::RootKey::LocalMachine, records::kRegistryBasePath,
                              records::kRegistrySubKey, kWindowModeValueName, wanted.toStdString());
    }
}

}  // namespace k3::launcher
