// Splitting a pair into two hands, and giving up a hand for half its stake.

#include "core/table/table_engine.h"

#include "core/model/rounding.h"
#include "core/presentation/table_layout.h"
#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"
#include "core/table/hand_facts.h"

namespace brelvan::table {

// Splitting runs in a fixed order: check the split, move the second card to a new hand, then deal
// a new second card to the split hand. It ends with the split-Aces rule, which may play the round
// out. actionRefused_ is cleared first so that only a refusal from this command is reported.
void TableEngine::split(PlayCheck check) {
    const Command command(*this);
    actionRefused_ = false;
    guarded(fault_tag::Split, [&] {
        Hand* hand = currentHand();
        if (!handInPlay() || !hand || !maySplit(*hand, check)) {
            return;
        }
        // The split hand's index is saved because the deal below may move currentHand_.
        const int splitIndex = currentHand_;
        const Hand& newHand = splitOff(*hand);
        prompts_.pause(options_.resultPause);
        dealToCurrentHand(DealtBy::Engine);
        if (!handInPlay()) {
            return; // the new cards ended the round
        }
        // If the split hand stays under a soft 21, play goes back to it. At 21 or more, play stays
        // wherever the deal left it.
        if (const Hand* first = playerHands_.item(splitIndex); first && first->softTotal() < 21) {
            currentHand_ = splitIndex;
        }
        finishSplitAces(newHand);
    });
}

// The house rules, the money and the play check allow the split; a refusal says why.
bool TableEngine::maySplit(const Hand& hand, PlayCheck check) {
    // Checks run in this order: house rules, then money, then resplit limits, then the training
    // check. The first failure stops the split.
    if (const Refusal refusal = splitRefusal(rules_, handFacts(hand, playerHands_.count()));
        refusal != Refusal::None) {
        refuse(refusalMessage(refusal));
        return false;
    }
    // The split needs another stake equal to the hand's bet. If a top-up is declined, the command
    // is refused without a message.
    if (tableMoney_ < hand.bet()) {
        const TopUp topUp = offerBankTopUp("You don't have enough money to split this hand.");
        if (topUp == TopUp::Declined) {
            actionRefused_ = true;
            return false;
        }
        // A top-up sets the table money to stake_, which can still be short. For example, with a
        // bet of 50 and a stake of 25, the split is still refused after taking the top-up.
        if (tableMoney_ < hand.bet()) {
            refuse("Sorry, You don't have enough money to split this hand.");
            return false;
        }
    }
    if (const Refusal refusal = resplitRefusal(rules_, handFacts(hand, playerHands_.count()));
        refusal != Refusal::None) {
        refuse(refusalMessage(refusal));
        return false;
    }
    return checkPlay(Play::Split, check);
}

Hand& TableEngine::splitOff(Hand& hand) {
    // Each split hand takes the next x position, and the counter moves on for the next split.
    const int x = layout::splitHandX(splitPositionCounter_);
    ++splitPositionCounter_;

    Hand& newHand = addPlayerHand();
    const std::int32_t stake = hand.bet();
    newHand.setBet(stake);
    drawBettedChips();
    // The new stake is taken from both the table money and the stored balance.
    tableMoney_ -= stake;
    storedBalance_ -= stake;
    moneyMoved();
    felt_.updateCurrentBalance(tableMoney_);
    rebuildRack();
    publish(event::ChipsMoved{});

    // The card is copied before removal because remove(2) drops it from the hand.
    const Card moved = *hand.item(2);
    hand.remove(2);
    // The split hand is still currentHand_ here, so its second placed card is removed as well.
    cardPlaces_.removePlayerCard(currentHand_, 2);
    felt_.setCardStatus(moved.absolute, Face::Up);
    felt_.drawCardOnFelt(moved.absolute, x, layout::SplitCardY);
    addPlayerCard(playerHands_.count(), moved, {x, layout::SplitCardY});
    showHandArrow();
    return newHand;
}

// Split Aces take one card each when the house rules allow no drawing to them: the last hand
// gets its card at once and the dealer plays.
void TableEngine::finishSplitAces(const Hand& newHand) {
    // This runs only when both split hands start with an Ace and the house rules forbid drawing to
    // split Aces.
    const Hand* current = currentHand();
    if (!current || current->item(1)->name != "Ace" || newHand.item(1)->name != "Ace" ||
        rules_.drawToSplitAces) {
        return;
    }
    prompts_.pause(options_.drawPause + options_.resultPause);
    // Play jumps to the last hand. That hand gets its one card, and the dealer plays if the round
    // is still on.
    currentHand_ = playerHands_.count();
    showHandArrow();
    dealToCurrentHand(DealtBy::Engine);
    if (handInPlay()) {
        playDealer();
    }
}

void TableEngine::surrender(PlayCheck check) {
    const Command command(*this);
    actionRefused_ = false;
    guarded(fault_tag::Surrender, [&] {
        if (!handInPlay()) {
            return;
        }
        const Hand* first = playerHands_.item(1);
        if (!first) {
            return;
        }
        if (const Refusal refusal =
                surrenderRefusal(rules_, handFacts(*first, playerHands_.count()));
            refusal != Refusal::None) {
            refuse(refusalMessage(refusal));
            return;
        }
        if (!checkPlay(Play::Surrender, check)) {
            return;
        }
        // Open insurance settles before the surrender takes the bet.
        if (insuranceTaken_ && !insuranceSettled_) {
            settleInsurance(true);
        }
        Hand& hand = *playerHands_.item(1);
        // The bet is halved before payIn settles the hand as a loss.
        hand.setBet(halfOfAmount(hand.bet()));
        payIn(1, Hand::StakeKept::All);
        felt_.updateStatus("Surrendered");
        ++gameLosses_;
        settled(event::HandResult::Surrender);

        felt_.updateCurrentBalance(tableMoney_);
        leavePlayerTurn();
        // The halved bet is left committed as the next round's bet.
        betCommitted_ = true;
        currentBet_ = hand.bet();
        turnHoleCardUp();
        // The hole card shows here instead of in the dealer's play: so do the side bets.
        if (sideBetStake_ != 0) {
            settleSideBets();
        }

        showResult();
        // The flag is set again after showResult, which sets betPlaced_ from the chips on the
        // spot.
        betPlaced_ = true;
        updateWins();
        finishRound();
    });
}

} // namespace brelvan::table
