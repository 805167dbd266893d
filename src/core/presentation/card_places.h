#pragma once

#include "core/presentation/table_layout.h"

#include <vector>

namespace brelvan::layout {

// Where the round's cards lie on the felt: one list of places for each player hand, in the
// hands' order, and one for the dealer's hand, each place in the order of the hand's cards.
// The round engine keeps it beside its hands; the cards themselves know nothing of the felt.
class CardPlaces {
public:
    // Hands are numbered from 1, cards within a hand from 1, as the hands number them.
    void clear();
    void addPlayerCard(int hand, Point at);
    void addDealerCard(Point at);
    // The card leaves its hand, and the later cards of the hand move up one.
    void removePlayerCard(int hand, int card);

    // Where the card lies; the player's first card's place for a card that has none.
    Point playerCard(int hand, int card) const;
    Point dealerCard(int card) const;
    // Where a further card lies: fanned from the hand's last card, or on the first card's
    // place when the hand has none.
    Point nextPlayerCard(int hand) const;
    // A further card of the dealer's lies to the right of his last one.
    Point nextDealerCard() const;

    const std::vector<Point>& playerHand(int hand) const;

private:
    std::vector<std::vector<Point>> player_;
    std::vector<Point> dealer_;
};

} // namespace brelvan::layout
