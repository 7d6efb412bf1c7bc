// MessageDialog: the launcher's message dialog, created once at start and reused
// Older name: TMeldungDialog, unit K3_Meldung.
// for every message. It shows a text framed by three nested labels and either one
// button or a yes and a no button.
#pragma once

#include "launcher/tool_text.h"
#include "launcher/frame_window.h"

#include <QLabel>

namespace k3::launcher {

class PictureButton;

enum class MessageResult { Yes, Cancel };

class MessageDialog : public FrameWindow {
    Q_OBJECT
  public:
    MessageDialog(const LauncherPictures& pictures, const ToolTextTable& texts,
                   QWidget* parent = nullptr);

    // Shows `text` under `title` modally with room for `lines` lines and returns
    // the choice; line breaks (CR) of tool texts break the line. yesNo: a yes and a no button, else
    // one button (text 1001). Enter, "J"/"j" and the yes button give Yes; Escape, "N"/"n", the no
    // button and the close box give Cancel, in both modes.
    MessageResult showMessage(const QString& text, const QString& title, bool yesNo,
                                  bool centred, int lines);

    // Steps of showMessage before the dialog is shown: alignment, caption,
    // heights, text and buttons.
    void prepare(const QString& text, const QString& title, bool yesNo, bool centred, int lines);

    QLabel* textLabel() const { return textLabel_; }
    QLabel* outerFrame() const { return outerFrame_; }
    QLabel* middleFrame() const { return middleFrame_; }
    QLabel* innerFrame() const { return innerFrame_; }
    QWidget* buttonPanel() const { return buttonPanel_; }
    PictureButton* yesButton() const { return yesButton_; }
    PictureButton* noButton() const { return noButton_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    const ToolTextTable& texts_;
    QLabel* outerFrame_;
    QLabel* middleFrame_;
    QLabel* innerFrame_;
    QLabel* textLabel_;
    QWidget* buttonPanel_;
    PictureButton* yesButton_;
    PictureButton* noButton_;
};

}  // namespace k3::launcher
