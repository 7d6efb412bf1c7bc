// JSON views of the records, for the inspector. Texts are converted from Windows-1252 to
// UTF-8; dates stay numbers (day counts) with a readable "..._text" companion.
#pragma once

#include <nlohmann/json.hpp>

#include "records/central_list.h"
#include "records/highscores.h"
#include "records/record_status.h"
#include "records/saved_games.h"
#include "records/settings.h"
#include "records/tool_config.h"
#include "records/upload_record.h"

namespace k3::tools {

using Json = nlohmann::ordered_json;

Json HighscoresJson(const records::THighscores& scores);
Json SavedGamesJson(const records::TSavedGames& games);
Json SettingsJson(const records::TSettings& settings);
Json ToolConfigJson(const records::TToolConfig& config);
Json CentralListJson(const records::TCentralList& list);
Json UploadJson(const records::TUploadRecord& record);

inline int StatusNumber(records::RecordStatus status) {
    return static_cast<int>(status);
}

}  // namespace k3::tools
