/*
 * Encodes and decodes the replay file: a 56-byte header of little-endian fields at fixed offsets,
 * then for a snapshot start the save-slot words (and in format 2 the carried words), then one
 * 8-byte record per input. EncodeReplay fills a zeroed buffer field by field and writes the check
 * value last, since it covers every byte after the check field. DecodeReplay checks the magic,
 * size limit, version, stored size and check value, in that order, before it reads any field. It
 * then validates each field and input and refuses with a reason at the first fault. The file
 * functions only add a size-capped read and an atomic write around these two.
 */
#include "records/replay_file.h"

#include <array>

#include "records/atomic_file.h"
#include "records/bytes.h"

namespace k3::records {
namespace {

// Header offsets (see REPLAY.md).
constexpr size_t kVersionAt = 6;
constexpr size_t kSizeAt = 8;
constexpr size_t kCheckAt = 12;
constexpr size_t kStartAt = 16;
constexpr size_t kPlayModeAt = 17;
constexpr size_t kVariantAt = 18;
constexpr size_t kDifficultyAt = 19;
constexpr size_t kSeedAt = 20;
constexpr size_t kRulesVersionAt = 28;
constexpr size_t kInputCountAt = 32;
constexpr size_t kScoreAt = 36;
constexpr size_t kSecondsAt = 40;
constexpr size_t kLevelAt = 44;
constexpr size_t kEndingAt = 48;
constexpr size_t kFlagsAt = 49;  // format 2; reserved in format 1
constexpr size_t kReservedAt = 50;
// A snapshot of 767 words takes 3,068 bytes; the carried state of 8 words takes 32.
constexpr size_t kSnapshotBytes = kSlotWords * 4;
constexpr size_t kCarriedBytes = kReplayCarriedWords * 4;

// The bytes after the header that a start needs: the snapshot, and in format 2 the
// carried state after it.
size_t StartBytes(bool snapshot, uint16_t version) {
    // A new game has no start bytes; a snapshot start has 3,068 in format 1 and 3,068 + 32 = 3,100
    // in format 2.
    if (!snapshot) return 0;
    return kSnapshotBytes + (version >= 2 ? kCarriedBytes : 0);
}

// This order is the order of the carried words in the file, and encoding and decoding both use it,
// so reordering it changes the format; the count must equal kReplayCarriedWords.
std::array<int32_t*, kReplayCarriedWords> CarriedFields(ReplayCarried& c) {
    return {&c.SpeedBonus,      &c.SpeedGauge,         &c.SpeedGaugeTick, &c.SpeedGaugeRunning,
            &c.ClickSpeedBonus, &c.TripleStarVertical, &c.StartX,         &c.StartY};
}

// A laid stone's column must be below 12 and its row below 8.
constexpr int kBoardColumns = 12;
constexpr int kBoardRows = 8;

uint32_t GetU32(const uint8_t* p) {
    return static_cast<uint32_t>(GetI32(p));
}
void PutU32(uint8_t* p, uint32_t v) {
    PutI32(p, static_cast<int32_t>(v));
}

// The byte-at-a-time table for the reflected CRC-32 polynomial, built once on first use and kept
// in a function-local static.
const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

// Bits of the flags byte (format 2).
constexpr uint8_t kFlagStoneAnimation = 1;
constexpr uint8_t kFlagVoice = 2;
constexpr uint8_t kFlagExplainNextWrongClick = 4;
constexpr uint8_t kFlagBossKey = 8;
constexpr uint8_t kKnownFlags = 15;

// Kinds run from 1 to the version's last kind: 1..5 in format 1 and 1..9 in format 2; 0 and any
// higher number are refused.
bool KnownKind(uint8_t kind, uint16_t version) {
    return kind >= static_cast<uint8_t>(ReplayInputKind::LayStone) &&
           kind <= static_cast<uint8_t>(LastInputKindOf(version));
}

// Format 1 keeps the byte zero, because its reader demands that. The boss-key bit is set only when
// a snapshot is written, because the decoder refuses it on a new game.
uint8_t FlagsOf(const Replay& replay, bool snapshot) {
    if (replay.FormatVersion < 2) return 0;
    uint8_t flags = 0;
    if (replay.Settings.StoneAnimation) flags |= kFlagStoneAnimation;
    if (replay.Settings.Voice) flags |= kFlagVoice;
    if (replay.Settings.ExplainNextWrongClick) flags |= kFlagExplainNextWrongClick;
    if (snapshot && replay.ResumedByBossKey) flags |= kFlagBossKey;
    return flags;
}

// Game stays empty, which is how callers tell a refusal from a replay.
ReplayReadResult Refuse(std::string why) {
    ReplayReadResult r;
    r.Refusal = std::move(why);
    return r;
}

// An input's arguments as the file must hold them: a field on the board for a laid
// stone, zero for every other kind.
bool ArgumentsFit(const ReplayInput& input) {
    if (input.Kind == ReplayInputKind::LayStone) {
        return input.First < kBoardColumns && input.Second < kBoardRows;
    }
    if (input.Kind == ReplayInputKind::StoneAnimation) {
        // The stone-animation input carries its on or off state as 1 or 0 in the first argument.
        return input.First <= 1 && input.Second == 0;
    }
    return input.First == 0 && input.Second == 0;
}

}  // namespace

ReplayInputKind LastInputKindOf(uint16_t formatVersion) {
    return formatVersion < 2 ? ReplayInputKind::ConfirmNotice : ReplayInputKind::StoneAnimation;
}

// Starts after the check field, at byte 16, so the magic, version, size and check value themselves
// are not covered; a header-only replay of 56 bytes is checked over bytes 16..55.
uint32_t ReplayCheckValue(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    const auto& table = CrcTable();
    for (size_t i = kCheckAt + 4; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::vector<uint8_t> EncodeReplay(const Replay& replay) {
    // A FromSnapshot start without snapshot words is written as a new game, so the start byte
    // agrees with the bytes that follow it.
    const bool snapshot = replay.Start == ReplayStart::FromSnapshot && replay.Snapshot;
    // Example: a format 2 snapshot start with 3 inputs takes 56 + 3,100 + 3 * 8 = 3,180 bytes.
    const size_t size = kReplayHeaderSize + StartBytes(snapshot, replay.FormatVersion) +
                        replay.Inputs.size() * kReplayInputSize;
    // Zero-filled, so the reserved header bytes and each input's byte 7 are zero, as the decoder
    // requires.
    std::vector<uint8_t> bytes(size, 0);
    uint8_t* p = bytes.data();
    const RecordMagic magic = MakeMagic(kReplayMagic);
    std::copy(magic.begin(), magic.end(), p);
    // The version is written low byte first.
    p[kVersionAt] = static_cast<uint8_t>(replay.FormatVersion);
    p[kVersionAt + 1] = static_cast<uint8_t>(replay.FormatVersion >> 8);
    PutU32(p + kSizeAt, static_cast<uint32_t>(size));
    p[kStartAt] = static_cast<uint8_t>(snapshot ? ReplayStart::FromSnapshot : ReplayStart::NewGame);
    p[kPlayModeAt] = replay.PlayMode;
    p[kVariantAt] = replay.Variant;
    p[kDifficultyAt] = replay.Difficulty;
    // The 64-bit seed goes in as two words, low half first, the order in which the decoder joins
    // them again.
    PutU32(p + kSeedAt, static_cast<uint32_t>(replay.Seed));
    PutU32(p + kSeedAt + 4, static_cast<uint32_t>(replay.Seed >> 32));
    PutU32(p + kRulesVersionAt, replay.RulesVersion);
    PutU32(p + kInputCountAt, static_cast<uint32_t>(replay.Inputs.size()));
    PutI32(p + kScoreAt, replay.Claimed.Score);
    PutI32(p + kSecondsAt, replay.Claimed.PlayingSeconds);
    PutI32(p + kLevelAt, replay.Claimed.Level);
    p[kEndingAt] = static_cast<uint8_t>(replay.Claimed.Ending);
    p[kFlagsAt] = FlagsOf(replay, snapshot);
    size_t at = kReplayHeaderSize;
    if (snapshot) {
        for (int32_t word : *replay.Snapshot) {
            PutI32(p + at, word);
            at += 4;
        }
        if (replay.FormatVersion >= 2) {
            // A copy, because CarriedFields takes a mutable reference.
            ReplayCarried carried = replay.Carried;
            for (int32_t* word : CarriedFields(carried)) {
                PutI32(p + at, *word);
                at += 4;
            }
        }
    }
    for (const ReplayInput& input : replay.Inputs) {
        PutU32(p + at, input.Tick);
        p[at + 4] = static_cast<uint8_t>(input.Kind);
        p[at + 5] = input.First;
        p[at + 6] = input.Second;
        at += kReplayInputSize;
    }
    // Written last, because the check value covers every byte placed above.
    PutU32(p + kCheckAt, ReplayCheckValue(p, size));
    return bytes;
}

ReplayReadResult DecodeReplay(const uint8_t* data, size_t size) {
    // Nothing is read from the fields until the stored size and the check value agree with the
    // bytes.
    if (size < kReplayHeaderSize || !HasMagic(data, kReplayMagic)) {
        return Refuse("not a replay (no K3R01 header)");
    }
    if (size > kMaxReplayBytes) return Refuse("larger than any replay can be");
    const unsigned version = data[kVersionAt] | (data[kVersionAt + 1] << 8);
    if (version < kFirstReplayFormatVersion || version > kReplayFormatVersion) {
        return Refuse("replay format " + std::to_string(version) + " is not known here");
    }
    // The stored size must equal the byte count, so a cut or padded file is refused before the
    // check value is computed.
    if (GetU32(data + kSizeAt) != size) return Refuse("truncated or extended replay");
    if (GetU32(data + kCheckAt) != ReplayCheckValue(data, size)) {
        return Refuse("damaged replay (check value does not match)");
    }
    Replay replay;
    replay.FormatVersion = static_cast<uint16_t>(version);
    const uint8_t start = data[kStartAt];
    if (start != static_cast<uint8_t>(ReplayStart::NewGame) &&
        start != static_cast<uint8_t>(ReplayStart::FromSnapshot)) {
        return Refuse("unknown start of game");
    }
    replay.Start = static_cast<ReplayStart>(start);
    replay.PlayMode = data[kPlayModeAt];
    replay.Variant = data[kVariantAt];
    replay.Difficulty = data[kDifficultyAt];
    // Play mode must be 1..2, variant 1..4 and difficulty 1..3, the ranges Replay documents.
    if (replay.PlayMode < 1 || replay.PlayMode > 2 || replay.Variant < 1 || replay.Variant > 4 ||
        replay.Difficulty < 1 || replay.Difficulty > 3) {
        return Refuse("no such category");
    }
    replay.Seed = static_cast<uint64_t>(GetU32(data + kSeedAt)) |
                  (static_cast<uint64_t>(GetU32(data + kSeedAt + 4)) << 32);
    replay.RulesVersion = GetU32(data + kRulesVersionAt);
    const uint32_t inputs = GetU32(data + kInputCountAt);
    replay.Claimed.Score = GetI32(data + kScoreAt);
    replay.Claimed.PlayingSeconds = GetI32(data + kSecondsAt);
    replay.Claimed.Level = GetI32(data + kLevelAt);
    // Endings run from 0 to 3; any higher byte is refused.
    if (data[kEndingAt] > static_cast<uint8_t>(ReplayEnding::StockUsed)) {
        return Refuse("unknown end of game");
    }
    replay.Claimed.Ending = static_cast<ReplayEnding>(data[kEndingAt]);
    const uint8_t flags = data[kFlagsAt];
    // In format 1 the flags byte is reserved and must be zero; in format 2 only the four known
    // bits may be set.
    if (version < 2 ? flags != 0 : (flags & ~kKnownFlags) != 0) {
        return Refuse("reserved header bytes are not zero");
    }
    for (size_t i = kReservedAt; i < kReplayHeaderSize; ++i) {
        if (data[i] != 0) return Refuse("reserved header bytes are not zero");
    }
    if (version >= 2) {
        replay.Settings.StoneAnimation = (flags & kFlagStoneAnimation) != 0;
        replay.Settings.Voice = (flags & kFlagVoice) != 0;
        replay.Settings.ExplainNextWrongClick = (flags & kFlagExplainNextWrongClick) != 0;
        // The boss-key mark is accepted only with a snapshot start, the same rule FlagsOf keeps
        // when writing.
        if ((flags & kFlagBossKey) != 0 && replay.Start != ReplayStart::FromSnapshot) {
            return Refuse("a new game marked as resumed by the boss key");
        }
        replay.ResumedByBossKey = (flags & kFlagBossKey) != 0;
    }
    const size_t snapshot =
        StartBytes(replay.Start == ReplayStart::FromSnapshot, replay.FormatVersion);
    // Bounding the count first keeps the product small. The size must then be exactly header +
    // start bytes + 8 per input, so every read below stays inside the buffer.
    if (inputs > kMaxReplayInputs ||
        size != kReplayHeaderSize + snapshot + size_t{inputs} * kReplayInputSize) {
        return Refuse("the number of inputs does not match the size");
    }
    size_t at = kReplayHeaderSize;
    if (snapshot != 0) {
        SaveSlotWords words{};
        for (int32_t& word : words) {
            word = GetI32(data + at);
            at += 4;
        }
        replay.Snapshot = words;
        if (replay.FormatVersion >= 2) {
            for (int32_t* word : CarriedFields(replay.Carried)) {
                *word = GetI32(data + at);
                at += 4;
            }
        }
    }
    replay.Inputs.reserve(inputs);
    for (uint32_t i = 0; i < inputs; ++i, at += kReplayInputSize) {
        ReplayInput input;
        input.Tick = GetU32(data + at);
        // Byte 7 of each input record must be zero, and a kind the version does not know is
        // refused.
        if (!KnownKind(data[at + 4], replay.FormatVersion) || data[at + 7] != 0) {
            return Refuse("unknown input " + std::to_string(i + 1));
        }
        input.Kind = static_cast<ReplayInputKind>(data[at + 4]);
        input.First = data[at + 5];
        input.Second = data[at + 6];
        if (!ArgumentsFit(input)) return Refuse("input " + std::to_string(i + 1) + " is off the board");
        // Equal ticks are accepted, so several inputs may share one frame; only a tick that goes
        // back is refused.
        if (!replay.Inputs.empty() && input.Tick < replay.Inputs.back().Tick) {
            return Refuse("inputs out of order at input " + std::to_string(i + 1));
        }
        replay.Inputs.push_back(input);
    }
    ReplayReadResult result;
    result.Game = std::move(replay);
    return result;
}

ReplayReadResult ReadReplayFile(const std::filesystem::path& path) {
    // Reading one byte beyond the limit makes an oversized file arrive larger than
    // kMaxReplayBytes, so DecodeReplay refuses it as too large rather than as a wrong size.
    const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(path, kMaxReplayBytes + 1);
    if (!bytes) return Refuse("cannot be read (not a regular file, or no access)");
    return DecodeReplay(bytes->data(), bytes->size());
}

bool WriteReplayFile(const std::filesystem::path& path, const Replay& replay) {
    return WriteFileAtomically(path, EncodeReplay(replay));
}

}  // namespace k3::records
