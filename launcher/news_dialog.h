// NewsDialog: the news dialog. It shows the news text "k3info.rtf" that the
// Older name: TInfoDialog, unit message.
// highscore exchange downloaded into the save folder, read-only and without a
// caret. Created, shown modally and destroyed by the exchange window.
#pragma once

#include "exchange/exchange_run.h"
#include "launcher/tool_text.h"
#include "launcher/frame_window.h"

#include <QTextEdit>

class QTextDocument;

namespace k3::launcher {

class PictureButton;

// The news file's name in the save folder.
inline constexpr const char* kNewsFileName = exchange::kNewsFileName;

class NewsDialog : public FrameWindow {
    Q_OBJECT
  public:
    // saveDir: the launcher's save folder (with or without a trailing '/').
    NewsDialog(const LauncherPictures& pictures, const ToolTextTable& texts,
                const QString& saveDir, QWidget* parent = nullptr);

    QTextEdit* newsView() const { return newsView_; }
    PictureButton* okButton() const { return okButton_; }

    // Loads the news file into the view; any failure leaves the view empty.
    void loadNews();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QString saveDir_;
    QTextEdit* newsView_;
    PictureButton* okButton_;
};

// Fills `document` with the paragraphs, line breaks and bold runs of `rtf`; an
// input that is not a complete RTF document, or is larger than the news cap
// (exchange::kMaxNewsBytes), leaves it empty. Returns whether the text could be read.
bool LoadRtfInto(QTextDocument& document, const QByteArray& rtf);

}  // namespace k3::launcher
