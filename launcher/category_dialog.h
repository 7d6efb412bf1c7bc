// CategoryDialog: the category dialog of the highscore exchange. The player
// Older name: TKTErweitertDialog, unit KTErweitert.
// chooses the categories whose results take part; 24 check boxes on two panels
// (normal and LIMIT), all checked at first. Created once when the launcher starts
// and only hidden when closed, so the choices last for the launcher's run; they are
// not stored. Its captions are set by the exchange window before it opens it; a box
// whose caption is wider than the box shows it in smaller type (down to 8 pixels).
#pragma once

#include "launcher/k3_own.h"
#include "records/highscores.h"

#include <QCheckBox>
#include <QLabel>

#include <array>

namespace k3::launcher {

class PictureButton;

class CategoryDialog : public TOwnFenster {
    Q_OBJECT
  public:
    // FormCreate: layout, every box checked, ppp at 23,47, centred.
    explicit CategoryDialog(const LauncherPictures& pictures, QWidget* parent = nullptr);

    // The box of a category (0..23 in file order: box i of the normal panel is
    // category i, box i of the LIMIT panel category 12 + i).
    QCheckBox* categoryBox(int category) const { return boxes_[static_cast<size_t>(category)]; }
    // Which categories take part.
    std::array<bool, records::kCategories> checkedCategories() const;

    QLabel* InternetHinweis() const { return InternetHinweis_; }
    QLabel* extralabel2() const { return extralabel2_; }
    PictureButton* Normalbutton() const { return Normalbutton_; }
    PictureButton* LimitButton() const { return LimitButton_; }
    PictureButton* AllesButton() const { return AllesButton_; }
    PictureButton* NichtsButton() const { return NichtsButton_; }
    PictureButton* okbutton() const { return okbutton_; }
    QWidget* Panel1() const { return Panel1_; }
    QWidget* Panel2() const { return Panel2_; }

  protected:
    void showEvent(QShowEvent* event) override;  // FormShow

  private:
    void NormalbuttonClick();
    void LimitButtonClick();
    void allbuttonClick();
    void nichbuttonClick();
    void okbuttonClick();
    void setAllBoxes(bool checked);

    QLabel* InternetHinweis_;
    QLabel* extralabel2_;
    PictureButton* Normalbutton_;
    PictureButton* LimitButton_;
    PictureButton* AllesButton_;
    PictureButton* NichtsButton_;
    PictureButton* okbutton_;
    QWidget* Panel1_;
    QWidget* Panel2_;
    std::array<QCheckBox*, records::kCategories> boxes_{};
};

}  // namespace k3::launcher
