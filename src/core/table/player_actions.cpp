// The player's plain actions on the current hand: hit, stand and double down.

#include "core/table/table_engine.h"

#include "core/shell/fault.h"

namespace brelvan::table {

bool TableEngine::isSixCardWin(const Hand& hand) const {
    return rules_.sixCardWin && hand.Count() == 6 && hand.HardTotal() <= 21;
}

// Six cards without busting win at once, whatever the dealer holds: a single hand, or the last
// hand when no earlier one is left standing for the dealer's play.
void TableEngine::settleSixCardWin(int handIndex) {
    if (singleHand()) {
        felt_.UpdateStatus("Player Wins");
        payout(handIndex, false);
        HandInProgress = false;
        BetCommitted = false;
        ++GameWins;
        prompts_.pause(options_.drawPause);
        PlayOutDealerHand(true);
        prompts_.pause(options_.drawPause);
        showResult();
    } else if (onLastHand()) {
        if (earlierHandStanding()) {
            PlayOutDealerHand();
        } else {
            payout(handIndex, false);
            PlayOutDealerHand(true);
            SideBet_Handle();
            HandInProgress = false;
            BetCommitted = false;
        }
        felt_.UpdateStatus("Player Wins");
        ++GameWins;
        prompts_.pause(options_.drawPause);
        showResult();
    } else {
        ++GameWins;
        ++CurrentHand;
        ShowHandArrow();
    }
}

void TableEngine::DealToPlayer() {
    // A card the engine deals on its own is part of the command that dealt it.
    if (!AutoDeal) {
        ActionRefused = false;
    }
    guarded("frmMain.DealToPlayer", [&] {
        if (!GameActive) {
            return;
        }
        if (!HandInProgress) {
            NewHand();
            return;
        }
        if (!AutoDeal && !checkPlay(table::Play::Hit)) {
            return;
        }
        Hand* hand = currentHand();
        if (!hand) {
            return;
        }
        if (isSplitAceHand(*hand)) {
            ActionRefused = true;
            if (!AutoDeal) {
                prompts_.ShowMessage(
                    houseRulesMessage("Sorry, ", "don't allow Drawing to a Split Ace."), "", false);
            }
            return;
        }
        const int handIndex = CurrentHand;
        dealToHand(*hand);

        // A third seven wins the Super Sevens bet; any other third card loses it.
        if (roundSideBet_ == SideBetRule::SuperSevens && SideBetStake != 0) {
            if (singleHand() && hand->Count() >= 3 && hand->Item(3)->Value == 7) {
                SideBet_Handle();
            } else {
                lights_.superSevensWon = false;
                lights_.superSevensLost = true;
                felt_.setSideBetLights(lights_);
            }
        }

        if (isSixCardWin(*hand)) {
            settleSixCardWin(handIndex);
        } else if (hand->SoftTotal() == 21 || hand->HardTotal() == 21) {
            prompts_.pause(options_.drawPause);
            if (singleHand() || onLastHand()) {
                PlayOutDealerHand();
            } else {
                moveToNextHand();
            }
        } else if (hand->HardTotal() > 21) {
            felt_.UpdateStatus("Player Busts");
            if (singleHand()) {
                payIn(handIndex, DealerBlackjack && hand->DoubleDown ? 3 : 1);
                countLoss(handIndex);
                HandInProgress = false;
                BetCommitted = false;
                prompts_.pause(options_.drawPause);
                PlayOutDealerHand(true);
                prompts_.pause(options_.drawPause);
                showResult();
            } else if (onLastHand()) {
                countLoss(handIndex);
                if (earlierHandStanding()) {
                    PlayOutDealerHand();
                } else {
                    payIn(handIndex, DealerBlackjack ? 4 : 1);
                    PlayOutDealerHand(true);
                    SideBet_Handle();
                    HandInProgress = false;
                    BetCommitted = false;
                    prompts_.pause(options_.drawPause);
                    showResult();
                }
            } else {
                // The busted hand is settled before play moves on, so that a round the next
                // hand ends at once never settles or counts it twice.
                payIn(handIndex, 1);
                countLoss(handIndex);
                prompts_.pause(options_.drawPause);
                moveToNextHand();
            }
        }
        UpdateWins();
    });
}

void TableEngine::Stand() {
    ActionRefused = false;
    guarded("frmMain.Stand", [&] {
        if (!HandInProgress || !checkPlay(table::Play::Stand)) {
            return;
        }
        if (singleHand() || onLastHand()) {
            PlayOutDealerHand();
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
        payIn(handIndex, handIndex == 1 ? 3 : 4);
    } else {
        payIn(handIndex, 1);
        countLoss(handIndex);
    }
}

void TableEngine::DoubleDown() {
    ActionRefused = false;
    guarded("frmMain.DoubleDown", [&] {
        Hand* hand = currentHand();
        if (!HandInProgress || !hand) {
            return;
        }
        if (const Refusal refusal = doubleDownRefusal(rules_, *hand, PlayerHands.Count());
            refusal != Refusal::None) {
            refuse(refusalMessage(refusal));
            return;
        }
        if (!checkPlay(table::Play::DoubleDown) || !BetChips) {
            return;
        }

        // The money: the full stake again, or what is left at the table.
        std::int32_t amount = hand->Bet();
        if (amount > TableMoney) {
            const TopUp topUp = offerBankTopUp(
                "You don't have enough money to Double Down the full amount on this hand.");
            if (topUp == TopUp::Declined) {
                ActionRefused = true;
                return;
            }
            // Still short after a fresh stake (or none offered): the hand is doubled for less,
            // but never for nothing.
            if (TableMoney <= 0) {
                refuse("Sorry, You don't have enough money to Double Down this hand.");
                return;
            }
            amount = std::min(hand->Bet(), TableMoney);
        }
        hand->setBet(hand->Bet() + amount);
        DrawBettedChips();
        TableMoney -= amount;
        StoredBalance -= amount;
        moneyMoved();
        felt_.UpdateCurrentBalance(TableMoney);
        RebuildRack();
        publish(event::ChipsMoved{});

        const int handIndex = CurrentHand;
        dealToHand(*hand);
        hand->DoubleDown = true;
        prompts_.pause(options_.drawPause);
        doubledThisRound_ = true;

        // An earlier split hand's six cards are compared in the dealer's play; the last hand's
        // win here as a drawn sixth card would.
        if (isSixCardWin(*hand) && onLastHand()) {
            settleSixCardWin(handIndex);
            UpdateWins();
            return;
        }

        if (!onLastHand()) {
            // Settled now, as the dealer's play would: no play may come later when every
            // other hand busts too.
            if (hand->HardTotal() > 21) {
                settleDoubledBust(handIndex);
            }
            moveToNextHand();
            return;
        }
        if (hand->HardTotal() <= 21) {
            PlayOutDealerHand();
            return;
        }
        settleDoubledBust(handIndex);
        // A standing hand is settled by the dealer's play, which needs the round still in
        // play to count every hand's stake on the spot.
        if (earlierHandStanding()) {
            PlayOutDealerHand();
        } else {
            HandInProgress = false;
            BetCommitted = false;
            PlayOutDealerHand(true);
            SideBet_Handle();
            prompts_.pause(options_.drawPause);
            showResult();
        }
        prompts_.pause(options_.drawPause);
        showResult();
        FinishRound();
        UpdateWins();
    });
}

} // namespace brelvan::table
