// Keeps the settings read from "K3.cfg" inside the ranges the program can use. The file
// is taken as it stands when its magic is right; a damaged or hand-edited file could
// still name a variant 9 or a volume of -7. Such values are replaced by their defaults
// in memory, so that no screen, table index or volume ever sees them; a file with
// sensible values is left exactly as it was.
#pragma once

#include "records/settings.h"

namespace k3::shell {

// Returns the number of fields that were replaced.
int KeepSettingsInRange(records::TSettings& settings);

}  // namespace k3::shell
