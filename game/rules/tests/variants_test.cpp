// The variant codes stored in save slots, highscore categories and replays convert to
// the variants and back; any other code is no variant.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "game/rules/variants.h"

namespace k3::rules {
namespace {

TEST(VariantCodes, StoredCodesConvertBothWays) {
    struct Case {
        int32_t code;
        std::optional<Variant> variant;
    };
    const Case cases[] = {
        {CONSTRUCT, Variant::Construct},
        {CONTINUE, Variant::Continue},
        {CLEAR, Variant::Clear},
        {CLASSIC, Variant::Classic},
        {0, std::nullopt},
        {-1, std::nullopt},
        {5, std::nullopt},
        {INT32_MIN, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(VariantFromCode(c.code), c.variant);
        if (!c.variant) continue;
        EXPECT_EQ(CodeOf(*c.variant), c.code);
        EXPECT_EQ(RulesOf(*c.variant).Id, *c.variant) << "the table row answers for its variant";
        EXPECT_EQ(RulesOfCode(c.code).Id, *c.variant);
    }
}

TEST(VariantCodes, UnknownCodeIsReadAsTheFirstVariant) {
    for (int32_t code : {0, -3, 9}) EXPECT_EQ(RulesOfCode(code).Id, Variant::Construct) << code;
}

}  // namespace
}  // namespace k3::rules
