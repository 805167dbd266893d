#pragma once

#include "core/settings/settings.h"

#include <string_view>

namespace brelvan::presentation {

// The dealer's rule printed on the felt, as the house rules in force have it.
std::string_view dealerRuleText(const settings::Settings& rules);

} // namespace brelvan::presentation
