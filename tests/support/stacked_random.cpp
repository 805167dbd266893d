#include "stacked_random.h"

#include <algorithm>
#include <stdexcept>

namespace brelvan::test {

namespace {

int rankOf(const std::string& rank) {
    if (rank == "A") {
        return 1;
    }
    if (rank == "J") {
        return 11;
    }
    if (rank == "Q") {
        return 12;
    }
    if (rank == "K") {
        return 13;
    }
    const int number = std::stoi(rank);
    if (number < 2 || number > 10) {
        throw std::invalid_argument("no such rank: " + rank);
    }
    return number;
}

int suitOf(char suit) {
    switch (suit) {
    case 'C':
        return 1;
    case 'D':
        return 2;
    case 'H':
        return 3;
    case 'S':
        return 4;
    default:
        return 0;
    }
}

} // namespace

StackedRandom::StackedRandom(unsigned long long seed)
    : fallback_(seed) {}

double StackedRandom::uniform() {
    if (queued_.empty()) {
        return fallback_.uniform();
    }
    const double value = queued_.front();
    queued_.pop_front();
    return value;
}

void StackedRandom::stackShoe(int numDecks, const std::vector<std::string>& topCards) {
    const int total = 52 * numDecks;
    std::vector<bool> used(static_cast<std::size_t>(total) + 1, false);
    std::vector<int> wanted(static_cast<std::size_t>(total) + 1, 0); // shoe position -> build no.
    int position = 0;
    for (const std::string& name : topCards) {
        const int suit = suitOf(name.back());
        const int rank = rankOf(suit ? name.substr(0, name.size() - 1) : name);
        int chosen = 0;
        for (int deck = 0; deck < numDecks && !chosen; ++deck) {
            for (int s = 1; s <= 4 && !chosen; ++s) {
                const int build = deck * 52 + (s - 1) * 13 + rank;
                if ((suit == 0 || s == suit) && !used[static_cast<std::size_t>(build)]) {
                    chosen = build;
                }
            }
        }
        if (!chosen) {
            throw std::invalid_argument("no card left for " + name);
        }
        used[static_cast<std::size_t>(chosen)] = true;
        wanted[static_cast<std::size_t>(++position)] = chosen;
    }
    for (int build = 1; build <= total; ++build) {
        if (!used[static_cast<std::size_t>(build)]) {
            wanted[static_cast<std::size_t>(++position)] = build;
        }
    }
    // Runs the shoe's shuffle backwards: at each step pick the swap that fixes the position.
    std::vector<int> order(static_cast<std::size_t>(total) + 1);
    for (int i = 1; i <= total; ++i) {
        order[static_cast<std::size_t>(i)] = i;
    }
    for (int i = total; i >= 1; --i) {
        const auto found = std::find(order.begin() + 1, order.begin() + i + 1,
                                     wanted[static_cast<std::size_t>(i)]);
        const int j = static_cast<int>(found - order.begin());
        queued_.push_back((j - 0.5) / i);
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
    }
}

} // namespace brelvan::test
