#include "core/analysis/dealer_odds.h"

#include "core/rules/dealer_rules.h"

#include <algorithm>
#include <unordered_map>

namespace brelvan::analysis {

namespace {

// Sets of removed cards worked out together, one to each lane: several registers wide, so
// that the sums of many sets go on side by side while each addition waits on the last.
constexpr int Lanes = 16;
// A lane is kept in parts the width of the widest common registers: the compiler keeps a sum
// of whole lanes in memory, of parts in registers.
constexpr int PartWidth = 4;
using Part [[gnu::vector_size(PartWidth * sizeof(double))]] = double;

} // namespace

// Aligned for the widest loads; the vector type alone is aligned only for the narrowest.
struct alignas(Lanes * sizeof(double)) DealerOddsTable::Lane {
    std::array<Part, Lanes / PartWidth> part;

    double at(int lane) const { return part[lane / PartWidth][lane % PartWidth]; }
    void set(int lane, double value) { part[lane / PartWidth][lane % PartWidth] = value; }
};

// A card that takes the dealer from one drawing set to another set or to an outcome.
struct DealerOddsTable::Edge {
    int from;
    int card;
    double drawn; // cards of that rank already drawn
};

namespace {

using Lane = DealerOddsTable::Lane;
using DealerEdge = DealerOddsTable::Edge;

// The pass is nearly all of the work: where the processor has wider vectors, a copy made
// for them is chosen when the program starts.
#if defined(__x86_64__) && defined(__GNUC__)
#define BRELVAN_WIDE_VECTORS [[gnu::target_clones("arch=x86-64-v3", "default")]]
#else
#define BRELVAN_WIDE_VECTORS
#endif

// Works out each drawing set's chance from the sets that lead to it, then each outcome's from
// the sets that end there: a sum gathered in registers is far cheaper than adding into memory
// card by card. A set the shoe cannot hold is reached with chance zero: the card that makes it
// has none left.
BRELVAN_WIDE_VECTORS
void pullPass(int states, const int* cards, const int* firstEdge, const DealerEdge* edges,
              const Lane* left, const Lane* inverse, Lane* each, Lane* outcomes) {
    auto term = [&](const DealerEdge& edge, Lane& sum) {
        const Lane& from = each[edge.from];
        const Lane& count = left[edge.card];
        for (std::size_t k = 0; k < sum.part.size(); ++k) {
            sum.part[k] += from.part[k] * (count.part[k] - edge.drawn);
        }
    };
    each[0] = inverse[cards[0]];
    for (int to = 1; to < states; ++to) {
        Lane sum{};
        for (int e = firstEdge[to]; e < firstEdge[to + 1]; ++e) {
            term(edges[e], sum);
        }
        const Lane& inverseHere = inverse[cards[to]];
        for (std::size_t k = 0; k < sum.part.size(); ++k) {
            each[to].part[k] = sum.part[k] * inverseHere.part[k];
        }
    }
    // An outcome gathers from hundreds of sets: two sums side by side halve the wait on
    // each addition.
    for (int o = 0; o < DealerOdds::Outcomes; ++o) {
        Lane even{}, odd{};
        const int end = firstEdge[states + o + 1];
        int e = firstEdge[states + o];
        for (; e + 1 < end; e += 2) {
            term(edges[e], even);
            term(edges[e + 1], odd);
        }
        if (e < end) {
            term(edges[e], even);
        }
        for (std::size_t k = 0; k < even.part.size(); ++k) {
            outcomes[o].part[k] = even.part[k] + odd.part[k];
        }
    }
}

int finalOutcome(int hard, bool ace) {
    if (hard > 21) {
        return DealerOdds::Bust;
    }
    const int best = ace && hard + 10 <= 21 ? hard + 10 : hard;
    return DealerOdds::Total17 + (best - 17);
}

bool fits(const Counts& removed, const Counts& shoe) {
    for (int i = 0; i < Ranks; ++i) {
        if (removed[i] > shoe[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

DealerOddsTable::DealerOddsTable(const Counts& shoeWithoutUpCard, int upCard, bool hitSoft17,
                                 std::pmr::memory_resource* memory)
    : shoe_(shoeWithoutUpCard)
    , up_(upCard)
    , known_(memory)
    , odds_(memory)
    , left_(memory)
    , inverse_(memory)
    , each_(memory)
    , outcomes_(memory) {
    buildDrawings(hitSoft17);
    prepared_.reserve(Lanes);
    left_.resize(2 * std::size_t{Ranks});
    inverse_.resize(mostCards_ + 1);
    each_.resize(cards_.size());
    outcomes_.resize(DealerOdds::Outcomes);
}

DealerOddsTable::~DealerOddsTable() = default;

void DealerOddsTable::buildDrawings(bool hitSoft17) {
    struct Drawing {
        Counts drawn{};
        int cards = 0;
    };
    std::vector<Drawing> drawings{Drawing{}};
    std::unordered_map<std::uint64_t, int> index{{0, 0}};
    std::vector<int> next;
    for (std::size_t at = 0; at < drawings.size(); ++at) {
        const Drawing drawing = drawings[at];
        int hard = valueOf(up_);
        for (int i = 0; i < Ranks; ++i) {
            hard += drawing.drawn[i] * valueOf(i);
        }
        const bool ace = up_ == AceIndex || drawing.drawn[AceIndex] > 0;
        for (int i = 0; i < Ranks; ++i) {
            const int nextHard = hard + valueOf(i);
            const bool nextAce = ace || i == AceIndex;
            if (drawing.cards == 0 && nextAce && nextHard == 11) {
                next.push_back(-1 - DealerOdds::Blackjack);
            } else if (nextHard > 21 || dealerStands(nextHard, nextAce, hitSoft17)) {
                next.push_back(-1 - finalOutcome(nextHard, nextAce));
            } else {
                Counts drawn = drawing.drawn;
                ++drawn[i];
                const auto [slot, added] =
                    index.emplace(packCounts(drawn), static_cast<int>(drawings.size()));
                if (added) {
                    drawings.push_back(Drawing{drawn, drawing.cards + 1});
                }
                next.push_back(slot->second);
            }
        }
    }
    // Outcomes take the slots after the last set, so that one array carries every chance.
    const int states = static_cast<int>(drawings.size());
    for (int& to : next) {
        if (to < 0) {
            to = states + (-1 - to);
        }
    }
    // Each set's and outcome's incoming cards, in the order of the sets they come from. The
    // cards that bust a set are its highest ranks: one edge takes them all, counting the
    // cards of that rank and above.
    const int targets = states + DealerOdds::Outcomes;
    const int bust = states + DealerOdds::Bust;
    std::vector<std::vector<Edge>> incoming(targets);
    for (int from = 0; from < states; ++from) {
        for (int i = 0; i < Ranks; ++i) {
            const int to = next[from * Ranks + i];
            const double drawn = drawings[from].drawn[i];
            std::vector<Edge>& edges = incoming[to];
            if (to == bust && !edges.empty() && edges.back().from == from) {
                edges.back().drawn += drawn;
            } else {
                edges.push_back(Edge{from, to == bust ? Ranks + i : i, drawn});
            }
        }
    }
    firstEdge_.push_back(0);
    for (const std::vector<Edge>& edges : incoming) {
        edges_.insert(edges_.end(), edges.begin(), edges.end());
        firstEdge_.push_back(static_cast<int>(edges_.size()));
    }
    for (const Drawing& drawing : drawings) {
        cards_.push_back(drawing.cards);
        mostCards_ = std::max(mostCards_, drawing.cards);
    }
}

void DealerOddsTable::workOut(const Counts* sets, int count) {
    Lane total{};
    for (int lane = 0; lane < Lanes; ++lane) {
        // Spare lanes repeat the first set.
        const Counts shoe = minus(shoe_, sets[lane < count ? lane : 0]);
        // Then the cards of each rank and above, for the edges to a bust.
        double above = 0.0;
        for (int i = Ranks - 1; i >= 0; --i) {
            left_[i].set(lane, shoe[i]);
            above += shoe[i];
            left_[Ranks + i].set(lane, above);
        }
        total.set(lane, cardCount(shoe));
    }
    for (int cards = 0; cards <= mostCards_; ++cards) {
        for (std::size_t k = 0; k < total.part.size(); ++k) {
            inverse_[cards].part[k] = 1.0 / (total.part[k] - cards);
        }
    }
    const int states = static_cast<int>(cards_.size());
    pullPass(states, cards_.data(), firstEdge_.data(), edges_.data(), left_.data(), inverse_.data(),
             each_.data(), outcomes_.data());
    for (int lane = 0; lane < count; ++lane) {
        DealerOdds result;
        for (int o = 0; o < DealerOdds::Outcomes; ++o) {
            result.p[o] = outcomes_[o].at(lane);
        }
        const std::uint64_t key = packCounts(sets[lane]);
        // The same set may fill two lanes of one pass.
        if (known_.find(key) == nullptr) {
            known_.insert(key, static_cast<int>(odds_.size()));
            odds_.push_back(result);
        }
    }
}

void DealerOddsTable::prepare(const Counts& removed) {
    if (!fits(removed, shoe_) || known_.find(packCounts(removed)) != nullptr) {
        return;
    }
    prepared_.push_back(removed);
    if (prepared_.size() == Lanes) {
        workOutPrepared();
    }
}

void DealerOddsTable::workOutPrepared() {
    workOut(prepared_.data(), static_cast<int>(prepared_.size()));
    prepared_.clear();
}

const DealerOdds& DealerOddsTable::odds(const Counts& removed) {
    if (!prepared_.empty()) {
        workOutPrepared();
    }
    const std::uint64_t key = packCounts(removed);
    if (const int* found = known_.find(key)) {
        return odds_[*found];
    }
    workOut(&removed, 1);
    return odds_.back();
}

} // namespace brelvan::analysis
