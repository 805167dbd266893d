// The opening deal of a round: the bet check, the reshuffle, four cards, the insurance offer,
// the dealer's peek and every round that a blackjack decides at once.

#include "core/table/table_engine.h"

#include "core/model/rounding.h"
#include "core/presentation/table_layout.h"
#include "core/rules/dealer_rules.h"
#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"

#include <cmath>

namespace brelvan::table {

namespace {

// A fault in one step is reported and the deal goes on with the next.
template <typename Body> void step(Body&& body) {
    guarded(fault_tag::OpeningDeal, body);
}

} // namespace

void TableEngine::deal() {
    const Command command(*this);
    actionRefused_ = false;
    step([&] { startRound(); });
    if (!ensureShoe()) {
        leavePlayerTurn();
        return;
    }
    step([&] { markReshuffle(); });
    if (!validateHand()) {
        // Nothing was dealt: the table waits for a bet again.
        leavePlayerTurn();
        betCommitted_ = false;
        felt_.updateStatus("Bets Please...");
        updateWins();
        return;
    }
    Hand* first = nullptr;
    step([&] { first = openFirstHand(); });
    if (!first) {
        leavePlayerTurn();
        return;
    }
    step([&] { dealOpeningCards(*first); });
    step([&] {
        dealerBlackjack_ = dealerHand_.softTotal() == 21;
        overUnderTotal_ = first->count() >= 2 ? first->item(1)->value + first->item(2)->value : 0;
    });
    step([&] { settleSevensOnFirstCard(*first); });

    // What the rest of the deal goes by; the hands themselves may be cleared by a play-out.
    const bool dealerShowsAce = dealerHand_.count() > 0 && dealerHand_.item(1)->name == "Ace";
    const bool dealerShowsTen = dealerHand_.count() > 0 && dealerHand_.item(1)->value == 10;
    const bool playerBlackjack = first->softTotal() == 21;
    const std::int32_t firstBet = first->bet();

    step([&] { offerInsurance(firstBet, dealerShowsAce); });
    bool dealerPlayedOut = false;
    step([&] { dealerPlayedOut = dealerPeeks(dealerShowsAce, dealerShowsTen); });
    bool decided = false;
    if (playerBlackjack) {
        step([&] { decided = settlePlayerBlackjack(dealerPlayedOut); });
    }
    if (!decided && !dealerPlayedOut) {
        step([&] { settleInsuredDealerBlackjack(); });
    }
    updateWins();
}

// The round's bet is the bet on the spot, and the felt is cleared for its cards.
void TableEngine::startRound() {
    // A bet left riding on the spot (let it ride, a push) is the round's bet, whatever the bet
    // label said before: a doubled stake that pushed rides whole.
    if (betPlaced_ && betSpotChips_.totalValue() > 0) {
        currentBet_ = betSpotChips_.totalValue();
        felt_.updateBetLabel(currentBet_);
    }
    insuranceBet_ = 0;
    roundBet_ = currentBet_;
    splitPositionCounter_ = 2;
    arrowShown_ = false;
    phase_ = Phase::PlayerTurn;
    roundSideBet_ = rules_.sideBet;
    insuranceSettled_ = false;
    sevensPaidOnTwoCards_ = sevensSettledOnThreeCards_ = overUnderSettled_ = false;
    felt_.updateStatus("Playing...");
    resetFelt();
    currentHand_ = 1;
    roundDealt_ = true;
}

// A deal without a game starts one first. Returns whether there is a shoe to deal from.
bool TableEngine::ensureShoe() {
    step([&] {
        if (!shoe_ || !shoe_->isBuilt()) {
            phase_ = Phase::NoGame;
            newGame();
            if (gameActive() && shoe_ && shoe_->isBuilt()) {
                phase_ = Phase::PlayerTurn;
            }
        }
    });
    return shoe_ && shoe_->isBuilt();
}

void TableEngine::markReshuffle() {
    const int remaining = shoe_->cardsRemaining();
    const int point = shoe_->shufflePoint();
    shoe_->reshufflePending = remaining < point || point == Shoe::EveryRound;
    if (remaining == point) {
        shoe_->reshufflePending = true;
        felt_.setCutCardVisible(true);
    }
}

Hand* TableEngine::openFirstHand() {
    playerHands_ = Hands();
    dealerHand_ = Hand();
    handRecords_.clear();
    cardPlaces_.clear();
    Hand* first = &addPlayerHand();
    felt_.setHandTotalsVisible(options_.showHandTotals);
    return first;
}

// The opening deal: player, dealer, player, dealer's hole card.
void TableEngine::dealOpeningCards(Hand& first) {
    auto deal = [&](Hand& hand, layout::Point at, Face face, const std::string& rank = {}) {
        if (const auto card = dealCard(at, face, rank)) {
            if (&hand == &dealerHand_) {
                addDealerCard(*card, at);
            } else {
                addPlayerCard(1, *card, at);
            }
        }
    };
    const int pause = options_.dealPause;
    if (!options_.toughHands) {
        deal(first, layout::PlayerFirstCard, Face::Up);
        first.setBet(currentBet_);
        prompts_.pause(pause);
        deal(dealerHand_, layout::DealerUpCard, Face::Up);
        prompts_.pause(pause);
        deal(first, layout::PlayerSecondCard, Face::Up);
        prompts_.pause(pause);
        prompts_.pause(pause);
    } else if (random_.between(1, 2) == 1) {
        // Soft hands: an Ace and a small card ("1" names no card: the top card comes).
        deal(first, layout::PlayerFirstCard, Face::Up, "Ace");
        prompts_.pause(pause);
        deal(dealerHand_, layout::DealerUpCard, Face::Up);
        prompts_.pause(pause);
        deal(first, layout::PlayerSecondCard, Face::Up, std::to_string(random_.between(1, 8)));
        prompts_.pause(pause);
    } else {
        const int rank = random_.between(1, 9);
        const std::string name = rank == 1 ? "Ace" : std::to_string(rank);
        deal(first, layout::PlayerFirstCard, Face::Up, name);
        prompts_.pause(pause);
        deal(dealerHand_, layout::DealerUpCard, Face::Up);
        prompts_.pause(pause);
        deal(first, layout::PlayerSecondCard, Face::Up, name);
        prompts_.pause(pause);
        prompts_.pause(pause);
    }
    deal(dealerHand_, layout::DealerHoleCard, Face::Down);
    prompts_.pause(pause);
    if (options_.toughHands) {
        first.setBet(currentBet_);
    }
    dealerBlackjack_ = false;
}

// Super Sevens: a first card other than 7 loses the side bet now.
void TableEngine::settleSevensOnFirstCard(const Hand& first) {
    if (roundSideBet_ != SideBetRule::SuperSevens) {
        return;
    }
    if (first.count() > 0 && first.item(1)->value == 7) {
        settleSideBets();
    } else if (sideBetStake_ != 0) {
        lights_.superSevensWon = false;
        lights_.superSevensLost = true;
        felt_.setSideBetLights(lights_);
        sideBetAmount_ = 1;
        settleSideBet(false, 0, -sideBetStake_);
    }
}

// Insurance is offered against an Ace.
void TableEngine::offerInsurance(std::int32_t firstBet, bool dealerShowsAce) {
    insuranceTaken_ = false;
    if (!rules_.insurance || !dealerShowsAce) {
        return;
    }
    if (!prompts_.askYesNo("Would You Like Insurance?", "Insurance") ||
        !prompts_.askYesNo("Insurance is a Sucker Bet. \nUnless you are counting cards you "
                           "never take Insurance...Never.\nAre you SURE you want Insurance?",
                           "Attention")) {
        return;
    }
    if (2.0 * tableMoney_ <= firstBet) {
        prompts_.showMessage("Sorry, you don't have enough money for Insurance.  You need at "
                             "least half of your initial bet. ",
                             "", false);
        return;
    }
    insuranceTaken_ = true;
    insuranceBet_ = halfOfAmount(firstBet);
    drawInsuranceChips();
    tableMoney_ -= insuranceBet_;
    storedBalance_ -= insuranceBet_;
    rebuildRack();
    moneyMoved();
    felt_.updateCurrentBalance(tableMoney_);
    publish(event::ChipsMoved{});
}

// The dealer's peek for blackjack. Returns whether a blackjack found there ended the round.
bool TableEngine::dealerPeeks(bool dealerShowsAce, bool dealerShowsTen) {
    const int upCardValue = dealerShowsAce ? 1 : dealerShowsTen ? 10 : 0;
    if (!brelvan::dealerPeeks(rules_.dealerPeeks, upCardValue)) {
        return false;
    }
    bool playedOut = false;
    if (dealerBlackjack_) {
        prompts_.showMessage("Dealer has BlackJack.", "", false);
        if (!insuranceTaken_) {
            playDealer();
            playedOut = true;
        }
    } else if (insuranceTaken_) {
        prompts_.showMessage("Dealer does not have BlackJack.", "", false);
    }
    if (insuranceTaken_) {
        settleInsurance(false);
    }
    return playedOut;
}

// A player blackjack: announced, and won or pushed at once unless the dealer's play already
// settled it. Returns true: the blackjack decides the round.
bool TableEngine::settlePlayerBlackjack(bool dealerPlayedOut) {
    felt_.updateStatus("BlackJack!");
    static const char* const Animations[] = {"", "Announce", "Congratulate", "Congratulate",
                                             "Congratulate_2"};
    if (selections_.agent >= 1 && selections_.agent <= 4) {
        prompts_.showMessage("Player has BlackJack!", Animations[selections_.agent], false);
    }
    settled(event::HandResult::Blackjack);
    if (dealerPlayedOut) {
        return true;
    }
    if (rules_.blackjackAutoWin || !dealerBlackjack_) {
        winWithBlackjack();
        return true;
    }
    if (rules_.dealerPeeks == PeekRule::Never && insuranceTaken_ && !insuranceSettled_) {
        settleInsurance(false);
    }
    felt_.updateStatus("Push");
    ++gamePushes_;
    if (!handRecords_.empty()) {
        handRecords_[0].settled = true;
    }
    settled(event::HandResult::Push);
    revealHoleCard();
    endRound(BetAfterRound::StaysOnSpot);
    return true;
}

// The blackjack is paid; an insurance the peek did not settle is settled as the hole card
// turns.
void TableEngine::winWithBlackjack() {
    felt_.updateStatus("Player Wins");
    payout(1, true);
    ++gameWins_;
    prompts_.pause(options_.drawPause);
    revealHoleCard();
    endRound();
}

// A dealer blackjack found at the peek takes an insured hand.
void TableEngine::settleInsuredDealerBlackjack() {
    if (!insuranceTaken_ || !dealerBlackjack_ ||
        (rules_.dealerPeeks != PeekRule::UnderAce &&
         rules_.dealerPeeks != PeekRule::UnderAceOrTen)) {
        return;
    }
    felt_.updateStatus("Dealer Wins");
    ++gameLosses_;
    if (Hand* hand = playerHands_.item(1)) {
        hand->setBet(0);
        handRecords_[0].settled = true;
    }
    clearBetSpot();
    settled(event::HandResult::Loss);
    revealHoleCard();
    endRound();
}

} // namespace brelvan::table
