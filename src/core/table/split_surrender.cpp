// Splitting a pair into two hands, and giving up a hand for half its stake.

#include "core/table/table_engine.h"

#include "core/model/rounding.h"
#include "core/presentation/table_layout.h"
#include "core/shell/fault.h"

namespace brelvan::table {

void TableEngine::Split() {
    ActionRefused = false;
    guarded("frmMain.Split", [&] {
        Hand* hand = currentHand();
        if (!HandInProgress || !hand) {
            return;
        }
        if (const Refusal refusal = splitRefusal(rules_, *hand, PlayerHands.Count());
            refusal != Refusal::None) {
            refuse(refusalMessage(refusal));
            return;
        }
        const Card* secondCard = hand->Item(2);
        if (TableMoney < hand->Bet()) {
            const TopUp topUp = offerBankTopUp("You don't have enough money to split this hand.");
            if (topUp == TopUp::Declined) {
                ActionRefused = true;
                return;
            }
            if (TableMoney < hand->Bet()) {
                refuse("Sorry, You don't have enough money to split this hand.");
                return;
            }
        }
        if (const Refusal refusal = resplitRefusal(rules_, *hand, PlayerHands.Count());
            refusal != Refusal::None) {
            refuse(refusalMessage(refusal));
            return;
        }
        if (!checkPlay(table::Play::Split)) {
            return;
        }

        const int splitIndex = CurrentHand;
        const int x = layout::splitHandX(SplitPositionCounter);
        ++SplitPositionCounter;

        Hand& newHand = addPlayerHand();
        const std::int32_t stake = hand->Bet();
        newHand.setBet(stake);
        DrawBettedChips();
        TableMoney -= stake;
        StoredBalance -= stake;
        moneyMoved();
        felt_.UpdateCurrentBalance(TableMoney);
        RebuildRack();
        publish(event::ChipsMoved{});

        Card moved = *secondCard;
        hand->Remove(2);
        felt_.SetCardStatus(moved.Absolute, 1);
        felt_.drawCardOnFelt(moved.Absolute, x, layout::SplitCardY);
        moved.CurX = x;
        moved.CurY = layout::SplitCardY;
        addCard(newHand, moved);
        ShowHandArrow();

        prompts_.pause(options_.resultPause);
        AutoDeal = true;
        DealToPlayer();
        AutoDeal = false;
        if (!HandInProgress) {
            return; // the new cards ended the round
        }
        if (const Hand* split = PlayerHands.Item(splitIndex); split && split->SoftTotal() < 21) {
            CurrentHand = splitIndex;
        }
        const Hand* current = currentHand();
        if (current && current->Item(1)->Name == "Ace" && newHand.Item(1)->Name == "Ace" &&
            !rules_.drawToSplitAces) {
            prompts_.pause(options_.drawPause + options_.resultPause);
            CurrentHand = PlayerHands.Count();
            ShowHandArrow();
            AutoDeal = true;
            DealToPlayer();
            AutoDeal = false;
            if (HandInProgress) {
                PlayOutDealerHand();
            }
        }
    });
}

void TableEngine::Surrender() {
    ActionRefused = false;
    guarded("frmMain.Surrender", [&] {
        if (!HandInProgress) {
            return;
        }
        const Hand* first = PlayerHands.Item(1);
        if (!first) {
            return;
        }
        if (const Refusal refusal = surrenderRefusal(rules_, *first, PlayerHands.Count());
            refusal != Refusal::None) {
            refuse(refusalMessage(refusal));
            return;
        }
        if (!checkPlay(table::Play::Surrender)) {
            return;
        }
        if (InsuranceTaken && !insuranceSettled_) {
            HandleInsurance(true);
        }
        Hand& hand = *PlayerHands.Item(1);
        hand.setBet(halfOfAmount(hand.Bet()));
        payIn(1, 2);
        felt_.UpdateStatus("Surrendered");
        ++GameLosses;
        settled(event::HandResult::Surrender);

        felt_.UpdateCurrentBalance(TableMoney);
        HandInProgress = false;
        BetCommitted = true;
        CurrentBet = hand.Bet();
        turnHoleCardUp();
        // The hole card shows here instead of in the dealer's play: so do the side bets.
        if (SideBetStake != 0) {
            SideBet_Handle();
        }

        showResult();
        BetPlaced = true;
        UpdateWins();
        FinishRound();
    });
}

} // namespace brelvan::table
