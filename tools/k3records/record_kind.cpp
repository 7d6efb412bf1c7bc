/*
 * Classifies a file as one of the suite's record kinds from its size and first bytes, and maps
 * each kind to and from its command-line name. One table pairs each kind with its name, and
 * KindName and KindFromName both scan it in order. Recognise tests the magic at the head of the
 * file first. It then uses the size to pick a layout, or to refuse a file that is too short with a
 * message naming the size needed. A file with no known magic is taken as the launcher's
 * configuration only when its size matches exactly.
 */
#include "tools/k3records/record_kind.h"

#include "records/bytes.h"
#include "records/central_list.h"
#include "records/highscores.h"
#include "records/saved_games.h"
#include "records/settings.h"
#include "records/tool_config.h"
#include "records/upload_record.h"

namespace k3::tools {

using namespace k3::records;

namespace {

struct KindText {
    RecordKind kind;
    const char* name;
};

// Both lookups walk this array in order; each kind and each name appears once, so the first match
// is the only one.
constexpr KindText kKinds[] = {
    {RecordKind::Highscores, "highscores"},    {RecordKind::SavedGames, "saved-games"},
    {RecordKind::Settings, "settings"},        {RecordKind::ToolConfig, "tool-config"},
    {RecordKind::CentralList, "central-list"}, {RecordKind::Upload, "upload"},
};

std::string TooShort(const char* what, uint64_t size, uint64_t need) {
    return "the file starts like " + std::string(what) + " but has " + std::to_string(size) +
           " bytes instead of " + std::to_string(need);
}

}  // namespace

// Returns "?" for a value that has no row, such as one cast from an out-of-range integer.
std::string KindName(RecordKind kind) {
    for (const KindText& k : kKinds)
        if (k.kind == kind) return k.name;
    return "?";
}

// Matching is exact and case-sensitive, so "Upload" gives nullopt.
std::optional<RecordKind> KindFromName(const std::string& name) {
    for (const KindText& k : kKinds)
        if (name == k.name) return k.kind;
    return std::nullopt;
}

Recognition Recognise(uint64_t size, const std::vector<uint8_t>& head) {
    // With fewer than kMagicSize head bytes no magic can match, so such a file can only pass the
    // exact-size test for the tool configuration.
    const bool hasHead = head.size() >= kMagicSize;
    auto magicIs = [&](const char* magic) { return hasHead && HasMagic(head.data(), magic); };

    // The highscore magic is shared by both highscore layouts and the central list, so size alone
    // separates them, and the order of the comparisons below decides which kind a file gets.
    if (magicIs(kHighscoreMagic)) {
        if (size >= kEarlierLayoutBelow) {
            if (size >= kHighscoreFileSize) return {RecordKind::Highscores, {}};
            return {std::nullopt, TooShort("a highscore file", size, kHighscoreFileSize)};
        }
        if (size >= kEarlierHighscoreFileSize) return {RecordKind::Highscores, {}};
        // Below the earlier highscore size but at least the central-list size, the file is taken
        // as a central list.
        if (size >= kCentralListSize) return {RecordKind::CentralList, {}};
        return {std::nullopt, TooShort("a central list", size, kCentralListSize)};
    }
    if (magicIs(kSavedGamesMagic)) {
        if (size >= kSavedGamesFileSize) return {RecordKind::SavedGames, {}};
        return {std::nullopt, TooShort("a saved-game file", size, kSavedGamesFileSize)};
    }
    if (magicIs(kSettingsMagic)) {
        if (size >= kSettingsSize) return {RecordKind::Settings, {}};
        return {std::nullopt, TooShort("a settings file", size, kSettingsSize)};
    }
    if (magicIs(kUploadMagic)) {
        if (size >= kUploadRecordSize) return {RecordKind::Upload, {}};
        return {std::nullopt, TooShort("an upload record", size, kUploadRecordSize)};
    }
    // The launcher's configuration has no magic; only its exact size tells it.
    if (size == kToolConfigSize) return {RecordKind::ToolConfig, {}};
    return {std::nullopt,
            "not a record file of the suite (" + std::to_string(size) + " bytes, no known magic)"};
}

}  // namespace k3::tools
