#pragma once

#include "core/model/card.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace brelvan {

// One blackjack hand: its cards, its two totals and its stake. Settling a hand changes only
// its stake; the round engine moves the money.
class Hand {
public:
    // Appends the card and recomputes the totals. An Ace marks the hand as holding one for
    // good, also when the card is removed again (a split Ace hand keeps its soft total).
    void add(const Card& card);
    void remove(int position);
    // The card at a 1-based position; a missing one is reported and gives nothing.
    Card* item(int position);
    const Card* item(int position) const;
    int count() const { return static_cast<int>(cards_.size()); }

    std::int16_t hardTotal() const { return hardTotal_; }
    // With the first Ace counted 11, the others 1; 0 when no Ace was ever added. Not capped
    // at 21: A, 9, 5 is soft 25.
    std::int16_t softTotal() const { return softTotal_; }
    // The total a player goes by: the soft total when it is over the hard total and at most
    // 21, else the hard total.
    std::int16_t bestTotal() const;
    bool isBlackjackTotal() const { return softTotal_ == 21 && count() == 2; }

    // The stake in whole units. It is kept exactly in 256ths, so a halved odd stake keeps its
    // half and reads back rounded half to even (2.5 reads 2, 7.5 reads 8).
    std::int32_t bet() const;
    void setBet(std::int32_t stake) { bet_ = std::int64_t{stake} * StakeFraction; }

    bool doubleDown = false;

    // A winning hand: the stake becomes stake plus winnings, 3 to 2 for a blackjack, rounded
    // halves away from zero (a 25 blackjack becomes 63).
    void payout(bool blackJack = false);
    // A hand that does not win gives up its stake, keeps all of it (a push) or keeps half of
    // it (a surrender, or a double that loses to a dealer's blackjack).
    enum class StakeKept { Nothing, All, Half };
    void payIn(StakeKept kept);

    auto begin() const { return cards_.begin(); }
    auto end() const { return cards_.end(); }

private:
    void computeTotals();

    std::vector<Card> cards_;
    std::int16_t hardTotal_ = 0;
    std::int16_t softTotal_ = 0;
    bool hasAce_ = false;
    // Halving is exact eight times over; a round halves a stake at most once.
    static constexpr std::int64_t StakeFraction = 256;
    std::int64_t bet_ = 0;
};

// The player's hands of a round: one, or more after splits, in the order they were made.
class Hands {
public:
    Hand& add();
    // The hand at a 1-based position, or nothing (no fault) when there is none.
    Hand* item(int position);
    const Hand* item(int position) const;
    int count() const { return static_cast<int>(hands_.size()); }
    void remove(int position);

    auto begin() const { return hands_.begin(); }
    auto end() const { return hands_.end(); }

private:
    std::vector<std::unique_ptr<Hand>> hands_;
};

} // namespace brelvan
