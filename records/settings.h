// The game program's settings record `TSettings` and its file "K3.cfg" (92 bytes,
// little-endian, magic "K3K01"). Integers are signed 32-bit, flags one byte (1 on).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "records/bytes.h"

namespace k3::records {

inline constexpr const char* kSettingsFileName = "K3.cfg";
inline constexpr const char* kSettingsMagic = "K3K01";
constexpr size_t kSettingsSize = 92;

// Field defaults are those the game uses when "K3.cfg" is missing, short or foreign.
struct TSettings {
    RecordMagic Magic = MakeMagic(kSettingsMagic);  // offset 0
    std::array<uint8_t, 2> Unused6{};               // 6, written as it stands
    int32_t SelectedVariant = 1;                    // 8: Variant at the last write
    int32_t SelectedDifficulty = 1;                 // 12
    int32_t Unused16 = 1;                           // 16, never read
    int32_t BoardDesign = 1;                        // 20: 1..10
    int32_t TileSetNo = 1;                          // 24: 1..15
    int32_t Unused28 = 1;                           // 28, never read
    int32_t HighscoreTable = 1;                     // 32: 1 local, 2 worldwide
    int32_t HighscoreVariant = 1;                   // 36: 1..4
    int32_t HighscoreDifficulty = 1;                // 40: 1..3
    int32_t HighscorePlayMode = 1;                  // 44: 1 normal, 2 LIMIT
    int32_t Unused48 = 0;                           // 48, never read or set (no default)
    int32_t MusicVariation = 11;                    // 52: 10 off, 11 on
    int32_t Track = 1;                              // 56: 1..10
    int32_t Unused60 = 0;                           // 60, never read
    int32_t PointerShadow = 2;                      // 64: 0 none, 1 solid, 2 transparent
    int32_t FlightShadow = 0;                       // 68
    int32_t MusicVolume = 400;                      // 72: 0..400
    int32_t EffectVolume = 400;                     // 76: 0..400
    int32_t SelectedPlayMode = 1;                   // 80: 1 normal, 2 LIMIT
    uint8_t MusicOn = 1;                            // 84
    uint8_t SoundOn = 1;                            // 85
    uint8_t VoiceOn = 1;                            // 86
    uint8_t OwnPointer = 1;                         // 87
    uint8_t MidiThroughMixer = 1;                   // 88
    uint8_t FieldPicture = 1;                       // 89
    uint8_t StoneAnimation = 1;                     // 90
    uint8_t SlidePanels = 1;                        // 91
};

// Puts the default of every field that has one; `Magic` and `Unused48` stay.
void SetDefaultSettings(TSettings& settings);

// The record's fields from the first 92 bytes, as stored (no checks, no clamping);
// nullopt when fewer bytes are given.
std::optional<TSettings> DecodeSettings(const uint8_t* data, size_t size);
std::vector<uint8_t> EncodeSettings(const TSettings& settings);

// The read rule on the first bytes of a settings file: with 92 bytes or more and the
// magic "K3K01" the record is taken, a MusicVariation outside 10..11 becoming 11 and a
// Track outside 1..10 becoming 1, and true is returned. Otherwise the defaults are put
// in place and false is returned.
bool ReadSettingsFromBytes(const std::vector<uint8_t>& bytes, TSettings& settings);

// Fills `settings` from `folder`/K3.cfg or with the defaults; true when read from file.
bool ReadSettings(const std::filesystem::path& folder, TSettings& settings);

// Sets the magic and the selected variant, difficulty and play mode (the game's codes
// at this moment), then writes `folder`/K3.cfg whole. False when the write failed; the
// old file then stays and nothing else happens (the game ignores the failure).
bool WriteSettings(const std::filesystem::path& folder, TSettings& settings, int32_t variant,
                   int32_t difficulty, int32_t playMode);

}  // namespace k3::records
