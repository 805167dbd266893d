#pragma once

#include "core/model/random_source.h"
#include "core/players/statistics_pause.h"
#include "core/settings/settings.h"
#include "core/training/drill_check.h"
#include "core/training/drill_deck.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brelvan::training {

inline constexpr const char* DrillsCompleted =
    "Congratulations...You have made it through all 540 possible hand combinations!";

// The answers of a drill, in the order of the window's buttons and of the result matrix.
inline constexpr std::array<char, 5> DrillActions = {'H', 'S', 'D', 'P', 'R'};

// The matrix column of a recommended play: 0 for "H" up to 4 for "R", a two-letter code
// counting as its first play; nothing for any other code.
std::optional<int> drillColumn(const std::string& recommended);

// 100 less the share of wrong answers in hundreds, rounded half up to two decimals; below
// zero when one hand is answered wrongly many times.
double drillAccuracy(int wrongAnswers, int handsDealt);
// "100%", "97.5%", "66.67%", "-200%"; a dash before anything was answered.
std::string accuracyText(std::optional<double> accuracy);

// The picture of a drill card: a ten-valued card shows a Ten, Jack, Queen or King, any card
// any suit, each chosen afresh.
Card withPicture(Card card, RandomSource& random);

enum class DrillOrder { Ordered, Random };

// A session of strategy drills: every combination of a two-card hand and an up-card dealt
// once, in order or at random; each answer checked, a wrong one counted and explained and the
// hand kept until it is answered right. Open, it pauses the table's statistics, so that the
// table records nothing meanwhile.
class StrategyDrills {
public:
    struct Dependencies {
        const StrategyTables& tables;
        const HouseRules& rules;
        const settings::GameOptions& options;
        const settings::WindowSelections& selections;
        ErrorLog& log;
        TrainingOutput& output;
        RandomSource& random;
        players::StatisticsPause& statistics;
    };

    // What a button did.
    enum class Step {
        Ignored,  // an answer before the first deal
        Dealt,    // a hand was dealt
        Wrong,    // the answer was wrong; the hand stays
        Finished, // every combination was answered: the drills are over
    };

    explicit StrategyDrills(Dependencies dependencies);
    ~StrategyDrills();
    StrategyDrills(const StrategyDrills&) = delete;
    StrategyDrills& operator=(const StrategyDrills&) = delete;

    // Takes effect at the next deal.
    void setOrder(DrillOrder order) { order_ = order; }
    DrillOrder order() const { return order_; }

    // The "Deal" button: the first hand. Only the first press deals.
    Step pressDeal();
    // An answer: "H", "S", "D", "P" or "R". One given `unchecked` (with Shift or Ctrl held)
    // counts as right.
    Step pressAction(char action, bool unchecked = false);

    bool awaitingFirstDeal() const { return awaitingFirstDeal_; }
    // The hand on the felt, its cards' pictures chosen.
    const std::optional<DrillHand>& currentHand() const { return current_; }
    int handsLeft() const { return static_cast<int>(deck_.size()); }
    int handsDealt() const { return handsDealt_; }
    int wrongAnswers() const { return wrongAnswers_; }
    // How often `chosen` was answered where `correct` was right (both 0 "H" to 4 "R").
    int count(int chosen, int correct) const;
    // Nothing until the first answer: a figure before it would measure nothing.
    std::optional<double> accuracy() const { return accuracy_; }

    // Called when a wrong answer has been counted, before the player is told why it was
    // wrong, so that the figures shown are current while the guide explains.
    std::function<void()> onWrongAnswerCounted;

private:
    // False when no hand is left.
    bool deal();

    Dependencies deps_;
    DrillChecker checker_;
    std::vector<DrillHand> deck_;
    std::optional<DrillHand> current_;
    DrillOrder order_ = DrillOrder::Ordered;
    bool awaitingFirstDeal_ = true;
    int handsDealt_ = 0;
    int wrongAnswers_ = 0;
    std::array<std::array<int, 5>, 5> matrix_{};
    std::optional<double> accuracy_;
};

} // namespace brelvan::training
