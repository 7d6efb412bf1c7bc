/*
 * Converts the 92-byte settings file to and from TSettings through two tables of member pointers.
 * One table lists the nineteen 32-bit words stored from offset 8, the other the eight flag bytes
 * from offset 84, so decoding and encoding walk the same order. Reading decodes the bytes, checks
 * the magic and repairs two fields; on any failure it resets the caller's record to the defaults
 * instead. Writing stamps the magic and the current selections into the caller's record before
 * encoding it, so the caller's copy matches what is written.
 */
#include "records/settings.h"

#include <cstring>

#include "records/atomic_file.h"

namespace k3::records {

namespace {

// The 32-bit fields from offset 8 to 80, in file order.
std::array<int32_t TSettings::*, 19> WordFields() {
    // Nineteen words of 4 bytes from offset 8 end at 84, exactly where FlagFields begins; adding,
    // removing or reordering a member here moves every later offset in the file.
    return {&TSettings::SelectedVariant,
            &TSettings::SelectedDifficulty,
            &TSettings::Unused16,
            &TSettings::BoardDesign,
            &TSettings::TileSetNo,
            &TSettings::Unused28,
            &TSettings::HighscoreTable,
            &TSettings::HighscoreVariant,
            &TSettings::HighscoreDifficulty,
            &TSettings::HighscorePlayMode,
            &TSettings::Unused48,
            &TSettings::MusicVariation,
            &TSettings::Track,
            &TSettings::Unused60,
            &TSettings::PointerShadow,
            &TSettings::FlightShadow,
            &TSettings::MusicVolume,
            &TSettings::EffectVolume,
            &TSettings::SelectedPlayMode};
}

// The flag bytes from offset 84 to 91, in file order.
std::array<uint8_t TSettings::*, 8> FlagFields() {
    return {&TSettings::MusicOn,        &TSettings::SoundOn,          &TSettings::VoiceOn,
            &TSettings::OwnPointer,     &TSettings::MidiThroughMixer, &TSettings::FieldPicture,
            &TSettings::StoneAnimation, &TSettings::SlidePanels};
}

constexpr size_t kFirstWordOffset = 8;
constexpr size_t kFirstFlagOffset = 84;

}  // namespace

void SetDefaultSettings(TSettings& settings) {
    // A default-constructed TSettings reuses the member initializers, so the defaults live in one
    // place.
    const TSettings defaults;
    // Magic and Unused48 are copied out and put back, so a reset keeps whatever the record held in
    // them.
    const RecordMagic magic = settings.Magic;
    const int32_t unused48 = settings.Unused48;
    settings = defaults;
    settings.Magic = magic;
    settings.Unused48 = unused48;
}

std::optional<TSettings> DecodeSettings(const uint8_t* data, size_t size) {
    // Short input yields nullopt before any byte is touched, so data must hold at least
    // kSettingsSize bytes only when this check passes.
    if (size < kSettingsSize) return std::nullopt;
    TSettings settings;
    std::memcpy(settings.Magic.data(), data, kMagicSize);
    std::memcpy(settings.Unused6.data(), data + 6, settings.Unused6.size());
    size_t offset = kFirstWordOffset;
    for (auto field : WordFields()) {
        settings.*field = GetI32(data + offset);
        offset += 4;
    }
    offset = kFirstFlagOffset;
    // Flag bytes are copied raw: any value, not only 0 or 1, is kept as stored.
    for (auto field : FlagFields()) settings.*field = data[offset++];
    return settings;
}

std::vector<uint8_t> EncodeSettings(const TSettings& settings) {
    std::vector<uint8_t> bytes(kSettingsSize, 0);
    std::memcpy(bytes.data(), settings.Magic.data(), kMagicSize);
    std::memcpy(bytes.data() + 6, settings.Unused6.data(), settings.Unused6.size());
    size_t offset = kFirstWordOffset;
    for (auto field : WordFields()) {
        PutI32(bytes.data() + offset, settings.*field);
        offset += 4;
    }
    offset = kFirstFlagOffset;
    // Together with the magic, the two unused bytes and the words, this step fills every one of
    // the 92 bytes.
    for (auto field : FlagFields()) bytes[offset++] = settings.*field;
    return bytes;
}

bool ReadSettingsFromBytes(const std::vector<uint8_t>& bytes, TSettings& settings) {
    auto read = DecodeSettings(bytes.data(), bytes.size());
    // The || stops at a failed decode, so HasMagic only reads bytes once at least 92 are known to
    // be there.
    if (!read || !HasMagic(bytes.data(), kSettingsMagic)) {
        SetDefaultSettings(settings);
        return false;
    }
    settings = *read;
    // Only these two fields are repaired; e.g. a stored MusicVariation 12 becomes 11 and a Track 0
    // becomes 1, while fields such as MusicVolume are taken as stored.
    if (settings.MusicVariation < 10 || settings.MusicVariation > 11) settings.MusicVariation = 11;
    if (settings.Track < 1 || settings.Track > 10) settings.Track = 1;
    return true;
}

bool ReadSettings(const std::filesystem::path& folder, TSettings& settings) {
    auto bytes = ReadFileBytes(RecordFilePath(folder, kSettingsFileName), kSettingsSize);
    // A missing or unreadable file becomes an empty vector, which fails decoding and so gives the
    // defaults and false.
    return ReadSettingsFromBytes(bytes ? *bytes : std::vector<uint8_t>{}, settings);
}

bool WriteSettings(const std::filesystem::path& folder, TSettings& settings, int32_t variant,
                   int32_t difficulty, int32_t playMode) {
    // The caller's record keeps these changes even when the write below fails.
    settings.Magic = MakeMagic(kSettingsMagic);
    settings.SelectedVariant = variant;
    settings.SelectedDifficulty = difficulty;
    settings.SelectedPlayMode = playMode;
    return WriteFileAtomically(RecordFilePath(folder, kSettingsFileName), EncodeSettings(settings));
}

}  // namespace k3::records
