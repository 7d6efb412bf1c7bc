#include "launcher/news_dialog.h"

#include "launcher/data_path.h"
#include "launcher/launcher_fonts.h"
#include "launcher/picture_button.h"
#include "exchange/rtf_text.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace k3::launcher {

namespace {
const QColor kPanelColour(88, 130, 173);
const QColor kTextBackground(255, 255, 203);
}  // namespace

bool LoadRtfInto(QTextDocument& document, const QByteArray& rtf) {
    document.clear();
    const std::optional<exchange::RtfDocument> converted =
        exchange::ConvertRtf(std::string_view(rtf.constData(), static_cast<size_t>(rtf.size())));
    if (!converted) return false;
    QTextCursor cursor(&document);
    // One edit: the document is laid out once at the end, not after every run.
    cursor.beginEditBlock();
    bool first = true;
    for (const exchange::RtfParagraph& paragraph : converted->paragraphs) {
        if (!first) cursor.insertBlock();
        first = false;
        for (const exchange::RtfRun& run : paragraph.runs) {
            QTextCharFormat format;
            format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            cursor.insertText(QString::fromStdString(run.text), format);
        }
    }
    cursor.endEditBlock();
    return true;
}

NewsDialog::NewsDialog(const LauncherPictures& pictures, const ToolTextTable& texts,
                         const QString& saveDir, QWidget* parent)
    : FrameWindow(pictures, parent), saveDir_(saveDir) {
    setWindowTitle(QStringLiteral("Info"));
    QPalette panelPalette = content()->palette();
    panelPalette.setColor(QPalette::Window, kPanelColour);
    content()->setPalette(panelPalette);

    newsView_ = new QTextEdit(content());
    newsView_->setObjectName(QStringLiteral("Rich"));
    newsView_->setGeometry(13, 11, 398, 213);
    newsView_->setReadOnly(true);
    newsView_->setFrameStyle(QFrame::NoFrame);
    newsView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    newsView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without the focus the view never shows a caret; it still scrolls by wheel
    // and scroll bar.
    newsView_->setFocusPolicy(Qt::NoFocus);
    newsView_->setTextInteractionFlags(Qt::NoTextInteraction);
    newsView_->viewport()->setCursor(Qt::ArrowCursor);
    newsView_->setFont(TahomaFont(13));
    QPalette textPalette = newsView_->palette();
    textPalette.setColor(QPalette::Base, kTextBackground);
    textPalette.setColor(QPalette::Text, Qt::black);
    newsView_->setPalette(textPalette);

    okButton_ = new PictureButton(pictures, content());
    okButton_->setObjectName(QStringLiteral("okbutton"));
    okButton_->setGeometry(155, 237, 114, 25);
    okButton_->setText(texts.text(1001));
    connect(okButton_, &QAbstractButton::clicked, this, [this] { done(QDialog::Accepted); });

    setContentSize(QSize(425, 274));
    centreOnScreen();
}

void NewsDialog::loadNews() {
    // A news text over the cap, or anything but a regular file, is refused like a
    // damaged one, whatever size the file claims.
    // Without a record folder in this run there is no news file (and none is looked
    // for in the current folder).
    const QByteArray news =
        saveDir_.isEmpty() ? QByteArray()
                           : ReadDataFile(FindDataFile(saveDir_, QString::fromLatin1(kNewsFileName)),
                                          exchange::kMaxNewsBytes);
    LoadRtfInto(*newsView_->document(), news);
}

void NewsDialog::showEvent(QShowEvent* event) {
    loadNews();
    FrameWindow::showEvent(event);
}

}  // namespace k3::launcher
