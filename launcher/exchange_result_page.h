// The exchange window's result page: after a complete exchange a heading and the
// completion text; after a failure, in their place, what failed (in bold, at the
// heading's place) and below it what that means for the player's highscores.
#pragma once

#include "exchange/exchange_outcome.h"
#include "launcher/tool_text.h"
#include "launcher/launcher_pictures.h"

#include <QLabel>
#include <QWidget>

namespace k3::launcher {

class PictureButton;

class ExchangeResultPage : public QWidget {
    Q_OBJECT
  public:
    ExchangeResultPage(const LauncherPictures& pictures, const ToolTextTable& texts,
                       QWidget* parent);

    QLabel* heading() const { return heading_; }
    QLabel* explanation() const { return explanation_; }
    QLabel* failureLine() const { return failureLine_; }
    PictureButton* closeButton() const { return closeButton_; }

    // The completion texts.
    void showCompletion();
    // What `failure` was and what it meant for the highscores; a text that names the
    // record folder names `recordFolder`, the one of this run.
    void showFailure(exchange::ExchangeFailure failure, exchange::LocalHighscores highscores,
                     const QString& recordFolder);

  private:
    QString text(int id) const;

    const ToolTextTable& texts_;
    QLabel* heading_;
    QLabel* explanation_;
    QLabel* failureLine_;
    PictureButton* closeButton_;
};

}  // namespace k3::launcher
