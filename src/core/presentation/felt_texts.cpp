#include "core/presentation/felt_texts.h"

namespace brelvan::presentation {

// Chooses one of two fixed texts by whether the dealer hits soft 17; the views point at string
// literals.
std::string_view dealerRuleText(const settings::Settings& rules) {
    return rules.houseRules.dealerHitsSoft17 ? "Dealer hits soft 17"
                                             : "Dealer must draw to 16 and stand on all 17s";
}

} // namespace brelvan::presentation
