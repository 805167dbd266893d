#pragma once

#include "core/analysis/shoe.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace brelvan::analysis {

// How the dealer's hand ends, over every hole card and draw: final totals 17 to 21, a bust,
// and a blackjack. The entries add up to one.
struct DealerOdds {
    enum Outcome { Total17, Total18, Total19, Total20, Total21, Bust, Blackjack, Outcomes };
    std::array<double, Outcomes> p{};

    double blackjack() const { return p[Blackjack]; }
};

// The dealer's odds for one up card, for any set of cards taken out of the shoe besides the
// up card. Each set is worked out once: a hand's stand, its double and the hands that lead
// to it share the answer.
class DealerOddsTable {
public:
    DealerOddsTable(const Counts& shoeWithoutUpCard, int upCard, bool hitSoft17);

    const DealerOdds& odds(const Counts& removed);
    int upCard() const { return up_; }
    // How many sets of removed cards have been worked out, and the dealer's drawing states.
    std::size_t known() const { return known_.size(); }
    std::size_t drawingStates() const { return drawings_.size(); }

private:
    // One set of cards the dealer may hold and still draw to, and where each next card
    // leads: to another such set (its index) or to an outcome (the number of sets plus the
    // outcome).
    struct Drawing {
        Counts drawn{};
        int cards = 0;
        std::array<int, Ranks> next{};
    };
    void buildDrawings();

    Counts shoe_;
    int up_;
    bool hitSoft17_;
    // In order of the number of cards drawn, so that one pass carries every chance forward.
    std::vector<Drawing> drawings_;
    std::vector<double> reach_;
    std::unordered_map<std::uint64_t, DealerOdds> known_;
};

} // namespace brelvan::analysis
