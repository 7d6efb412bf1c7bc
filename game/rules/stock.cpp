// The stock of normal stones and the choice of the stone offered next.
#include <algorithm>

#include "game/rules/game_rules.h"

namespace k3::rules {
namespace {

constexpr int kReturnsForJoker = 14;
constexpr int kClassicEndStockPos = 61;  // after a give-back beyond this, surprises grow
constexpr int kBoardAlmostFull = 94;

}  // namespace

void GameRules::ShuffleStock() {
    // Resets the position and the offered stone, fills the stock with 0..kStockSize-1, then swaps
    // each place with a randomly chosen one.
    state_.StockPos = 0;
    state_.CurrentStone = 0;
    for (int i = 0; i < kStockSize; ++i) state_.Stock[i] = i;
    for (int i = 0; i < kStockSize; ++i)
        std::swap(state_.Stock[i], state_.Stock[random_.Random(kStockSize)]);
}

int32_t GameRules::RandomSpecialStone() {
    // Uniform over FIRST_SPECIAL..LAST_SPECIAL inclusive.
    return FIRST_SPECIAL + random_.Random(LAST_SPECIAL - FIRST_SPECIAL + 1);
}

void GameRules::ChooseNextStone(bool afterGiveBack) {
    TGameState& s = state_;
    // By default the offered stone is the stock position itself; the branches below may replace
    // it.
    s.CurrentStone = s.StockPos;
    // After 14 give-backs in a row the joker comes at once, skipping every later rule, the
    // PreviousStone update included.
    if (s.ReturnsInRow >= kReturnsForJoker) {
        s.CurrentStone = JOKER;
        return;
    }
    const bool constructOrClassic = s.Variant == CONSTRUCT || s.Variant == CLASSIC;
    if (afterGiveBack && s.StockPos > kClassicEndStockPos && s.Variant == CLASSIC) {
        // End of the CLASSIC stock: every other give-back (and always at the last stone)
        // brings a surprise instead of the stock stone.
        const int a = random_.Random(100);
        // a < 50 covers half the give-backs; at position 71 the surprise always comes.
        if (a < 50 || s.StockPos == 71) {
            const int b = random_.Random(100);
            // b is 0..99: 11 in 100 bring a star, 21 a triple star, 59 a special stone and 9 a
            // joker.
            if (b <= 10) {
                s.CurrentStone = STAR;
            } else if (b <= 31) {
                s.CurrentStone = TRIPLE_STAR;
            } else if (b <= 90) {
                s.CurrentStone = RandomSpecialStone();
            } else {
                s.CurrentStone = JOKER;
            }
        }
    } else {
        const int a = random_.Random(20);
        // A surprise needs more than 7 stones on the board and then comes 3 times in 20.
        if (a <= 2 && s.StonesOnBoard > 7) {
            // b is 0..22: 11 of 23 bring a special stone, 4 a joker, and 6 a star (outside
            // CONSTRUCT and CLASSIC, a special stone 3 times in 5, else the stock stone). The last
            // 2 bring a triple star 69 times in 100, else a star, or a joker outside those
            // variants.
            const int b = random_.Random(23);
            if (b <= 10) {
                s.CurrentStone = RandomSpecialStone();
            } else if (b <= 14) {
                s.CurrentStone = JOKER;
            } else if (b <= 20) {
                if (constructOrClassic) {
                    s.CurrentStone = STAR;
                } else if (random_.Random(5) < 3) {
                    s.CurrentStone = RandomSpecialStone();
                }
            } else if (constructOrClassic) {
                s.CurrentStone = random_.Random(100) > 30 ? TRIPLE_STAR : STAR;
            } else {
                s.CurrentStone = JOKER;
            }
        }
        if (s.StonesOnBoard > 60 && s.Variant == CONTINUE && random_.Random(100) < 11)
            s.CurrentStone = STAR;
        if (s.Variant == CLEAR && s.TimeLeft <= 0 && random_.Random(100) < 11)
            s.CurrentStone = STAR;
    }
    // More than 94 stones on the board yield a triple star, though the repeat rules below can
    // still replace it.
    if (s.StonesOnBoard > kBoardAlmostFull) s.CurrentStone = TRIPLE_STAR;
    // Applied in order: a star after a star or a joker after a joker becomes a special stone, and
    // so does any stone offered after a star was given back.
    if (IsStar(s.CurrentStone) && IsStar(s.PreviousStone)) s.CurrentStone = RandomSpecialStone();
    if (s.CurrentStone == JOKER && s.PreviousStone == JOKER) s.CurrentStone = RandomSpecialStone();
    if (afterGiveBack && IsStar(s.PreviousStone)) s.CurrentStone = RandomSpecialStone();
    s.PreviousStone = s.CurrentStone;
    // The orientation is drawn only for a triple star.
    if (s.CurrentStone == TRIPLE_STAR) s.TripleStarVertical = random_.Random(2);
}

void GameRules::PutBackOfferedStone() {
    TGameState& s = state_;
    // Only stock stones go back into the stock; any other offered stone is simply replaced.
    if (s.CurrentStone >= 0 && s.CurrentStone < kStockSize) {
        const int gap = s.StockPos < 61 ? 5 : 1;
        if (s.StockPos < 71) {
            // The target lies in StockPos+gap..71: at StockPos 10, Random(57) gives 15..71; at 70
            // it is 71; from 71 on nothing moves.
            const int target = s.StockPos + gap + random_.Random(72 - gap - s.StockPos);
            std::swap(s.Stock[s.StockPos], s.Stock[target]);
        }
    }
    ChooseNextStone(true);
    ShowOfferedStone();
}

void GameRules::ShowOfferedStone() {
    // The panel report after the preview may be postponed while the panel is covered.
    host_.ShowPreview(state_.OfferedPicture());
    DrawPanel();
}

}  // namespace k3::rules
