#include "model/hand.h"

#include "model/rounding.h"
#include "shell/fault.h"
#include "util/text.h"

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

std::int32_t cHand::Bet() const {
    return roundHalfEven(bet_);
}

void cHand::Payout(bool blackJack) {
    const double factor = blackJack ? 2.5 : 2.0;
    setBet(text::toInt32(RoundToWhole(Bet() * factor, 0)));
}

void cHand::PayIn(int type) {
    switch (type) {
    case 1:
        bet_ = 0.0f;
        break;
    case 3:
        bet_ = bet_ / 2.0f;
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
