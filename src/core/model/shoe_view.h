#pragma once

#include "core/model/card.h"

#include <string>
#include <vector>

namespace brelvan {

// What a shoe needs from the surface it deals onto (the table's felt, or a practice window's
// own surface). Only the table shows the cut card, the shuffle-point marker and the deck bar.
class ShoeView {
public:
    virtual ~ShoeView() = default;
    // The card library: which way up each card number is drawn, then the animated deal,
    // which returns when the card has arrived.
    virtual void SetCardStatus(int cardNumber, Face face) = 0;
    virtual void DealCard(const Card& card, int x, int y) = 0;
    // A card is about to be dealt; `quiet` deals make no sound.
    virtual void cardLeavesShoe(bool /*quiet*/) {}
    // A card has arrived where it was dealt, face up or down as its FACEUP says.
    virtual void cardDealt(const Card& /*card*/) {}
    // The shoe was built anew and shuffled.
    virtual void shuffled() {}

    virtual void setCutCardVisible(bool /*visible*/) {}
    // The marker's place on the deck bar, as the share of the bar's width (0..1).
    virtual void setShufflePointMarker(double /*fraction*/) {}
    virtual void DrawPercentBar(int /*percent*/) {}
};

// The cards lying on the table, which a new shoe leaves out.
class TableCards {
public:
    virtual ~TableCards() = default;
    virtual std::vector<std::string> cardsOnTable() const = 0;
};

} // namespace brelvan
