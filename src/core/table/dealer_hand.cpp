// The end of every round: the hole card turns, the dealer draws to the house rule and every
// player hand is settled against the dealer's total.

#include "core/table/table_engine.h"

#include "core/presentation/table_layout.h"
#include "core/shell/fault.h"

namespace brelvan::table {

void TableEngine::PlayOutDealerHand(bool revealOnly, bool insuranceHandled) {
    guarded("frmMain.PlayOutDealerHand", [&] {
        const int handCount = PlayerHands.Count();
        ArrowShown = false;
        bool pushed = false;

        if (DealerHand.Count() > 0) {
            turnHoleCardUp();
            if (SideBetStake != 0) {
                SideBet_Handle();
            }
            DealerBlackjack = isBlackjack(DealerHand);
            if (rules_.dealerPeeks == PeekRule::Never && DealerBlackjack) {
                if (!InsuranceTaken) {
                    prompts_.ShowMessage("Dealer has BlackJack.", "", false);
                }
                prompts_.WaitForWizard();
            }
            if (!insuranceHandled && InsuranceTaken && !insuranceSettled_) {
                HandleInsurance(true);
                prompts_.pause(options_.drawPause);
            }

            if (!revealOnly) {
                while (!dealerStands(DealerHand, rules_.dealerHitsSoft17)) {
                    const Card* last = DealerHand.Item(DealerHand.Count());
                    const auto card = dealFaceUp(last->CurX + layout::DealerCardStep, last->CurY);
                    if (!card) {
                        break;
                    }
                    addCard(DealerHand, *card);
                    prompts_.pause(options_.drawPause);
                }
                const int dealer = DealerHand.bestTotal();
                const bool singleTwoCardHand =
                    handCount == 1 && PlayerHands.Item(1) && PlayerHands.Item(1)->Count() == 2;

                for (int index = 1; index <= handCount; ++index) {
                    CurrentHand = index;
                    // Of several hands, the arrow shows whose result is being told.
                    if (handCount >= 2) {
                        ArrowShown = true;
                        Repaint();
                    }
                    Hand& hand = *PlayerHands.Item(index);
                    HandRecord& record = handRecords_[static_cast<std::size_t>(index - 1)];
                    const int player = hand.bestTotal();
                    const bool playerBlackjack = player == 21 && singleTwoCardHand;
                    // Against a dealer blackjack found only now, only the first bet is lost.
                    auto loseFirstBetOnly = [&] {
                        if (!record.settled) {
                            payIn(index, index == 1 ? (hand.DoubleDown ? 3 : 1) : 4);
                        }
                    };
                    auto dealerWins = [&] {
                        felt_.UpdateStatus("Dealer Wins");
                        payIn(index, 1);
                        countLoss(index);
                    };
                    auto push = [&] {
                        felt_.UpdateStatus("Push");
                        ++GamePushes;
                        settled(event::HandResult::Push);
                        record.settled = true;
                        pushed = true;
                    };
                    auto playerWins = [&](const char* status, bool blackJack) {
                        felt_.UpdateStatus(status);
                        payout(index, blackJack);
                        ++GameWins;
                    };

                    const HandSettlement settlement =
                        settleHand(rules_, player, playerBlackjack, dealer, DealerBlackjack);
                    switch (settlement.kind) {
                    case Settlement::BustAgainstLateBlackjack:
                        loseFirstBetOnly();
                        break;
                    case Settlement::Bust:
                        felt_.UpdateStatus("Dealer Wins");
                        if (!record.settled) {
                            payIn(index, 1);
                        }
                        if (!record.lossCounted) {
                            countLoss(index);
                        }
                        break;
                    case Settlement::DealerBusts:
                        playerWins("Dealer Busts", settlement.paysBlackjack);
                        break;
                    case Settlement::DealerWins:
                        dealerWins();
                        break;
                    case Settlement::BelowLateBlackjack:
                        loseFirstBetOnly();
                        countLoss(index);
                        break;
                    case Settlement::TwentyOneAgainstLateBlackjack:
                        felt_.UpdateStatus("Dealer Wins");
                        loseFirstBetOnly();
                        countLoss(index);
                        break;
                    case Settlement::Push:
                        push();
                        break;
                    case Settlement::PlayerWins:
                        playerWins("Player Wins", settlement.paysBlackjack);
                        break;
                    }

                    if (handCount >= 2) {
                        UpdateHandTotals();
                        if (index < handCount) {
                            prompts_.pause(1500);
                            Repaint();
                        }
                    }
                }
                HandInProgress = false;
                UpdateWins();
                prompts_.pause(options_.resultPause);
                showResult();
                if (!pushed) {
                    BetCommitted = false;
                }
            }
        }

        // A push leaves a single undoubled stake on the spot, still committed, for the next
        // round.
        const bool singlePush = pushed && handCount == 1 && !doubledThisRound_;
        FinishRound(singlePush);
        doubledThisRound_ = false;
    });
}

} // namespace brelvan::table
