#include "core/training/drill_check.h"

#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"
#include "core/table/hand_facts.h"
#include "core/training/strategy_advice.h"
#include "core/training/strategy_lookup.h"

namespace brelvan::training {

bool drillPlayPossible(StrategyCode code, const HouseRules& rules, const Hand& hand) {
    constexpr int OnlyHand = 1;
    const HandFacts facts = table::handFacts(hand, OnlyHand);
    const AllowedPlays allowed{
        .doubleDown = doubleDownRefusal(rules, facts) == Refusal::None,
        .split = splitRefusal(rules, facts) == Refusal::None &&
                 resplitRefusal(rules, facts) == Refusal::None,
        .surrender = surrenderRefusal(rules, facts) == Refusal::None,
    };
    return playPossible(code, allowed);
}

DrillChecker::DrillChecker(const StrategyTables& tables, const HouseRules& rules,
                           const settings::GameOptions& options,
                           const settings::WindowSelections& selections, ErrorLog& log,
                           TrainingOutput& output)
    : tables_(tables)
    , rules_(rules)
    , options_(options)
    , selections_(selections)
    , log_(log)
    , output_(output) {}

DrillVerdict DrillChecker::judge(const DrillHand& drill, const std::string& action) {
    recommended_.clear();
    if (playOverride) {
        playOverride = false;
        return {};
    }
    if (selections_.strategyFile.empty()) {
        return {};
    }
    DrillVerdict verdict;
    verdict.right = false;
    guarded(fault_tag::DrillCheck, [&] {
        Hand hand;
        hand.add(drill[0]);
        hand.add(drill[1]);
        const Card& upCard = drill[2];
        const StrategyLookup lookup = lookUpHand(tables_, hand, upCard, rules_.splitBy);
        const bool firstPossible = drillPlayPossible(lookup.code, rules_, hand);
        recommended_ = std::string(1, playLetter(recommendedPlay(lookup.code, firstPossible)));
        if (action == recommended_) {
            verdict.right = true;
            return;
        }
        if (options_.errorLogging) {
            log_.append(errorLogLine(hand, upCard, action, recommended_));
            verdict.mistakeLogged = true;
            return;
        }
        const auto advice = adviceFor({tables_, hand, upCard, lookup, firstPossible, recommended_,
                                       action, AdviceWording::Drills});
        if (!advice) {
            verdict.right = true;
            return;
        }
        verdict.advice = *advice;
    });
    return verdict;
}

void DrillChecker::tell(const DrillVerdict& verdict) {
    guarded(fault_tag::DrillCheck, [&] {
        if (verdict.mistakeLogged) {
            output_.mistakeLogged();
        }
        if (!verdict.advice.empty()) {
            output_.showMessage(verdict.advice);
        }
    });
}

} // namespace brelvan::training
