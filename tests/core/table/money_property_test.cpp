// Thousands of random rounds under random house rules with random legal plays: money is
// conserved exactly, every hand is settled once, no card is ever on the table twice, and the
// balance stored at every round's end holds all the player's money.

#include "engine_fixture.h"

#include "core/model/rounding.h"
#include "core/util/text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

namespace brelvan::test {
namespace {

// One player hand as it last stood on the table, copied at each pause, with the totals expectedNet
// needs.
struct HandSnapshot {
    std::vector<Card> cards;
    bool doubled = false;
    int hard = 0;
    int best = 0;
};

// Card numbers run in blocks of 13 per suit: 13 gives 10, and 27 gives 1, so an ace counts 1 here.
int valueOfCardNumber(int cardNumber) {
    return std::min((cardNumber - 1) % 13 + 1, 10);
}

// The balance the player's file would hold, that of the last write through the statistics,
// and the bank away from the table, as each game starts.
class StoredBalanceWatch : public players::PlayerStatistics, public table::RoundListener {
public:
    explicit StoredBalanceWatch(const table::TableEngine& engine)
        : engine_(engine) {}
    // Keeps the balance of the latest statistics write; store() then takes it as the stored
    // balance.
    void record(players::Result, bool, const players::TableMoney& money) override {
        recorded = money.balance;
    }
    void store() override { stored = recorded; }
    // At each game start, the money outside the table is the stored balance less the table money;
    // the round check needs stored to equal this plus the wealth.
    void onRoundEvent(const table::RoundEvent& event) override {
        if (std::holds_alternative<table::event::GameStarted>(event)) {
            awayFromTable = engine_.storedBalance() - engine_.tableMoney();
        }
    }
    // awayFromTable is measured at game start and again after a refused deal.
    std::int32_t recorded = 0;
    std::int32_t stored = 0;
    std::int32_t awayFromTable = 0;

private:
    const table::TableEngine& engine_;
};

class MoneyPropertyTest : public EngineTest {
protected:
    // A fixed seed, replaced per seed by the test. The pause hook keeps hands and dealer at the
    // last layout the view paused on. The watch and recorder receive the round events.
    MoneyPropertyTest()
        : dice(20261212) {
        view.onPause = [this] { snapshotTable(); };
        events.subscribe(watch);
        events.subscribe(storing);
    }

    int roll(int low, int high) { return dice.between(low, high); }
    // True when a roll from 1 to 100 is at or below percent.
    bool chance(int percent) { return roll(1, 100) <= percent; }

    // Draws every option and house rule afresh, casting enums from the rolled ranges; they take
    // effect when startGame calls newGame next.
    void randomiseRules() {
        static const char* const shufflePoints[] = {"After Every Round",   "1/2 Cards Remaining",
                                                    "1/3 Cards Remaining", "1/4 Cards Remaining",
                                                    "1/6 Cards Remaining", "1/8 Cards Remaining",
                                                    "0 Cards Remaining"};
        static const std::int16_t decks[] = {1, 2, 4, 6, 8};
        rules.options.decks = decks[roll(0, 4)];
        rules.options.shufflePointText = shufflePoints[roll(0, 6)];
        rules.options.tableMin = roll(1, 10);
        rules.options.tableMax = roll(20, 200);
        rules.options.betIncrement = static_cast<std::int16_t>(roll(1, 10));
        rules.options.toughHands = chance(15);
        rules.options.letItRide = chance(20);
        rules.houseRules.splitBy = static_cast<SplitRule>(roll(1, 2));
        rules.houseRules.maxSplits = static_cast<std::int16_t>(roll(1, 4));
        rules.houseRules.doubleOn = static_cast<DoublingRule>(roll(1, 3));
        rules.houseRules.dealerPeeks = static_cast<PeekRule>(roll(0, 2));
        rules.houseRules.surrender = static_cast<SurrenderRule>(roll(1, 2));
        rules.houseRules.sideBet = static_cast<SideBetRule>(roll(1, 3));
        rules.houseRules.doubleAfterSplit = chance(50);
        rules.houseRules.doubleSoft = chance(50);
        rules.houseRules.doubleAnyNumberOfCards = chance(30);
        rules.houseRules.dealerHitsSoft17 = chance(50);
        rules.houseRules.resplitAces = chance(50);
        rules.houseRules.drawToSplitAces = chance(40);
        rules.houseRules.sixCardWin = chance(40);
        rules.houseRules.playerLosesTies = chance(20);
        rules.houseRules.blackjackAutoWin = chance(20);
        rules.houseRules.insurance = chance(70);
        rules.options.sounds = chance(50);
    }

    // The player's wealth: money at the table and everything of it on the table.
    std::int32_t measureWealth() const { return wealth(); }

    void snapshotTable() {
        const auto& e = engine();
        // With either side empty there is nothing to check, and the earlier snapshot is kept.
        if (e.playerHands().count() == 0 || e.dealerHand().count() == 0) {
            return;
        }
        hands.clear();
        std::set<std::string> keys;
        // absoluteIndex identifies a card, so a failed insert means one card sits in two places.
        auto check = [&](const Card& card) {
            EXPECT_TRUE(keys.insert(card.absoluteIndex).second)
                << "card " << card.absoluteIndex << " twice on the table";
        };
        for (const auto& hand : e.playerHands()) {
            HandSnapshot snapshot{{hand->begin(), hand->end()},
                                  hand->doubleDown,
                                  hand->hardTotal(),
                                  hand->bestTotal()};
            for (const Card& card : *hand) {
                check(card);
            }
            hands.push_back(snapshot);
        }
        dealer.assign(e.dealerHand().begin(), e.dealerHand().end());
        for (const Card& card : dealer) {
            check(card);
        }
        // No card on the table may also remain in the shoe.
        for (const Card& card : *e.shoe()) {
            EXPECT_EQ(keys.count(card.absoluteIndex), 0u)
                << "card " << card.absoluteIndex << " on the table and in the shoe";
        }
    }

    bool statusShown(const std::string& text) const {
        return std::find(view.statuses.begin(), view.statuses.end(), text) != view.statuses.end();
    }

    // What the round should have done to the player's money, from its cards and the rules.
    std::int32_t expectedNet(std::int32_t bet, const std::vector<std::int32_t>& stakes,
                             std::int32_t superSevens, std::int32_t overUnder, bool over,
                             std::ostringstream& why) const {
        // Each hand returns final and costs its stake, so net sums final - stake; a surrender
        // replaces the hand loop with half the bet back.
        const int n = static_cast<int>(hands.size());
        Hand dealerHand;
        for (const Card& card : dealer) {
            dealerHand.add(card);
        }
        // The dealer has blackjack when the first two cards are an ace and a ten-valued card, in
        // either order.
        const bool dealerBlackjack =
            dealer.size() >= 2 && ((dealer[0].name == "Ace" && dealer[1].value == 10) ||
                                   (dealer[1].name == "Ace" && dealer[0].value == 10));
        const int d = dealerHand.bestTotal();
        std::int32_t net = 0;

        if (statusShown("Surrendered")) {
            why << "surrender; ";
            // Worked: a surrendered bet of 15 returns 8, since 7.5 rounds to even, for a net of
            // -7.
            net += roundHalfEven(bet / 2.0) - bet;
        } else {
            for (int h = 1; h <= n; ++h) {
                const HandSnapshot& hand = hands[static_cast<std::size_t>(h - 1)];
                const std::int32_t stake = stakes[static_cast<std::size_t>(h - 1)];
                const int p = hand.best;
                // A blackjack counts only on an unsplit hand of two cards.
                const bool playerBlackjack = n == 1 && hand.cards.size() == 2 && p == 21;
                // The stake kept after losing to a late blackjack comes from Hand itself, through
                // StakeKept::Half on a scratch hand.
                auto half = [&] {
                    Hand halved;
                    halved.setBet(stake);
                    halved.payIn(Hand::StakeKept::Half);
                    return halved.bet();
                };
                // Against a dealer blackjack, the first hand keeps half its stake only when
                // doubled and otherwise loses all; split hands after it get their stake back.
                auto firstBetOnly = [&] { return h == 1 ? (hand.doubled ? half() : 0) : stake; };
                // Return of a winning hand: the stake times 2.5 for a blackjack and 2 otherwise,
                // so a stake of 10 returns 25 or 20.
                auto win = [&](bool blackJack) {
                    return text::toInt32(roundToWhole(stake * (blackJack ? 2.5 : 2.0), 0));
                };
                // Whether any hand before this one ended at 21 or under.
                bool earlierStanding = false;
                for (int e = 1; e < h; ++e) {
                    earlierStanding |= hands[static_cast<std::size_t>(e - 1)].hard <= 21;
                }
                std::int32_t final = 0;
                // The cases run in order, so a six-card win comes before busts and totals; it
                // needs a single hand, or the last split hand with every earlier one busted.
                if (playerBlackjack) {
                    final = dealerBlackjack
                                ? (rules.houseRules.blackjackAutoWin ? win(true) : stake)
                                : win(true);
                } else if (rules.houseRules.sixCardWin && hand.cards.size() == 6 &&
                           hand.hard <= 21 && (n == 1 || (h == n && !earlierStanding))) {
                    final = win(false);
                } else if (hand.hard > 21) {
                    // A split hand busted by hitting before the last hand loses its whole stake,
                    // even against a dealer blackjack.
                    const bool bustedByHitBeforeTheLast = n > 1 && h < n && !hand.doubled;
                    final = bustedByHitBeforeTheLast ? 0 : (dealerBlackjack ? firstBetOnly() : 0);
                } else if (d > 21) {
                    final = win(false);
                } else if (p < d) {
                    final = dealerBlackjack ? firstBetOnly() : 0;
                } else if (p == d && p != 21) {
                    // A tie below 21 pushes unless the house rule gives ties to the dealer.
                    final = rules.houseRules.playerLosesTies ? 0 : stake;
                } else if (p == d) {
                    // 21 against 21: a dealer blackjack beats the player's 21, otherwise it is a
                    // push.
                    final = dealerBlackjack ? firstBetOnly() : stake;
                } else {
                    final = win(false);
                }
                why << "hand " << h << " (" << p << (hand.doubled ? " doubled" : "") << ", stake "
                    << stake << ") -> " << final << "; ";
                net += final - stake;
            }
        }
        why << "dealer " << d << (dealerBlackjack ? " blackjack" : "") << "; ";

        // Insurance is half the bet rounded half to even; a win adds twice its size and a loss
        // costs its size, so a bet of 10 gives +10 or -5.
        const std::int32_t insurance = roundHalfEven(bet / 2.0);
        if (statusShown("Won Insurance.")) {
            EXPECT_TRUE(dealerBlackjack) << "insurance won without a dealer blackjack";
            net += 2 * insurance;
            why << "insurance won; ";
        } else if (statusShown("Lost Insurance.")) {
            EXPECT_FALSE(dealerBlackjack) << "insurance lost against a dealer blackjack";
            net -= insurance;
            why << "insurance lost; ";
        }

        // view.dealt[0] and [2] are the player's first two cards in the dealing order; a missing
        // card reads as 0 and skips the side bets.
        const int first = view.dealt.size() > 0 ? view.dealt[0] : 0;
        const int second = view.dealt.size() > 2 ? view.dealt[2] : 0;
        if (superSevens != 0 && first && second) {
            // The Super Sevens stake counts as 1 here. It is lost unless the first card is a 7,
            // which pays 3, or 50 with a second 7, or 100 when both are of one suit.
            net -= 1;
            const int firstSuit = (first - 1) / 13;
            const int secondSuit = (second - 1) / 13;
            if (valueOfCardNumber(first) == 7 && valueOfCardNumber(second) != 7) {
                net += 3;
            } else if (valueOfCardNumber(first) == 7) {
                net += firstSuit == secondSuit ? 100 : 50;
            }
            const auto& cards = hands[0].cards;
            // Three sevens as the first three cards of an unsplit hand add 500, or 5000 when all
            // are of one suit.
            if (n == 1 && cards.size() >= 3 && cards[0].value == 7 && cards[1].value == 7 &&
                cards[2].value == 7) {
                net +=
                    (cards[0].suit == cards[1].suit && cards[1].suit == cards[2].suit) ? 5000 : 500;
            }
            why << "super sevens; ";
        }
        if (overUnder != 0 && first && second) {
            // With aces as 1, Over wins from 14 and Under up to 12, so a 13 loses either way.
            const int total = valueOfCardNumber(first) + valueOfCardNumber(second);
            const bool won = over ? total >= 14 : total <= 12;
            net += won ? overUnder : -overUnder;
            why << "over/under " << total << (won ? " won; " : " lost; ");
        }
        return net;
    }

    void startGame() {
        randomiseRules();
        newGame();
    }

    // Bets, side bets included, for the next round; false when the table is broke.
    bool placeRandomBets(std::int32_t& superSevens, std::int32_t& overUnder, bool& over) {
        superSevens = overUnder = 0;
        auto& e = engine();
        // A committed stake, or a placed bet still on the spot, rides into the next round without
        // a new bet.
        const bool riding = e.betCommitted() || (e.betPlaced() && betOnSpot() > 0);
        if (!riding) {
            const std::int32_t most = std::min(rules.options.tableMax, e.tableMoney());
            // The table is broke when the minimum bet cannot be met.
            if (most < rules.options.tableMin) {
                return false;
            }
            if (rules.houseRules.sideBet == SideBetRule::SuperSevens && chance(40)) {
                e.increaseSideBet();
            } else if (rules.houseRules.sideBet == SideBetRule::OverUnder && chance(40)) {
                e.chooseOverUnder(chance(50) ? table::OverUnder::Over : table::OverUnder::Under);
                e.increaseSideBet();
            }
            // Measured again because the side bet may have taken money.
            const std::int32_t room = std::min(rules.options.tableMax, e.tableMoney());
            if (room < rules.options.tableMin) {
                // With too little left for the bet, the side bet is taken back, and the outputs
                // stay zero.
                e.decreaseSideBet();
                return e.tableMoney() >= rules.options.tableMin;
            }
            placeBet(roll(rules.options.tableMin, room));
        }
        // The side-bet stakes are read from the engine, so expectedNet uses what the engine took.
        superSevens = rules.houseRules.sideBet == SideBetRule::SuperSevens ? e.sideBetStake() : 0;
        overUnder = rules.houseRules.sideBet == SideBetRule::OverUnder ? e.sideBetStake() : 0;
        over = e.overUnderChoice() == table::OverUnder::Over;
        return true;
    }

    void playRandomly(std::vector<std::int32_t>& stakes) {
        auto& e = engine();
        // At most 40 steps, and from step 31 the player only stands, so the hand ends.
        for (int step = 0; step < 40 && e.handInPlay(); ++step) {
            const int hand = e.currentHandIndex();
            const Hand* current = e.playerHands().item(hand);
            const std::int32_t money = e.tableMoney();
            const std::int32_t handBet = current ? current->bet() : 0;
            const int balanceReports = statistics.count(players::Result::BalancesOnly);
            const int handsCounted = static_cast<int>(
                std::count(statistics.calls.begin(), statistics.calls.end(), "0+"));
            // The roll picks stand 30%, hit 35%, double 15%, split 15% and surrender 5%.
            const int choice = roll(1, 100);
            if (step > 30 || choice <= 30) {
                e.stand();
            } else if (choice <= 65) {
                e.hitOrDeal();
            } else if (choice <= 80) {
                e.doubleDown();
                // A double shows as a new balances-only statistics record; the hand's stake grows
                // by its bet or by the money there was, whichever is less.
                if (statistics.count(players::Result::BalancesOnly) > balanceReports) {
                    stakes[static_cast<std::size_t>(hand - 1)] += std::min(handBet, money);
                }
            } else if (choice <= 95) {
                e.split();
                // A split shows as a new hand counted in the statistics; the new hand's stake is
                // the bet of the hand that was split.
                if (std::count(statistics.calls.begin(), statistics.calls.end(), "0+") >
                    handsCounted) {
                    stakes.push_back(handBet);
                }
            } else {
                e.surrender();
            }
        }
    }

    void playRounds();

    StandardRandom dice;
    std::vector<HandSnapshot> hands;
    std::vector<Card> dealer;
    StoredBalanceWatch watch{engine()};
    players::StatisticsRecorder storing{watch};
};

// CI plays two seeds (744 once found a doubled sixth card settled as an ordinary hand);
// BRELVAN_PROPERTY_SEEDS=first:count plays many, for a long run by hand.
std::vector<unsigned long long> propertySeeds() {
    // Unset or unreadable text falls back to the two default seeds; a count of 0 plays none.
    const char* text = std::getenv("BRELVAN_PROPERTY_SEEDS");
    if (!text) {
        return {20261212, 744};
    }
    unsigned long long first = 0;
    unsigned long long count = 0;
    if (std::sscanf(text, "%llu:%llu", &first, &count) != 2) {
        return {20261212, 744};
    }
    std::vector<unsigned long long> seeds;
    for (unsigned long long seed = first; seed < first + count; ++seed) {
        seeds.push_back(seed);
    }
    return seeds;
}

TEST_F(MoneyPropertyTest, MoneyIsConservedRoundByRound) {
    // A failed ASSERT returns only from playRounds, so the loop stops here on a fatal failure.
    for (const unsigned long long seed : propertySeeds()) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        dice = StandardRandom(seed);
        playRounds();
        if (HasFatalFailure()) {
            return;
        }
    }
}

void MoneyPropertyTest::playRounds() {
    int rounds = 0;
    int dealtRounds = 0;
    std::string previousRound;
    startGame();
    // 4000 rounds per seed, with fresh random rules every 25 rounds and whenever the table is
    // broke.
    while (rounds < 4000) {
        if (rounds % 25 == 0) {
            startGame();
        }
        ++rounds;
        std::int32_t superSevens = 0;
        std::int32_t overUnder = 0;
        bool over = false;
        if (!placeRandomBets(superSevens, overUnder, over)) {
            startGame();
            continue;
        }
        // Wealth counts money on the table too, so placing the bets leaves it unchanged, and after
        // - before is the round's net.
        const std::int32_t before = measureWealth();
        std::ostringstream state;
        state << "before: money " << engine().tableMoney() << " spot " << betOnSpot() << " placed "
              << engine().betPlaced() << " committed " << engine().betCommitted() << " bet "
              << engine().currentBet() << " side " << engine().sideBetStake() << " sidebet rule "
              << static_cast<int>(rules.houseRules.sideBet) << "; ";
        // Per-round records are cleared so that snapshots, logs and statistics calls cover this
        // round alone.
        hands.clear();
        dealer.clear();
        view.clearRecords();
        statistics.calls.clear();
        // Two queued answers for the insurance offer and its second question, yes 30% and 70% of
        // the time; leftovers are dropped after the deal.
        view.answer(chance(30));
        view.answer(chance(70));
        engine().deal();
        view.answers.clear();
        if (view.dealt.empty()) {
            // Refused (a side bet above the bet): take the side bet back and go on.
            while (engine().sideBetStake() > 0) {
                const std::int32_t stake = engine().sideBetStake();
                engine().decreaseSideBet();
                if (engine().sideBetStake() == stake) {
                    break;
                }
            }
            // An Over/Under stake below the bet step is taken back from the table money but
            // not from the bank, which never paid it: the bank away from the table grows.
            watch.awayFromTable = watch.stored - measureWealth();
            continue;
        }
        ++dealtRounds;
        const std::int32_t bet = engine().roundBet();
        // The first hand's stake; doubles and splits in playRandomly add to this list.
        std::vector<std::int32_t> stakes{bet};
        playRandomly(stakes);
        // The 40-step limit must have ended the round.
        ASSERT_FALSE(engine().handInPlay());
        const std::int32_t after = measureWealth();

        std::ostringstream why;
        const std::int32_t expected = expectedNet(bet, stakes, superSevens, overUnder, over, why);
        ASSERT_EQ(after - before, expected)
            << "previous round: " << previousRound << "\nround " << rounds << ": " << state.str()
            << why.str() << "\nafter: money " << engine().tableMoney() << " spot " << betOnSpot()
            << " placed " << engine().betPlaced() << " side " << engine().sideBetStake()
            << "\nlog:\n"
            << [&] {
                   std::string all;
                   for (const auto& entry : view.log) {
                       all += "  " + entry + "\n";
                   }
                   return all;
               }();
        // Saved so that the next failure message can show the round before it.
        previousRound = state.str() + why.str() + " after: spot " + std::to_string(betOnSpot()) +
                        " bet " + std::to_string(engine().currentBet()) + " committed " +
                        std::to_string(engine().betCommitted()) + " letItRide " +
                        std::to_string(rules.options.letItRide);
        // At the round's end, the stored balance must equal the money away from the table plus all
        // of the player's wealth.
        ASSERT_EQ(watch.stored, watch.awayFromTable + after)
            << "round " << rounds << ": the stored balance holds all the money at the round's end; "
            << state.str() << why.str() << "after: money " << engine().tableMoney() << " spot "
            << betOnSpot() << " committed " << engine().betCommitted() << " letItRide "
            << rules.options.letItRide << "\nlog:\n"
            << [&] {
                   std::string all;
                   for (const auto& entry : view.log) {
                       all += "  " + entry + "\n";
                   }
                   return all;
               }();
        const int settlements = statistics.count(players::Result::Win) +
                                statistics.count(players::Result::Loss) +
                                statistics.count(players::Result::Push);
        // One settlement per hand in the last snapshot, split hands included.
        ASSERT_EQ(settlements, static_cast<int>(hands.size()))
            << "round " << rounds << ": every hand is settled exactly once; " << why.str();
        // front() is evaluated only in the failure message, when reports are not empty.
        ASSERT_TRUE(faults.reports().empty()) << faults.reports().front().tag;
    }
    // Most rounds must reach the deal, so that refusals and broke tables do not hollow out the
    // run.
    EXPECT_GT(dealtRounds, 2500);
}

} // namespace
} // namespace brelvan::test
