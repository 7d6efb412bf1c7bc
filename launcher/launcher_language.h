// Which tool text file the launcher reads for the player's language, and the reading
// with its fallback.
//
// Dutch reads "K3TOOL.NL" exactly as always (every problem reported in boxes). English
// reads "K3TOOL.EN"; when that file is missing or any line of it is faulty (anything
// the reader would put in a box), the English file is set aside as a whole and
// "K3TOOL.NL" is read instead, with its own boxes. A player who asked for English then
// sees the complete Dutch launcher rather than a mixture of languages, empty captions
// or boxes about a file they never touched; the reason goes to standard error.
#pragma once

#include "launcher/tool_text.h"
#include "launcher/box_reporter.h"
#include "records/language.h"

#include <QString>

#include <ostream>

namespace k3::launcher {

// "K3TOOL.NL" or "K3TOOL.EN".
QString ToolTextFileName(records::Language language);

// Empties `table` and fills it from `folder` for `language` as described above.
// Returns the language whose file was read (Dutch after a fallback).
records::Language ReadToolTextsFor(const QString& folder, records::Language language,
                                   ToolTextTable& table, BoxReporter& reporter,
                                   std::ostream& notes);

// The names of the two languages in the language choice, each in its own language.
QString LanguageDisplayName(records::Language language);

}  // namespace k3::launcher
