#pragma once

#include "core/model/card.h"
#include "core/model/hand.h"
#include "core/training/strategy_lookup.h"

#include <optional>
#include <string>

namespace brelvan::training {

// The drills word a few explanations their own way.
enum class AdviceWording { Table, Drills };

// A wrong action and what the strategy recommended instead.
struct WrongAction {
    const StrategyTables& tables;
    const Hand& hand;
    const Card& upCard;
    const StrategyLookup& lookup;
    bool firstPossible = true; // whether the looked-up code's first play could be made
    std::string recommended;
    std::string action;
    AdviceWording wording = AdviceWording::Table;
};

// What the guide tells the player about a wrong action: a sentence naming the right play and
// why. Nothing when the action is let through after all: a hard hand whose right play is to
// double with more than two cards, or whose code is not a play.
std::optional<std::string> adviceFor(const WrongAction& wrong);

// The error log's line for a wrong action, ending in CR LF.
std::string errorLogLine(const Hand& hand, const Card& upCard, const std::string& action,
                         const std::string& recommended);

} // namespace brelvan::training
