#pragma once

#include "core/model/hand.h"
#include "core/rules/strategy_tables.h"
#include "core/settings/settings.h"
#include "core/training/drill_deck.h"
#include "core/training/error_log.h"
#include "core/training/training_output.h"

#include <string>

namespace brelvan::training {

// Whether the first play of a strategy code can be made on a drill hand. A drill hand is
// judged as the only hand of a fresh round, with nothing staked, whatever the table is doing
// meanwhile.
bool drillPlayPossible(StrategyCode code, const HouseRules& rules, const Hand& hand);

// What a check found, and what the player is to be told of it.
struct DrillVerdict {
    bool right = true;
    // The explanation of a wrong answer; empty when there is none to give.
    std::string advice;
    // The mistake was written to the error log instead: it is told as logged, not explained.
    bool mistakeLogged = false;
};

// Judges a drill answer against the basic strategy in use, as the table judges a play, but
// with the drills' own wording, and a logged mistake is always refused so that the player
// answers the hand again. Judging and telling are apart, so that the answer can be counted
// before the player hears why it was wrong.
class DrillChecker {
public:
    DrillChecker(const StrategyTables& tables, const HouseRules& rules,
                 const settings::GameOptions& options, const settings::WindowSelections& selections,
                 ErrorLog& log, TrainingOutput& output);

    // `action` is "H", "S", "D", "P" or "R". A mistake is written to the error log while
    // error logging is on.
    DrillVerdict judge(const DrillHand& drill, const std::string& action);
    // The explanation through the guide, or the error sound; waits while either plays.
    void tell(const DrillVerdict& verdict);
    // The play the last check recommended; empty when it passed unchecked.
    const std::string& recommended() const { return recommended_; }

    // An answer given with Shift, Ctrl or Alt held passes unchecked; the check clears it.
    bool playOverride = false;

private:
    const StrategyTables& tables_;
    const HouseRules& rules_;
    const settings::GameOptions& options_;
    const settings::WindowSelections& selections_;
    ErrorLog& log_;
    TrainingOutput& output_;
    std::string recommended_;
};

} // namespace brelvan::training
