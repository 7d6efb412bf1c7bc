// Results verified by playing their replay again. Beside each upload record
// "<stem>.k3u" the launcher sends one replay per sent result that has one, the replays
// first (records/REPLAY.md): the first as "<stem>.k3r", any further one as
// "<stem>-c<NN>.k3r", NN being its category (00..23). A ReplayPlayer plays a replay through the rules within a tick budget;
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
// Every name a replay of the upload may have: ReplayNameFor first (a replay of any sent
// category), then at 1 + c the "-c<NN>" name of category c, for c = 0..23.
std::vector<std::string> ReplayNamesFor(const std::string& uploadName);
// The category a replay's name gives ("<stem>-c<NN>.k3r", NN 00..23), or -1 for any other
// name (the first replay of an upload, which may be of any sent category).
int NamedReplayCategory(const std::string& replayName);
// The names (extension ".k3u") of the uploads a replay may belong to: "<stem>.k3u" for
// "<stem>.k3r", and for a "<stem>-c<NN>.k3r" also the upload "<stem>.k3u".
std::vector<std::string> UploadNamesFor(const std::string& replayName);
// True for a name that is a replay, never an upload record.
bool IsReplayName(const std::string& name);

struct ReplayVerdict {
    bool Verified = false;
    int Category = -1;   // of the verified result
    std::string Refusal;  // why the upload is refused, when not verified
};

// Plays `file` and compares it with `record`: verified when the replay reproduces the
// score, playing seconds and level the record sends in the replay's category exactly,
// and that category is `namedCategory` when it is not -1 (NamedReplayCategory).
ReplayVerdict CheckReplay(ReplayPlayer& player, const std::vector<std::uint8_t>& file,
                          const k3::records::TUploadRecord& record, int namedCategory = -1);

}  // namespace k3::central
