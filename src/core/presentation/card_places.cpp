/*
 * Keeps the felt places of the round's cards in lists addressed from 1. A player's list grows the
 * first time a higher hand number is used. Questions out of range get fixed fallbacks rather than
 * failing: an empty list for an unknown hand, and the player's first card place for an unknown
 * card.
 */
#include "core/presentation/card_places.h"

namespace brelvan::layout {

namespace {

const std::vector<Point> NoPlaces;

// For example card 3 of a hand with two places, or card 0, falls back to PlayerFirstCard.
Point placeOrFirst(const std::vector<Point>& places, int card) {
    return card >= 1 && card <= static_cast<int>(places.size())
               ? places[static_cast<std::size_t>(card - 1)]
               : PlayerFirstCard;
}

} // namespace

void CardPlaces::clear() {
    player_.clear();
    dealer_.clear();
}

void CardPlaces::addPlayerCard(int hand, Point at) {
    if (hand < 1) {
        return;
    }
    // Adding to hand 3 when only hand 1 exists also creates an empty hand 2.
    if (static_cast<int>(player_.size()) < hand) {
        player_.resize(static_cast<std::size_t>(hand));
    }
    player_[static_cast<std::size_t>(hand - 1)].push_back(at);
}

void CardPlaces::addDealerCard(Point at) {
    dealer_.push_back(at);
}

void CardPlaces::removePlayerCard(int hand, int card) {
    if (hand < 1 || hand > static_cast<int>(player_.size())) {
        return;
    }
    std::vector<Point>& places = player_[static_cast<std::size_t>(hand - 1)];
    // A card number out of range leaves the hand untouched.
    if (card >= 1 && card <= static_cast<int>(places.size())) {
        places.erase(places.begin() + (card - 1));
    }
}

const std::vector<Point>& CardPlaces::playerHand(int hand) const {
    return hand >= 1 && hand <= static_cast<int>(player_.size())
               ? player_[static_cast<std::size_t>(hand - 1)]
               : NoPlaces;
}

Point CardPlaces::playerCard(int hand, int card) const {
    return placeOrFirst(playerHand(hand), card);
}

Point CardPlaces::dealerCard(int card) const {
    return placeOrFirst(dealer_, card);
}

Point CardPlaces::nextPlayerCard(int hand) const {
    const std::vector<Point>& places = playerHand(hand);
    return places.empty() ? PlayerFirstCard : layout::nextPlayerCard(places.back());
}

Point CardPlaces::nextDealerCard() const {
    return dealer_.empty() ? DealerUpCard
                           : Point{dealer_.back().x + DealerCardStep, dealer_.back().y};
}

} // namespace brelvan::layout
