#include "core/analysis/dealer_odds.h"

#include "core/analysis/rule_checks.h"

namespace brelvan::analysis {

namespace {

int finalOutcome(int hard, bool ace) {
    if (hard > 21) {
        return DealerOdds::Bust;
    }
    const int best = ace && hard + 10 <= 21 ? hard + 10 : hard;
    return DealerOdds::Total17 + (best - 17);
}

} // namespace

DealerOddsTable::DealerOddsTable(const Counts& shoeWithoutUpCard, int upCard, bool hitSoft17)
    : shoe_(shoeWithoutUpCard)
    , up_(upCard)
    , hitSoft17_(hitSoft17) {
    buildDrawings();
    known_.reserve(1 << 15);
    reach_.resize(drawings_.size() + DealerOdds::Outcomes);
}

void DealerOddsTable::buildDrawings() {
    std::unordered_map<std::uint64_t, int> index;
    drawings_.push_back(Drawing{});
    index.emplace(0, 0);
    for (std::size_t at = 0; at < drawings_.size(); ++at) {
        Drawing drawing = drawings_[at];
        int hard = valueOf(up_);
        for (int i = 0; i < Ranks; ++i) {
            hard += drawing.drawn[i] * valueOf(i);
        }
        const bool ace = up_ == AceIndex || drawing.drawn[AceIndex] > 0;
        for (int i = 0; i < Ranks; ++i) {
            const int nextHard = hard + valueOf(i);
            const bool nextAce = ace || i == AceIndex;
            if (drawing.cards == 0 && nextAce && nextHard == 11) {
                drawing.next[i] = -1 - DealerOdds::Blackjack;
            } else if (nextHard > 21 || dealerStands(nextHard, nextAce, hitSoft17_)) {
                drawing.next[i] = -1 - finalOutcome(nextHard, nextAce);
            } else {
                Counts drawn = drawing.drawn;
                ++drawn[i];
                const auto [slot, added] =
                    index.emplace(packCounts(drawn), static_cast<int>(drawings_.size()));
                if (added) {
                    drawings_.push_back(Drawing{drawn, drawing.cards + 1, {}});
                }
                drawing.next[i] = slot->second;
            }
        }
        drawings_[at].next = drawing.next;
    }
    // Outcomes take the slots after the last set, so that one array carries every chance.
    const int states = static_cast<int>(drawings_.size());
    for (Drawing& drawing : drawings_) {
        for (int& next : drawing.next) {
            if (next < 0) {
                next = states + (-1 - next);
            }
        }
    }
}

const DealerOdds& DealerOddsTable::odds(const Counts& removed) {
    const std::uint64_t key = packCounts(removed);
    if (auto found = known_.find(key); found != known_.end()) {
        return found->second;
    }
    const Counts shoe = minus(shoe_, removed);
    const int total = cardCount(shoe);
    const std::size_t states = drawings_.size();
    std::fill(reach_.begin(), reach_.end(), 0.0);
    reach_[0] = 1.0;
    for (std::size_t at = 0; at < states; ++at) {
        const double chance = reach_[at];
        if (chance == 0.0) {
            continue;
        }
        // A set the shoe cannot hold is never reached, so no count here goes below zero.
        const Drawing& drawing = drawings_[at];
        const double each = chance / (total - drawing.cards);
        for (int i = 0; i < Ranks; ++i) {
            reach_[drawing.next[i]] += each * (shoe[i] - drawing.drawn[i]);
        }
    }
    DealerOdds result;
    for (int o = 0; o < DealerOdds::Outcomes; ++o) {
        result.p[o] = reach_[states + o];
    }
    return known_.emplace(key, result).first->second;
}

} // namespace brelvan::analysis
