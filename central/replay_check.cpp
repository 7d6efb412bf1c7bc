#include "central/replay_check.h"

#include "records/highscores.h"

namespace k3::central {

using namespace k3::records;

namespace {

constexpr const char* kReplayExtension = ".k3r";

std::string Describe(int32_t score, int32_t seconds, int32_t level) {
    return "score " + std::to_string(score) + ", " + std::to_string(seconds) + " s, level " +
           std::to_string(level);
}

}  // namespace

std::string ReplayNameFor(const std::string& uploadName) {
    const size_t dot = uploadName.rfind('.');
    const std::string stem = dot == std::string::npos || dot == 0 ? uploadName : uploadName.substr(0, dot);
    return stem + kReplayExtension;
}

bool IsReplayName(const std::string& name) {
    const std::string ext = kReplayExtension;
    return name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0;
}

ReplayVerdict CheckReplay(ReplayPlayer& player, const std::vector<uint8_t>& file,
                          const TUploadRecord& record) {
    ReplayVerdict verdict;
    auto played = player.Play(file);
    if (const auto* refusal = std::get_if<std::string>(&played)) {
        verdict.Refusal = "replay refused: " + *refusal;
        return verdict;
    }
    const ReplayedResult& r = std::get<ReplayedResult>(played);
    if (r.Category < 0 || r.Category >= kCategories) {
        verdict.Refusal = "replay refused: unknown category " + std::to_string(r.Category);
        return verdict;
    }
    const TUploadEntry& sent = record.Entries[r.Category];
    if (sent.Score == 0) {
        verdict.Refusal = "the replay is of " + CategoryName(r.Category) + ", which the upload does not send";
        return verdict;
    }
    if (sent.Score != r.Score || sent.PlayingSeconds != r.PlayingSeconds || sent.LevelReached != r.LevelReached) {
        verdict.Refusal = "the replay disagrees in " + CategoryName(r.Category) + ": " +
                          Describe(r.Score, r.PlayingSeconds, r.LevelReached) + " replayed, " +
                          Describe(sent.Score, sent.PlayingSeconds, sent.LevelReached) + " sent";
        return verdict;
    }
    verdict.Verified = true;
    verdict.Category = r.Category;
    return verdict;
}

}  // namespace k3::central
