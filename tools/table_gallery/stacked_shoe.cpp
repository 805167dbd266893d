#include "stacked_shoe.h"

#include <algorithm>
#include <stdexcept>

namespace brelvan::gallery {

namespace {

// A shoe builds its cards deck by deck, suit by suit (Clubs, Diamonds, Hearts, Spades), Ace to
// King: this is the card's number in that order, from 1.
int buildNumber(int deck, int suit, int rank) {
    return deck * 52 + (suit - 1) * 13 + rank;
}

std::pair<int, int> rankAndSuit(const std::string& name) {
    static const std::string Suits = "CDHS";
    std::string rank = name;
    int suit = 0;
    if (const auto at = Suits.find(name.back()); at != std::string::npos && name.size() > 1) {
        suit = static_cast<int>(at) + 1;
        rank.pop_back();
    }
    static const std::vector<std::string> Ranks = {"A", "2", "3",  "4", "5", "6", "7",
                                                   "8", "9", "10", "J", "Q", "K"};
    const auto found = std::find(Ranks.begin(), Ranks.end(), rank);
    if (found == Ranks.end()) {
        throw std::invalid_argument("no such card: " + name);
    }
    return {static_cast<int>(found - Ranks.begin()) + 1, suit};
}

} // namespace

double StackedShoe::uniform() {
    if (queued_.empty()) {
        return rest_.uniform();
    }
    const double value = queued_.front();
    queued_.pop_front();
    return value;
}

void StackedShoe::stack(int numDecks, const std::vector<std::string>& topCards) {
    const int total = 52 * numDecks;
    std::vector<bool> taken(static_cast<std::size_t>(total + 1), false);
    std::vector<int> wanted; // the build numbers in dealing order
    for (const std::string& name : topCards) {
        const auto [rank, suit] = rankAndSuit(name);
        int chosen = 0;
        for (int deck = 0; deck < numDecks && chosen == 0; ++deck) {
            for (int s = 1; s <= 4 && chosen == 0; ++s) {
                const int number = buildNumber(deck, s, rank);
                if ((suit == 0 || suit == s) && !taken[static_cast<std::size_t>(number)]) {
                    chosen = number;
                }
            }
        }
        if (chosen == 0) {
            throw std::invalid_argument("the shoe has no " + name + " left");
        }
        taken[static_cast<std::size_t>(chosen)] = true;
        wanted.push_back(chosen);
    }
    for (int number = 1; number <= total; ++number) {
        if (!taken[static_cast<std::size_t>(number)]) {
            wanted.push_back(number);
        }
    }

    // The shoe shuffles by swapping place i, from the last down, with a place j in 1..i chosen
    // as 1 + floor(u * i); place i is final after its swap. So for each i, find where the card
    // wanted there lies now and queue the u that picks that place.
    std::vector<int> order(static_cast<std::size_t>(total + 1));
    for (int i = 0; i <= total; ++i) {
        order[static_cast<std::size_t>(i)] = i;
    }
    for (int i = total; i >= 1; --i) {
        const int card = wanted[static_cast<std::size_t>(i - 1)];
        const int j = static_cast<int>(std::find(order.begin() + 1, order.begin() + i + 1, card) -
                                       order.begin());
        queued_.push_back((j - 0.5) / i);
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
    }
}

} // namespace brelvan::gallery
