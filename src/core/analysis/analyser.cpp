/*
 * Computes a basic strategy for one set of house rules, with two expected results, from exact card
 * counts, one up card at a time. For each up card an UpCardAnalysis takes that card from a full
 * shoe and queues the removal sets on its dealer odds table. It then values every two-card hand at
 * its best play (bestValue), turns those values into the strategy column (fillColumn), and replays
 * the hands by the finished tables (tableValue). analyse shares the up cards among up to four
 * threads and weighs the results by each up card's share of the shoe. It then adds notes and
 * estimates the left-out rules by simulation.
 */
#include "core/analysis/analyser.h"

#include "core/analysis/player_values.h"
#include "core/analysis/removals.h"
#include "core/analysis/scratch_memory.h"
#include "core/analysis/simulation.h"
#include "core/analysis/split_values.h"
#include "core/rules/dealer_rules.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <limits>
#include <thread>

namespace brelvan::analysis {

namespace {

// One two-card hand against one up card: its chance and the value of each play, in the units
// of PlayerValues (times the chance of no dealer blackjack).
struct DealtHand {
    // Rank indexes with first no higher than second, as bestValue lists them; fillColumn files a
    // hand as soft only when `first` is the Ace.
    int first = 0;
    int second = 0;
    double chance = 0.0; // given the up card
    double blackjack = 0.0;
    double stand = 0.0;
    double hit = 0.0;
    // Minus infinity marks a play the rules do not allow for this hand; the max in bestValue never
    // picks it and fillColumn tests for it against -1e300.
    double doubled = -std::numeric_limits<double>::infinity();
    double surrender = -std::numeric_limits<double>::infinity();
    double split = -std::numeric_limits<double>::infinity();
    // A natural is settled at once with naturalResult and is left out of every strategy cell.
    bool natural = false;
    double naturalResult = 0.0;
};

// The share of two-ten hands whose cards are of one rank, which is all that a split by rank
// may split.
double sameRankShare(const Rules& rules, int up) {
    // When splits go by value, any two ten-value cards are a pair, so the whole share may split.
    if (rules.splitBy == SplitRule::SameValue) {
        return 1.0;
    }
    // Counts the other ten-value cards of the first card's own rank. With 6 decks and an up card
    // that is not a ten, that gives 23 of 95, about 0.242. A ten up card is of that rank one time
    // in four, hence the 0.25 taken off the rank and the whole card off the tens: 22.75 of 94.
    const double ownRank = rules.decks * 4.0 - 1.0 - (up == TenIndex ? 0.25 : 0.0);
    const double tens = rules.decks * 16.0 - 1.0 - (up == TenIndex ? 1.0 : 0.0);
    return ownRank / tens;
}

// The shoe the hands are dealt from once the up card is showing.
Counts shoeWithout(int decks, int up) {
    Counts shoe = fullShoe(decks);
    --shoe[up];
    return shoe;
}

class UpCardAnalysis {
public:
    UpCardAnalysis(const Rules& rules, int up, std::pmr::memory_resource* memory)
        : rules_(rules)
        , up_(up)
        , shoe_(shoeWithout(rules.decks, up))
        , memory_(memory)
        , dealer_(shoe_, up, rules.hitSoft17, memory)
        , peeked_(dealerPeeks(rules.peek, valueOf(up))) {
        // Queues every removal set the rules can reach, so the dealer odds are worked out in full
        // batches of sets rather than one set at a time when first asked for.
        forEachRemoval(rules, shoe_, [this](const Counts& set) { dealer_.prepare(set); });
    }

    double bestValue(std::vector<DealtHand>& hands);
    void fillColumn(const std::vector<DealtHand>& hands, StrategyTables& tables) const;
    double tableValue(const std::vector<DealtHand>& hands, const StrategyTables& tables);

private:
    double surrenderValue(double blackjack) const {
        // With a peek, surrender is only reached when there is no blackjack. The caller then
        // charges the blackjack, so with 0.5 and a 0.05 chance this gives -0.475 - 0.05 = -0.525.
        // Without a peek, the +blackjack cancels that charge, so surrender always loses
        // surrenderLoses.
        return peeked_ ? -rules_.surrenderLoses * (1.0 - blackjack)
                       : -rules_.surrenderLoses + blackjack;
    }
    double naturalValue(double blackjack) const {
        // A natural pushes against a dealer blackjack unless blackjackAutoWin pays it anyway. With
        // 1.5 and a 0.05 chance of a dealer blackjack this is 1.425, or 1.5 when it wins outright.
        return rules_.blackjackPays * (1.0 - blackjack) +
               (rules_.blackjackAutoWin ? rules_.blackjackPays * blackjack : 0.0);
    }
    bool splitting() const { return rules_.maxHands >= 2; }

    const Rules& rules_;
    int up_;
    Counts shoe_;
    std::pmr::memory_resource* memory_;
    DealerOddsTable dealer_;
    bool peeked_;
};

double UpCardAnalysis::bestValue(std::vector<DealtHand>& hands) {
    // No tables are passed here, unlike in tableValue, so later decisions are valued for their
    // exact cards; this gives the composition figure.
    PlayerValues values(rules_, dealer_, shoe_, Counts{}, nullptr, memory_);
    SplitValues splits(rules_, dealer_, shoe_, nullptr, memory_);
    const double total = cardCount(shoe_);
    const double share = sameRankShare(rules_, up_);
    double result = 0.0;
    for (int a = 0; a < Ranks; ++a) {
        for (int b = a; b < Ranks; ++b) {
            // Ordered ways to draw the two cards. With 6 decks and an up card that is neither Ace
            // nor ten, Ace and ten give 2 × 24 × 96 = 4608 of 311 × 310 draws, about 0.048.
            const double ways = a == b ? shoe_[a] * (shoe_[a] - 1.0) : 2.0 * shoe_[a] * shoe_[b];
            // Hands the shoe cannot deal have no ways and are not listed.
            if (ways <= 0) {
                continue;
            }
            DealtHand dealt;
            dealt.first = a;
            dealt.second = b;
            dealt.chance = ways / (total * (total - 1.0));
            const Hand hand = handOf(a, b);
            // The chance of a dealer blackjack given that these two cards are out, carried in
            // every value below.
            dealt.blackjack = values.blackjackChance(hand.cards);
            // 21 on two cards is a natural: it takes no decision and its value is final.
            if (hand.best() == 21) {
                dealt.natural = true;
                dealt.naturalResult = naturalValue(dealt.blackjack);
                result += dealt.chance * dealt.naturalResult;
                hands.push_back(dealt);
                continue;
            }
            const double surrender = surrenderValue(dealt.blackjack);
            const auto best = values.bestWithoutSplit(hand, doublingAllowed(rules_, hand, false),
                                                      rules_.lateSurrender, surrender);
            dealt.stand = best.standValue;
            dealt.hit = best.hitValue;
            if (doublingAllowed(rules_, hand, false)) {
                dealt.doubled = values.doubleDown(hand);
            }
            if (rules_.lateSurrender) {
                dealt.surrender = surrender;
            }
            double value = best.value;
            // Only a pair may split. For a ten-value pair under a split by rank, only the
            // same-rank share may split. With share 0.242, split 0.3 and best 0.2, the value is
            // 0.242 × 0.3 + 0.758 × 0.2 ≈ 0.224.
            if (a == b && splitting()) {
                dealt.split = splits.split(a);
                const double withSplit = std::max(best.value, dealt.split);
                value = a == TenIndex ? share * withSplit + (1.0 - share) * best.value : withSplit;
            }
            // A dealer blackjack takes the first bet, whether checked at once or found late.
            result += dealt.chance * (value - dealt.blackjack);
            hands.push_back(dealt);
        }
    }
    return result;
}

void UpCardAnalysis::fillColumn(const std::vector<DealtHand>& hands, StrategyTables& tables) const {
    // Every cell written below lies in this up card's column.
    const int column = upCardColumn(valueOf(up_));
    // Sums of chance times value over the hands of a cell, play by play.
    struct Cell {
        double stand = 0, hit = 0, doubled = 0, surrender = 0, split = 0;
        bool mayDouble = true, maySurrender = true, maySplit = true;
        void add(const DealtHand& hand) {
            stand += hand.chance * hand.stand;
            hit += hand.chance * hand.hit;
            doubled += hand.chance * hand.doubled;
            surrender += hand.chance * hand.surrender;
            split += hand.chance * hand.split;
            // A play is allowed in a cell only when every hand of the cell allows it; a barred
            // hand also turns that play's sum to minus infinity.
            mayDouble = mayDouble && hand.doubled > -1e300;
            maySurrender = maySurrender && hand.surrender > -1e300;
            maySplit = maySplit && hand.split > -1e300;
        }
        // The play checker resolves a surrender code only in the hard and pairs tables.
        StrategyCode code(bool withSplit, bool withSurrender = true) const {
            Play play = Play::Stand;
            double best = stand;
            auto consider = [&](bool allowed, double value, Play candidate) {
                if (allowed && value > best) {
                    best = value;
                    play = candidate;
                }
            };
            consider(true, hit, Play::Hit);
            consider(mayDouble, doubled, Play::DoubleDown);
            consider(withSurrender && maySurrender, surrender, Play::Surrender);
            consider(withSplit && maySplit, split, Play::Split);
            // Besides the chosen play, the code carries whether hitting beats standing.
            return strategyCodeFor(play, hit > stand);
        }
    };
    // Indexed by two-card total: hard non-pairs reach 19, and soft hands count the Ace as 11,
    // reaching 20 outside naturals.
    std::array<Cell, 22> hard{}, soft{};
    std::array<Cell, Ranks> pairs{};
    for (const DealtHand& hand : hands) {
        if (hand.natural) {
            continue;
        }
        if (hand.first == hand.second) {
            pairs[hand.first].add(hand);
        } else if (hand.first == AceIndex) {
            soft[valueOf(hand.second) + 11].add(hand);
        } else {
            hard[valueOf(hand.first) + valueOf(hand.second)].add(hand);
        }
    }
    // Hard cells are written for totals 8 to 17 and never offer a split; soft cells for 13 to 20
    // offer neither split nor surrender.
    for (int total = 8; total <= 17; ++total) {
        tables.setCell(StrategyTable::Hard, cellIndex(hardRow(total), column),
                       hard[total].code(false));
    }
    for (int total = 13; total <= 20; ++total) {
        tables.setCell(StrategyTable::Soft, cellIndex(softRow(total), column),
                       soft[total].code(false, false));
    }
    // Soft 21 on two cards is always a natural, so no hand fills this cell; standing is written
    // outright.
    tables.setCell(StrategyTable::Soft, cellIndex(softRow(21), column), StrategyCode::Stand);
    // Soft 12 is only ever a pair of Aces: its best play when it may not be split.
    tables.setCell(StrategyTable::Soft, cellIndex(softRow(12), column),
                   pairs[AceIndex].code(false, false));
    // Every rank gets a pairs cell, with split and surrender both open.
    for (int card = 0; card < Ranks; ++card) {
        tables.setCell(StrategyTable::Pairs, cellIndex(pairRow(valueOf(card)), column),
                       pairs[card].code(true));
    }
}

double UpCardAnalysis::tableValue(const std::vector<DealtHand>& hands,
                                  const StrategyTables& tables) {
    // This time the valuers read the tables just filled, so later decisions follow the strategy
    // rather than the exact cards.
    PlayerValues values(rules_, dealer_, shoe_, Counts{}, &tables, memory_);
    SplitValues splits(rules_, dealer_, shoe_, &tables, memory_);
    const double share = sameRankShare(rules_, up_);
    double result = 0.0;
    for (const DealtHand& dealt : hands) {
        if (dealt.natural) {
            result += dealt.chance * dealt.naturalResult;
            continue;
        }
        const Hand hand = handOf(dealt.first, dealt.second);
        auto play = [&](bool maySplit) {
            const Choices choices{doublingAllowed(rules_, hand, false), maySplit,
                                  rules_.lateSurrender};
            // The cell's code is resolved against what this hand may do; a Surrender reuses the
            // value bestValue stored.
            switch (tablePlay(tables, hand, up_, choices)) {
            case Play::Hit:
                return values.hit(hand);
            case Play::DoubleDown:
                return values.doubleDown(hand);
            case Play::Surrender:
                return dealt.surrender;
            case Play::Split:
                return splits.split(dealt.first);
            case Play::Stand:
                break;
            }
            return values.stand(hand);
        };
        double value;
        if (dealt.first == dealt.second) {
            const bool maySplit = splitting();
            // Ten-value pairs mix as in bestValue, but the share that may not split stands instead
            // of taking its best play.
            value = dealt.first == TenIndex
                        ? share * play(maySplit) + (1.0 - share) * values.stand(hand)
                        : play(maySplit);
        } else {
            value = play(false);
        }
        // The first bet lost to a dealer blackjack is charged exactly as in bestValue, so the two
        // figures compare like for like.
        result += dealt.chance * (value - dealt.blackjack);
    }
    return result;
}

std::vector<std::string> notesFor(const Rules& rules) {
    std::vector<std::string> notes;
    if (rules.resplitAces && !rules.drawToSplitAces) {
        notes.emplace_back("With one card to each split Ace this table never resplits Aces.");
    }
    if (rules.peek != PeekRule::UnderAceOrTen) {
        notes.emplace_back("Under an up card the dealer does not check, a blackjack takes only "
                           "the first bet and a surrender keeps half the bet.");
    }
    // Any payout other than 3 to 2, or any surrender loss other than half, gets a note; %.3g keeps
    // at most three significant digits.
    if (rules.blackjackPays != 1.5 || rules.surrenderLoses != 0.5) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "Settled in whole units: a blackjack wins %.3g and a surrender loses %.3g "
                      "of the bet.",
                      rules.blackjackPays, rules.surrenderLoses);
        notes.emplace_back(text);
    }
    if (rules.doubleAnyNumberOfCards) {
        notes.emplace_back("Doubling on more than two cards is left out of the exact figures; "
                           "its effect is estimated by simulation.");
    }
    if (rules.sixCardWin) {
        notes.emplace_back("The six-card win is left out of the exact figures; its effect is "
                           "estimated by simulation.");
    }
    return notes;
}

} // namespace

std::optional<Analysis> analyse(const Rules& rules, std::stop_token stop, long estimateRounds) {
    Analysis analysis;
    // Up cards are independent: each worker takes the next one, the slowest (low cards)
    // first, and writes only its own column and figures.
    constexpr std::array<int, Ranks> HeaviestFirst = {1, 2, 3, 4, 5, 0, 6, 7, 8, 9};
    std::array<double, Ranks> basic{};
    std::array<double, Ranks> composition{};
    // Each fetch-and-add gives one worker the next slot of HeaviestFirst, so no up card is done
    // twice and workers stop once every slot is taken.
    std::atomic<int> taken{0};
    auto work = [HeaviestFirst] {
        // Each worker has its own scratch memory, used by each of its up cards in turn.
        const ScratchMemory scratch;
        for (int next = taken++; next < Ranks && !stop.stop_requested(); next = taken++) {
            const int up = HeaviestFirst[next];
            UpCardAnalysis column(rules, up, scratch.memory());
            std::vector<DealtHand> hands;
            // Order matters: fillColumn needs the hands bestValue lists, and tableValue reads the
            // column just written.
            composition[up] = column.bestValue(hands);
            column.fillColumn(hands, analysis.strategy);
            basic[up] = column.tableValue(hands, analysis.strategy);
        }
    };
    {
        // Up to three helpers besides the calling thread; a hardware_concurrency of 0 is clamped
        // to 1, giving no helper.
        const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1;
        std::vector<std::jthread> workers;
        for (unsigned i = 0; i < helpers; ++i) {
            workers.emplace_back(work);
        }
        // The calling thread works too; the jthreads join when the block ends, before any figure
        // is read.
        work();
    }
    // A stop may leave columns unfinished, so nothing partial is returned.
    if (stop.stop_requested()) {
        return std::nullopt;
    }
    const Counts shoe = fullShoe(rules.decks);
    const double cards = cardCount(shoe);
    for (int up = 0; up < Ranks; ++up) {
        // Each up card is weighed by its share of a full shoe: with 6 decks an Ace counts 24/312
        // and a ten-value card 96/312.
        analysis.evBasicPercent += 100.0 * shoe[up] / cards * basic[up];
        analysis.evCompositionPercent += 100.0 * shoe[up] / cards * composition[up];
    }
    analysis.notes = notesFor(rules);
    // The left-out rules are measured by simulating the rules against a copy without them, under
    // the computed strategy; estimateRounds of 0 or less leaves leftOut empty.
    if ((rules.sixCardWin || rules.doubleAnyNumberOfCards) && estimateRounds > 0) {
        Rules exact = rules;
        exact.sixCardWin = false;
        exact.doubleAnyNumberOfCards = false;
        const SimulationResult difference =
            simulateDifference(rules, exact, analysis.strategy, estimateRounds, 1);
        analysis.leftOut = Analysis::Estimate{difference.meanPercent,
                                              difference.standardErrorPercent, estimateRounds};
    }
    return analysis;
}

} // namespace brelvan::analysis
