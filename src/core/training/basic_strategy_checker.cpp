#include "core/training/basic_strategy_checker.h"

#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"
#include "core/training/strategy_advice.h"
#include "core/training/strategy_lookup.h"

namespace brelvan::training {

BasicStrategyChecker::BasicStrategyChecker(const StrategyTables& tables, const HouseRules& rules,
                                           const settings::GameOptions& options,
                                           const settings::WindowSelections& selections,
                                           ErrorLog& log, TrainingOutput& output)
    : tables_(tables)
    , rules_(rules)
    , options_(options)
    , selections_(selections)
    , log_(log)
    , output_(output) {}

bool BasicStrategyChecker::checkPlay(Play play, const table::PlaySituation& situation) {
    if (situation.overridden) {
        return true;
    }
    if (selections_.strategyFile.empty()) {
        return true;
    }
    bool result = false;
    guarded(fault_tag::TrainingCheck, [&] {
        const std::string action(1, playLetter(play));
        const StrategyLookup lookup =
            lookUpHand(tables_, situation.hand, situation.dealerUpCard, rules_.splitBy);
        const AllowedPlays allowed{situation.mayDouble, situation.maySplit, situation.maySurrender};
        const bool firstPossible = playPossible(lookup.code, allowed);
        const std::string recommended(1, playLetter(recommendedPlay(lookup.code, firstPossible)));
        if (action == recommended) {
            result = true;
            return;
        }
        if (options_.errorLogging) {
            result = logMistake(situation, action, recommended, firstPossible);
            return;
        }
        const auto advice = adviceFor({tables_, situation.hand, situation.dealerUpCard, lookup,
                                       firstPossible, recommended, action});
        if (!advice) {
            result = true;
            return;
        }
        output_.showMessage(*advice);
    });
    return result;
}

bool BasicStrategyChecker::logMistake(const table::PlaySituation& situation,
                                      const std::string& action, const std::string& recommended,
                                      bool firstPossible) {
    log_.append(errorLogLine(situation.hand, situation.dealerUpCard, action, recommended));
    output_.setErrorLabel(recommended);
    output_.mistakeLogged();
    return firstPossible;
}

} // namespace brelvan::training
