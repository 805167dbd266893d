#pragma once

#include "core/analysis/dealer_odds.h"
#include "core/analysis/packed_map.h"
#include "core/analysis/rules.h"
#include "core/analysis/shoe.h"
#include "core/rules/strategy_tables.h"

namespace brelvan::analysis {

// What a two-card hand may do where it stands in the round.
struct Choices {
    bool doubleDown = false;
    bool split = false;
    bool surrender = false;
};

// The plays that a strategy table asks for on a hand, with the fallbacks the play checker
// applies when the first play cannot be made. Hands of three or more cards only hit or stand.
Play tablePlay(const StrategyTables& tables, const Hand& hand, int upCard, const Choices& choices);

// Values of a player's hand against one up card. Every value is the expected result per unit
// first bet times the chance that the dealer has no blackjack (a blackjack's part is added by
// the caller): so values from the same shoe compare directly, and a hand's cards change the
// dealer's chances exactly. `extraRemoved` are cards out of the shoe that belong to no hand
// (the other cards of a split pair). With tables, the hand plays them; without, it plays best.
class PlayerValues {
public:
    PlayerValues(const Rules& rules, DealerOddsTable& dealer, const Counts& shoeWithoutUpCard,
                 const Counts& extraRemoved, const StrategyTables* tables,
                 std::pmr::memory_resource* memory = std::pmr::get_default_resource());

    double stand(const Hand& hand);
    double doubleDown(const Hand& hand);
    // Takes one card, then plays on by hitting or standing.
    double hit(const Hand& hand);
    // Hit or stand from here, as the tables or the best play say; 21 stands.
    double playOn(const Hand& hand);
    // The value of a hand that goes over 21: the whole stake lost, without a blackjack.
    double bust(const Counts& handCards);
    double blackjackChance(const Counts& handCards) const;

    // The best of stand, hit and the doubles the rules allow, with the play that gives it.
    struct Best {
        double value;
        Play play;
        double hitValue;
        double standValue;
    };
    Best bestWithoutSplit(const Hand& hand, bool mayDouble, bool maySurrender,
                          double surrenderValue);

    Counts remaining(const Counts& handCards) const;

private:
    double value(const Hand& hand, Play play);
    // The chance-weighted sum of `valueOf` over every card the hand can draw next.
    template <typename ValueOf> double overNextCard(const Hand& hand, ValueOf valueOf);

    const Rules& rules_;
    DealerOddsTable& dealer_;
    Counts shoe_;   // without the up card and the extra cards
    int shoeCards_; // counted once: every draw and blackjack chance divides by what is left
    Counts extra_;  // out of the shoe, in no hand
    const StrategyTables* tables_;
    PackedMap<double> playOnValues_;
};

} // namespace brelvan::analysis
