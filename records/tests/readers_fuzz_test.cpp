// Random, truncated and bit-flipped inputs for every reader of outside files: none may
// crash, hang or break the guarantees of its load rule. Seeded, so failures repeat.
#include <gtest/gtest.h>

#include <random>

#include "records/central_list.h"
#include "records/highscores.h"
#include "records/registry_store.h"
#include "records/saved_games.h"
#include "records/settings.h"
#include "records/tests/fixture_bytes.h"
#include "records/tool_config.h"
#include "records/upload_record.h"

namespace k3::records {
namespace {

// Load date; every emptied highscore place must carry it.
constexpr double kNow = 45800.5;

// Produces damaged copies of a valid record from a seeded mt19937, so each test sees the same
// inputs on every run.
class Mutator {
  public:
    explicit Mutator(uint32_t seed) : random_(seed) {}

    // One of: pure noise of a random size near `size`, the valid bytes cut short, or
    // the valid bytes with a few flipped bits or random words.
    std::vector<uint8_t> Next(const std::vector<uint8_t>& valid) {
        std::vector<uint8_t> out;
        switch (Pick(3)) {
            case 0:
                // The noise length is anything from 0 up to 63 bytes past the valid size.
                out.resize(Pick(valid.size() + 64));
                for (auto& b : out) b = static_cast<uint8_t>(random_());
                break;
            case 1:
                // Pick stays below its bound, so a cut copy is always shorter than the valid bytes
                // and may be empty.
                out.assign(valid.begin(), valid.begin() + static_cast<long>(Pick(valid.size())));
                break;
            default:
                out = valid;
                // One to four damages; the empty check ends the loop when the valid input itself
                // is empty.
                for (size_t n = 1 + Pick(4); n > 0 && !out.empty(); --n) {
                    size_t at = Pick(out.size());
                    if (Pick(2) == 0) {
                        out[at] ^= static_cast<uint8_t>(1u << Pick(8));
                    } else {
                        // The overwrite covers up to 8 bytes and stops at the end of the buffer.
                        for (size_t k = at; k < at + 8 && k < out.size(); ++k)
                            out[k] = static_cast<uint8_t>(random_());
                    }
                }
        }
        return out;
    }

    // A bound of zero returns 0 rather than taking a modulo by zero.
    size_t Pick(size_t n) { return n == 0 ? 0 : static_cast<size_t>(random_() % n); }

  private:
    std::mt19937 random_;
};

// Recognises an emptied place without checking its seconds or saves.
bool IsEmptyEntry(const THighscoreEntry& e) {
    return e.Name.Text() == "NOBODY" && e.Score == 0 && e.Date == kNow && e.LevelReached == -1;
}

// Names hold at most 25 characters, and a failed load leaves every place empty. Non-empty LIMIT
// entries keep within the seconds bound and carry no saves.
void CheckHighscoreGuarantees(RecordStatus status, const THighscores& scores) {
    ASSERT_TRUE(HighscoresUnchangedSinceLoad(scores));
    for (int c = 0; c < kCategories; ++c) {
        for (int b = 0; b < kHighscoreBlocks; ++b) {
            const THighscoreTable& table = scores.Table(b, c);
            bool nonNegative = true;
            for (const auto& e : table) {
                ASSERT_LE(e.Name.Length(), 25u);
                if (status == RecordStatus::ReadFailed) {
                    ASSERT_TRUE(IsEmptyEntry(e));
                }
                if (CategoryMode(c) == 1 && !IsEmptyEntry(e)) {
                    ASSERT_LE(e.PlayingSeconds, kLimitSecondsMax);
                    ASSERT_LE(e.SaveCount, 0);
                }
                nonNegative = nonNegative && e.Score >= 0;
            }
            // With no negative scores the order repair leaves every table sorted.
            for (int r = 1; nonNegative && r < kRanks; ++r)
                ASSERT_LE(table[r].Score, table[r - 1].Score);
        }
    }
}

TEST(ReadersFuzz, HighscoreLoadKeepsItsGuarantees) {
    Mutator mutate(20240601);
    const auto current = fixture::HscFixture(kHighscoreChecksumKey).data;
    fixture::Bytes earlier(15852);
    earlier.Magic(0, "K3H01");
    fixture::SealEarlierHsc(earlier, kHighscoreChecksumKey);
    for (int i = 0; i < 1500; ++i) {
        // Alternates the current fixture with an earlier-layout file that holds only the magic and
        // a seal over zero entries.
        const auto& valid = i % 2 ? current : earlier.data;
        auto bytes = mutate.Next(valid);
        // Half the inputs keep the valid checksum over the damage, so sanitising runs.
        if (i % 4 < 2 && bytes.size() == current.size()) {
            fixture::Bytes sealed(0);
            sealed.data = bytes;
            fixture::SealHsc(sealed, kHighscoreChecksumKey);
            bytes = sealed.data;
        }
        THighscores scores;
        // Loads straight from the bytes, with no folder or clock involved.
        RecordStatus status = LoadHighscoresFromBytes(bytes, bytes.size(), scores, kNow);
        SCOPED_TRACE(i);
        CheckHighscoreGuarantees(status, scores);
    }
}

TEST(ReadersFuzz, SavedGameLoadEitherAcceptsOrStartsAfresh) {
    Mutator mutate(77);
    // 33,772 bytes is 24 plus 11 slots of 3,068 bytes.
    fixture::Bytes valid(33772);
    valid.Magic(0, "K3L01");
    valid.I32(20, 5);
    fixture::SealSav(valid, kSavedGamesChecksumKey);
    for (int i = 0; i < 800; ++i) {
        auto bytes = mutate.Next(valid.data);
        TSavedGames games;
        RecordStatus status = LoadSavedGamesFromBytes(bytes, games, kNow);
        // An accepted load must hold a checksum that matches its own contents. Otherwise the
        // record starts afresh, with ProgramRuns 1 and every slot's Variant word 0.
        if (status == RecordStatus::Ok) {
            ASSERT_EQ(SavedGamesChecksum(games), games.Checksum);
        } else {
            ASSERT_EQ(games.ProgramRuns, 1);
            for (const auto& slot : games.Slots) ASSERT_EQ(slot[slot_word::Variant], 0);
        }
    }
}

TEST(ReadersFuzz, SmallRecordsDecodeOrFallBack) {
    Mutator mutate(4242);
    // Templates are the magic followed by zeros, or all zeros for the tool config.
    fixture::Bytes settings(92);
    settings.Magic(0, "K3K01");
    const std::vector<uint8_t> tool(212, 0);
    fixture::Bytes central(14424);
    central.Magic(0, "K3H01");
    fixture::Bytes upload(1024);
    upload.Magic(0, "K3U02");
    for (int i = 0; i < 800; ++i) {
        auto s = mutate.Next(settings.data);
        TSettings read;
        // A successful read must give Track 1 to 10 and MusicVariation 10 or 11. A failed read
        // leaves MusicVolume at 400.
        if (ReadSettingsFromBytes(s, read)) {
            ASSERT_GE(read.Track, 1);
            ASSERT_LE(read.Track, 10);
            ASSERT_TRUE(read.MusicVariation == 10 || read.MusicVariation == 11);
        } else {
            ASSERT_EQ(read.MusicVolume, 400);
        }
        auto t = mutate.Next(tool);
        auto config = DecodeToolConfig(t.data(), t.size());
        // The tool config decodes exactly when at least 212 bytes arrive, whatever they hold.
        ASSERT_EQ(config.has_value(), t.size() >= 212);
        if (config) {
            ASSERT_LE(config->PlayerName.Text().size(), 100u);
        }

        auto c = mutate.Next(central.data);
        auto list = DecodeCentralList(c.data(), c.size());
        ASSERT_EQ(list.has_value(), c.size() >= 14424);
        if (list) {
            // Re-encoding must give back the first 14,424 bytes unchanged, so decoding keeps every
            // one of them and ignores anything beyond.
            ASSERT_EQ(EncodeCentralList(*list), std::vector<uint8_t>(c.begin(), c.begin() + 14424));
        }

        auto u = mutate.Next(upload.data);
        auto record = DecodeUploadRecord(u.data(), u.size());
        ASSERT_EQ(record.has_value(), u.size() >= 1024);
        if (record) {
            // The same rule holds for upload records at 1,024 bytes.
            ASSERT_EQ(EncodeUploadRecord(*record),
                      std::vector<uint8_t>(u.begin(), u.begin() + 1024));
        }
    }
}

TEST(ReadersFuzz, RegistryStoreParsesAnythingAndRoundTripsWhatItKept) {
    Mutator mutate(99);
    // Two sections with string and integer values and an escaped character give the mutations
    // structure to break.
    const std::string valid =
        "[HKEY_LOCAL_MACHINE\\Software\\DAVLO\\Korvane 3]\ns Release=23\ni Count=-4\n"
        "s NProgram=/opt/k 3%25\n[HKEY_CURRENT_USER\\x]\ns a=b\n";
    const std::vector<uint8_t> bytes(valid.begin(), valid.end());
    for (int i = 0; i < 1500; ++i) {
        auto noisy = mutate.Next(bytes);
        const std::string text(noisy.begin(), noisy.end());
        registry_store::Store store = registry_store::Parse(text);
        const std::string again = registry_store::Serialise(store);
        registry_store::Store reparsed = registry_store::Parse(again);
        // Serialising, parsing that text and serialising again must give the same text, so
        // whatever Parse kept from the noise survives a round trip.
        ASSERT_EQ(registry_store::Serialise(reparsed), again);
    }
}

}  // namespace
}  // namespace k3::records
