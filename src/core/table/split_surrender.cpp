// Splitting a pair into two hands, and giving up a hand for half its stake.

#include "core/table/table_engine.h"

#include "core/model/rounding.h"
#include "core/presentation/table_layout.h"
#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"
#include "core/table/hand_facts.h"

namespace brelvan::table {

void TableEngine::split(PlayCheck check) {
    const Command command(*this);
    ActionRefused = false;
    guarded(fault_tag::Split, [&] {
        Hand* hand = currentHand();
        if (!handInPlay() || !hand || !maySplit(*hand, check)) {
            return;
        }
        const int splitIndex = CurrentHand;
        const Hand& newHand = splitOff(*hand);
        prompts_.pause(options_.resultPause);
        dealToCurrentHand(DealtBy::Engine);
        if (!handInPlay()) {
            return; // the new cards ended the round
        }
        if (const Hand* first = PlayerHands.Item(splitIndex); first && first->SoftTotal() < 21) {
            CurrentHand = splitIndex;
        }
        finishSplitAces(newHand);
    });
}

// The house rules, the money and the play check allow the split; a refusal says why.
bool TableEngine::maySplit(const Hand& hand, PlayCheck check) {
    if (const Refusal refusal = splitRefusal(rules_, handFacts(hand, PlayerHands.Count()));
        refusal != Refusal::None) {
        refuse(refusalMessage(refusal));
        return false;
    }
    if (TableMoney < hand.Bet()) {
        const TopUp topUp = offerBankTopUp("You don't have enough money to split this hand.");
        if (topUp == TopUp::Declined) {
            ActionRefused = true;
            return false;
        }
        if (TableMoney < hand.Bet()) {
            refuse("Sorry, You don't have enough money to split this hand.");
            return false;
        }
    }
    if (const Refusal refusal = resplitRefusal(rules_, handFacts(hand, PlayerHands.Count()));
        refusal != Refusal::None) {
        refuse(refusalMessage(refusal));
        return false;
    }
    return checkPlay(Play::Split, check);
}

Hand& TableEngine::splitOff(Hand& hand) {
    const int x = layout::splitHandX(SplitPositionCounter);
    ++SplitPositionCounter;

    Hand& newHand = addPlayerHand();
    const std::int32_t stake = hand.Bet();
    newHand.setBet(stake);
    drawBettedChips();
    TableMoney -= stake;
    StoredBalance -= stake;
    moneyMoved();
    felt_.UpdateCurrentBalance(TableMoney);
    rebuildRack();
    publish(event::ChipsMoved{});

    const Card moved = *hand.Item(2);
    hand.Remove(2);
    cardPlaces_.removePlayerCard(CurrentHand, 2);
    felt_.SetCardStatus(moved.Absolute, Face::Up);
    felt_.drawCardOnFelt(moved.Absolute, x, layout::SplitCardY);
    addPlayerCard(PlayerHands.Count(), moved, {x, layout::SplitCardY});
    showHandArrow();
    return newHand;
}

// Split Aces take one card each when the house rules allow no drawing to them: the last hand
// gets its card at once and the dealer plays.
void TableEngine::finishSplitAces(const Hand& newHand) {
    const Hand* current = currentHand();
    if (!current || current->Item(1)->Name != "Ace" || newHand.Item(1)->Name != "Ace" ||
        rules_.drawToSplitAces) {
        return;
    }
    prompts_.pause(options_.drawPause + options_.resultPause);
    CurrentHand = PlayerHands.Count();
    showHandArrow();
    dealToCurrentHand(DealtBy::Engine);
    if (handInPlay()) {
        playDealer();
    }
}

void TableEngine::surrender(PlayCheck check) {
    const Command command(*this);
    ActionRefused = false;
    guarded(fault_tag::Surrender, [&] {
        if (!handInPlay()) {
            return;
        }
        const Hand* first = PlayerHands.Item(1);
        if (!first) {
            return;
        }
        if (const Refusal refusal =
                surrenderRefusal(rules_, handFacts(*first, PlayerHands.Count()));
            refusal != Refusal::None) {
            refuse(refusalMessage(refusal));
            return;
        }
        if (!checkPlay(Play::Surrender, check)) {
            return;
        }
        if (InsuranceTaken && !insuranceSettled_) {
            settleInsurance(true);
        }
        Hand& hand = *PlayerHands.Item(1);
        hand.setBet(halfOfAmount(hand.Bet()));
        payIn(1, Hand::StakeKept::All);
        felt_.UpdateStatus("Surrendered");
        ++GameLosses;
        settled(event::HandResult::Surrender);

        felt_.UpdateCurrentBalance(TableMoney);
        leavePlayerTurn();
        BetCommitted = true;
        CurrentBet = hand.Bet();
        turnHoleCardUp();
        // The hole card shows here instead of in the dealer's play: so do the side bets.
        if (SideBetStake != 0) {
            settleSideBets();
        }

        showResult();
        BetPlaced = true;
        updateWins();
        finishRound();
    });
}

} // namespace brelvan::table
