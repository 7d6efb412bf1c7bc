// The launcher's modal boxes, behind an interface so that the readers and windows
// that raise them can be tested without a user to press OK.
#pragma once

#include <QString>

namespace k3::launcher {

class BoxReporter {
  public:
    virtual ~BoxReporter() = default;
    // A plain modal box with one OK button.
    virtual void messageBox(const QString& text) = 0;
    // A modal box with the error symbol and one OK button.
    virtual void errorBox(const QString& text) = 0;
};

// The boxes on screen (QMessageBox), titled with the application's name.
class ScreenBoxReporter : public BoxReporter {
  public:
    void messageBox(const QString& text) override;
    void errorBox(const QString& text) override;
};

}  // namespace k3::launcher
