#include "launcher/message_dialog.h"

#include "launcher/launcher_fonts.h"
#include "launcher/picture_button.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace k3::launcher {

namespace {
constexpr int kPanelWidth = 441;
constexpr int kUPanelHeight = 43;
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
    : TOwnFenster(pictures, parent), texts_(texts) {
    QPalette panelPalette = ppp()->palette();
    panelPalette.setColor(QPalette::Window, kPanelColour);
    ppp()->setPalette(panelPalette);

    L1_ = MakeColouredLabel(ppp(), kFrameLabelColour, "L1");
    L2_ = MakeColouredLabel(ppp(), kPanelColour, "L2");
    L3_ = MakeColouredLabel(ppp(), kFrameLabelColour, "L3");
    L1_->setGeometry(11, 17, 419, 66);
    L2_->setGeometry(12, 18, 417, 64);
    L3_->setGeometry(13, 19, 415, 62);

    Textfeld_ = new QLabel(ppp());
    Textfeld_->setObjectName(QStringLiteral("Textfeld"));
    Textfeld_->setGeometry(23, 19, 394, 62);
    Textfeld_->setWordWrap(true);
    Textfeld_->setFont(TahomaFont(11));
    QPalette textPalette = Textfeld_->palette();
    textPalette.setColor(QPalette::WindowText, Qt::black);
    Textfeld_->setPalette(textPalette);
    Textfeld_->setTextFormat(Qt::PlainText);

    UPanel_ = new QWidget(ppp());
    UPanel_->setObjectName(QStringLiteral("UPanel"));
    jabutton_ = new PictureButton(pictures, UPanel_);
    jabutton_->setObjectName(QStringLiteral("jabutton"));
    jabutton_->setGeometry(103, 10, 114, 25);
    neinbutton_ = new PictureButton(pictures, UPanel_);
    neinbutton_->setObjectName(QStringLiteral("neinbutton"));
    neinbutton_->setGeometry(224, 10, 114, 25);
    connect(jabutton_, &QAbstractButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(neinbutton_, &QAbstractButton::clicked, this, [this] { done(QDialog::Rejected); });

    // FormCreate: ppp at 23,47 and the client width around it.
    setContentSize(QSize(kPanelWidth, kLineHeight + kUPanelHeight + 18));
    UPanel_->setGeometry(0, ppp()->height() - kUPanelHeight, kPanelWidth, kUPanelHeight);
}

void MessageDialog::prepare(const QString& text, const QString& title, bool yesNo, bool centred,
                             int lines) {
    Textfeld_->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    setWindowTitle(title);

    const int panelHeight = lines * kLineHeight + kUPanelHeight + 18;
    const int textHeight = panelHeight - kUPanelHeight - 22;
    Textfeld_->setFixedHeight(textHeight);
    L3_->setFixedHeight(textHeight);
    L2_->setFixedHeight(textHeight + 2);
    L1_->setFixedHeight(textHeight + 4);

    Textfeld_->setText(ToolTextForDisplay(text));
    setContentSize(QSize(kPanelWidth, panelHeight));
    UPanel_->setGeometry(0, panelHeight - kUPanelHeight, kPanelWidth, kUPanelHeight);

    if (yesNo) {
        neinbutton_->setText(texts_.ToolText(1014));
        neinbutton_->move(jabutton_->x() + jabutton_->width() + 7, neinbutton_->y());
        jabutton_->setText(texts_.ToolText(1013));
        jabutton_->setEnabled(true);
        jabutton_->setVisible(true);
    } else {
        neinbutton_->setText(texts_.ToolText(1001));
        neinbutton_->move((UPanel_->width() - neinbutton_->width()) / 2, neinbutton_->y());
        jabutton_->setEnabled(false);
        jabutton_->setVisible(false);
    }
}

MessageResult MessageDialog::Meldungsfenster(const QString& text, const QString& title, bool yesNo,
                                              bool centred, int lines) {
    prepare(text, title, yesNo, centred, lines);
    return exec() == QDialog::Accepted ? MessageResult::Yes : MessageResult::Cancel;
}

void MessageDialog::showEvent(QShowEvent* event) {
    // FormShow: centred by the outer size of the window.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize area = screen->geometry().size();
        const QSize outer = frameGeometry().size();
        move((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
    }
    TOwnFenster::showEvent(event);
}

void MessageDialog::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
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
    TOwnFenster::keyPressEvent(event);
}

}  // namespace k3::launcher
