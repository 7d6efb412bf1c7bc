// Results verified by playing their replay again. Beside each upload record
// "<stem>.k3u" the launcher sends the replay of the game "<stem>.k3r" (records/REPLAY.md),
// the replay first. A ReplayPlayer plays a replay through the rules within a tick budget;
// the service compares what it reproduces with what the record sends.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "records/upload_record.h"

namespace k3::central {

// What a replay reproduces, in the record's terms.
struct ReplayedResult {
    int Category = 0;  // 0..23, as the record's categories
    int32_t Score = 0;
    int32_t PlayingSeconds = 0;
    int32_t LevelReached = 0;
};

// Plays a replay file through the rules within a tick budget.
class ReplayPlayer {
  public:
    virtual ~ReplayPlayer() = default;
    // The result the replay reproduces, or a refusal reason (damaged, foreign, over
    // budget...).
    virtual std::variant<ReplayedResult, std::string> Play(const std::vector<std::uint8_t>& file) = 0;
};

// The replay's name for an upload: its name without the extension, then ".k3r".
std::string ReplayNameFor(const std::string& uploadName);
// True for a name that is a replay, never an upload record.
bool IsReplayName(const std::string& name);

struct ReplayVerdict {
    bool Verified = false;
    int Category = -1;   // of the verified result
    std::string Refusal;  // why the upload is refused, when not verified
};

// Plays `file` and compares it with `record`: verified when the replay reproduces the
// score, playing seconds and level the record sends in the replay's category exactly.
ReplayVerdict CheckReplay(ReplayPlayer& player, const std::vector<std::uint8_t>& file,
                          const k3::records::TUploadRecord& record);

}  // namespace k3::central
