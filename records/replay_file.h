// The replay of one game (".k3r"): what decides a game, so that the rules can play it
// again and arrive at the same result. The format is described in records/REPLAY.md.
//
// A replay holds the rules' starting state (a new game's seed, variant, difficulty and
// play mode, or the save-slot snapshot a resumed game started from), every input that
// reached the rules with the frame tick it came at, and the result the game claimed.
// Reading is strict: a replay that is damaged, foreign, from a newer format or larger
// than kMaxReplayBytes is refused with a reason, never half read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "records/save_slot.h"

namespace k3::records {

inline constexpr const char* kReplayMagic = "K3R01";
// Written by this program; readers also take the first format (see REPLAY.md).
constexpr uint16_t kReplayFormatVersion = 2;
constexpr uint16_t kFirstReplayFormatVersion = 1;
constexpr size_t kReplayHeaderSize = 56;
constexpr size_t kReplayInputSize = 8;
// A LIMIT game lasts at most 2,700 s of play (168,750 frame ticks); even an input on
// every tick of such a game fits, and so do its two clocks' seconds.
constexpr size_t kMaxReplayInputs = 200'000;
// Format 2, after a snapshot: the play state a save slot does not hold (see ReplayCarried).
constexpr size_t kReplayCarriedWords = 8;
constexpr size_t kMaxReplayBytes = kReplayHeaderSize + kSlotWords * 4 +
                                   kReplayCarriedWords * 4 + kMaxReplayInputs * kReplayInputSize;

enum class ReplayStart : uint8_t { NewGame = 1, FromSnapshot = 2 };

// What an input did. The numbers are the file's; new kinds get new numbers.
enum class ReplayInputKind : uint8_t {
    LayStone = 1,  // field column and row in the two arguments
    GiveBack = 2,
    Pause = 3,
    Continue = 4,
    ConfirmNotice = 5,  // the player closed a level-end or time-up notice
    // Format 2:
    FocusLost = 6,       // the window lost the focus (the speed bonus is gone)
    LevelSecond = 7,     // a second of the level clock (level or LIMIT time) came
    PlayingSecond = 8,   // a second of the playing-seconds clock came
    StoneAnimation = 9,  // the stone-animation option changed: first argument 1 on, 0 off
};

// The last input kind a format version knows.
ReplayInputKind LastInputKindOf(uint16_t formatVersion);

struct ReplayInput {
    uint32_t Tick = 0;  // frame tick counted from the start of the replayed game
    ReplayInputKind Kind = ReplayInputKind::LayStone;
    uint8_t First = 0;
    uint8_t Second = 0;

    bool operator==(const ReplayInput& other) const {
        return Tick == other.Tick && Kind == other.Kind && First == other.First &&
               Second == other.Second;
    }
};

// How the recorded game ended.
enum class ReplayEnding : uint8_t { Unfinished = 0, CreditsGone = 1, TimeUp = 2, StockUsed = 3 };

struct ReplayResult {
    int32_t Score = 0;
    int32_t PlayingSeconds = 0;
    int32_t Level = 0;
    ReplayEnding Ending = ReplayEnding::Unfinished;

    bool operator==(const ReplayResult& other) const {
        return Score == other.Score && PlayingSeconds == other.PlayingSeconds &&
               Level == other.Level && Ending == other.Ending;
    }
};

// The settings the rules consult that change play, at the start of the game (format 2;
// a first-format replay reads as the defaults).
struct ReplaySettings {
    bool StoneAnimation = true;      // flights and fly-offs instead of blinking
    bool Voice = true;               // voice lines instead of some effect cues
    bool ExplainNextWrongClick = true;  // the program's first wrong click explains itself

    bool operator==(const ReplaySettings& other) const {
        return StoneAnimation == other.StoneAnimation && Voice == other.Voice &&
               ExplainNextWrongClick == other.ExplainNextWrongClick;
    }
};

// The rules' play state that a resumed game keeps from before its snapshot was loaded,
// since a save slot does not hold it (format 2, with a snapshot).
struct ReplayCarried {
    int32_t SpeedBonus = 0;
    int32_t SpeedGauge = 0;
    int32_t SpeedGaugeTick = 0;
    int32_t SpeedGaugeRunning = 0;
    int32_t ClickSpeedBonus = 0;
    int32_t TripleStarVertical = 0;
    int32_t StartX = 0;
    int32_t StartY = 0;

    bool operator==(const ReplayCarried& o) const {
        return SpeedBonus == o.SpeedBonus && SpeedGauge == o.SpeedGauge &&
               SpeedGaugeTick == o.SpeedGaugeTick && SpeedGaugeRunning == o.SpeedGaugeRunning &&
               ClickSpeedBonus == o.ClickSpeedBonus && TripleStarVertical == o.TripleStarVertical &&
               StartX == o.StartX && StartY == o.StartY;
    }
};

struct Replay {
    uint16_t FormatVersion = kReplayFormatVersion;  // written as this version
    ReplayStart Start = ReplayStart::NewGame;
    uint8_t PlayMode = 1;    // 1 normal, 2 LIMIT
    uint8_t Variant = 1;     // 1..4
    uint8_t Difficulty = 1;  // 1..3
    uint64_t Seed = 0;       // of the game's random source
    uint32_t RulesVersion = 0;  // of the rules that recorded it; replays need the same
    std::optional<SaveSlotWords> Snapshot;  // exactly when Start is FromSnapshot
    // Format 2: the snapshot is the boss-key slot the game was resumed from at a start
    // (its play mode and time left come back), not a save slot loaded from the list.
    bool ResumedByBossKey = false;
    // Format 2, with a snapshot: the state kept from before the snapshot was loaded.
    ReplayCarried Carried;
    ReplaySettings Settings;
    std::vector<ReplayInput> Inputs;        // in tick order
    ReplayResult Claimed;
};

struct ReplayReadResult {
    std::optional<Replay> Game;
    std::string Refusal;  // why the bytes were refused, when Game is empty
};

// Bytes of a replay in its FormatVersion (Inputs must be in tick order, at most
// kMaxReplayInputs and of kinds that version knows; a first-format replay carries no
// settings and no boss-key mark).
std::vector<uint8_t> EncodeReplay(const Replay& replay);
ReplayReadResult DecodeReplay(const uint8_t* data, size_t size);

// Reads at most kMaxReplayBytes + 1 bytes of a regular file and decodes them.
ReplayReadResult ReadReplayFile(const std::filesystem::path& path);
// Written whole through a temporary file, as every record file.
bool WriteReplayFile(const std::filesystem::path& path, const Replay& replay);

// The check value of a replay's bytes: CRC-32 (IEEE) of everything after the header's
// check field.
uint32_t ReplayCheckValue(const uint8_t* data, size_t size);

}  // namespace k3::records
