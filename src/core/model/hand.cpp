#include "core/model/hand.h"

#include "core/shell/fault.h"

#include <algorithm>
#include <limits>

namespace brelvan {

void cHand::Add(const cCard& card) {
    cards_.push_back(card);
    if (card.Name == "Ace") {
        hasAce_ = true;
    }
    ComputeTotals();
}

void cHand::Remove(int position) {
    if (position >= 1 && position <= Count()) {
        cards_.erase(cards_.begin() + (position - 1));
    }
    ComputeTotals();
}

cCard* cHand::Item(int position) {
    return const_cast<cCard*>(static_cast<const cHand&>(*this).Item(position));
}

const cCard* cHand::Item(int position) const {
    if (position >= 1 && position <= Count()) {
        return &cards_[static_cast<std::size_t>(position - 1)];
    }
    ReportFault("cHand.Item", fault_code::SubscriptOutOfRange, "Subscript out of range");
    return nullptr;
}

void cHand::ComputeTotals() {
    hardTotal_ = 0;
    softTotal_ = 0;
    for (const cCard& card : cards_) {
        hardTotal_ = static_cast<std::int16_t>(hardTotal_ + card.Value);
    }
    if (!hasAce_) {
        return;
    }
    bool firstAce = true;
    for (const cCard& card : cards_) {
        if (card.Name == "Ace") {
            softTotal_ = static_cast<std::int16_t>(softTotal_ + (firstAce ? 11 : 1));
            firstAce = false;
        } else {
            softTotal_ = static_cast<std::int16_t>(softTotal_ + card.Value);
        }
    }
}

std::int16_t cHand::bestTotal() const {
    return (softTotal_ > hardTotal_ && softTotal_ <= 21) ? softTotal_ : hardTotal_;
}

namespace {

// Whole units from 256ths, a half to the even neighbour.
std::int64_t wholeUnits(std::int64_t fraction, std::int64_t perUnit) {
    if (fraction < 0) {
        return -wholeUnits(-fraction, perUnit);
    }
    const std::int64_t whole = fraction / perUnit;
    const std::int64_t rest = fraction % perUnit;
    const bool up = 2 * rest > perUnit || (2 * rest == perUnit && whole % 2 != 0);
    return up ? whole + 1 : whole;
}

std::int32_t clampedStake(std::int64_t stake) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        stake, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::int32_t cHand::Bet() const {
    return clampedStake(wholeUnits(bet_, StakeFraction));
}

void cHand::Payout(bool blackJack) {
    const std::int64_t stake = Bet();
    if (!blackJack) {
        setBet(clampedStake(2 * stake));
        return;
    }
    // Two and a half times the stake, a half away from zero.
    const std::int64_t halves = 5 * (stake < 0 ? -stake : stake);
    const std::int64_t paid = (halves + 1) / 2;
    setBet(clampedStake(stake < 0 ? -paid : paid));
}

void cHand::PayIn(int type) {
    switch (type) {
    case 1:
        bet_ = 0;
        break;
    case 3:
        bet_ = wholeUnits(bet_, 2);
        break;
    default:
        break;
    }
}

cHand& cHands::Add() {
    hands_.push_back(std::make_unique<cHand>());
    return *hands_.back();
}

cHand* cHands::Item(int position) {
    return (position >= 1 && position <= Count())
               ? hands_[static_cast<std::size_t>(position - 1)].get()
               : nullptr;
}

const cHand* cHands::Item(int position) const {
    return (position >= 1 && position <= Count())
               ? hands_[static_cast<std::size_t>(position - 1)].get()
               : nullptr;
}

void cHands::Remove(int position) {
    if (position >= 1 && position <= Count()) {
        hands_.erase(hands_.begin() + (position - 1));
    }
}

} // namespace brelvan
