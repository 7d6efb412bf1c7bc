// Qt strings to and from Windows-1252 bytes, the encoding of the launcher's data
// files and records (conversion by the record unit).
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace k3::launcher {

QString FromWindows1252(std::string_view bytes);

// Characters without a Windows-1252 code become '?'.
std::string ToWindows1252(const QString& text);

}  // namespace k3::launcher
