#include "core/presentation/felt_texts.h"

#include <gtest/gtest.h>

namespace brelvan::presentation {
namespace {

TEST(FeltTextsTest, TheDealersRuleFollowsTheHouseRules) {
    settings::Settings rules;
    EXPECT_EQ(dealerRuleText(rules), "Dealer must draw to 16 and stand on all 17s");
    rules.houseRules.dealerHitsSoft17 = true;
    EXPECT_EQ(dealerRuleText(rules), "Dealer hits soft 17");
}

} // namespace
} // namespace brelvan::presentation
