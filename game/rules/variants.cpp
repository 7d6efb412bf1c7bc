/*
 * Holds the single table of what sets the four variants apart, and converts between stored int
 * codes and Variant. The rows stand in code order, so RulesOf finds a row by its code minus
 * CONSTRUCT without searching. A compile-time check stops the build if that order breaks.
 */
#include "game/rules/variants.h"

#include <array>

#include "game/rules/levels.h"

namespace k3::rules {

namespace {

// The second line of a row: Remaining, then CrossingsLeaveBoard, BoardStartsWithJoker,
// FixedStock, SurpriseStars, StarOnCrowdedBoard, StarAfterTimeUp.
// clang-format off
constexpr std::array<VariantRules, 4> kVariantTable{{
    {Variant::Construct, LevelGoal::FillMarkedFields,  kConstructLevels,
     RemainingCount::MarkedFieldsLeft, false, true,  false, true,  false, false},
    {Variant::Continue,  LevelGoal::None,              0,
     RemainingCount::None,             true,  true,  false, false, true,  false},
    {Variant::Clear,     LevelGoal::ClearMarkedStones, kClearLevels,
     RemainingCount::MarkedStonesLeft, true,  false, false, false, false, true},
    {Variant::Classic,   LevelGoal::None,              0,
     RemainingCount::StockLeft,        false, true,  true,  true,  false, false},
}};
// clang-format on

// RulesOf finds a row by its code.
static_assert([] {
    // Row i must hold the variant whose code is CONSTRUCT + i, since RulesOf indexes the table
    // directly by code.
    for (size_t i = 0; i < kVariantTable.size(); ++i)
        if (CodeOf(kVariantTable[i].Id) != CONSTRUCT + static_cast<int32_t>(i)) return false;
    return true;
}());

}  // namespace

const VariantRules& RulesOf(Variant variant) {
    return kVariantTable[static_cast<size_t>(CodeOf(variant) - CONSTRUCT)];
}

std::optional<Variant> VariantFromCode(int32_t code) {
    // Codes outside CONSTRUCT..CLASSIC, such as 0, -1 or 5, give no variant.
    if (code < CONSTRUCT || code > CLASSIC) return std::nullopt;
    return static_cast<Variant>(code);
}

const VariantRules& RulesOfCode(int32_t code) {
    // A code no variant has falls back to the Construct row instead of indexing out of the table.
    return RulesOf(VariantFromCode(code).value_or(Variant::Construct));
}

}  // namespace k3::rules
