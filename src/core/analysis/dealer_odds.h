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

private:
    void buildDrawings(bool hitSoft17);
    void workOut(const Counts* sets, int count);
    void workOutPrepared();

    Counts shoe_;
    int up_;
    // The sets of cards the dealer may hold and still draw to, in order of the number of
    // cards drawn, so that one pass carries every chance forward. For each set and next
    // card: the cards of that rank already drawn, and where the card leads, to another set
    // (its index) or to an outcome (the number of sets plus the outcome).
    std::vector<int> cards_;
    std::vector<double> drawn_;
    std::vector<int> next_;
    int mostCards_ = 0;
    // Where each worked-out set's odds are in `odds_`.
    PackedMap<int> known_;
    std::pmr::vector<DealerOdds> odds_;
    std::vector<Counts> prepared_;
    // The pass's working space, kept from one pass to the next.
    std::pmr::vector<Lane> left_;
    std::pmr::vector<Lane> inverse_;
    std::pmr::vector<Lane> reach_;
};

} // namespace brelvan::analysis
