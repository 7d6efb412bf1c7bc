// The stock of normal stones and the choice of the stone offered next.
#include <algorithm>

#include "game/rules/stone_stock.h"

#include "game/rules/play_clocks.h"

namespace k3::rules {
namespace {

// Give-backs in a row that make the next offer a joker outright, ahead of every other rule in
// ChooseNextStone.
constexpr int kReturnsForJoker = 14;
// Compared with StockPos only when FixedStock is set. PutBackOfferedStone uses the same 61 to
// shrink its gap.
constexpr int kClassicEndStockPos = 61;  // after a give-back beyond this, surprises grow
// Above this many stones on the board, every offer that survives the repeat checks is a triple
// star.
constexpr int kBoardAlmostFull = 94;

}  // namespace

// Fills Stock with 0 to kStockSize - 1, then swaps each slot with a randomly drawn one. StockPos 0
// resets the offer to the start of the new order.
void StoneStock::Shuffle() {
    c_.State.StockPos = 0;
    c_.State.CurrentStone = 0;
    for (int i = 0; i < kStockSize; ++i) c_.State.Stock[i] = i;
    for (int i = 0; i < kStockSize; ++i)
        std::swap(c_.State.Stock[i], c_.State.Stock[c_.Random.Random(kStockSize)]);
}

// The range passed to Random is the count of special numbers with both ends included, so the draw
// can land on LAST_SPECIAL.
int32_t StoneStock::RandomSpecialStone() {
    return FIRST_SPECIAL + c_.Random.Random(LAST_SPECIAL - FIRST_SPECIAL + 1);
}

void StoneStock::ChooseNextStone(bool afterGiveBack) {
    TGameState& s = c_.State;
    // StockPos is the default offer, and the branches below only overwrite it. When no chance
    // fires, the stock position is what is offered.
    s.CurrentStone = s.StockPos;
    if (s.ReturnsInRow >= kReturnsForJoker) {
        s.CurrentStone = JOKER;
        // Returns before the repeat checks and before PreviousStone is updated. A joker chosen
        // here is never replaced, and the previous stone stays as it was.
        return;
    }
    const VariantRules& variant = c_.Rules();
    // Only a give-back past position 61 with a fixed stock takes this branch. Every other call
    // falls to the general chances below.
    if (afterGiveBack && s.StockPos > kClassicEndStockPos && variant.FixedStock) {
        // End of the fixed stock: every other give-back (and always at the last stone)
        // brings a surprise instead of the stock stone.
        const int a = c_.Random.Random(100);
        if (a < 50 || s.StockPos == 71) {
            const int b = c_.Random.Random(100);
            // The cut points 10, 31 and 90 give four bands in order: star, triple star, special,
            // joker. A b of exactly 31 still gives a triple star.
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
        const int a = c_.Random.Random(20);
        // Needs a draw of at most 2 from Random(20) and more than seven stones on the board.
        // Otherwise the stock position stays.
        if (a <= 2 && s.StonesOnBoard > 7) {
            const int b = c_.Random.Random(23);
            if (b <= 10) {
                s.CurrentStone = RandomSpecialStone();
            } else if (b <= 14) {
                s.CurrentStone = JOKER;
            } else if (b <= 20) {
                if (variant.SurpriseStars) {
                    s.CurrentStone = STAR;
                } else if (c_.Random.Random(5) < 3) {
                    s.CurrentStone = RandomSpecialStone();
                }
            } else if (variant.SurpriseStars) {
                s.CurrentStone = c_.Random.Random(100) > 30 ? TRIPLE_STAR : STAR;
            } else {
                s.CurrentStone = JOKER;
            }
        }
        // These two checks run after the draw above, so each of them can turn a joker or special
        // just chosen into a star.
        if (s.StonesOnBoard > 60 && variant.StarOnCrowdedBoard && c_.Random.Random(100) < 11)
            s.CurrentStone = STAR;
        if (variant.StarAfterTimeUp && s.TimeLeft <= 0 && c_.Random.Random(100) < 11)
            s.CurrentStone = STAR;
    }
    // Overrides every choice above, but the repeat checks below can still change it.
    if (s.StonesOnBoard > kBoardAlmostFull) s.CurrentStone = TRIPLE_STAR;
    // These three checks keep two stars or two jokers from being offered in a row. They also give
    // a special after a star was given back.
    if (IsStar(s.CurrentStone) && IsStar(s.PreviousStone)) s.CurrentStone = RandomSpecialStone();
    if (s.CurrentStone == JOKER && s.PreviousStone == JOKER) s.CurrentStone = RandomSpecialStone();
    if (afterGiveBack && IsStar(s.PreviousStone)) s.CurrentStone = RandomSpecialStone();
    // Recorded only after all overrides, so the next call compares with what was really offered.
    s.PreviousStone = s.CurrentStone;
    // The orientation is drawn only when a triple star is offered.
    if (s.CurrentStone == TRIPLE_STAR) s.TripleStarVertical = c_.Random.Random(2);
}

void StoneStock::PutBackOfferedStone() {
    TGameState& s = c_.State;
    // Only stock stones go back into the stock. A joker, star or special that was offered is
    // simply replaced by the next choice.
    if (s.CurrentStone >= 0 && s.CurrentStone < kStockSize) {
        // Before 61 the stone goes at least five places later; from 61 on, at least one. Example:
        // StockPos 10 gives a gap of 5 and Random(57), so target is 15 plus that draw.
        const int gap = s.StockPos < 61 ? 5 : 1;
        // At 71 there is no later place, so the stock stays as it is.
        if (s.StockPos < 71) {
            const int target = s.StockPos + gap + c_.Random.Random(72 - gap - s.StockPos);
            std::swap(s.Stock[s.StockPos], s.Stock[target]);
        }
    }
    // Passing true lets the give-back rules in ChooseNextStone apply.
    ChooseNextStone(true);
    ShowOfferedStone();
}

void StoneStock::ShowOfferedStone() {
    // The host gets the new picture before the clocks report the panel.
    c_.Host.OfferedStoneChanged(c_.State.OfferedPicture());
    clocks_.ReportPanel();
}

}  // namespace k3::rules
