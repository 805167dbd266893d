#include "settings/rules_and_options.h"

namespace brelvan::settings {

void applyDealSpeed(RulesAndOptions& rules) {
    struct Pauses {
        const char* speed;
        std::int32_t draw, result, deal;
    };
    static constexpr Pauses table[] = {
        {"Slow", 2000, 1000, 200},
        {"Normal", 1000, 500, 100},
        {"Fast", 500, 250, 0},
    };
    for (const Pauses& pauses : table) {
        if (rules.DealSpeed == pauses.speed) {
            rules.DrawPause = pauses.draw;
            rules.ResultPause = pauses.result;
            rules.DealPause = pauses.deal;
        }
    }
}

} // namespace brelvan::settings
