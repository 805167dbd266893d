/*
 * Builds the name and number fields of one card from a rank (1..13) and a suit (1..4). makeCard
 * gets its name from rankName and leaves the shoe key empty for the shoe to fill in.
 */
#include "core/model/card.h"

#include <algorithm>

namespace brelvan {

std::string suitName(int suit) {
    static const char* const Names[] = {"of Clubs", "of Diamonds", "of Hearts", "of Spades"};
    return (suit >= 1 && suit <= 4) ? Names[suit - 1] : std::string();
}

std::string rankName(int rank) {
    switch (rank) {
    case 1:
        return "Ace";
    case 11:
        return "Jack";
    case 12:
        return "Queen";
    case 13:
        return "King";
    default:
        return (rank >= 2 && rank <= 10) ? std::to_string(rank) : std::string();
    }
}

Card makeCard(int rank, int suit) {
    Card card;
    card.name = rankName(rank);
    card.faceValue = static_cast<std::int16_t>(rank);
    // Court cards count 10, so a Queen gives min(12, 10) = 10; an Ace stays at 1 here, and the
    // hand decides its soft value.
    card.value = static_cast<std::int16_t>(std::min(rank, 10));
    card.suit = static_cast<std::int16_t>(suit);
    // Numbers run suit by suit, so the Queen (12) of Hearts (3) is (3 - 1) * 13 + 12 = 38.
    card.absolute = static_cast<std::int16_t>((suit - 1) * 13 + rank);
    return card;
}

} // namespace brelvan
