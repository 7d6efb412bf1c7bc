// WaitDialog: the wait window shown while the game program starts. A plain
// Older name: TK3Warten, unit K3_Warten.
// borderless window holding the picture DATA/INTRO.DAT (a BMP file) at its own
// size, centred on the screen. It stays up until the launcher process ends.
// The picture carries a line of words: in English the window shows DATA/en/INTRO.DAT,
// and the Dutch picture when that one cannot be loaded (a picture in the other
// language beats an empty window; only when neither loads is the error reported).
#pragma once

#include "records/language.h"
#include "shared/launcher_data_names.h"

#include <QLabel>
#include <QWidget>

#include <functional>

namespace k3::launcher {

// Size and place of the window when the picture cannot be loaded.
constexpr int kWaitDesignWidth = 353;
constexpr int kWaitDesignHeight = 153;

inline constexpr const char* kWaitPictureName = data_names::kWaitPicture;

class WaitDialog : public QWidget {
    Q_OBJECT
  public:
    using ErrorBox = std::function<void(const QString& message)>;

    // Loads the picture below `launcherDir`. When that fails, `showError` reports
    // the file error (a modal error box by default) and the window keeps its
    // design size without a picture and is not centred.
    explicit WaitDialog(const QString& launcherDir, ErrorBox showError = {},
                       QWidget* parent = nullptr);
    // The same for the picture of `language` as described above.
    WaitDialog(const QString& launcherDir, records::Language language, ErrorBox showError = {},
               QWidget* parent = nullptr);

    QLabel* picture() const { return picture_; }
    bool pictureLoaded() const { return loaded_; }

  private:
    QLabel* picture_;
    bool loaded_ = false;
};

// The wording of the file error of the wait picture.
QString WaitPictureError(const QString& path);

}  // namespace k3::launcher
