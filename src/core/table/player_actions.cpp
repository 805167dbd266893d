// The player's plain actions on the current hand: hit, stand and double down.

#include "core/table/table_engine.h"

#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"
#include "core/table/hand_facts.h"

namespace brelvan::table {

namespace {} // namespace

bool TableEngine::isSixCardWin(const Hand& hand) const {
    return rules_.sixCardWin && hand.count() == 6 && hand.hardTotal() <= 21;
}

// Six cards without busting win at once, whatever the dealer holds: a single hand, or the last
// hand when no earlier one is left standing for the dealer's play.
void TableEngine::settleSixCardWin(int handIndex) {
    if (singleHand()) {
        felt_.updateStatus("Player Wins");
        payout(handIndex, false);
        leavePlayerTurn();
        betCommitted_ = false;
        ++gameWins_;
        prompts_.pause(options_.drawPause);
        revealHoleCard();
        prompts_.pause(options_.drawPause);
        showResult();
    } else if (onLastHand()) {
        if (earlierHandStanding()) {
            playDealer();
        } else {
            payout(handIndex, false);
            revealHoleCard();
            settleSideBets();
            leavePlayerTurn();
            betCommitted_ = false;
        }
        felt_.updateStatus("Player Wins");
        ++gameWins_;
        prompts_.pause(options_.drawPause);
        showResult();
    } else {
        ++gameWins_;
        ++currentHand_;
        showHandArrow();
    }
}

void TableEngine::hitOrDeal(PlayCheck check) {
    const Command command(*this);
    actionRefused_ = false;
    guarded(fault_tag::DealToHand, [&] {
        if (!gameActive()) {
            return;
        }
        if (!handInPlay()) {
            deal();
            return;
        }
        dealToCurrentHand(DealtBy::Player, check);
    });
}

void TableEngine::dealToCurrentHand(DealtBy by, PlayCheck check) {
    guarded(fault_tag::DealToHand, [&] {
        if (!handInPlay() || (by == DealtBy::Player && !checkPlay(Play::Hit, check))) {
            return;
        }
        Hand* hand = currentHand();
        if (!hand) {
            return;
        }
        if (isSplitAceHand(*hand)) {
            actionRefused_ = true;
            if (by == DealtBy::Player) {
                prompts_.showMessage(
                    houseRulesMessage("Sorry, ", "don't allow Drawing to a Split Ace."), "", false);
            }
            return;
        }
        const int handIndex = currentHand_;
        dealToHand(handIndex);
        settleThirdCardSevens(*hand);
        if (isSixCardWin(*hand)) {
            settleSixCardWin(handIndex);
        } else if (hand->softTotal() == 21 || hand->hardTotal() == 21) {
            settleTwentyOne();
        } else if (hand->hardTotal() > 21) {
            settleBust(handIndex, *hand);
        }
        updateWins();
    });
}

// A third seven wins the Super Sevens bet; any other third card loses it.
void TableEngine::settleThirdCardSevens(const Hand& hand) {
    if (roundSideBet_ != SideBetRule::SuperSevens || sideBetStake_ == 0) {
        return;
    }
    if (singleHand() && hand.count() >= 3 && hand.item(3)->value == 7) {
        settleSideBets();
    } else {
        lights_.superSevensWon = false;
        lights_.superSevensLost = true;
        felt_.setSideBetLights(lights_);
    }
}

// Twenty-one stands by itself.
void TableEngine::settleTwentyOne() {
    prompts_.pause(options_.drawPause);
    if (singleHand() || onLastHand()) {
        playDealer();
    } else {
        moveToNextHand();
    }
}

void TableEngine::settleBust(int handIndex, const Hand& hand) {
    felt_.updateStatus("Player Busts");
    if (singleHand()) {
        payIn(handIndex, dealerBlackjack_ && hand.doubleDown ? Hand::StakeKept::Half
                                                             : Hand::StakeKept::Nothing);
        countLoss(handIndex);
        leavePlayerTurn();
        betCommitted_ = false;
        prompts_.pause(options_.drawPause);
        revealHoleCard();
        prompts_.pause(options_.drawPause);
        showResult();
    } else if (onLastHand()) {
        countLoss(handIndex);
        if (earlierHandStanding()) {
            playDealer();
        } else {
            payIn(handIndex, dealerBlackjack_ ? Hand::StakeKept::All : Hand::StakeKept::Nothing);
            revealHoleCard();
            settleSideBets();
            leavePlayerTurn();
            betCommitted_ = false;
            prompts_.pause(options_.drawPause);
            showResult();
        }
    } else {
        // The busted hand is settled before play moves on, so that a round the next hand ends
        // at once never settles or counts it twice.
        payIn(handIndex, Hand::StakeKept::Nothing);
        countLoss(handIndex);
        prompts_.pause(options_.drawPause);
        moveToNextHand();
    }
}

void TableEngine::stand(PlayCheck check) {
    const Command command(*this);
    actionRefused_ = false;
    guarded(fault_tag::Stand, [&] {
        if (!handInPlay() || !checkPlay(Play::Stand, check)) {
            return;
        }
        if (singleHand() || onLastHand()) {
            playDealer();
        } else {
            moveToNextHand();
        }
    });
}

// Against a dealer blackjack only the first bet is lost: the first hand keeps half its
// doubled stake, a split hand all of it.
void TableEngine::settleDoubledBust(int handIndex) {
    felt_.updateStatus("Player Busts");
    if (dealerBlackjack_) {
        payIn(handIndex, handIndex == 1 ? Hand::StakeKept::Half : Hand::StakeKept::All);
    } else {
        payIn(handIndex, Hand::StakeKept::Nothing);
        countLoss(handIndex);
    }
}

void TableEngine::doubleDown(PlayCheck check) {
    const Command command(*this);
    actionRefused_ = false;
    guarded(fault_tag::DoubleDown, [&] {
        Hand* hand = currentHand();
        if (!handInPlay() || !hand) {
            return;
        }
        if (const Refusal refusal =
                doubleDownRefusal(rules_, handFacts(*hand, playerHands_.count()));
            refusal != Refusal::None) {
            refuse(refusalMessage(refusal));
            return;
        }
        if (!checkPlay(Play::DoubleDown, check) || !betChips_) {
            return;
        }
        const std::optional<std::int32_t> amount = doubleStake(*hand);
        if (!amount) {
            return;
        }
        takeDoubleStake(*hand, *amount);
        const int handIndex = currentHand_;
        dealToHand(handIndex);
        hand->doubleDown = true;
        prompts_.pause(options_.drawPause);
        doubledThisRound_ = true;
        finishDoubledHand(handIndex, *hand);
    });
}

std::optional<std::int32_t> TableEngine::doubleStake(const Hand& hand) {
    if (hand.bet() <= tableMoney_) {
        return hand.bet();
    }
    const TopUp topUp =
        offerBankTopUp("You don't have enough money to Double Down the full amount on this hand.");
    if (topUp == TopUp::Declined) {
        actionRefused_ = true;
        return std::nullopt;
    }
    // Still short after a fresh stake (or none offered): the hand is doubled for less, but
    // never for nothing.
    if (tableMoney_ <= 0) {
        refuse("Sorry, You don't have enough money to Double Down this hand.");
        return std::nullopt;
    }
    return std::min(hand.bet(), tableMoney_);
}

void TableEngine::takeDoubleStake(Hand& hand, std::int32_t amount) {
    hand.setBet(hand.bet() + amount);
    drawBettedChips();
    tableMoney_ -= amount;
    storedBalance_ -= amount;
    moneyMoved();
    felt_.updateCurrentBalance(tableMoney_);
    rebuildRack();
    publish(event::ChipsMoved{});
}

void TableEngine::finishDoubledHand(int handIndex, const Hand& hand) {
    // An earlier split hand's six cards are compared in the dealer's play; the last hand's win
    // here as a drawn sixth card would.
    if (isSixCardWin(hand) && onLastHand()) {
        settleSixCardWin(handIndex);
        updateWins();
        return;
    }
    if (!onLastHand()) {
        // Settled now, as the dealer's play would: no play may come later when every other
        // hand busts too.
        if (hand.hardTotal() > 21) {
            settleDoubledBust(handIndex);
        }
        moveToNextHand();
        return;
    }
    if (hand.hardTotal() <= 21) {
        playDealer();
        return;
    }
    settleDoubledBust(handIndex);
    // A standing hand is settled by the dealer's play, which needs the round still in play to
    // count every hand's stake on the spot.
    if (earlierHandStanding()) {
        playDealer();
    } else {
        leavePlayerTurn();
        betCommitted_ = false;
        revealHoleCard();
        settleSideBets();
        prompts_.pause(options_.drawPause);
        showResult();
    }
    prompts_.pause(options_.drawPause);
    showResult();
    finishRound();
    updateWins();
}

} // namespace brelvan::table
