// The exchange window's progress page: a bar for the running transfer, a status
// line naming the step, and a cancel button.
#pragma once

#include "exchange/exchange_run.h"
#include "launcher/tool_text.h"
#include "launcher/launcher_pictures.h"

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

namespace k3::launcher {

class PictureButton;

class ExchangeProgressPage : public QWidget {
    Q_OBJECT
  public:
    ExchangeProgressPage(const LauncherPictures& pictures, const ToolTextTable& texts,
                         QWidget* parent);

    QProgressBar* bar() const { return bar_; }
    QLabel* statusLine() const { return statusLine_; }
    PictureButton* cancelButton() const { return cancelButton_; }

    // The status line of `step`; the bar starts again for the news and the upload.
    void showStep(exchange::ExchangeStep step);
    // The bar at `percent` (0..100).
    void showProgress(int percent) { bar_->setValue(percent); }
    // The status line as the exchange begins (empty) and ends ("ready").
    void showBeginning() { statusLine_->clear(); }
    void showEnd();

  private:
    QString text(int id) const;

    const ToolTextTable& texts_;
    QLabel* barFrame_;
    QProgressBar* bar_;
    QLabel* statusLine_;
    PictureButton* cancelButton_;
};

}  // namespace k3::launcher
