#include "core/training/strategy_drills.h"

#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace brelvan::training {

std::optional<int> drillColumn(const std::string& recommended) {
    static const std::array<std::string, 11> Codes = {"H",  "S",  "D", "Dh", "Ds", "P",
                                                      "Ph", "Ps", "R", "Rh", "Rs"};
    if (std::find(Codes.begin(), Codes.end(), recommended) == Codes.end()) {
        return std::nullopt;
    }
    return static_cast<int>(std::find(DrillActions.begin(), DrillActions.end(), recommended[0]) -
                            DrillActions.begin());
}

double drillAccuracy(int wrongAnswers, int handsDealt) {
    if (handsDealt == 0) {
        return 100.0;
    }
    const double accuracy = 100.0 - static_cast<double>(wrongAnswers) / handsDealt * 100.0;
    return std::floor(accuracy * 100.0 + 0.5) / 100.0;
}

std::string accuracyText(std::optional<double> accuracy) {
    if (!accuracy) {
        return "\u2014";
    }
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), *accuracy);
    return std::string(text.data(), written.ptr) + "%";
}

Card withPicture(Card card, RandomSource& random) {
    const int rank = card.value == 10 ? random.between(10, 13) : card.value;
    const int suit = random.between(1, 4);
    card.faceValue = static_cast<std::int16_t>(rank);
    card.suit = static_cast<std::int16_t>(suit);
    card.absolute = static_cast<std::int16_t>(rank + 13 * (suit - 1));
    return card;
}

StrategyDrills::StrategyDrills(Dependencies dependencies)
    : deps_(dependencies)
    , checker_(deps_.tables, deps_.rules, deps_.options, deps_.selections, deps_.log,
               deps_.output) {
    deps_.statistics.pauseStatistics();
    guarded(fault_tag::DrillDeck, [this] { deck_ = createTableOrdered(); });
}

StrategyDrills::~StrategyDrills() {
    deps_.statistics.resumeStatistics();
}

int StrategyDrills::count(int chosen, int correct) const {
    return matrix_.at(static_cast<std::size_t>(chosen)).at(static_cast<std::size_t>(correct));
}

bool StrategyDrills::deal() {
    if (deck_.empty()) {
        current_.reset();
        return false;
    }
    guarded(fault_tag::DrillDeal, [this] {
        const std::size_t position =
            order_ == DrillOrder::Ordered
                ? 0
                : std::min(deck_.size() - 1,
                           static_cast<std::size_t>(std::floor(static_cast<double>(deck_.size()) *
                                                               deps_.random.uniform())));
        DrillHand hand = deck_[position];
        for (Card& card : hand) {
            card = withPicture(card, deps_.random);
        }
        current_ = hand;
        deck_.erase(deck_.begin() + static_cast<std::ptrdiff_t>(position));
        ++handsDealt_;
    });
    return true;
}

StrategyDrills::Step StrategyDrills::pressDeal() {
    if (!awaitingFirstDeal_) {
        return Step::Ignored;
    }
    awaitingFirstDeal_ = false;
    return deal() ? Step::Dealt : Step::Finished;
}

StrategyDrills::Step StrategyDrills::pressAction(char action, bool unchecked) {
    if (awaitingFirstDeal_ || !current_) {
        return Step::Ignored;
    }
    Step step = Step::Wrong;
    DrillVerdict verdict;
    guarded(fault_tag::DrillAnswer, [&] {
        const auto chosen = drillColumn(std::string(1, action));
        if (!chosen) {
            step = Step::Ignored;
            return;
        }
        const auto row = static_cast<std::size_t>(*chosen);
        checker_.playOverride = unchecked;
        verdict = checker_.judge(*current_, std::string(1, action));
        if (verdict.right) {
            step = deal() ? Step::Dealt : Step::Finished;
            ++matrix_[row][row];
            return;
        }
        ++wrongAnswers_;
        if (const auto correct = drillColumn(checker_.recommended())) {
            ++matrix_[row][static_cast<std::size_t>(*correct)];
        }
    });
    if (step == Step::Ignored) {
        return step;
    }
    accuracy_ = drillAccuracy(wrongAnswers_, handsDealt_);
    if (!verdict.right) {
        if (onWrongAnswerCounted) {
            onWrongAnswerCounted();
        }
        checker_.tell(verdict);
    }
    return step;
}

} // namespace brelvan::training
