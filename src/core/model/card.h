#pragma once

#include <cstdint>
#include <string>

namespace brelvan {

// Which way up a card lies.
enum class Face { Down, Up };

// One playing card of a shoe.
struct Card {
    std::string name;           // "Ace", "2".."10", "Jack", "Queen", "King"
    std::int16_t value = 0;     // blackjack value: Ace 1, court cards 10
    std::int16_t suit = 0;      // 1 Clubs, 2 Diamonds, 3 Hearts, 4 Spades
    std::int16_t faceValue = 0; // rank 1..13
    std::int16_t absolute = 0;  // 1..52 within its deck; the card library's image number
    std::string absoluteIndex;  // unique key in the shoe: build number + "C"
    bool faceUp = false;
};

// "of Clubs" .. "of Spades"; empty for any other number.
std::string suitName(int suit);

// "Ace", "2".."10", "Jack", "Queen", "King"; empty for any other rank.
std::string rankName(int rank);

// A card of the given rank and suit, as a shoe builds it (no shoe key).
Card makeCard(int rank, int suit);

} // namespace brelvan
