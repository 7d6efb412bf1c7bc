// Locating data files below the launcher's folder. Names are written as the data
// generator writes them ("DATA/INTRO.DAT"); when a folder holds the file under
// another case, that file is used, so data copied from a case-insensitive file
// system still works.
#pragma once

#include <QString>

namespace k3::launcher {

// The path of `relative` (components separated by '/') below `base`. Each component
// that does not exist as written is matched case-insensitively; when nothing
// matches, the path as written is returned (so callers report that name).
QString FindDataFile(const QString& base, const QString& relative);

// The folder with exactly one trailing '/'; an empty text stays empty.
QString WithTrailingSlash(const QString& folder);

}  // namespace k3::launcher
