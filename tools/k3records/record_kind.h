// Recognising a record file of the suite by its size and magic.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace k3::tools {

enum class RecordKind {
    Highscores,   // "K3.hsc", current or earlier layout
    SavedGames,   // "K3.sav"
    Settings,     // "K3.cfg"
    ToolConfig,   // "K3Tool.cfg"
    CentralList,  // "master2.k3h" / "down.tmp"
    Upload,       // "up.tmp" / "<number>.k3u"
};

// Command-line names: highscores, saved-games, settings, tool-config, central-list, upload.
std::string KindName(RecordKind kind);
std::optional<RecordKind> KindFromName(const std::string& name);

struct Recognition {
    std::optional<RecordKind> kind;
    std::string reason;  // why nothing was recognised
};

// `head` holds the first bytes of the file (at least six when the file has them).
Recognition Recognise(uint64_t fileSize, const std::vector<uint8_t>& head);

}  // namespace k3::tools
