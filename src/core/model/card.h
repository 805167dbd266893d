#pragma once

#include <cstdint>
#include <string>

namespace brelvan {

// Which way up a card lies.
enum class Face { Down, Up };

// One playing card of a shoe.
struct Card {
    std::string Name;           // "Ace", "2".."10", "Jack", "Queen", "King"
    std::int16_t Value = 0;     // blackjack value: Ace 1, court cards 10
    std::int16_t Suit = 0;      // 1 Clubs, 2 Diamonds, 3 Hearts, 4 Spades
    std::int16_t FaceValue = 0; // rank 1..13
    std::int16_t Absolute = 0;  // 1..52 within its deck; the card library's image number
    std::string AbsoluteIndex;  // unique key in the shoe: build number + "C"
    bool FACEUP = false;
};

// "of Clubs" .. "of Spades"; empty for any other number.
std::string SuitName(int suit);

// "Ace", "2".."10", "Jack", "Queen", "King"; empty for any other rank.
std::string rankName(int rank);

// A card of the given rank and suit, as a shoe builds it (no shoe key).
Card makeCard(int rank, int suit);

} // namespace brelvan
