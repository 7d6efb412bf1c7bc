// Save slots: copying the game into the 767 words of a slot and back, and the boss-key
// slot that puts a running game aside until the next start.
#include <cstring>
#include <optional>

#include "game/rules/slot_keeper.h"

#include "game/rules/board_play.h"
#include "game/rules/game_flow.h"
#include "game/rules/levels.h"

namespace k3::rules {
namespace w = k3::records::slot_word;
using k3::records::SaveSlotWords;

namespace {

constexpr int kBossSlotIndex = k3::records::kBossSlot;
constexpr int32_t kBossNoTie = 99;

// Bounds of the slot words a game can bring: the clock shows two digits of minutes, the
// panel 8 digits of score (a level bonus may stand on top until the next drawing) and
// 2 of credits (a finished level may add one; a pause may end below 0); a level number
// of 99,999 would take far beyond the stored 12,600,000 playing seconds.
constexpr int32_t kMaxSlotTimeLeft = 99 * 60 + 59;
constexpr int32_t kMaxSlotScore = 199999999;
constexpr int32_t kMinSlotCredits = -99;
constexpr int32_t kMaxSlotCredits = 100;
constexpr int32_t kMaxSlotLevelNumber = 99999;
constexpr int32_t kMaxSlotCounter = 99999999;

void PutDouble(SaveSlotWords& slot, int word, double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    slot[word] = static_cast<int32_t>(static_cast<uint32_t>(bits & 0xFFFFFFFFu));
    slot[word + 1] = static_cast<int32_t>(static_cast<uint32_t>(bits >> 32));
}

// Whether the words can be loaded without the rules ever indexing outside a table: the
// record file's checksum covers only a few words, so a damaged file can bring anything.
bool SlotIsPlayable(const SaveSlotWords& slot) {
    const std::optional<Variant> variant = VariantFromCode(slot[w::Variant]);
    if (!variant) return false;
    if (slot[w::Difficulty] < EENVOUDIG || slot[w::Difficulty] > MOEILIJK) return false;
    const int32_t current = slot[w::CurrentStone];
    if (current < 0 || !IsValidStoneNumber(current)) return false;
    if (slot[w::StockPos] < 0 || slot[w::StockPos] >= kStockSize) return false;
    for (int i = 0; i < kStockSize; ++i) {
        const int32_t stone = slot[w::Stock + i];
        if (stone < 0 || stone >= kNormalStones) return false;
    }
    for (int f = 0; f < kFields; ++f) {
        const int base = w::Board + f * w::BoardRecordWords;
        const bool occupied = slot[base + 1] > 0;
        if (occupied && !IsValidStoneNumber(slot[base])) return false;
    }
    const int32_t level = slot[w::LevelIndex];
    const VariantRules& rules = RulesOf(*variant);
    if (rules.HasLevels() && (level < 0 || level >= rules.LevelCount)) return false;
    for (int word : {w::StonesOnBoard, w::MarkedStonesLeft, w::MarkedFieldsLeft}) {
        if (slot[word] < 0 || slot[word] > kFields) return false;
    }
    // Counters no game can reach: the checksum lets a hostile file bring any value, and
    // values near the ends of the 32-bit range would overflow in the next addition.
    const auto within = [&slot](int word, int32_t low, int32_t high) {
        return slot[word] >= low && slot[word] <= high;
    };
    return within(w::TimeLeft, 0, kMaxSlotTimeLeft) && within(w::Score, 0, kMaxSlotScore) &&
           within(w::Credits, kMinSlotCredits, kMaxSlotCredits) &&
           within(w::LevelNumber, 0, kMaxSlotLevelNumber) &&
           within(w::ReturnsInRow, 0, kMaxSlotCounter) &&
           within(w::SaveCount, 0, kMaxSlotCounter) &&
           within(w::PlayingSeconds, 0, static_cast<int32_t>(kMaxSavedPlayingSeconds));
}

}  // namespace

void SlotKeeper::StoreIntoSlot(int slotIndex, SaveSlotWords& slot, double savedAt,
                               const MenuSelection& menu) {
    play_.FinishRunningAnimations();
    TGameState& s = c_.State;
    ++s.SaveCount;
    slot[w::ReturnsInRow] = s.ReturnsInRow;
    slot[w::MenuVariant] = menu.Variant;
    slot[w::MenuDifficulty] = menu.Difficulty;
    slot[w::CurrentStone] = s.CurrentStone;
    slot[w::PreviousStone] = s.PreviousStone;
    slot[w::Variant] = s.Variant;
    slot[w::Difficulty] = s.Difficulty;
    slot[w::StonesOnBoard] = s.StonesOnBoard;
    slot[w::MarkedStonesLeft] = s.MarkedStonesLeft;
    slot[w::MarkedFieldsLeft] = s.MarkedFieldsLeft;
    slot[w::TimeLeft] = s.TimeLeft;
    slot[w::Score] = s.Score;
    slot[w::Credits] = s.Credits;
    slot[w::StockPos] = s.StockPos;
    slot[w::LevelNumber] = s.LevelNumber;
    slot[w::LevelIndex] = s.LevelIndex;
    PutDouble(slot, w::SavedAt, savedAt);
    for (int i = 0; i < kStockSize; ++i) slot[w::Stock + i] = s.Stock[i];
    for (int f = 0; f < kFields; ++f) {
        const TStone& field = s.Board[f];
        const int base = w::Board + f * w::BoardRecordWords;
        slot[base + 0] = field.StoneId;
        slot[base + 1] = field.Motif;
        slot[base + 2] = field.TopColour;
        slot[base + 3] = field.BottomColour;
        slot[base + 4] = field.LeftColour;
        slot[base + 5] = field.RightColour;
        slot[base + 6] = field.Flags;
    }
    const int64_t seconds = static_cast<int64_t>(s.SecondsPlayed) + s.EarlierSeconds;
    slot[w::PlayingSeconds] =
        seconds > static_cast<int64_t>(kMaxSavedPlayingSeconds) ? 0 : static_cast<int32_t>(seconds);
    slot[w::LevelShown] = c_.Rules().HasLevels() ? s.LevelNumber + 1 : -1;
    slot[w::SaveCount] = s.SaveCount;
    c_.TiedSlot = slotIndex;
}

bool SlotKeeper::SlotHoldsGame(const SaveSlotWords& slot) {
    return slot[w::Variant] != 0 && SlotIsPlayable(slot);
}

SlotLoadResult SlotKeeper::LoadFromSlot(int slotIndex, const SaveSlotWords& slot,
                                        MenuSelection* menu) {
    if (slot[w::Variant] == 0) return SlotLoadResult::Empty;
    if (!SlotIsPlayable(slot)) return SlotLoadResult::Damaged;
    TGameState& s = c_.State;
    s.ReturnsInRow = slot[w::ReturnsInRow];
    if (menu != nullptr) {
        // The menu's choice only preselects; one the menu does not offer becomes the game's.
        const int32_t menuVariant = slot[w::MenuVariant];
        const int32_t menuDifficulty = slot[w::MenuDifficulty];
        menu->Variant =
            VariantFromCode(menuVariant) ? menuVariant : slot[w::Variant];
        menu->Difficulty = menuDifficulty >= EENVOUDIG && menuDifficulty <= MOEILIJK
                               ? menuDifficulty
                               : slot[w::Difficulty];
    }
    s.CurrentStone = slot[w::CurrentStone];
    s.PreviousStone = slot[w::PreviousStone];
    s.Variant = slot[w::Variant];
    s.Difficulty = slot[w::Difficulty];
    s.StonesOnBoard = slot[w::StonesOnBoard];
    s.MarkedStonesLeft = slot[w::MarkedStonesLeft];
    s.MarkedFieldsLeft = slot[w::MarkedFieldsLeft];
    s.TimeLeft = slot[w::TimeLeft];
    s.Score = slot[w::Score];
    s.Credits = slot[w::Credits];
    s.StockPos = slot[w::StockPos];
    s.LevelNumber = slot[w::LevelNumber];
    s.LevelIndex = slot[w::LevelIndex];
    for (int i = 0; i < kStockSize; ++i) s.Stock[i] = slot[w::Stock + i];
    for (int f = 0; f < kFields; ++f) {
        TStone& field = s.Board[f];
        const int base = w::Board + f * w::BoardRecordWords;
        field.StoneId = slot[base + 0];
        field.Motif = slot[base + 1];
        field.TopColour = slot[base + 2];
        field.BottomColour = slot[base + 3];
        field.LeftColour = slot[base + 4];
        field.RightColour = slot[base + 5];
        field.Flags = slot[base + 6];
    }
    s.EarlierSeconds = slot[w::PlayingSeconds];
    s.SaveCount = slot[w::SaveCount];
    if (s.Credits < 0) s.Credits = 0;
    s.PlayMode = NORMAL;
    s.SecondsPlayed = 0;
    RestoreTimeoutPenaltyTaken();
    c_.TiedSlot = slotIndex;
    c_.LastGameOver = GameOverKind::None;
    return SlotLoadResult::Loaded;
}

bool SlotKeeper::PutAsideForBossKey(SaveSlotWords& bossSlot, double savedAt,
                                    const MenuSelection& menu) {
    play_.FinishRunningAnimations();
    if (c_.Phase == GamePhase::LevelEnd) flow_.AdvanceToNextLevel();
    play_.FinishRunningAnimations();  // the new board's joker
    if (c_.Phase != GamePhase::Playing) return false;
    TGameState& s = c_.State;
    s.SaveCount = 98;
    const int32_t tie = c_.TiedSlot == kNoTiedSlot ? kBossNoTie : c_.TiedSlot;
    bossSlot[w::BossTie] = s.PlayMode + 100 * tie;
    bossSlot[w::BossTimeLeft] = s.TimeLeft;
    StoreIntoSlot(kBossSlotIndex, bossSlot, savedAt, menu);
    return true;
}

void SlotKeeper::RestoreTimeoutPenaltyTaken() {
    // The slot does not hold whether the level's time-out penalty was taken; a level
    // whose clock stands at 0 in normal mode has taken it (that is how it got there), and
    // it is taken at most once per level.
    TGameState& s = c_.State;
    if (c_.LevelClockApplies()) s.TimeoutPenaltyTaken = s.PlayMode == NORMAL && s.TimeLeft == 0;
}

bool SlotKeeper::BossSlotAsksResume(const SaveSlotWords& bossSlot) {
    return bossSlot[w::SaveCount] > 98;
}

bool SlotKeeper::ResumeFromBossSlot(SaveSlotWords& bossSlot, MenuSelection* menu) {
    bossSlot[w::SaveCount] = 0;
    if (LoadFromSlot(kBossSlotIndex, bossSlot, menu) != SlotLoadResult::Loaded) return false;
    TGameState& s = c_.State;
    const int32_t tieWord = bossSlot[w::BossTie];
    const int32_t tie = tieWord / 100;
    c_.TiedSlot = (tie >= 0 && tie < k3::records::kSlotCount) ? tie : kNoTiedSlot;
    s.PlayMode = tieWord % 100 == LIMIT ? LIMIT : NORMAL;
    const int32_t bossTimeLeft = bossSlot[w::BossTimeLeft];
    if (bossTimeLeft >= 0 && bossTimeLeft <= kMaxSlotTimeLeft) s.TimeLeft = bossTimeLeft;
    RestoreTimeoutPenaltyTaken();
    flow_.ResumeGameScreen();
    return true;
}

}  // namespace k3::rules
