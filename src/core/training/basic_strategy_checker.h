#pragma once

#include "core/rules/strategy_tables.h"
#include "core/settings/settings.h"
#include "core/table/play_checker.h"
#include "core/training/error_log.h"
#include "core/training/training_output.h"

namespace brelvan::training {

// Judges every play at the table against the basic strategy in use: a right play goes
// ahead; a wrong one is refused and explained, or, while error logging is on, logged and
// flashed on the Training line.
class BasicStrategyChecker : public table::PlayChecker {
public:
    BasicStrategyChecker(const StrategyTables& tables, const HouseRules& rules,
                         const settings::GameOptions& options,
                         const settings::WindowSelections& selections, ErrorLog& log,
                         TrainingOutput& output);

    bool checkPlay(Play play, const table::PlaySituation& situation) override;

private:
    bool logMistake(const table::PlaySituation& situation, const std::string& action,
                    const std::string& recommended, bool firstPossible);

    const StrategyTables& tables_;
    const HouseRules& rules_;
    const settings::GameOptions& options_;
    const settings::WindowSelections& selections_;
    ErrorLog& log_;
    TrainingOutput& output_;
};

} // namespace brelvan::training
