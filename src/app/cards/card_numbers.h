#pragma once

namespace brelvan::app {

// How the program names cards and backs: card numbers 1..52 are (suit - 1) * 13 + rank, the
// same for every deck of a shoe; back numbers are 1..6.

inline constexpr int CardWidth = 71; // logical pixels
inline constexpr int CardHeight = 96;
inline constexpr int CardCount = 52;
inline constexpr int BackCount = 6;

enum class Suit { Clubs = 1, Diamonds = 2, Hearts = 3, Spades = 4 };

inline constexpr int Ace = 1;
inline constexpr int Jack = 11;
inline constexpr int Queen = 12;
inline constexpr int King = 13;

constexpr bool isCardNumber(int number) {
    return number >= 1 && number <= CardCount;
}
constexpr bool isBackNumber(int number) {
    return number >= 1 && number <= BackCount;
}

constexpr Suit suitOf(int cardNumber) {
    return static_cast<Suit>((cardNumber - 1) / 13 + 1);
}
constexpr int rankOf(int cardNumber) {
    return (cardNumber - 1) % 13 + 1;
}
constexpr int cardNumberOf(Suit suit, int rank) {
    return (static_cast<int>(suit) - 1) * 13 + rank;
}

constexpr bool isRed(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts;
}

} // namespace brelvan::app
