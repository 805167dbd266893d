// The player's plain actions on the current hand: hit, stand and double down.

#include "core/table/table_engine.h"

#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"
#include "core/table/hand_facts.h"

namespace brelvan::table {

namespace {} // namespace

bool TableEngine::isSixCardWin(const Hand& hand) const {
    return rules_.sixCardWin && hand.Count() == 6 && hand.HardTotal() <= 21;
}

// Six cards without busting win at once, whatever the dealer holds: a single hand, or the last
// hand when no earlier one is left standing for the dealer's play.
void TableEngine::settleSixCardWin(int handIndex) {
    if (singleHand()) {
        felt_.UpdateStatus("Player Wins");
        payout(handIndex, false);
        leavePlayerTurn();
        BetCommitted = false;
        ++GameWins;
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
            BetCommitted = false;
        }
        felt_.UpdateStatus("Player Wins");
        ++GameWins;
        prompts_.pause(options_.drawPause);
        showResult();
    } else {
        ++GameWins;
        ++CurrentHand;
        showHandArrow();
    }
}

void TableEngine::hitOrDeal(PlayCheck check) {
    const Command command(*this);
    ActionRefused = false;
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
            ActionRefused = true;
            if (by == DealtBy::Player) {
                prompts_.ShowMessage(
                    houseRulesMessage("Sorry, ", "don't allow Drawing to a Split Ace."), "", false);
            }
            return;
        }
        const int handIndex = CurrentHand;
        dealToHand(handIndex);
        settleThirdCardSevens(*hand);
        if (isSixCardWin(*hand)) {
            settleSixCardWin(handIndex);
        } else if (hand->SoftTotal() == 21 || hand->HardTotal() == 21) {
            settleTwentyOne();
        } else if (hand->HardTotal() > 21) {
            settleBust(handIndex, *hand);
        }
        updateWins();
    });
}

// A third seven wins the Super Sevens bet; any other third card loses it.
void TableEngine::settleThirdCardSevens(const Hand& hand) {
    if (roundSideBet_ != SideBetRule::SuperSevens || SideBetStake == 0) {
        return;
    }
    if (singleHand() && hand.Count() >= 3 && hand.Item(3)->Value == 7) {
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
    felt_.UpdateStatus("Player Busts");
    if (singleHand()) {
        payIn(handIndex, DealerBlackjack && hand.DoubleDown ? Hand::StakeKept::Half
                                                            : Hand::StakeKept::Nothing);
        countLoss(handIndex);
        leavePlayerTurn();
        BetCommitted = false;
        prompts_.pause(options_.drawPause);
        revealHoleCard();
        prompts_.pause(options_.drawPause);
        showResult();
    } else if (onLastHand()) {
        countLoss(handIndex);
        if (earlierHandStanding()) {
            playDealer();
        } else {
            payIn(handIndex, DealerBlackjack ? Hand::StakeKept::All : Hand::StakeKept::Nothing);
            revealHoleCard();
            settleSideBets();
            leavePlayerTurn();
            BetCommitted = false;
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
    ActionRefused = false;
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
    felt_.UpdateStatus("Player Busts");
    if (DealerBlackjack) {
        payIn(handIndex, handIndex == 1 ? Hand::StakeKept::Half : Hand::StakeKept::All);
    } else {
        payIn(handIndex, Hand::StakeKept::Nothing);
        countLoss(handIndex);
    }
}

void TableEngine::doubleDown(PlayCheck check) {
    const Command command(*this);
    ActionRefused = false;
    guarded(fault_tag::DoubleDown, [&] {
        Hand* hand = currentHand();
        if (!handInPlay() || !hand) {
            return;
        }
        if (const Refusal refusal =
                doubleDownRefusal(rules_, handFacts(*hand, PlayerHands.Count()));
            refusal != Refusal::None) {
            refuse(refusalMessage(refusal));
            return;
        }
        if (!checkPlay(Play::DoubleDown, check) || !BetChips) {
            return;
        }
        const std::optional<std::int32_t> amount = doubleStake(*hand);
        if (!amount) {
            return;
        }
        takeDoubleStake(*hand, *amount);
        const int handIndex = CurrentHand;
        dealToHand(handIndex);
        hand->DoubleDown = true;
        prompts_.pause(options_.drawPause);
        doubledThisRound_ = true;
        finishDoubledHand(handIndex, *hand);
    });
}

std::optional<std::int32_t> TableEngine::doubleStake(const Hand& hand) {
    if (hand.Bet() <= TableMoney) {
        return hand.Bet();
    }
    const TopUp topUp =
        offerBankTopUp("You don't have enough money to Double Down the full amount on this hand.");
    if (topUp == TopUp::Declined) {
        ActionRefused = true;
        return std::nullopt;
    }
    // Still short after a fresh stake (or none offered): the hand is doubled for less, but
    // never for nothing.
    if (TableMoney <= 0) {
        refuse("Sorry, You don't have enough money to Double Down this hand.");
        return std::nullopt;
    }
    return std::min(hand.Bet(), TableMoney);
}

void TableEngine::takeDoubleStake(Hand& hand, std::int32_t amount) {
    hand.setBet(hand.Bet() + amount);
    drawBettedChips();
    TableMoney -= amount;
    StoredBalance -= amount;
    moneyMoved();
    felt_.UpdateCurrentBalance(TableMoney);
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
        if (hand.HardTotal() > 21) {
            settleDoubledBust(handIndex);
        }
        moveToNextHand();
        return;
    }
    if (hand.HardTotal() <= 21) {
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
        BetCommitted = false;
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
