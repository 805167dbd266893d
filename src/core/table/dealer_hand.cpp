// The end of every round: the hole card turns, the dealer draws to the house rule and every
// player hand is settled against the dealer's total.

#include "core/table/table_engine.h"

#include "core/presentation/table_layout.h"
#include "core/rules/dealer_rules.h"
#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"
#include "core/table/round_rules.h"

namespace brelvan::table {

namespace {} // namespace

void TableEngine::endRound(BetAfterRound bet) {
    leavePlayerTurn();
    betCommitted_ = false;
    showResult();
    if (bet == BetAfterRound::Settled) {
        finishRound();
    }
}

void TableEngine::revealHoleCard() {
    guarded(fault_tag::DealerPlay, [&] {
        arrowShown_ = false;
        if (dealerHand_.count() > 0) {
            revealAndSettleInsurance();
        }
        finishRound();
        doubledThisRound_ = false;
    });
}

void TableEngine::playDealer() {
    guarded(fault_tag::DealerPlay, [&] {
        const int handCount = playerHands_.count();
        arrowShown_ = false;
        bool pushed = false;
        if (dealerHand_.count() > 0) {
            revealAndSettleInsurance();
            drawDealerCards();
            const int dealer = dealerHand_.bestTotal();
            const bool singleTwoCardHand =
                handCount == 1 && playerHands_.item(1) && playerHands_.item(1)->count() == 2;
            for (int index = 1; index <= handCount; ++index) {
                pushed = settleAgainstDealer(index, dealer, singleTwoCardHand) || pushed;
            }
            finishDealerPlay(pushed);
        }
        // A push leaves a single undoubled stake on the spot, still committed, for the next
        // round.
        const bool singlePush = pushed && handCount == 1 && !doubledThisRound_;
        finishRound(singlePush);
        doubledThisRound_ = false;
    });
}

void TableEngine::revealAndSettleInsurance() {
    turnHoleCardUp();
    if (sideBetStake_ != 0) {
        settleSideBets();
    }
    dealerBlackjack_ = isBlackjack(dealerHand_);
    if (rules_.dealerPeeks == PeekRule::Never && dealerBlackjack_) {
        if (!insuranceTaken_) {
            prompts_.showMessage("Dealer has BlackJack.", "", false);
        }
        prompts_.waitForWizard();
    }
    if (insuranceTaken_ && !insuranceSettled_) {
        settleInsurance(true);
        prompts_.pause(options_.drawPause);
    }
}

void TableEngine::drawDealerCards() {
    // The soft total is kept from the first Ace on.
    while (!dealerStands(dealerHand_.hardTotal(), dealerHand_.softTotal() != 0,
                         rules_.dealerHitsSoft17)) {
        const layout::Point at = cardPlaces_.nextDealerCard();
        const auto card = dealCard(at, Face::Up);
        if (!card) {
            break;
        }
        addDealerCard(*card, at);
        prompts_.pause(options_.drawPause);
    }
}

bool TableEngine::settleAgainstDealer(int index, int dealerTotal, bool singleTwoCardHand) {
    const int handCount = playerHands_.count();
    currentHand_ = index;
    // Of several hands, the arrow shows whose result is being told.
    if (handCount >= 2) {
        arrowShown_ = true;
        repaint();
    }
    Hand& hand = *playerHands_.item(index);
    HandRecord& record = handRecords_[static_cast<std::size_t>(index - 1)];
    const int player = hand.bestTotal();
    const bool playerBlackjack = player == 21 && singleTwoCardHand;
    bool pushed = false;
    // Against a dealer blackjack found only now, only the first bet is lost.
    auto loseFirstBetOnly = [&] {
        if (!record.settled) {
            payIn(index, index == 1
                             ? (hand.doubleDown ? Hand::StakeKept::Half : Hand::StakeKept::Nothing)
                             : Hand::StakeKept::All);
        }
    };
    auto playerWins = [&](const char* status, bool blackJack) {
        felt_.updateStatus(status);
        payout(index, blackJack);
        ++gameWins_;
    };

    const HandSettlement settlement =
        settleHand(rules_, player, playerBlackjack, dealerTotal, dealerBlackjack_);
    switch (settlement.kind) {
    case Settlement::BustAgainstLateBlackjack:
        loseFirstBetOnly();
        break;
    case Settlement::Bust:
        felt_.updateStatus("Dealer Wins");
        if (!record.settled) {
            payIn(index, Hand::StakeKept::Nothing);
        }
        if (!record.lossCounted) {
            countLoss(index);
        }
        break;
    case Settlement::DealerBusts:
        playerWins("Dealer Busts", settlement.paysBlackjack);
        break;
    case Settlement::DealerWins:
        felt_.updateStatus("Dealer Wins");
        payIn(index, Hand::StakeKept::Nothing);
        countLoss(index);
        break;
    case Settlement::BelowLateBlackjack:
        loseFirstBetOnly();
        countLoss(index);
        break;
    case Settlement::TwentyOneAgainstLateBlackjack:
        felt_.updateStatus("Dealer Wins");
        loseFirstBetOnly();
        countLoss(index);
        break;
    case Settlement::Push:
        felt_.updateStatus("Push");
        ++gamePushes_;
        settled(event::HandResult::Push);
        record.settled = true;
        pushed = true;
        break;
    case Settlement::PlayerWins:
        playerWins("Player Wins", settlement.paysBlackjack);
        break;
    }

    if (handCount >= 2) {
        updateHandTotals();
        if (index < handCount) {
            prompts_.pause(1500);
            repaint();
        }
    }
    return pushed;
}

void TableEngine::finishDealerPlay(bool pushed) {
    leavePlayerTurn();
    updateWins();
    prompts_.pause(options_.resultPause);
    showResult();
    if (!pushed) {
        betCommitted_ = false;
    }
}

} // namespace brelvan::table
