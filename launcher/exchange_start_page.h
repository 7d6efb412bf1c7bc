// The exchange window's start page: a link to the maker's web site, what the exchange
// does, the name and e-mail fields, the category button, an error line under the
// fields, a note on the connection, and the start and cancel buttons.
//
// The name field takes upper case as typed and at most as much as fits the
// highscore font (255 pixels); the e-mail field takes the address as typed.
#pragma once

#include "launcher/tool_text.h"
#include "launcher/launcher_pictures.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace k3::launcher {

class LinkArea;
class PictureButton;

// The name field: upper case, at most 25 characters; entering it selects nothing.
class NameLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;

  protected:
    void focusInEvent(QFocusEvent* event) override;
};

class ExchangeStartPage : public QWidget {
    Q_OBJECT
  public:
    ExchangeStartPage(const LauncherPictures& pictures, const ToolTextTable& texts,
                      QWidget* parent);

    LinkArea* webSiteLink() const { return webSiteLink_; }
    // What the exchange does; "no FTP client" when there is none.
    QLabel* infoLine() const { return infoLine_; }
    QLineEdit* nameField() const { return nameField_; }
    PictureButton* categoriesButton() const { return categoriesButton_; }
    QLineEdit* eMailField() const { return eMailField_; }
    QLabel* errorLine() const { return errorLine_; }
    PictureButton* startButton() const { return startButton_; }
    PictureButton* cancelButton() const { return cancelButton_; }

    // The error line shows `message` in red, blinking every half second.
    void showError(const QString& message);
    // The error line is empty and still.
    void clearError();
    void stopBlinking() { blinkTimer_.stop(); }

  signals:
    // The name as the field now holds it (after upper case and cutting).
    void nameEdited(const QString& name);

  private:
    void nameFieldChanged();

    LinkArea* webSiteLink_;
    QLabel* infoLine_;
    NameLineEdit* nameField_;
    QLabel* nameLabel_;
    PictureButton* categoriesButton_;
    QLineEdit* eMailField_;
    QLabel* eMailLabel_;
    QLabel* errorLine_;
    PictureButton* startButton_;
    PictureButton* cancelButton_;
    QTimer blinkTimer_;
    bool nameChanging_ = false;
};

}  // namespace k3::launcher
