#include "core/analysis/dealer_odds.h"

#include "core/analysis/rule_checks.h"

#include <algorithm>
#include <unordered_map>

namespace brelvan::analysis {

namespace {

// Sets of removed cards worked out together, one to each lane of a vector.
constexpr int Lanes = 8;
using Vector [[gnu::vector_size(Lanes * sizeof(double))]] = double;

} // namespace

// Aligned for the widest loads; the vector type alone is aligned only for the narrowest.
struct alignas(Lanes * sizeof(double)) DealerOddsTable::Lane {
    Vector v;
};

namespace {

using Lane = DealerOddsTable::Lane;

// The pass is nearly all of the work: where the processor has wider vectors, a copy made
// for them is chosen when the program starts.
#if defined(__x86_64__) && defined(__GNUC__)
#define BRELVAN_WIDE_VECTORS [[gnu::target_clones("arch=x86-64-v3", "default")]]
#else
#define BRELVAN_WIDE_VECTORS
#endif

// Carries the chance of each drawing set forward to the sets and outcomes it leads to. A set
// the shoe cannot hold is reached with chance zero: the card that makes it has none left.
BRELVAN_WIDE_VECTORS
void forwardPass(int states, const int* cards, const double* drawn, const int* next,
                 const Lane* left, const Lane* inverse, Lane* reach) {
    for (int at = 0; at < states; ++at) {
        const Vector each = reach[at].v * inverse[cards[at]].v;
        const double* drawnHere = drawn + at * Ranks;
        const int* nextHere = next + at * Ranks;
        for (int i = 0; i < Ranks; ++i) {
            reach[nextHere[i]].v += each * (left[i].v - drawnHere[i]);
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
    , reach_(memory) {
    buildDrawings(hitSoft17);
    prepared_.reserve(Lanes);
    left_.resize(Ranks);
    inverse_.resize(mostCards_ + 1);
    reach_.resize(cards_.size() + DealerOdds::Outcomes);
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
    next_ = std::move(next);
    for (const Drawing& drawing : drawings) {
        cards_.push_back(drawing.cards);
        mostCards_ = std::max(mostCards_, drawing.cards);
        for (int n : drawing.drawn) {
            drawn_.push_back(n);
        }
    }
}

void DealerOddsTable::workOut(const Counts* sets, int count) {
    Vector total{};
    for (int lane = 0; lane < Lanes; ++lane) {
        // Spare lanes repeat the first set.
        const Counts shoe = minus(shoe_, sets[lane < count ? lane : 0]);
        for (int i = 0; i < Ranks; ++i) {
            left_[i].v[lane] = shoe[i];
        }
        total[lane] = cardCount(shoe);
    }
    for (int cards = 0; cards <= mostCards_; ++cards) {
        inverse_[cards].v = 1.0 / (total - cards);
    }
    const int states = static_cast<int>(cards_.size());
    std::fill(reach_.begin(), reach_.end(), Lane{});
    reach_[0].v += 1.0;
    forwardPass(states, cards_.data(), drawn_.data(), next_.data(), left_.data(), inverse_.data(),
                reach_.data());
    for (int lane = 0; lane < count; ++lane) {
        DealerOdds result;
        for (int o = 0; o < DealerOdds::Outcomes; ++o) {
            result.p[o] = reach_[states + o].v[lane];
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
