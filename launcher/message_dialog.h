// MessageDialog: the launcher's message dialog, created once at start and reused
// Older name: TMeldungDialog, unit K3_Meldung.
// for every message. It shows a text framed by three nested labels and either one
// button or a yes and a no button.
#pragma once

#include "launcher/K3_ToolText.h"
#include "launcher/k3_own.h"

#include <QLabel>

namespace k3::launcher {

class PictureButton;

enum class MessageResult { Yes, Cancel };

class MessageDialog : public TOwnFenster {
    Q_OBJECT
  public:
    MessageDialog(const LauncherPictures& pictures, const ToolTextTable& texts,
                   QWidget* parent = nullptr);

    // Shows `text` under `title` modally with room for `lines` lines and returns
    // the choice; line breaks (CR) of tool texts break the line. yesNo: a yes and a no button, else
    // one button (text 1001). Enter, "J"/"j" and the yes button give Yes; Escape, "N"/"n", the no
    // button and the close box give Cancel, in both modes.
    MessageResult Meldungsfenster(const QString& text, const QString& title, bool yesNo,
                                  bool centred, int lines);

    // Steps of Meldungsfenster before the dialog is shown: alignment, caption,
    // heights, text and buttons.
    void prepare(const QString& text, const QString& title, bool yesNo, bool centred, int lines);

    QLabel* Textfeld() const { return Textfeld_; }
    QLabel* L1() const { return L1_; }
    QLabel* L2() const { return L2_; }
    QLabel* L3() const { return L3_; }
    QWidget* UPanel() const { return UPanel_; }
    PictureButton* jabutton() const { return jabutton_; }
    PictureButton* neinbutton() const { return neinbutton_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    const ToolTextTable& texts_;
    QLabel* L1_;
    QLabel* L2_;
    QLabel* L3_;
    QLabel* Textfeld_;
    QWidget* UPanel_;
    PictureButton* jabutton_;
    PictureButton* neinbutton_;
};

}  // namespace k3::launcher
