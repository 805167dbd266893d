#pragma once

#include "core/settings/rules_and_options.h"

#include <string_view>

namespace brelvan::presentation {

// The dealer's rule printed on the felt, as the house rules in force have it.
std::string_view dealerRuleText(const settings::RulesAndOptions& rules);

} // namespace brelvan::presentation
