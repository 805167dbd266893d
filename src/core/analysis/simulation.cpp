#include "core/analysis/simulation.h"

#include "core/analysis/player_values.h"
#include "core/analysis/shoe.h"
#include "core/rules/dealer_rules.h"

#include <cmath>
#include <random>
#include <vector>

namespace brelvan::analysis {

namespace {

// SplitMix64: small and quick to seed, so that every round has a stream of its own and two
// rule sets can be dealt the very same cards.
class RoundRandom {
public:
    // The standard library's name: std::shuffle and the distributions look for it.
    using result_type = std::uint64_t; // NOLINT(readability-identifier-naming)
    explicit RoundRandom(std::uint64_t seed)
        : state_(seed) {}
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type{0}; }
    result_type operator()() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

class SimulatedShoe {
public:
    explicit SimulatedShoe(int decks)
        : full_(fullShoe(decks)) {}

    void refill(std::uint64_t seed) {
        counts_ = full_;
        left_ = cardCount(full_);
        random_ = RoundRandom(seed);
    }
    int deal() {
        int pick = std::uniform_int_distribution<int>(0, left_ - 1)(random_);
        int rank = 0;
        while (pick >= counts_[rank]) {
            pick -= counts_[rank];
            ++rank;
        }
        --counts_[rank];
        --left_;
        return rank;
    }

private:
    Counts full_;
    Counts counts_{};
    int left_ = 0;
    RoundRandom random_{0};
};

struct PlayerHand {
    Hand hand;
    double stake = 1.0;
    bool oneCardOnly = false; // a split Ace that may not draw
};

class Round {
public:
    Round(const Rules& rules, const StrategyTables& tables, SimulatedShoe& shoe)
        : rules_(rules)
        , tables_(tables)
        , shoe_(shoe) {}

    double play(std::uint64_t seed);

private:
    void playHand(std::size_t at);
    double settle(const Hand& dealer, bool dealerBlackjack) const;

    const Rules& rules_;
    const StrategyTables& tables_;
    SimulatedShoe& shoe_;
    std::vector<PlayerHand> hands_;
    int up_ = 0;
    bool surrendered_ = false;
};

void Round::playHand(std::size_t at) {
    for (;;) {
        PlayerHand& current = hands_[at];
        if (current.hand.size < 2) {
            current.hand.add(shoe_.deal());
            continue;
        }
        const Hand& hand = current.hand;
        if (current.oneCardOnly || hand.best() >= 21 || hand.busted()) {
            return;
        }
        if (rules_.sixCardWin && hand.size >= 6) {
            return;
        }
        const bool twoCards = hand.size == 2;
        int pair = -1;
        for (int i = 0; i < Ranks && twoCards; ++i) {
            if (hand.cards[i] == 2) {
                pair = i;
            }
        }
        Choices choices;
        choices.doubleDown = doublingAllowed(rules_, hand, hands_.size() > 1);
        choices.split =
            twoCards && pair >= 0 && static_cast<int>(hands_.size()) < handsAllowed(rules_, pair);
        choices.surrender = rules_.lateSurrender && twoCards && hands_.size() == 1;
        switch (tablePlay(tables_, hand, up_, choices)) {
        case Play::Stand:
            return;
        case Play::Hit:
            current.hand.add(shoe_.deal());
            break;
        case Play::DoubleDown:
            current.stake *= 2.0;
            current.hand.add(shoe_.deal());
            return;
        case Play::Surrender:
            surrendered_ = true;
            return;
        case Play::Split: {
            PlayerHand second;
            second.hand.add(pair);
            Hand kept;
            kept.add(pair);
            current.hand = kept;
            const bool aces = pair == AceIndex && !rules_.drawToSplitAces;
            current.oneCardOnly = aces;
            second.oneCardOnly = aces;
            hands_.push_back(second);
            break;
        }
        }
    }
}

double Round::settle(const Hand& dealer, bool dealerBlackjack) const {
    if (dealerBlackjack) {
        return -1.0; // found late: only the first bet is lost
    }
    double result = 0.0;
    for (const PlayerHand& player : hands_) {
        const Hand& hand = player.hand;
        if (hand.busted()) {
            result -= player.stake;
            continue;
        }
        const int mine = hand.best();
        const int theirs = dealer.best();
        if (dealer.busted() || mine > theirs) {
            result += player.stake;
        } else if (mine < theirs || (rules_.playerLosesTies && mine != 21)) {
            result -= player.stake;
        }
    }
    return result;
}

double Round::play(std::uint64_t seed) {
    shoe_.refill(seed);
    hands_.assign(1, PlayerHand{});
    surrendered_ = false;
    Hand& first = hands_[0].hand;
    first.add(shoe_.deal());
    up_ = shoe_.deal();
    first.add(shoe_.deal());
    Hand dealer;
    dealer.add(up_);
    dealer.add(shoe_.deal());
    const bool dealerBlackjack = dealer.best() == 21;
    if (first.best() == 21) {
        if (dealerBlackjack && !rules_.blackjackAutoWin) {
            return 0.0;
        }
        return rules_.blackjackPays;
    }
    const bool peeked = dealerPeeks(rules_.peek, valueOf(up_));
    if (dealerBlackjack && peeked) {
        return -1.0;
    }
    for (std::size_t at = 0; at < hands_.size(); ++at) {
        playHand(at);
        if (surrendered_) {
            return -rules_.surrenderLoses;
        }
    }
    // Six cards of 21 or less win at once, before the hole card turns, when they are the
    // round's only hand; a split hand of six cards is compared like any other.
    const Hand& only = hands_[0].hand;
    if (rules_.sixCardWin && hands_.size() == 1 && only.size >= 6 && !only.busted()) {
        return hands_[0].stake;
    }
    while (!dealer.busted() && !dealerStands(dealer.hard, dealer.hasAce(), rules_.hitSoft17)) {
        dealer.add(shoe_.deal());
    }
    return settle(dealer, dealerBlackjack);
}

// Mean and standard error of a result per round, in percent.
class Tally {
public:
    void add(double result) {
        sum_ += result;
        squares_ += result * result;
        ++rounds_;
    }
    SimulationResult result() const {
        SimulationResult simulated;
        simulated.rounds = rounds_;
        const double mean = sum_ / rounds_;
        simulated.meanPercent = 100.0 * mean;
        simulated.standardErrorPercent =
            100.0 * std::sqrt((squares_ / rounds_ - mean * mean) / rounds_);
        return simulated;
    }

private:
    double sum_ = 0.0;
    double squares_ = 0.0;
    long rounds_ = 0;
};

std::uint64_t roundSeed(std::uint64_t seed, long round) {
    return seed * 0x2545f4914f6cdd1dULL + static_cast<std::uint64_t>(round);
}

} // namespace

SimulationResult simulate(const Rules& rules, const StrategyTables& tables, long rounds,
                          std::uint64_t seed) {
    SimulatedShoe shoe(rules.decks);
    Round round(rules, tables, shoe);
    Tally tally;
    for (long i = 0; i < rounds; ++i) {
        tally.add(round.play(roundSeed(seed, i)));
    }
    return tally.result();
}

SimulationResult simulateDifference(const Rules& changed, const Rules& base,
                                    const StrategyTables& tables, long rounds, std::uint64_t seed) {
    SimulatedShoe shoe(base.decks);
    Round withChange(changed, tables, shoe);
    Round without(base, tables, shoe);
    Tally tally;
    for (long i = 0; i < rounds; ++i) {
        const std::uint64_t dealt = roundSeed(seed, i);
        tally.add(withChange.play(dealt) - without.play(dealt));
    }
    return tally.result();
}

} // namespace brelvan::analysis
