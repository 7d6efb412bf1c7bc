/*
 * Turns the launcher's folder into its read-only, record and beside-program folders. It asks
 * location::LocateFolders with the suite layout and converts between QString and UTF-8 std::string
 * on each side. Each public function locates the folders again; no result is cached.
 */
#include "launcher/launcher_folders.h"

#include "launcher/data_path.h"
#include "location/data_location.h"

namespace k3::launcher {

namespace {

location::TFolders Locate(const QString& launcherDir) {
    const QByteArray utf8 = launcherDir.toUtf8();
    return location::LocateFolders(std::string(utf8.constData(), static_cast<size_t>(utf8.size())),
                                   location::SuiteLayout());
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString ReadOnlyDataDir(const QString& launcherDir) {
    return WithTrailingSlash(FromUtf8(Locate(launcherDir).ReadOnlyDir));
}

QString RecordDir(const QString& launcherDir) {
    const location::TFolders folders = Locate(launcherDir);
    // Only the portable layout uses DATA/SAVE below the launcher folder; other modes return the
    // located folder unchanged, which can be empty.
    if (folders.Mode != location::RecordMode::Portable) return FromUtf8(folders.RecordDir);
    return WithTrailingSlash(FindDataFile(launcherDir, QStringLiteral("DATA/SAVE")));
}

QString BesideProgramRecordDir(const QString& launcherDir) {
    const location::TFolders folders = Locate(launcherDir);
    // Non-portable modes return the located folder as is; portable mode returns the launcher
    // folder itself, with a '/' ensured.
    if (folders.Mode != location::RecordMode::Portable) return FromUtf8(folders.BesideProgramDir);
    return WithTrailingSlash(launcherDir);
}

QString RecordsNotStoredReason(const QString& launcherDir) {
    return FromUtf8(Locate(launcherDir).NotStoredReason);
}

}  // namespace k3::launcher
