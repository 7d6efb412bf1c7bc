// CategoryDialog: the category dialog of the highscore exchange. The player
// Older name: TKTErweitertDialog, unit KTErweitert.
// chooses the categories whose results take part; 24 check boxes on two panels
// (normal and LIMIT), all checked at first. Created once when the launcher starts
// and only hidden when closed, so the choices last for the launcher's run; they are
// not stored. Its captions are set by the exchange window before it opens it; a box
// whose caption is wider than the box shows it in smaller type (down to 8 pixels).
#pragma once

#include "launcher/frame_window.h"
#include "records/highscores.h"

#include <QCheckBox>
#include <QLabel>

#include <array>

namespace k3::launcher {

class PictureButton;

class CategoryDialog : public FrameWindow {
    Q_OBJECT
  public:
    // Layout, every box checked, the content at 23,47, centred.
    explicit CategoryDialog(const LauncherPictures& pictures, QWidget* parent = nullptr);

    // The box of a category (0..23 in file order: box i of the normal panel is
    // category i, box i of the LIMIT panel category 12 + i).
    QCheckBox* categoryBox(int category) const { return boxes_[static_cast<size_t>(category)]; }
    // Which categories take part.
    std::array<bool, records::kCategories> checkedCategories() const;

    QLabel* hint() const { return hint_; }
    QLabel* playerLine() const { return playerLine_; }
    PictureButton* normalButton() const { return normalButton_; }
    PictureButton* limitButton() const { return limitButton_; }
    PictureButton* allButton() const { return allButton_; }
    PictureButton* noneButton() const { return noneButton_; }
    PictureButton* okButton() const { return okButton_; }
    QWidget* normalPanel() const { return normalPanel_; }
    QWidget* limitPanel() const { return limitPanel_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void showNormalPanel();
    void showLimitPanel();
    void checkAll();
    void checkNone();
    void confirm();
    void setAllBoxes(bool checked);

    QLabel* hint_;
    QLabel* playerLine_;
    PictureButton* normalButton_;
    PictureButton* limitButton_;
    PictureButton* allButton_;
    PictureButton* noneButton_;
    PictureButton* okButton_;
    QWidget* normalPanel_;
    QWidget* limitPanel_;
    std::array<QCheckBox*, records::kCategories> boxes_{};
};

}  // namespace k3::launcher
