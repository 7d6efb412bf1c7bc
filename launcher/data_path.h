// Locating data files below the launcher's folder. Names are written as the data
// generator writes them ("DATA/INTRO.DAT"); when a folder holds the file under
// another case, that file is used, so data copied from a case-insensitive file
// system still works.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstddef>

#include "shared/regular_file.h"

namespace k3::launcher {

// The path of `relative` (components separated by '/') below `base`. Each component
// that does not exist as written is matched case-insensitively; when nothing
// matches, the path as written is returned (so callers report that name).
QString FindDataFile(const QString& base, const QString& relative);

// The whole data file at `path`. Only a regular file of at most `maxBytes` is read (a
// FIFO or a device in its place would block the launcher or fill its memory); in
// every other case the result is empty and *problem says why.
QByteArray ReadDataFile(const QString& path, std::size_t maxBytes,
                        shared::FileProblem* problem = nullptr);

// The largest picture file of the launcher's data; a larger one reads as damaged.
constexpr std::size_t kMaxPictureFileBytes = std::size_t{16} << 20;

// A BMP picture read with ReadDataFile; a null image when it cannot be used.
QImage LoadDataPicture(const QString& path);

// The folder with exactly one trailing '/'; an empty text stays empty.
QString WithTrailingSlash(const QString& folder);

}  // namespace k3::launcher
