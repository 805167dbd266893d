#pragma once

#include "core/analysis/packed_map.h"
#include "core/analysis/shoe.h"

#include <array>
#include <cstdint>
#include <memory_resource>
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
    // The table's memory comes from `memory`, which it never gives back before it goes.
    DealerOddsTable(const Counts& shoeWithoutUpCard, int upCard, bool hitSoft17,
                    std::pmr::memory_resource* memory = std::pmr::get_default_resource());
    ~DealerOddsTable();

    const DealerOdds& odds(const Counts& removed);
    // Asks for a set's odds ahead of time: sets asked for are worked out several to one pass
    // over the dealer's hands, which is where nearly all of an analysis's time goes.
    void prepare(const Counts& removed);
    int upCard() const { return up_; }
    // How many sets of removed cards have been worked out, and the dealer's drawing states.
    std::size_t known() const { return odds_.size(); }
    std::size_t drawingStates() const { return cards_.size(); }

    // Chances for the several sets worked out in one pass, one to each lane of a vector.
    struct Lane;
    struct Edge;

private:
    void buildDrawings(bool hitSoft17);
    void workOut(const Counts* sets, int count);
    void workOutPrepared();

    Counts shoe_;
    int up_;
    // The sets of cards the dealer may hold and still draw to, in order of the number of
    // cards drawn, so that every set comes after those that lead to it. The cards that lead
    // to each set, then to each outcome, are `edges_` from `firstEdge_[set]` on.
    std::vector<int> cards_;
    std::vector<int> firstEdge_;
    std::vector<Edge> edges_;
    int mostCards_ = 0;
    // Where each worked-out set's odds are in `odds_`.
    PackedMap<int> known_;
    std::pmr::vector<DealerOdds> odds_;
    std::vector<Counts> prepared_;
    // The pass's working space, kept from one pass to the next.
    std::pmr::vector<Lane> left_;
    std::pmr::vector<Lane> inverse_;
    std::pmr::vector<Lane> each_; // a set's chance, divided by the cards left
    std::pmr::vector<Lane> outcomes_;
};

} // namespace brelvan::analysis
