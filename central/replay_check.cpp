/*
 * Maps an upload record's name to the names its replays may have, maps a replay name back to its
 * upload, and judges one played replay against the record. The name helpers are pure string work
 * on the stem. CheckReplay asks the ReplayPlayer for the reproduced result and refuses the upload
 * at the first check that does not hold.
 */
#include "central/replay_check.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "records/highscores.h"

namespace k3::central {

using namespace k3::records;

namespace {

constexpr const char* kReplayExtension = ".k3r";

// Produces text such as "score 1200, 340 s, level 7", used for both the replayed and the sent side
// of a disagreement.
std::string Describe(int32_t score, int32_t seconds, int32_t level) {
    return "score " + std::to_string(score) + ", " + std::to_string(seconds) + " s, level " +
           std::to_string(level);
}

}  // namespace

std::string ReplayNameFor(const std::string& uploadName) {
    const size_t dot = uploadName.rfind('.');
    // Only the last extension is dropped, so "a.b.k3u" gives "a.b.k3r". A name whose only dot is
    // its first character, such as ".k3u", is kept whole and gives ".k3u.k3r".
    const std::string stem = dot == std::string::npos || dot == 0 ? uploadName : uploadName.substr(0, dot);
    return stem + kReplayExtension;
}

std::vector<std::string> ReplayNamesFor(const std::string& uploadName) {
    std::vector<std::string> names{ReplayNameFor(uploadName)};
    // The stem is cut back out of the first name, e.g. "abc" from "abc.k3r", so category 5 yields
    // "abc-c05.k3r".
    const std::string stem = names[0].substr(0, names[0].size() - std::strlen(kReplayExtension));
    for (int c = 0; c < kCategories; ++c) {
        char suffix[8];
        std::snprintf(suffix, sizeof suffix, "-c%02d", c);
        names.push_back(stem + suffix + kReplayExtension);
    }
    return names;
}

int NamedReplayCategory(const std::string& replayName) {
    // "-cNN.k3r": eight characters after a stem of at least one.
    const size_t n = replayName.size();
    // n < 9 requires at least one stem character before "-cNN.k3r": "x-c07.k3r" gives 7, while
    // "-c07.k3r" alone and any NN not below kCategories give -1.
    if (!IsReplayName(replayName) || n < 9) return -1;
    const char* tail = replayName.c_str() + n - 8;
    if (tail[0] != '-' || tail[1] != 'c' || !std::isdigit(static_cast<unsigned char>(tail[2])) ||
        !std::isdigit(static_cast<unsigned char>(tail[3])))
        return -1;
    const int category = (tail[2] - '0') * 10 + (tail[3] - '0');
    return category < kCategories ? category : -1;
}

std::vector<std::string> UploadNamesFor(const std::string& replayName) {
    // Expects a name that IsReplayName accepts, because the last four characters are dropped as
    // ".k3r".
    const std::string base = replayName.substr(0, replayName.size() - std::strlen(kReplayExtension));
    std::vector<std::string> names{base + ".k3u"};
    // For "abc-c05.k3r", the base "abc-c05" also loses "-c05", giving {"abc-c05.k3u", "abc.k3u"}.
    if (NamedReplayCategory(replayName) >= 0) names.push_back(base.substr(0, base.size() - 4) + ".k3u");
    return names;
}

bool IsReplayName(const std::string& name) {
    const std::string ext = kReplayExtension;
    // The name must be strictly longer than ".k3r", so ".k3r" alone is not a replay name.
    return name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0;
}

ReplayVerdict CheckReplay(ReplayPlayer& player, const std::vector<uint8_t>& file,
                          const TUploadRecord& record, int namedCategory) {
    ReplayVerdict verdict;
    auto played = player.Play(file);
    if (const auto* refusal = std::get_if<std::string>(&played)) {
        verdict.Refusal = "replay refused: " + *refusal;
        return verdict;
    }
    const ReplayedResult& r = std::get<ReplayedResult>(played);
    // This range check comes before record.Entries is indexed with the category the player
    // returned.
    if (r.Category < 0 || r.Category >= kCategories) {
        verdict.Refusal = "replay refused: unknown category " + std::to_string(r.Category);
        return verdict;
    }
    if (namedCategory >= 0 && r.Category != namedCategory) {
        verdict.Refusal = "the replay is of " + CategoryName(r.Category) + ", its name says " +
                          CategoryName(namedCategory);
        return verdict;
    }
    const TUploadEntry& sent = record.Entries[r.Category];
    // A zero score marks a category that the upload does not send.
    if (sent.Score == 0) {
        verdict.Refusal = "the replay is of " + CategoryName(r.Category) + ", which the upload does not send";
        return verdict;
    }
    // Score, seconds and level must all match exactly; a replay that reproduces 1200 where 1250
    // was sent refuses the upload.
    if (sent.Score != r.Score || sent.PlayingSeconds != r.PlayingSeconds || sent.LevelReached != r.LevelReached) {
        verdict.Refusal = "the replay disagrees in " + CategoryName(r.Category) + ": " +
                          Describe(r.Score, r.PlayingSeconds, r.LevelReached) + " replayed, " +
                          Describe(sent.Score, sent.PlayingSeconds, sent.LevelReached) + " sent";
        return verdict;
    }
    // Refusal stays empty only on this path.
    verdict.Verified = true;
    verdict.Category = r.Category;
    return verdict;
}

}  // namespace k3::central
