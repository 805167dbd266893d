/*
 * A Hand recomputes its hard and soft totals after each add or remove. Its stake is held in
 * 256ths, so halving it stays exact, and bet() reads the stake back in whole units, rounding
 * halves to even. payout and payIn change only that stake. Hands owns each Hand through a
 * unique_ptr, so a reference returned by add() stays valid when later adds grow the vector.
 */
#include "core/model/hand.h"

#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"

#include <algorithm>
#include <limits>

namespace brelvan {

void Hand::add(const Card& card) {
    cards_.push_back(card);
    // The flag is only ever set, and remove never clears it, so computeTotals keeps working out a
    // soft total after the Ace is gone.
    if (card.name == "Ace") {
        hasAce_ = true;
    }
    computeTotals();
}

void Hand::remove(int position) {
    if (position >= 1 && position <= count()) {
        cards_.erase(cards_.begin() + (position - 1));
    }
    computeTotals();
}

Card* Hand::item(int position) {
    return const_cast<Card*>(static_cast<const Hand&>(*this).item(position));
}

const Card* Hand::item(int position) const {
    if (position >= 1 && position <= count()) {
        return &cards_[static_cast<std::size_t>(position - 1)];
    }
    reportFault(fault_tag::HandCardLookup, fault_code::SubscriptOutOfRange,
                "Subscript out of range");
    return nullptr;
}

// With A, 6, 5 the hard total is 1 + 6 + 5 = 12 and the soft total is 11 + 6 + 5 = 22.
void Hand::computeTotals() {
    hardTotal_ = 0;
    softTotal_ = 0;
    for (const Card& card : cards_) {
        hardTotal_ = static_cast<std::int16_t>(hardTotal_ + card.value);
    }
    if (!hasAce_) {
        return;
    }
    bool firstAce = true;
    for (const Card& card : cards_) {
        if (card.name == "Ace") {
            // Only the first Ace counts 11: A, A, 9 gives a soft total of 11 + 1 + 9 = 21.
            softTotal_ = static_cast<std::int16_t>(softTotal_ + (firstAce ? 11 : 1));
            firstAce = false;
        } else {
            softTotal_ = static_cast<std::int16_t>(softTotal_ + card.value);
        }
    }
}

std::int16_t Hand::bestTotal() const {
    // With A, 6 the soft 17 beats the hard 7, so this gives 17. With A, 6, 5 the soft 22 is over
    // 21, so this gives the hard 12.
    return (softTotal_ > hardTotal_ && softTotal_ <= 21) ? softTotal_ : hardTotal_;
}

namespace {

// Whole units from 256ths, a half to the even neighbour.
std::int64_t wholeUnits(std::int64_t fraction, std::int64_t perUnit) {
    if (fraction < 0) {
        // Negative amounts round by their magnitude, so -2.5 units gives -2.
        return -wholeUnits(-fraction, perUnit);
    }
    const std::int64_t whole = fraction / perUnit;
    const std::int64_t rest = fraction % perUnit;
    // 640 / 256 gives 2 with rest 128, an exact half, and 2 is even, so it stays 2. 1920 / 256
    // gives 7 with rest 128, and 7 is odd, so it becomes 8.
    const bool up = 2 * rest > perUnit || (2 * rest == perUnit && whole % 2 != 0);
    return up ? whole + 1 : whole;
}

std::int32_t clampedStake(std::int64_t stake) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        stake, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::int32_t Hand::bet() const {
    return clampedStake(wholeUnits(bet_, StakeFraction));
}

void Hand::payout(bool blackJack) {
    const std::int64_t stake = bet();
    if (!blackJack) {
        // A win doubles the stake: the stake comes back with equal winnings, clamped to the int32
        // range.
        setBet(clampedStake(2 * stake));
        return;
    }
    // Two and a half times the stake, a half away from zero.
    const std::int64_t halves = 5 * (stake < 0 ? -stake : stake);
    // A stake of 25 gives halves = 125, and (125 + 1) / 2 = 63, which is 62.5 rounded up.
    const std::int64_t paid = (halves + 1) / 2;
    setBet(clampedStake(stake < 0 ? -paid : paid));
}

void Hand::payIn(StakeKept kept) {
    switch (kept) {
    case StakeKept::Nothing:
        bet_ = 0;
        break;
    case StakeKept::Half:
        // Halves the 256ths themselves, rounding half to even. A stake of 5 is 1280, which becomes
        // 640, and bet() reads 640 as 2.
        bet_ = wholeUnits(bet_, 2);
        break;
    case StakeKept::All:
        break;
    }
}

Hand& Hands::add() {
    // The unique_ptr keeps each Hand at a fixed address while the vector reallocates.
    hands_.push_back(std::make_unique<Hand>());
    return *hands_.back();
}

Hand* Hands::item(int position) {
    return (position >= 1 && position <= count())
               ? hands_[static_cast<std::size_t>(position - 1)].get()
               : nullptr;
}

const Hand* Hands::item(int position) const {
    return (position >= 1 && position <= count())
               ? hands_[static_cast<std::size_t>(position - 1)].get()
               : nullptr;
}

void Hands::remove(int position) {
    if (position >= 1 && position <= count()) {
        hands_.erase(hands_.begin() + (position - 1));
    }
}

} // namespace brelvan
