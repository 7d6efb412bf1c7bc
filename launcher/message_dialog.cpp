/*
 * Builds one reusable modal message box on a panel 441 wide. Three stacked labels, each 1 pixel
 * inside the last, draw a yellow-blue-yellow border, and the text label lies over them. `prepare`
 * resizes all of these for the requested line count and lays out either one centred button or a
 * yes and a no button. `showMessage` runs `prepare` and then `exec`, and `keyPressEvent` maps keys
 * to the same two results as the buttons.
 */
#include "launcher/message_dialog.h"

#include "launcher/launcher_fonts.h"
#include "launcher/picture_button.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace k3::launcher {

namespace {
constexpr int kPanelWidth = 441;
constexpr int kButtonPanelHeight = 43;
constexpr int kLineHeight = 22;
const QColor kPanelColour(88, 130, 173);
const QColor kFrameLabelColour(255, 255, 203);

QLabel* MakeColouredLabel(QWidget* parent, const QColor& colour, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    label->setPalette(palette);
    return label;
}
}  // namespace

MessageDialog::MessageDialog(const LauncherPictures& pictures, const ToolTextTable& texts,
                               QWidget* parent)
    : FrameWindow(pictures, parent), texts_(texts) {
    QPalette panelPalette = content()->palette();
    panelPalette.setColor(QPalette::Window, kPanelColour);
    content()->setPalette(panelPalette);

    outerFrame_ = MakeColouredLabel(content(), kFrameLabelColour, "L1");
    middleFrame_ = MakeColouredLabel(content(), kPanelColour, "L2");
    innerFrame_ = MakeColouredLabel(content(), kFrameLabelColour, "L3");
    // Each frame is offset by 1 pixel and is 2 pixels smaller than the one before it, so 1-pixel
    // rings show between them.
    outerFrame_->setGeometry(11, 17, 419, 66);
    middleFrame_->setGeometry(12, 18, 417, 64);
    innerFrame_->setGeometry(13, 19, 415, 62);

    textLabel_ = new QLabel(content());
    textLabel_->setObjectName(QStringLiteral("Textfeld"));
    // The text starts at x 23, inside the inner frame, and leaves a margin on both sides.
    textLabel_->setGeometry(23, 19, 394, 62);
    textLabel_->setWordWrap(true);
    textLabel_->setFont(TahomaFont(11));
    QPalette textPalette = textLabel_->palette();
    textPalette.setColor(QPalette::WindowText, Qt::black);
    textLabel_->setPalette(textPalette);
    // Plain text keeps any markup-like characters in a tool text from being interpreted.
    textLabel_->setTextFormat(Qt::PlainText);

    buttonPanel_ = new QWidget(content());
    buttonPanel_->setObjectName(QStringLiteral("UPanel"));
    yesButton_ = new PictureButton(pictures, buttonPanel_);
    yesButton_->setObjectName(QStringLiteral("jabutton"));
    yesButton_->setGeometry(103, 10, 114, 25);
    noButton_ = new PictureButton(pictures, buttonPanel_);
    noButton_->setObjectName(QStringLiteral("neinbutton"));
    noButton_->setGeometry(224, 10, 114, 25);
    connect(yesButton_, &QAbstractButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(noButton_, &QAbstractButton::clicked, this, [this] { done(QDialog::Rejected); });

    // The content at 23,47 and the client width around it.
    setContentSize(QSize(kPanelWidth, kLineHeight + kButtonPanelHeight + 18));
    // Places the buttons on the bottom 43 pixels of the content, which is 22 + 43 + 18 = 83 high
    // for a single line.
    buttonPanel_->setGeometry(0, content()->height() - kButtonPanelHeight, kPanelWidth, kButtonPanelHeight);
}

void MessageDialog::prepare(const QString& text, const QString& title, bool yesNo, bool centred,
                             int lines) {
    textLabel_->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    setWindowTitle(title);

    // With 2 lines the panel is 44 + 43 + 18 = 105 high and the text is 105 - 43 - 22 = 40. The
    // inner frame is then 40 high, the middle one 42 and the outer one 44, so the rings stay
    // intact.
    const int panelHeight = lines * kLineHeight + kButtonPanelHeight + 18;
    const int textHeight = panelHeight - kButtonPanelHeight - 22;
    textLabel_->setFixedHeight(textHeight);
    innerFrame_->setFixedHeight(textHeight);
    middleFrame_->setFixedHeight(textHeight + 2);
    outerFrame_->setFixedHeight(textHeight + 4);

    textLabel_->setText(ToolTextForDisplay(text));
    setContentSize(QSize(kPanelWidth, panelHeight));
    buttonPanel_->setGeometry(0, panelHeight - kButtonPanelHeight, kPanelWidth, kButtonPanelHeight);

    if (yesNo) {
        noButton_->setText(texts_.text(1014));
        // The no button is placed 7 pixels right of the yes button: 103 + 114 + 7 = 224, the
        // position set in the constructor.
        noButton_->move(yesButton_->x() + yesButton_->width() + 7, noButton_->y());
        yesButton_->setText(texts_.text(1013));
        yesButton_->setEnabled(true);
        yesButton_->setVisible(true);
    } else {
        noButton_->setText(texts_.text(1001));
        // In single-button mode the no button is centred: (441 - 114) / 2 = 163. The single button
        // therefore rejects, which gives Cancel.
        noButton_->move((buttonPanel_->width() - noButton_->width()) / 2, noButton_->y());
        // The yes button is hidden and also disabled, so it cannot be clicked while hidden.
        yesButton_->setEnabled(false);
        yesButton_->setVisible(false);
    }
}

MessageResult MessageDialog::showMessage(const QString& text, const QString& title, bool yesNo,
                                              bool centred, int lines) {
    prepare(text, title, yesNo, centred, lines);
    // Any result other than Accepted, including the one from the close box, maps to Cancel.
    return exec() == QDialog::Accepted ? MessageResult::Yes : MessageResult::Cancel;
}

void MessageDialog::showEvent(QShowEvent* event) {
    // Centred by the outer size of the window.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize area = screen->geometry().size();
        const QSize outer = frameGeometry().size();
        // Centring uses the frame's outer size and the whole primary screen. It runs before the
        // base class's show handling.
        move((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
    }
    FrameWindow::showEvent(event);
}

void MessageDialog::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // Enter and "J"/"j" accept even when the yes button is hidden.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        typed == QLatin1String("J") || typed == QLatin1String("j")) {
        done(QDialog::Accepted);
        return;
    }
    if (event->key() == Qt::Key_Escape || typed == QLatin1String("N") ||
        typed == QLatin1String("n")) {
        done(QDialog::Rejected);
        return;
    }
    // Other keys go to the frame window's own handling.
    FrameWindow::keyPressEvent(event);
}

}  // namespace k3::launcher
